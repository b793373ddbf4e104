#include "RecordPresenter.h"

#include "IZeMeetingRecordLayout.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "RecordManager.h"
#include "UILogImpl.h"
#include "VideoCell.h"
#include "ZEQUICKEVENT.h"
#include "ZeStatisticsManager.h"

#include <QDateTime>
#include <QUuid>
#include <QVector>

namespace {

const QString kNormal = QStringLiteral("resetRecordButtonStateToNormal");
const QString kSelected = QStringLiteral("resetRecordButtonStateToSelected");
const QString kDisabled = QStringLiteral("resetRecordButtonStateToNormalDisabled");

void publishButtonAction(const QString &action)
{
    QuickApplication::publishEvent(ZEQUICKEVENT::sigSetMeetingwindowRecordAction.toLatin1(), Qt::AutoConnection, action,
                                   true);
}

void reportRecordUse()
{
    ZeStatisticsManager::instance()->report(ZESTATSCAT_OperConfOperation, QStringLiteral("record"));
}

} // namespace

RecordPresenter::RecordPresenter()
    : QObject(nullptr)
    , _model(RecordManager::instance()->model())
{
    zeRegisterEngineMetaTypes();
    connect(this, &QObject::destroyed, this, [](QObject *self) { QuickApplication::UnsubscribeEvent(self); });
    for (const QString &name : {ZEQUICKEVENT::sigRecvCloudRecordResponse, ZEQUICKEVENT::sigRecordErrorResponse,
                                ZEQUICKEVENT::sigCloudRecordPermissionChanged, ZEQUICKEVENT::sigClientConfigResult,
                                ZEQUICKEVENT::sigAcceptCall, ZEQUICKEVENT::sigConfMgmtChanged,
                                ZEQUICKEVENT::sigMeetingRoomInfoForInstant, ZEQUICKEVENT::sigShareToolbarIsShowed})
        QuickApplication::subscibeEvent(this, name.toLatin1(), -1);
}

RecordPresenter::~RecordPresenter()
{
    QuickApplication::UnsubscribeEvent(this);
}

void RecordPresenter::setIsShowFromShareToolBar(bool fromShareToolBar)
{
    _isShowFromShareToolBar = fromShareToolBar;
}

bool RecordPresenter::getCloudRecordParam(cloudRecordParamType type) const
{
    return _model->getCloudRecordParam(type);
}

// ---- Engine answers and conditions --------------------------------------------------------------

void RecordPresenter::on_sigRecvCloudRecordResponse(OrvaSDK::ZeCloudRecordState response, int err, QString reason,
                                                    QString recordInfo)
{
    // Both presenters share the model; one of them handles each answer.
    if (_isShowFromShareToolBar)
        return;
    const int state = int(response);
    UILogImpl("UI", 2, "(record) %s recordState=%d error = %d reason=%s recordModel=%s", __FUNCTION__, state, err,
              reason.toUtf8().constData(), recordInfo.toUtf8().constData());
    RecordModel &m = *_model;
    switch (state) {
    case 0:
        m.setCloudRecordParam(CloudRecordStartByMySelf, false);
        m.setCloudRecordParam(CloudRecordStartByOthers, false);
        m.setCloudRecordParam(CloudRecordDisabledByCheckPermission, false);
        m.setCloudRecordParam(CloudRecordStartRequestedByMySelf, false);
        QuickApplication::publishEvent(ZEQUICKEVENT::sigShowCloseCloudRecordDialog.toLatin1(), Qt::AutoConnection,
                                       false);
        QuickApplication::publishEvent(ZEQUICKEVENT::sigHandleCloudRecordIdleState.toLatin1(), Qt::AutoConnection, err,
                                       reason);
        break;
    case 1:
        m.setCloudRecordParam(CloudRecordStartByMySelf, true);
        m.setCloudRecordParam(CloudRecordStartByOthers, false);
        m.setCloudRecordParam(CloudRecordDisabledByCheckPermission, false);
        QuickApplication::publishEvent(ZEQUICKEVENT::sigShowRecordModelDialog.toLatin1(), Qt::AutoConnection,
                                       recordInfo);
        break;
    case 2:
        m.setCloudRecordParam(CloudRecordStartByMySelf, false);
        m.setCloudRecordParam(CloudRecordStartByOthers, true);
        m.setCloudRecordParam(CloudRecordDisabledByCheckPermission, false);
        break;
    case 3:
        m.setCloudRecordParam(CloudRecordStartByMySelf, false);
        m.setCloudRecordParam(CloudRecordStartByOthers, false);
        break;
    case 4:
        // Our own recording is now counted as held by another participant.
        if (m.getCloudRecordParam(CloudRecordStartByMySelf))
            reportRecordUse();
        m.setCloudRecordParam(CloudRecordStartByMySelf, false);
        m.setCloudRecordParam(CloudRecordStartByOthers, true);
        break;
    case 5:
        m.setCloudRecordParam(CloudRecordStartByMySelf, false);
        m.setCloudRecordParam(CloudRecordStartByOthers, false);
        m.setCloudRecordParam(CloudRecordDisabledByCheckPermission, true);
        break;
    default:
        m.setCloudRecordParam(CloudRecordStartByMySelf, false);
        m.setCloudRecordParam(CloudRecordStartByOthers, false);
        m.setCloudRecordParam(CloudRecordDisabledByCheckPermission, false);
        break;
    }
    m.setCloudRecordState(response);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigRecordErrorResponse(OrvaSDK::ZeBaseResult response)
{
    Q_UNUSED(response)
    UILogImpl("UI", 2, "(record)%s", __FUNCTION__);
    _model->setCloudRecordParam(CloudRecordStartByMySelf, false);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigCloudRecordPermissionChanged(bool authorized)
{
    UILogImpl("UI", 2, "(record)%s", __FUNCTION__);
    _model->setCloudRecordParam(CloudRecordDisabledByCheckPermission, !authorized);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigClientConfigResult(OrvaSDK::ZeClientConfigResult result)
{
    // The account's cloud-recording switch is the configuration's recording display switch.
    const bool allowed = result.customization.showRecording();
    _model->setCloudRecordParam(CloudRecordDisabledByClientConfig, !allowed);
    if (!allowed)
        _model->setCloudRecordState(OrvaSDK::ZeCloudRecordState(5));
    refreshRecordButtonState();
}

void RecordPresenter::on_sigAcceptCall(bool flag)
{
    Q_UNUSED(flag)
    _model->setCloudRecordParam(CloudRecordStartByMySelf, false);
    _model->setCloudRecordParam(CloudRecordStartByOthers, false);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigConfMgmtChanged(OrvaSDK::ZeConfMgmtInfo confMgmtInfo)
{
    _model->setCloudRecordParam(CloudRecordDisabledByConfMgmt, confMgmtInfo.disableRecord);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigMeetingRoomInfoForInstant(OrvaSDK::ZeMeetingRoomInfoForInstant meetingRoomInfoForInstant)
{
    Q_UNUSED(meetingRoomInfoForInstant)
    refreshRecordButtonState();
}

void RecordPresenter::on_sigShareToolbarIsShowed(bool isShowed)
{
    Q_UNUSED(isShowed)
    refreshRecordButtonState();
}

void RecordPresenter::refreshRecordButtonState()
{
    const RecordModel &m = *_model;
    const bool byClientConfig = m.getCloudRecordParam(CloudRecordDisabledByClientConfig);
    const bool showRecording = OrvaSdkAdaptor::getInstance()->userInfoCopy().clientConfig.customization.showRecording();
    const bool byMySelf = m.getCloudRecordParam(CloudRecordStartByMySelf);
    const bool byOthers = m.getCloudRecordParam(CloudRecordStartByOthers);
    const bool byConfMgmt = m.getCloudRecordParam(CloudRecordDisabledByConfMgmt);
    const bool byPermission = m.getCloudRecordParam(CloudRecordDisabledByCheckPermission);
    const bool localRunning = RecordManager::instance()->isLocalRecordRunning();
    const bool disable = byClientConfig || !showRecording || byOthers || byConfMgmt || byPermission;
    UILogImpl("UI", 2,
              "{ (record)%s conditions ==> ,\n isCloudRecordDisabledByClientConfig=%d\n isShowRecording=%d\n "
              "isCloudRecordStartByMySelf=%d\n isCloudRecordStartByOthers=%d\n isCloudRecordDisabledByConfMgmt=%d\n "
              "isCloudRecordDisabledByCheckPermission=%d\n isLocalRecordRunning=%d\n shouldDisableCloudRecord=%d\n}",
              __FUNCTION__, int(byClientConfig), int(showRecording), int(byMySelf), int(byOthers), int(byConfMgmt),
              int(byPermission), int(localRunning), int(disable));
    publishButtonAction(disable ? kDisabled : (byMySelf ? kSelected : kNormal));
}

// ---- Cloud recording ----------------------------------------------------------------------------

void RecordPresenter::startCloudRecording()
{
    _model->setCloudRecordParam(CloudRecordStartRequestedByMySelf, true);
    _model->setCloudRecordParam(CloudRecordStartByMySelf, true);
    OrvaSdkAdaptor::getInstance()->startCloudRecord(false);
    reportRecordUse();
}

void RecordPresenter::stopCloudRecording()
{
    _model->setCloudRecordParam(CloudRecordStartRequestedByMySelf, false);
    _model->setCloudRecordParam(CloudRecordStartByMySelf, false);
    _model->setCloudRecordState(OrvaSDK::ZeCloudRecordState(0));
    OrvaSdkAdaptor::getInstance()->stopCloudRecord();
}

void RecordPresenter::handleCloudRecording()
{
    switch (int(_model->getCloudRecordState())) {
    case 0:
    case 3:
        startCloudRecording();
        break;
    case 1:
    case 2:
    case 4:
        stopCloudRecording();
        break;
    default:
        break;
    }
}

void RecordPresenter::updateCloudRecordingStateWhenAcceptedCall()
{
    if (_model->getCloudRecordParam(CloudRecordStartRequestedByMySelf)
        && _model->getCloudRecordParam(CloudRecordStartByMySelf))
        stopCloudRecording();
}

// ---- Local recording ----------------------------------------------------------------------------

QString RecordPresenter::generateLocalRecordingTitle() const
{
    const QString name = OrvaSdkAdaptor::getInstance()->userInfo.displayName;
    const QString date = QDateTime::currentDateTime().toString(tr("MM月dd日_HH:mm"));
    const QString number = QString::fromUtf8(_model->getCallStateInfo().number.c_str());
    return QStringLiteral("%1_%2_%3").arg(name, date, number);
}

void RecordPresenter::startLocalRecording(const RecordParam &param)
{
    const QString title = generateLocalRecordingTitle();
    const QByteArray titleBytes = title.toUtf8();
    const QByteArray nameBytes = OrvaSdkAdaptor::getInstance()->userInfo.displayName.toUtf8();
    const QByteArray numberBytes = QByteArray(_model->getCallStateInfo().number.c_str());
    OrvaSDK::ZeLocalRecordBusinessInfo info;
    info.title = titleBytes.constData(); // the texts live until the manager has returned
    info.displayName = nameBytes.constData();
    info.meetingNumber = numberBytes.constData();
    QString id = QUuid::createUuid().toString();
    id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    RecordManager::instance()->startLocalRecord(id, OrvaSDK::ZeLocalRecordType(1), OrvaSDK::ZeLocalRecordMode(2),
                                                OrvaSDK::ZeVideoResolution(3), false, info);
    updateLocalRecordLayoutIfNeeded(param);
    refreshRecordButtonState();
}

void RecordPresenter::stopLocalRecording()
{
    RecordManager::instance()->stopLocalRecord();
    refreshRecordButtonState();
}

void RecordPresenter::updateLocalRecordLayoutIfNeeded(const RecordParam &param)
{
    RecordManager *manager = RecordManager::instance();
    if (!manager->isLocalRecordRunning())
        return;
    OrvaSDK::ZeLocalRecordLayout layout;
    layout.canvasAspectWidth = param.rect.width();
    layout.canvasAspectHeight = param.rect.height();
    IZeMeetingRecordLayout *provider = manager->recordLayout();
    VideoCell *fullScreen = provider ? provider->recordFullScreenVideoCell() : nullptr;
    UILogImpl("UI", 2, "(record) %s _onHold: %d, _isContentSponsor=%d, _hasFullscreenVideoCell=%d", __FUNCTION__,
              int(param.onHold), int(param.isContentSponsor), int(fullScreen != nullptr));
    QVector<OrvaSDK::ZeLocalRecordLayoutElement> elements;
    if (param.onHold) {
        elements.append(manager->getLocalPreviewRecordLayoutElementWhenOnhold());
    } else if (param.isContentSponsor) {
        elements.append(manager->getSelfContentRecordLayoutElement());
    } else if (fullScreen) {
        elements.append(
            manager->getRecordLayoutElementWithVideoCell(fullScreen->getVideoInfo(), fullScreen->isLocalVideoSource()));
    } else if (provider) {
        for (VideoCell *cell : provider->recordVideoCells()) {
            if (cell)
                elements.append(
                    manager->getRecordLayoutElementWithVideoCell(cell->getVideoInfo(), cell->isLocalVideoSource()));
        }
    }
    layout.elements = manager->convertToZeArray(elements);
    manager->updateLocalRecordLayout(layout);
}

#include "moc_RecordPresenter.cpp"
