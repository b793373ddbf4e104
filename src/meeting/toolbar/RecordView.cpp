#include "RecordView.h"

#include "BaseFramelessDialog.h"
#include "QuickApplication.h"
#include "RecordManager.h"
#include "RecordPresenter.h"
#include "RecordViewHandler.h"
#include "RecordingAction.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeDialog.h"
#include "ZeToolBarButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

namespace {

// Published by nobody yet; every view follows it so that a later publisher needs no change here.
const QByteArray kSetupRecordingSelectionMenuStates = QByteArrayLiteral("sigSetupRecordingSelectionMenuStates");

void publishWindowAction(const QString &action, bool flag)
{
    QuickApplication::publishEvent(ZEQUICKEVENT::sigSetMeetingwindowRecordAction.toLatin1(), Qt::AutoConnection, action,
                                   flag);
}

} // namespace

RecordView::RecordView(bool isFromShareToolBar, RecordViewHandler *handler)
    : QObject(nullptr)
    , _presenter(QSharedPointer<RecordPresenter>::create())
    , _handler(handler)
    , _isFromShareToolBar(isFromShareToolBar)
{
    connect(this, &QObject::destroyed, this, [](QObject *self) { QuickApplication::UnsubscribeEvent(self); });
    QuickApplication::subscibeEvent(this, kSetupRecordingSelectionMenuStates, -1);
    for (const QString &name : {ZEQUICKEVENT::sigShowCloseCloudRecordDialog, ZEQUICKEVENT::sigShowRecordModelDialog,
                                ZEQUICKEVENT::sigAICaptionViewRaised})
        QuickApplication::subscibeEvent(this, name.toLatin1(), -1);
    if (_isFromShareToolBar) {
        QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigSetMeetingwindowRecordAction.toLatin1(), -1);
        _makeShareToolbarMenu();
    } else {
        QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigRecordingAction.toLatin1(), -1);
        QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigUpdateCloudRecordingStateWhenAcceptedCall.toLatin1(),
                                        -1);
        // Followed from the start, so that the window's notification strip learns of every local
        // recording, not only of those started while the menu was once open.
        connect(RecordManager::instance(), &RecordManager::sigLocalRecordStatusChanged, this,
                &RecordView::_localRecordStatusChanged);
        _followsLocalRecording = true;
    }
    _presenter->setIsShowFromShareToolBar(_isFromShareToolBar);
}

RecordView::~RecordView()
{
    QuickApplication::UnsubscribeEvent(this);
}

RecordParam RecordView::_param() const
{
    return _handler ? _handler->recordParam() : RecordParam();
}

void RecordView::_makeShareToolbarMenu()
{
    _menu = QSharedPointer<RecordingSelectionMenu>::create(nullptr, RecordingSelectionMenu::ArrowUp,
                                                           RecordingSelectionMenu::ShareToolbarHost);
    _menu->recordingItemClickedCallback = [](RecordingSelectionMenu::RecordingType type, bool inRecording) {
        QuickApplication::publishEvent(ZEQUICKEVENT::sigSetupSharetoolbarRecordingSelectionMenuStates.toLatin1(),
                                       Qt::AutoConnection, type, inRecording);
    };
}

// ---- Menu ---------------------------------------------------------------------------------------

void RecordView::showRecordingSelectionMenu(bool onlyIfShown)
{
    const RecordParam param = _param();
    if (_isFromShareToolBar) {
        if (!_menu)
            _makeShareToolbarMenu();
        _menu->show(QPoint(int(_menu->getXDependingOnArrow(param.anchorWidget)), param.menuPos.y()));
        return;
    }
    if (onlyIfShown && (!_menu || !_menu->isVisible()))
        return;
    if (!_followsLocalRecording) {
        connect(RecordManager::instance(), &RecordManager::sigLocalRecordStatusChanged, this,
                &RecordView::_localRecordStatusChanged);
        _followsLocalRecording = true;
    }
    if (!_menu)
        _menu = QSharedPointer<RecordingSelectionMenu>::create(param.menuParent, RecordingSelectionMenu::ArrowDown,
                                                               RecordingSelectionMenu::MeetingWindowHost);
    QPointer<RecordPresenter> presenter = _presenter.data();
    _menu->recordingItemClickedCallback = [presenter, param](RecordingSelectionMenu::RecordingType type,
                                                             bool inRecording) {
        if (!presenter)
            return;
        if (type == RecordingSelectionMenu::CloudRecordingType)
            presenter->handleCloudRecording();
        else if (inRecording)
            presenter->startLocalRecording(param);
        else
            presenter->stopLocalRecording();
    };
    const int x = param.menuPos.x() - int(_menu->getTrueWidgetX() / 2.0F);
    const int y = param.menuPos.y() - _menu->height();
    _menu->show(QPoint(x, y));
    QuickApplication::publishEvent(ZEQUICKEVENT::sigRecordingSelectionMenuIsShowed.toLatin1(), Qt::AutoConnection,
                                   true);
    _publishToolbarPolicy();
}

void RecordView::hideRecordingSelectionMenu()
{
    if (!_menu)
        return;
    _menu->hide();
    if (_isFromShareToolBar)
        return;
    QuickApplication::publishEvent(ZEQUICKEVENT::sigRecordingSelectionMenuIsShowed.toLatin1(), Qt::AutoConnection,
                                   false);
    _publishToolbarPolicy();
}

void RecordView::toggleRecordingSelectionMenu()
{
    if (!_menu || !_menu->isVisible())
        showRecordingSelectionMenu(false);
    else
        hideRecordingSelectionMenu();
}

void RecordView::_publishToolbarPolicy()
{
    publishWindowAction(QStringLiteral("refreshToolBarPolicy"), _menu && _menu->isVisible());
}

void RecordView::onToolBarClickEvent(int type)
{
    if (type == ZeToolBarButton::TypeRecord) {
        UILogImpl("UI", 2, "(record) btRecord clicked enableLocalRecording=%d",
                  RecordManager::instance()->isLocalRecordEnabled() ? 1 : 0);
        _presenter->handleCloudRecording();
        return;
    }
    hideRecordingSelectionMenu();
}

void RecordView::updateLocalRecordLayoutIfNeeded()
{
    _presenter->updateLocalRecordLayoutIfNeeded(_param());
}

void RecordView::_localRecordStatusChanged(bool isInRecord, const QString &bizId)
{
    Q_UNUSED(bizId)
    publishWindowAction(QStringLiteral("LocalRecordStatusChanged"), isInRecord);
    if (isInRecord)
        return;
    if (_menu)
        _menu->setupRecordingState(RecordingSelectionMenu::LocalRecordIdle);
    _presenter->refreshRecordButtonState();
}

// ---- Named events -------------------------------------------------------------------------------

void RecordView::on_sigSetupRecordingSelectionMenuStates(int states)
{
    if (_menu)
        _menu->setupRecordingState(RecordingSelectionMenu::RecordingState(states));
}

void RecordView::on_sigShowCloseCloudRecordDialog(bool isShow)
{
    if (!_leaveDialog)
        return;
    if (isShow)
        _leaveDialog->show();
    else
        _leaveDialog->hide();
}

void RecordView::on_sigShowRecordModelDialog(QString recordInfo)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(recordInfo.toUtf8(), &error);
    const QJsonValue mode = document.isObject() ? document.object().value(QLatin1String("recordMode")) : QJsonValue();
    const bool audioOnly =
        error.error == QJsonParseError::NoError && mode.isString() && mode.toString() == QLatin1String("1");
    if (!audioOnly)
        return;
    const bool ownRoom = _param().isMyMeetingRoom;
    const QString hint = ownRoom ? tr("，如需同时录制视频，请前往客户端\"设置 - 录制\"修改。") : QString();
    if (!_tipsDialog) {
        _tipsDialog = QSharedPointer<ZeDialog>::create(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr);
        _tipsDialog->setBackgroundEnable(true);
        _tipsDialog->addButton(tr("我知道了"), ZeDialogButton::Primary);
        ZeDialog *dialog = _tipsDialog.data();
        connect(dialog, &ZeDialog::clickedButton, dialog, [dialog](int) { dialog->hide(); });
    }
    _tipsDialog->setSubTitle(tr("仅音频录制中"));
    _tipsDialog->setMessage(tr("该会议室已开启仅音频录制%1功能%2").arg(QString(), hint));
    _tipsDialog->showCenter(nullptr, true);
}

void RecordView::on_sigAICaptionViewRaised(bool raised)
{
    Q_UNUSED(raised)
    if (_menu)
        _menu->setRaised(true);
}

void RecordView::on_sigSetMeetingwindowRecordAction(QString type, bool flag)
{
    Q_UNUSED(flag)
    if (type != QLatin1String("resetRecordButtonStateToNormalDisabled")
        && type != QLatin1String("resetRecordButtonStateToSelected")
        && type != QLatin1String("resetRecordButtonStateToNormal"))
        return;
    if (!_menu)
        return;
    _menu->setupRecordingState(RecordManager::instance()->isLocalRecordEnabled()
                                   ? _menu->currentRecordingStates()
                                   : RecordingSelectionMenu::RecordingState());
}

void RecordView::on_sigRecordingAction(int action)
{
    switch (action) {
    case StartLocalRecording:
        _presenter->startLocalRecording(_param());
        break;
    case StopLocalRecording:
        _presenter->stopLocalRecording();
        break;
    case StartCloudRecording:
        _presenter->startCloudRecording();
        break;
    case StopCloudRecording:
        _presenter->stopCloudRecording();
        break;
    default:
        break;
    }
}

void RecordView::on_sigUpdateCloudRecordingStateWhenAcceptedCall(bool flag)
{
    Q_UNUSED(flag)
    _presenter->updateCloudRecordingStateWhenAcceptedCall();
}

// ---- Leaving ------------------------------------------------------------------------------------

void RecordView::handleRecordStateOnClosed(bool endForAll, int participantCount, bool askEvenAlone, QWidget *parent,
                                           QWidget *centreOn)
{
    const bool ownRecording = _presenter->getCloudRecordParam(CloudRecordStartRequestedByMySelf);
    if (ownRecording && (askEvenAlone || participantCount > 1) && !endForAll) {
        if (!_leaveDialog) {
            _leaveDialog = QSharedPointer<ZeDialog>::create(ZeDialog::ContentMessage, ZeDialog::BottomButtons, parent);
            _leaveDialog->setFixedHeight(166);
            _leaveDialog->setMessage(tr("会议录制中，离开会议后是否停止录制"));
            _leaveDialog->addButton(tr("暂不退会"), ZeDialogButton::Secondary);
            _leaveDialog->addButton(tr("停止录制并退会"), ZeDialogButton::Primary);
            connect(_leaveDialog.data(), &ZeDialog::clickedButton, this, &RecordView::_onLeaveAnswer);
        }
        _leaveDialog->showCenter(centreOn, true);
        return;
    }
    // Stopping, never toggling: with the engine's state still 0 or 3 a toggle would start one.
    if (ownRecording)
        _presenter->stopCloudRecording();
    publishWindowAction(QStringLiteral("realCloseMeeting"), endForAll);
}

void RecordView::_onLeaveAnswer(int sign)
{
    if (sign == 0) {
        _leaveDialog->hide();
        return;
    }
    if (sign == 1)
        _presenter->stopCloudRecording();
    _leaveDialog->hide();
    publishWindowAction(QStringLiteral("realCloseMeeting"), false);
}

#include "moc_RecordView.cpp"
