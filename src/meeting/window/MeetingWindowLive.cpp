// The main meeting window's recording notices and its live-broadcast layout: the notice under the
// title bar when a recording ends, the recording error toasts, and the side panel with the live
// page and its exit button.
#include "MeetingWindow.h"

#include "IMeetingController.h"
#include "OrvaSdkAdaptor.h"
#include "RecordView.h"
#include "SideBarWindow.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZEFL.h"
#include "ZeContainerWidget.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarController.h"
#include "recordFinishNotice.h"

#include <QBoxLayout>
#include <QFont>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// The recording notice lives this many meeting-clock ticks.
constexpr int kRecordNoticeTicks = 3;
constexpr QSize kLiveWindowSize(1320, 628);
constexpr int kLiveSideBarWidth = 360;
constexpr QSize kLiveButtonSize(50, 26);
constexpr int kLiveButtonPointSize = 10;
constexpr int kLiveBarRightMargin = 10;

const char kLiveButtonStyle[] = "QPushButton{color:white;background-color:rgb(207, 85, 88);border-radius:3px;"
                                "padding: 6px 5px 6px 5px;font-size: 12px;}";

} // namespace

// ---- Recording notices

QString MeetingWindow::cloudRecordIdleText(int code)
{
    switch (code) {
    case 0:
        return tr("录制完成，录制视频已保存到云会议室管理员的文件夹中");
    case 3901:
        return tr("录制参数错误");
    case 3902:
        return tr("没有录制权限");
    case 3903:
        return tr("云会议室不属于任何企业，无法录制");
    case 3904:
        return tr("录制的存储空间已满，您无法开始录制");
    case 3905:
        return tr("云会议室存储空间已满，不能再发起录制");
    case 3906:
        return tr("所属部门的云会议室存储空间已满，不能再发起录制");
    case 3907:
        return tr("所属企业的云会议室存储空间已满，不能再发起录制");
    default:
        return tr("未知原因，无法发起录制");
    }
}

QString MeetingWindow::recordErrorText(int code)
{
    switch (code) {
    case 639:
        return tr("云会议室存储空间已满，不能再发起录制");
    case 640:
        return tr("所属部门的云会议室存储空间已满，不能再发起录制");
    case 641:
        return tr("所属企业的云会议室存储空间已满，不能再发起录制");
    case 3903:
        return tr("云会议室不属于任何单位，无法录制");
    case 3904:
        return tr("录制的存储空间已满，录制服务暂时不可用");
    default:
        return QString();
    }
}

void MeetingWindow::_showRecordFinishNotice(const QString &text)
{
    _closeRecordFinishNotice();
    _recordNotice = new recordFinishNotice(nullptr);
    _recordNotice->setObjectName(QStringLiteral("recordFinishNotice"));
    _recordNotice->setAttribute(Qt::WA_TranslucentBackground);
    _recordNotice->setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    _recordNotice->setDescription(text);
    _recordNotice->adjustSize();
    _recordNotice->show();
    const QPoint local((width() - _recordNotice->width()) / 2, _ui->titlebar->height());
    _recordNotice->move(mapToGlobal(local));
    _recordNoticeTicks = kRecordNoticeTicks;
}

void MeetingWindow::_closeRecordFinishNotice()
{
    if (!_recordNotice)
        return;
    _recordNotice->close();
    _recordNotice->deleteLater();
    _recordNotice = nullptr;
    _recordNoticeTicks = 0;
}

void MeetingWindow::on_sigHandleCloudRecordIdleState(int error, QString reason)
{
    UILogImpl("UI", 2, "%s", "on_sigHandleCloudRecordIdleState");
    _showRecordFinishNotice(reason.isEmpty() ? cloudRecordIdleText(error) : reason);
}

void MeetingWindow::onLocalRecordResult(bool success, OrvaSDK::ZeLocalRecordErrorType error, QString path,
                                        QString bizId)
{
    Q_UNUSED(path)
    Q_UNUSED(bizId)
    if (success && error == OrvaSDK::ZeLocalRecordErrorType_None) {
        _showRecordFinishNotice(tr("本地录制视频已保存指定文件夹"));
        return;
    }
    UILogImpl("UI", 1, "%s Local Recording error code: %d", "onLocalRecordResult", int(error));
}

void MeetingWindow::onSRecordErrorRecvdata(const OrvaSDK::ZeBaseResult &result)
{
    UILogImpl("UI", 2, "%s, code:%d", "onSRecordErrorRecvdata", int(result.code));
    ZeToast::instance()->show(_notifyWidget, recordErrorText(result.code), ZeToast::Info, QString());
}

// ---- Live broadcast

void MeetingWindow::setLiveUrl(const QString &url)
{
    if (_liveMode) {
        // The layout is made once; a later address only changes the page.
        if (_sideBar)
            _sideBar->loadUrl(url);
        return;
    }
    UILogImpl("UI", 2, "%s", "setLiveUrl");
    _liveMode = true;
    setFramelessAttribute(ZEFL::WMFullScreenHasBorder, true);
    _toolBarController->setIsLive(true);

    _liveButton = new QPushButton(this);
    _liveButton->setObjectName(QStringLiteral("liveButton"));
    _liveButton->resize(kLiveButtonSize);
    QFont font = _liveButton->font();
    font.setPointSize(kLiveButtonPointSize);
    _liveButton->setFont(font);
    _liveButton->setText(tr("退出直播"));
    _liveButton->adjustSize();
    _liveButton->setStyleSheet(QString::fromLatin1(kLiveButtonStyle));
    connect(_liveButton, &QPushButton::clicked, this, [this] {
        ZeMeetingDataProvider *provider = _meetingController->dataProvider();
        _recordView->handleRecordStateOnClosed(false, provider->memberInfo().confInfo.totalEpCount,
                                               provider->isOnHold(), _notifyWidget, this);
    });
    if (auto *row = qobject_cast<QBoxLayout *>(_ui->bottom_bar->layout())) {
        row->setContentsMargins(0, 0, kLiveBarRightMargin, 0);
        row->addWidget(_liveButton);
    }

    resize(kLiveWindowSize);
    moveToScreenCenter(screen() ? screen() : QGuiApplication::primaryScreen());

    _ui->wgt_sidebar->setFixedWidth(kLiveSideBarWidth);
    _sideBar = new SideBarWindow(_ui->wgt_sidebar);
    _sideBar->setObjectName(QStringLiteral("liveSideBar"));
    _sideBar->loadUrl(url);
    _ui->wgt_sidebar->layout()->addWidget(_sideBar);
    _sideBar->show();

    if (ZeContainerWidget *host = ZeContainerWidget::get(this))
        host->setContainerAttribute(ZECW::FollowWindowState);
}

void MeetingWindow::onLiveStateChanged(int callIndex, bool isStart, QString uri, QString callUri)
{
    UILogImpl("UI", 2, "%s, callIndex:%d, start:%d", "onLiveStateChanged", callIndex, isStart ? 1 : 0);
    Q_UNUSED(uri)
    if (!_liveMode || !_liveButton)
        return;
    _liveHost = callUri == _bridge->getCallUri();
    _liveButton->setText(_liveHost ? tr("结束直播") : tr("退出直播"));
}
