#include "WebLoadFailView.h"
#include "ui_WebLoadFailView.h"

#include <QEvent>
#include <QFile>

WebLoadFailView::WebLoadFailView(QWidget *parent) : QWidget(parent), _ui(std::make_unique<Ui::WebLoadFailView>())
{
    _ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // Through the translator, so that a language may bring a style sheet of its own.
    QString styleSheet;
    QFile file(QStringLiteral(":/stylesheet/style_webloadfailview.qss"));
    if (file.open(QIODevice::ReadOnly))
        styleSheet = tr(file.readAll().constData());
    setStyleSheet(styleSheet);
}

WebLoadFailView::~WebLoadFailView() = default;

void WebLoadFailView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void WebLoadFailView::on_btn_refresh_clicked()
{
    Q_EMIT sigRefreshBtnDidClicked();
}

#include "moc_WebLoadFailView.cpp"
