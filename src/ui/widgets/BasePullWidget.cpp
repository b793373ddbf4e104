#include "BasePullWidget.h"

#include "ui_BasePullWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QListWidget>

BasePullWidget::BasePullWidget(QWidget *parent, const QList<QString> *items)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::BasePullWidget>())
{
    _ui->setupUi(this);
    _list = new QListWidget(_ui->frame);
    _list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows are choices, in the dialogs' text colour and the normal weight: a faded grey, or the
    // hairline strokes of a style sheet's weight "23" (a twelfth of the normal one), reads as
    // entries that cannot be chosen.
    _list->setStyleSheet(QStringLiteral(
        "QListView{font-size:12px;color:#393946;border-radius:3px;border: 1px solid #D8D8D8;} "
        "QListWidget::Item {height: 32px;} QListWidget::item:hover,QListWidget::item:selected{background:#ECEFF5}"));
    _ui->verticalLayout_2->addWidget(_list);
    if (items) {
        for (const QString &text : *items)
            _list->addItem(text);
    }
    connect(_list, &QListWidget::pressed, this, [this](const QModelIndex &index) { Q_EMIT listClicked(index.row()); });

    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->frame);
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(5);
    shadow->setColor(QColor(0, 0, 0, 76));
    _ui->frame->setGraphicsEffect(shadow);
}

BasePullWidget::~BasePullWidget() = default;

#include "moc_BasePullWidget.cpp"
