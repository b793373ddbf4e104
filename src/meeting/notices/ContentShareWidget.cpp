#include "ContentShareWidget.h"

#include "ui_ContentShareWidget.h"

#include <QLabel>
#include <QPixmap>

ContentShareWidget::ContentShareWidget(std::function<void()> onShareClicked, QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::ContentShareWidget)
{
    _ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    _background = new QLabel(this);
    _background->setObjectName(QStringLiteral("backgroundLabel"));
    _background->setPixmap(QPixmap(QStringLiteral(":/res/meeting/layout_item_background.png")));
    _background->setScaledContents(true);
    _background->resize(size());
    _background->lower();
    connect(_ui->share_buttton, &QPushButton::clicked, this, [onShareClicked] {
        if (onShareClicked)
            onShareClicked();
    });
}

ContentShareWidget::~ContentShareWidget()
{
    delete _ui;
}

void ContentShareWidget::setShareStatus(bool sharing)
{
    if (sharing) {
        _ui->share_buttton->setText(tr("结束共享"));
        _ui->share_buttton->setStyleSheet(
            QStringLiteral("QPushButton{background-color: #FF6666;; border-radius: 3px;color: #FFFFFF;}"));
        _ui->status_label->hide();
    } else {
        _ui->share_buttton->setText(tr("开始共享"));
        _ui->share_buttton->setStyleSheet(
            QStringLiteral("QPushButton{background-color: #44B5FF; border-radius: 3px;color: #FFFFFF;}"));
        _ui->status_label->show();
    }
    show();
}

void ContentShareWidget::setLocked(bool locked)
{
    Q_UNUSED(locked)
}

void ContentShareWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _background->resize(size());
}

#include "moc_ContentShareWidget.cpp"
