#include "RecordManager.h"

#include "IZeMeetingRecordLayout.h"
#include "OrvaSdkAdaptor.h"
#include "RecordModel.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

QScopedPointer<RecordManager> RecordManager::_self;

RecordManager *RecordManager::instance()
{
    static QMutex mutex;
    if (_self.isNull()) {
        QMutexLocker locker(&mutex);
        if (_self.isNull()) {
            _self.reset(new RecordManager()); // kept by _self until the process ends
            // Let go while the application and the event tables still exist, not in the static
            // destructors after them.
            if (QCoreApplication::instance())
                qAddPostRoutine([] { _self.reset(); });
        }
    }
    return _self.data();
}

RecordManager::RecordManager()
    : QObject(nullptr)
    , _model(QSharedPointer<RecordModel>::create())
{
    zeRegisterEngineMetaTypes();
    qRegisterMetaType<OrvaSDK::ZeLocalRecordErrorType>("ZeLocalRecordErrorType");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigLocalRecordStatusChanged, this, &RecordManager::onLocalRecordStatusChanged);
    connect(bridge, &OrvaSdkAdaptor::sigLocalRecordResult, this, &RecordManager::onLocalRecordResult);
}

RecordManager::~RecordManager() = default;

void RecordManager::startLocalRecord(const QString &id, OrvaSDK::ZeLocalRecordType type,
                                     OrvaSDK::ZeLocalRecordMode mode, OrvaSDK::ZeVideoResolution resolution, bool flag,
                                     const OrvaSDK::ZeLocalRecordBusinessInfo &info)
{
    const QByteArray idBytes = id.toUtf8();
    OrvaSDK::ZeLocalRecordBusinessInfo business = info;
    OrvaSdkAdaptor::getInstance()->startLocalRecord(idBytes.constData(), type, mode, resolution, flag, business);
    _isRunning = true;
    _bizIdIsCurrent = false; // the engine names the new recording in its status report
}

void RecordManager::stopLocalRecord()
{
    const QByteArray id = _bizId.toUtf8();
    OrvaSdkAdaptor::getInstance()->stopLocalRecord(id.constData());
    _isRunning = false;
}

bool RecordManager::isLocalRecordEnabled() const
{
    return false;
}

QString RecordManager::getRecordingsFilePath() const
{
    const QString stored = ZeCache::instance()->getString(ZeCacheKey::localRecordingFilePath());
    return stored.isEmpty() ? ZeConfig::recordDirectory() : stored;
}

void RecordManager::setRecordingsFilePath(const QString &path)
{
    // The engine opens the folder with the file system's own encoding; a folder with Chinese
    // characters in any other encoding would name another folder and the recordings would be lost.
    const QByteArray bytes = QFile::encodeName(path);
    OrvaSDK::ZeLocalRecordStorePath storePath;
    storePath.path = bytes.constData();
    storePath.text2 = "";
    OrvaSdkAdaptor::getInstance()->setRecordingsFilePath(storePath);
    ZeCache::instance()->set(path, ZeCacheKey::localRecordingFilePath());
    _makeDefaultSaveDirIfNeeded();
}

void RecordManager::_makeDefaultSaveDirIfNeeded()
{
    const QString folder = getRecordingsFilePath();
    const QString defaultFolder = ZeConfig::recordDirectory();
    if (folder != defaultFolder || QDir(defaultFolder).exists())
        return;
    const bool ok = QDir().mkdir(defaultFolder);
    UILogImpl("UI", 2, "%s ok:%d", __FUNCTION__, ok ? 1 : 0);
}

void RecordManager::setMeetingRecordLayout(IZeMeetingRecordLayout *layout)
{
    if (_layoutObject)
        disconnect(_layoutObject, &QObject::destroyed, this, nullptr);
    _layout = layout;
    // The provider belongs to a meeting window that may be gone before the next recording;
    // a destroyed provider is forgotten rather than called.
    _layoutObject = layout ? dynamic_cast<QObject *>(layout) : nullptr;
    if (_layoutObject) {
        connect(_layoutObject, &QObject::destroyed, this, [this] {
            _layout = nullptr;
            _layoutObject = nullptr;
        });
    }
}

IZeMeetingRecordLayout *RecordManager::recordLayout() const
{
    return _layout;
}

void RecordManager::updateLocalRecordLayout(const OrvaSDK::ZeLocalRecordLayout &layout)
{
    OrvaSDK::ZeLocalRecordLayout copy = layout;
    OrvaSdkAdaptor::getInstance()->updateLocalRecordLayout(copy);
}

OrvaSDK::ZeLocalRecordLayoutElement RecordManager::_wholePictureElement(bool isContent) const
{
    OrvaSDK::ZeLocalRecordLayoutElement element;
    element.sourceInfo.sourceId = OrvaSDK::ZeString("");
    element.sourceInfo.channelId = 0;
    element.sourceInfo.bLocalVideoSource = true;
    element.sourceInfo.bContent = isContent;
    element.displayName = OrvaSDK::ZeString(OrvaSdkAdaptor::getInstance()->userInfo.displayName.toUtf8().constData());
    element.isVideoReceived = isContent;
    element.isAudioMute = true;
    element.left = 0;
    element.top = 0;
    element.width = 1;
    element.height = 1;
    return element;
}

OrvaSDK::ZeLocalRecordLayoutElement RecordManager::getSelfContentRecordLayoutElement() const
{
    const OrvaSDK::ZeLocalRecordLayoutElement element = _wholePictureElement(true);
    UILogImpl("UI", 2,
              "[updateLocalRecordLayout] self content, geometry = { left: %f, top: %f, width: %f, height: %f }",
              double(element.left), double(element.top), double(element.width), double(element.height));
    return element;
}

OrvaSDK::ZeLocalRecordLayoutElement RecordManager::getLocalPreviewRecordLayoutElementWhenOnhold() const
{
    const OrvaSDK::ZeLocalRecordLayoutElement element = _wholePictureElement(false);
    UILogImpl("UI", 2,
              "[updateLocalRecordLayout] local preview, geometry = { left: %f, top: %f, width: %f, height: %f }",
              double(element.left), double(element.top), double(element.width), double(element.height));
    return element;
}

int RecordManager::streamNumber(const QString &dataSourceId)
{
    const QStringList parts = dataSourceId.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return 0;
    bool ok = false;
    const int number = parts.at(1).toInt(&ok, 10);
    return ok ? number : 0;
}

OrvaSDK::ZeLocalRecordLayoutElement
RecordManager::getRecordLayoutElementWithVideoCell(const OrvaSDK::ZeVideoStreamInfo &info,
                                                   bool isLocalVideoSource) const
{
    OrvaSDK::ZeLocalRecordLayoutElement element;
    const QString callUri = QString::fromUtf8(info.callUri.c_str());
    if (callUri.isEmpty()) {
        UILogImpl("UI", 2, "[updateLocalRecordLayout] callUri is empty");
        element.isAudioMute = true;
        return element;
    }
    const QString dataSourceId = QString::fromUtf8(info.dataSourceId.c_str());
    const QString displayName = QString::fromUtf8(info.displayName.c_str());
    element.sourceInfo.sourceId = OrvaSDK::ZeString(callUri.toUtf8().constData());
    element.sourceInfo.channelId = 0;
    element.sourceInfo.bLocalVideoSource = isLocalVideoSource;
    element.sourceInfo.bContent = info.isContent;
    element.displayName = OrvaSDK::ZeString(displayName.toUtf8().constData());
    element.isAudioMute = info.isAudioMute;
    element.isVideoReceived = info.videoState == 5;
    // The engine's element record has no place for the stream number, so it only reaches the log.
    UILogImpl("UI", 3, "[updateLocalRecordLayout] element %s stream %d", displayName.toUtf8().constData(),
              streamNumber(dataSourceId));
    if (IZeMeetingRecordLayout *layout = recordLayout()) {
        const RectProportion rect = layout->recordVideoCellRectProportion(callUri, info.isContent);
        element.left = rect.left;
        element.top = rect.top;
        element.width = rect.width;
        element.height = rect.height;
    }
    if (element.left + element.width > 1 || element.top + element.height > 1 || element.left < 0 || element.top < 0
        || element.width <= 0 || element.height <= 0) {
        UILogImpl("UI", 2,
                  "[updateLocalRecordLayout] invalid element remoteName: %s, geometry = { left: %f, top: %f, width: "
                  "%f, height: %f }",
                  displayName.toUtf8().constData(), double(element.left), double(element.top), double(element.width),
                  double(element.height));
    }
    return element;
}

OrvaSDK::ZeArray<OrvaSDK::ZeLocalRecordLayoutElement>
RecordManager::convertToZeArray(const QVector<OrvaSDK::ZeLocalRecordLayoutElement> &elements) const
{
    OrvaSDK::ZeArray<OrvaSDK::ZeLocalRecordLayoutElement> array;
    array.resize(elements.size());
    for (int i = 0; i < elements.size(); ++i)
        array[i] = elements.at(i);
    return array;
}

void RecordManager::onLocalRecordStatusChanged(bool isInRecord, QString bizId)
{
    UILogImpl("UI", 2, "%s isInRecord=%d, bizId=%s", __FUNCTION__, isInRecord ? 1 : 0, bizId.toUtf8().constData());
    _isRunning = isInRecord;
    _bizId = bizId;
    _bizIdIsCurrent = isInRecord;
    Q_EMIT sigLocalRecordStatusChanged(isInRecord, bizId);
}

void RecordManager::onLocalRecordResult(bool isSuccess, OrvaSDK::ZeLocalRecordErrorType code, QString filePath,
                                        QString bizId)
{
    UILogImpl("UI", 2, "%s isSuccess=%d, code=%d, filePath=%s, bizId=%s", __FUNCTION__, isSuccess ? 1 : 0,
              static_cast<int>(code), filePath.toUtf8().constData(), bizId.toUtf8().constData());
    // A recording that failed before the engine ever reported it as started would otherwise keep
    // counting as running: a failure of the current recording, or while none is known, ends it.
    if (!isSuccess && (!_bizIdIsCurrent || bizId == _bizId)) {
        _isRunning = false;
        _bizIdIsCurrent = false;
    }
    _bizId = bizId;
    Q_EMIT sigLocalRecordResult(isSuccess, code, filePath, bizId);
}

#include "moc_RecordManager.cpp"
