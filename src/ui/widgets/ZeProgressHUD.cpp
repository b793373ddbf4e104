#include "ZeProgressHUD.h"

#include "ZeLoadingWidget.h"
#include "ui_ZeProgressHUD.h"

#include <QEvent>
#include <QResizeEvent>

ZeProgressHUD::ZeProgressHUD(QWidget *parent)
    : BaseWidget(parent, false, false)
    , _ui(std::make_unique<Ui::ZeProgressHUD>())
{
    _ui->setupUi(this);
    Q_ASSERT(parent);
    if (parent)
        parent->installEventFilter(this);
    hide();
}

ZeProgressHUD::~ZeProgressHUD() = default;

void ZeProgressHUD::startLoading()
{
    // The overlay covers its window even when the window has not been resized since it was made.
    if (QWidget *covered = parentWidget()) {
        move(0, 0);
        setFixedSize(covered->size());
    }
    show();
    raise();
    _ui->loading_wgt->startLoading();
}

void ZeProgressHUD::stopLoading()
{
    hide();
    _ui->loading_wgt->stopLoading();
}

void ZeProgressHUD::setLoadingText(const QString &text)
{
    _ui->label_msg->setText(text);
}

void ZeProgressHUD::setBackgroundEnabled(bool on)
{
    _ui->container_wgt->setStyleSheet(on ? QStringLiteral("background-color: rgba(0, 0, 0, 0.25);")
                                         : QStringLiteral("background: transparent;"));
}

bool ZeProgressHUD::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setFixedSize(static_cast<QResizeEvent *>(event)->size());
    return BaseWidget::eventFilter(watched, event);
}

#include "moc_ZeProgressHUD.cpp"
