#include "ConlictMeetingDialog.h"

#include "ZeResourceManager.h"
#include "ZeTools.h"
#include "ui_ConlictMeetingDialog.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>

namespace {
const QString kConflictMeetingKit = QStringLiteral("ZeMeetingkit.rcc");
} // namespace

ConlictMeetingDialog::ConlictMeetingDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::ConlictMeetingDialog)
{
    // The dialog's style sheet ships in the meeting kit.
    ZeResourceManager::registerResource(kConflictMeetingKit);
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_conlictmeeting_dialog.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(20);
    _ui->trueWidget->setGraphicsEffect(shadow);
    connect(_ui->bt_close, &QPushButton::clicked, this, &ConlictMeetingDialog::btnCloseAction);
    connect(_ui->bt_confirm, &QPushButton::clicked, this, &ConlictMeetingDialog::btnConfirmAction);
    connect(_ui->bt_cancel, &QPushButton::clicked, this, &ConlictMeetingDialog::btnCancelAction);
}

ConlictMeetingDialog::~ConlictMeetingDialog()
{
    delete _ui;
    ZeResourceManager::unregisterResource(kConflictMeetingKit);
}

void ConlictMeetingDialog::setContentInfo(const QString &number, const QString &topic)
{
    _ui->lb_number->setText(ZeTools::joinLabel(tr("会议号："), number));
    _ui->lb_meetingTitle->setText(ZeTools::joinLabel(tr("会议主题："), topic));
}

void ConlictMeetingDialog::btnConfirmAction()
{
    Q_EMIT sigBtnClicked(0);
}

void ConlictMeetingDialog::btnCancelAction()
{
    Q_EMIT sigBtnClicked(1);
}

void ConlictMeetingDialog::btnCloseAction()
{
    Q_EMIT sigCloseBtnClicked();
}

#include "moc_ConlictMeetingDialog.cpp"
