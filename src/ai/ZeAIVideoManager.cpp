#include "ZeAIVideoManager.h"

#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeJson.h"
#include "ZeResourceManager.h"
#include "ZeTools.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace {

std::unique_ptr<ZeAIVideoManager> s_aiVideoManager; // made on first use, deleted at exit

const QString kAIClear = QStringLiteral("clear");
const QString kAIBlur = QStringLiteral("blur");
const QString kAIAdd = QStringLiteral("add");
const QString kAIBuiltInPrefix = QStringLiteral("vb_");
const QString kAIRemotePrefix = QStringLiteral("vbr_");
const QString kAICustomPrefix = QStringLiteral("vbc_");
const QString kAIEffectsTable = QStringLiteral(":/raw/ai_video.json");
const QString kAIBuiltInTable = QStringLiteral(":/raw/vbs.json");
const QString kAIIconFolder = QStringLiteral(":/res/aiicons/");

constexpr int kAISectionBackground = 0;
constexpr int kAISectionBeauty = 1;
constexpr int kAISectionFilter = 2;
// Thumbnails are drawn into the largest tile of either placement, twice for dense screens.
constexpr int kAIThumbnailWidth = 336;
constexpr int kAIThumbnailHeight = 189;

// A resource table: the text up to its first NUL, as UTF-8 JSON; false when it cannot be opened.
bool readAITable(const QString &path, QVariantMap *table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    *table = ZeJson::parse(QString::fromUtf8(bytes)).toMap();
    return true;
}

QStringList aiStringList(const std::vector<std::string> &values)
{
    QStringList list;
    for (const std::string &value : values)
        list.append(QString::fromStdString(value));
    return list;
}

// The number after the last "_" of an id; 0 without one.
int aiNumberAfterLastUnderscore(const QString &id)
{
    return id.mid(id.lastIndexOf(QLatin1Char('_')) + 1).toInt();
}

} // namespace

ZeAIVideoManager::ZeAIVideoManager()
    : QObject(nullptr)
    , _beautyPresets{kAIClear, QStringLiteral("Smooth"), QStringLiteral("Whiten"), QStringLiteral("Blush")}
    , _filterPresets{kAIClear,
                     QStringLiteral("Concise"),
                     QStringLiteral("Natural"),
                     QStringLiteral("Exquisite"),
                     QStringLiteral("Peaceful"),
                     QStringLiteral("Soft"),
                     QStringLiteral("LightLuxury"),
                     QStringLiteral("Youth"),
                     QStringLiteral("Rain"),
                     QStringLiteral("Campus"),
                     QStringLiteral("Warmth"),
                     QStringLiteral("Refreshing"),
                     QStringLiteral("Galaxy"),
                     QStringLiteral("Pure"),
                     QStringLiteral("Dawn"),
                     QStringLiteral("Dream"),
                     QStringLiteral("Highlight"),
                     QStringLiteral("Elegant"),
                     QStringLiteral("Nostalgia"),
                     QStringLiteral("Dark"),
                     QStringLiteral("Retro")}
{
    ZeResourceManager::registerResource(QStringLiteral("ZeVirtualBackground.rcc"));
    ZeResourceManager::registerResource(QStringLiteral("ZeMeetingkit.rcc"));
    qRegisterMetaType<AIItem>("AIItem");
    qRegisterMetaType<ZeAIVideoManager::FailReason>("ZeAIVideoManager::FailReason");
    qRegisterMetaType<QList<AIItem>>("QList<AIItem>");
    qRegisterMetaType<QList<QString>>("QList<QString>");
    qRegisterMetaType<OrvaSDK::ZeClientConfigResult>("ZeClientConfigResult");
    qRegisterMetaType<OrvaSDK::ZeDownloadStatusInfo>("ZeDownloadStatusInfo");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigLoginResult, this, &ZeAIVideoManager::onLoginResult);
    const QVector<QString> urls = bridge->getRemoteBgUrls();
    if (!urls.isEmpty()) {
        _remoteUrls = QStringList(urls.begin(), urls.end());
        onCanUseVideoVirtualBackground(true);
    }
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &ZeAIVideoManager::onClientConfigCallback);
    connect(bridge, &OrvaSdkAdaptor::sigDownloadResult, this, &ZeAIVideoManager::onDownloadResult);
}

ZeAIVideoManager::~ZeAIVideoManager() = default;

ZeAIVideoManager *ZeAIVideoManager::instance()
{
    static QMutex mutex;
    if (!s_aiVideoManager) {
        QMutexLocker lock(&mutex);
        if (!s_aiVideoManager)
            s_aiVideoManager.reset(new ZeAIVideoManager);
    }
    return s_aiVideoManager.get();
}

QString ZeAIVideoManager::getSectionKey(int section)
{
    switch (section) {
    case kAISectionBackground:
        return ZeCacheKey::videoVirtualBg();
    case kAISectionBeauty:
        return ZeCacheKey::videoBeauty();
    case kAISectionFilter:
        return ZeCacheKey::videoFilter();
    default:
        return QString();
    }
}

QString ZeAIVideoManager::getItemKey(const AIItem &item)
{
    return getSectionKey(item.section) + QLatin1Char('_') + item.id;
}

const QStringList &ZeAIVideoManager::_presets(int section) const
{
    return section == kAISectionBeauty ? _beautyPresets : _filterPresets;
}

void ZeAIVideoManager::loadData()
{
    QVariantMap effects;
    if (readAITable(kAIEffectsTable, &effects)) {
        _iconTable = effects.value(QStringLiteral("icons")).toMap();
        _nameTable = effects.value(QStringLiteral("names")).toMap();
    }
    _clearVbImages();
    QVariantMap builtIn;
    if (readAITable(kAIBuiltInTable, &builtIn))
        _imageList.append(builtIn.keys()); // a map's keys are in ascending order
}

void ZeAIVideoManager::_clearVbImages()
{
    _imageList = QStringList{kAIBlur};
}

QString ZeAIVideoManager::querySelectedFileId(int section)
{
    const QString key = getSectionKey(section);
    if (key.isEmpty())
        return QString();
    const QString stored = ZeCache::instance()->getString(key);
    if (!stored.isEmpty())
        return stored;
    return section == kAISectionBackground ? kAIClear : _presets(section).first();
}

int ZeAIVideoManager::queryEffectLevel(const AIItem &item)
{
    const int fallback = _iconTable.value(item.id).toMap().value(QStringLiteral("len")).toInt();
    return ZeCache::instance()->getInt32(getItemKey(item), fallback);
}

QStringList ZeAIVideoManager::queryCustomFileIds()
{
    return aiStringList(ZeCache::instance()->getVector(ZeCacheKey::videoVirtualBgList()));
}

QList<AIItem> ZeAIVideoManager::getVirtualBgItems()
{
    QList<AIItem> list;
    const QString chosen = querySelectedFileId(kAISectionBackground);
    AIItem none;
    none.section = kAISectionBackground;
    none.index = -2;
    none.isSystem = true;
    none.id = kAIClear;
    if (!_canUse) {
        none.selected = true;
        list.append(none);
        return list;
    }
    none.selected = chosen == kAIClear;
    list.append(none);

    if (!_defaultSet) {
        _clearVbImages();
        for (const QString &name : _pictureNames(kAIRemotePrefix))
            _imageList.append(name.section(QLatin1Char('.'), 0, 0));
    }
    for (int i = 0; i < _imageList.size(); ++i) {
        AIItem item;
        item.section = kAISectionBackground;
        item.index = i;
        item.id = _imageList.at(i);
        item.isSystem = !item.id.contains(kAICustomPrefix);
        item.selected = item.id == chosen;
        list.append(item);
    }
    const QStringList own = queryCustomFileIds();
    for (int j = 0; j < own.size(); ++j) {
        AIItem item;
        item.section = kAISectionBackground;
        item.index = _imageList.size() + j;
        item.id = own.at(j);
        item.isSystem = false;
        item.selected = item.id == chosen;
        list.append(item);
    }
    if (own.size() < kMaxCustomImages && _addUploadVisible) {
        AIItem add;
        add.section = kAISectionBackground;
        add.index = -1;
        add.isSystem = true;
        add.id = kAIAdd;
        list.append(add);
    }
    return list;
}

QList<AIItem> ZeAIVideoManager::getEffectItems(int section)
{
    QList<AIItem> list;
    const QString chosen = querySelectedFileId(section);
    const QString language = ZeApplication::currentLanguage();
    const QStringList &presets = _presets(section);
    for (int i = 0; i < presets.size(); ++i) {
        AIItem item;
        item.section = section;
        item.index = i;
        item.id = presets.at(i);
        item.isSystem = true;
        item.level = queryEffectLevel(item);
        item.selected = item.id == chosen;
        item.name = _nameTable.value(item.id).toMap().value(language).toString();
        list.append(item);
    }
    return list;
}

void ZeAIVideoManager::fetchItems(int section)
{
    _currentSection = section;
    if (section == kAISectionBackground) {
        Q_EMIT onItemsChanged(getVirtualBgItems(), section);
        _virtualBgResetToBlurModeIfNeeded();
    } else if (section == kAISectionBeauty || section == kAISectionFilter) {
        Q_EMIT onItemsChanged(getEffectItems(section), section);
    }
}

AIItem ZeAIVideoManager::getSelectedItem(int section)
{
    QString id = querySelectedFileId(section);
    // Earlier versions stored the built-in pictures as "v1" ... "v10".
    static const QRegularExpression oldId(QStringLiteral("^v([1-9]|10)$"));
    const QRegularExpressionMatch old = oldId.match(id);
    if (old.hasMatch()) {
        id = kAIBuiltInPrefix + QStringLiteral("%1").arg(old.captured(1).toInt() - 1, 2, 10, QLatin1Char('0'));
        ZeCache::instance()->set(id, getSectionKey(section));
    }
    AIItem item;
    item.section = section;
    item.id = id;
    item.selected = true;
    if (section == kAISectionBackground) {
        const int position = _imageList.indexOf(id);
        item.isSystem = position >= 0;
        if (position >= 0)
            item.index = position;
        else if (id == kAIClear)
            item.index = -2;
        else if (id.contains(kAICustomPrefix))
            item.index = _imageList.size() + queryCustomFileIds().indexOf(id);
        else if (id.contains(kAIRemotePrefix))
            item.index = aiNumberAfterLastUnderscore(id) + 1;
        else
            item.index = aiNumberAfterLastUnderscore(id);
    } else if (section == kAISectionBeauty || section == kAISectionFilter) {
        item.index = _presets(section).indexOf(id);
        item.isSystem = true;
        item.level = queryEffectLevel(item);
    }
    return item;
}

bool ZeAIVideoManager::valideId(const AIItem &item)
{
    if (item.index == -1 || item.id.isEmpty())
        return false;
    if (item.section == kAISectionBeauty || item.section == kAISectionFilter) {
        const QStringList &presets = _presets(item.section);
        return item.index >= 0 && item.index < presets.size() && presets.at(item.index) == item.id;
    }
    if (item.section != kAISectionBackground)
        return false;
    if (item.index < -1 || _imageList.contains(item.id))
        return true;
    const QStringList own = queryCustomFileIds();
    const int position = item.index - _imageList.size();
    return position >= 0 && position < own.size() && own.at(position) == item.id;
}

void ZeAIVideoManager::selectItem(AIItem &item)
{
    const char *function = "selectItem";
    UILogImpl("UI", 2, "%s-1 %d %d", function, item.section, item.index);
    if (!valideId(item)) {
        UILogImpl("UI", 1, "AIVideo => item invalided %s", item.id.toUtf8().constData());
        return;
    }
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (item.section == kAISectionBackground && item.index < 1) {
        UILogImpl("UI", 2, "%s-2 %d %d", function, item.section, item.index);
        ZeCache::instance()->set(item.id, getSectionKey(item.section));
        bridge->setVirtualBgMode(item.index == -2 ? OrvaSDK::ZeVirtualBgMode_None : OrvaSDK::ZeVirtualBgMode_Blur);
        fetchItems(kAISectionBackground);
        return;
    }
    if (item.section == kAISectionBackground) {
        UILogImpl("UI", 2, "%s-3 %d %d", function, item.section, item.index);
        const QString path = getImagePath(item);
        if (path.isEmpty()) {
            UILogImpl("UI", 1, "AIVideo => not found image %s", item.id.toUtf8().constData());
            return;
        }
        ZeCache::instance()->set(item.id, getSectionKey(item.section));
        ZeCache::instance()->set(_selectedRemoteVirtualBgUrl(), ZeCacheKey::selectedRemoteVirtualBgUrl());
        UILogImpl("UI", 2, "%s-4 %d %d", function, item.section, item.index);
        bridge->setVirtualBgMode(OrvaSDK::ZeVirtualBgMode_Picture);
        bridge->setVirtualBgImg(path);
        fetchItems(kAISectionBackground);
        return;
    }
    UILogImpl("UI", 2, "%s-5 %d %d", function, item.section, item.index);
    ZeCache::instance()->set(item.id, getSectionKey(item.section));
    if (item.section == kAISectionBeauty)
        bridge->setVideoBeautyEffect(static_cast<OrvaSDK::ZeBeautyStyle>(item.index), item.level);
    else
        bridge->setVideoFilterEffect(static_cast<OrvaSDK::ZeFilterStyle>(item.index), item.level);
    fetchItems(item.section);
}

ZeAIVideoManager::VirtualBgSelectType ZeAIVideoManager::_virtualBgSelectType()
{
    const QString id = querySelectedFileId(kAISectionBackground);
    if (id == kAIClear)
        return VirtualBgSelectType_None;
    if (id == kAIBlur)
        return VirtualBgSelectType_Blur;
    if (id.startsWith(kAIRemotePrefix))
        return VirtualBgSelectType_Remote;
    if (id.startsWith(kAIBuiltInPrefix))
        return VirtualBgSelectType_BuiltIn;
    if (id.startsWith(kAICustomPrefix))
        return VirtualBgSelectType_Custom;
    return VirtualBgSelectType_None;
}

QString ZeAIVideoManager::_selectedRemoteVirtualBgUrl()
{
    if (_virtualBgSelectType() != VirtualBgSelectType_Remote)
        return QString();
    const int position = _imageList.indexOf(querySelectedFileId(kAISectionBackground));
    if (position >= 1 && position <= _remoteUrls.size())
        return _remoteUrls.at(position - 1);
    return QString();
}

bool ZeAIVideoManager::_virtualBgNeedResetToBlurMode()
{
    bool needed = false;
    switch (_virtualBgSelectType()) {
    case VirtualBgSelectType_BuiltIn:
        needed = !_defaultSet;
        break;
    case VirtualBgSelectType_Remote:
        needed = !_remoteUrls.contains(ZeCache::instance()->getString(ZeCacheKey::selectedRemoteVirtualBgUrl()));
        break;
    default:
        break;
    }
    UILogImpl("UI", 2, "[CustomVirtualBg] %s, %d", "_virtualBgNeedResetToBlurMode", needed ? 1 : 0);
    return needed;
}

void ZeAIVideoManager::_virtualBgResetToBlurModeIfNeeded()
{
    if (!_virtualBgNeedResetToBlurMode())
        return;
    QList<AIItem> list = getVirtualBgItems();
    if (list.size() > 1)
        selectItem(list[1]);
}

void ZeAIVideoManager::loadSelectedData(int section)
{
    const AIItem chosen = getSelectedItem(section);
    UILogImpl("UI", 2, "%s section = %d, type = %d, fileId = %s", "loadSelectedData", section, chosen.index,
              chosen.id.toUtf8().constData());
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (section == kAISectionBackground) {
        if (!_canUse || !_meetingAllows)
            return;
        if (chosen.index < 1) {
            bridge->setVirtualBgMode(chosen.index == -2 ? OrvaSDK::ZeVirtualBgMode_None
                                                        : OrvaSDK::ZeVirtualBgMode_Blur);
            return;
        }
        const QString path = getImagePath(chosen);
        if (!path.isEmpty()) {
            bridge->setVirtualBgMode(OrvaSDK::ZeVirtualBgMode_Picture);
            bridge->setVirtualBgImg(path);
        }
        return;
    }
    if (chosen.index == 0 || chosen.id.isEmpty())
        return;
    if (section == kAISectionBeauty) {
        // Every beauty preset with a stored strength is applied, not only the chosen one.
        for (const AIItem &preset : getEffectItems(kAISectionBeauty)) {
            if (preset.level > 0)
                bridge->setVideoBeautyEffect(static_cast<OrvaSDK::ZeBeautyStyle>(preset.index), preset.level);
        }
    } else if (section == kAISectionFilter) {
        bridge->setVideoFilterEffect(static_cast<OrvaSDK::ZeFilterStyle>(chosen.index), chosen.level);
    }
}

void ZeAIVideoManager::updateEffectLevel(const AIItem &item, bool save)
{
    if (item.section != kAISectionBeauty && item.section != kAISectionFilter)
        return;
    if (save)
        ZeCache::instance()->set(item.level, getItemKey(item));
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (item.section == kAISectionBeauty)
        bridge->setVideoBeautyEffect(static_cast<OrvaSDK::ZeBeautyStyle>(item.index), item.level);
    else
        bridge->setVideoFilterEffect(static_cast<OrvaSDK::ZeFilterStyle>(item.index), item.level);
}

void ZeAIVideoManager::_applyStoredChoices()
{
    loadData();
    loadSelectedData(kAISectionBackground);
    loadSelectedData(kAISectionBeauty);
    loadSelectedData(kAISectionFilter);
}

void ZeAIVideoManager::onCanUseVideoVirtualBackground(bool canUse)
{
    if (canUse != _canUse || !_loaded) {
        _canUse = canUse;
        _loaded = true;
        _applyStoredChoices();
        fetchItems(_currentSection);
    }
    // The engine's background stays off while effects cannot be used, however often it is said.
    if (!canUse)
        OrvaSdkAdaptor::getInstance()->setVirtualBgMode(OrvaSDK::ZeVirtualBgMode_None);
}

void ZeAIVideoManager::onMeetingDisableVirtualBackground(bool disable)
{
    UILogImpl("UI", 2, "%s, disable:%d", __FUNCTION__, disable ? 1 : 0);
    _meetingAllows = !disable;
    if (disable) {
        // The stored choice stays for the next meeting.
        OrvaSdkAdaptor::getInstance()->setVirtualBgMode(OrvaSDK::ZeVirtualBgMode_None);
        return;
    }
    if (!_canUse)
        return;
    _applyStoredChoices();
    fetchItems(_currentSection);
}

void ZeAIVideoManager::setAddUploadBtnVisible(bool visible)
{
    UILogImpl("UI", 2, "%s bVisible: %d ", __FUNCTION__, visible ? 1 : 0);
    _addUploadVisible = visible;
}

void ZeAIVideoManager::onLoginResult(OrvaSDK::ZeLoginState, int, const OrvaSDK::ZeAccountInfo &)
{
    clearAll();
}

void ZeAIVideoManager::clearAll()
{
    if (_imageList.isEmpty() && _iconTable.isEmpty() && _nameTable.isEmpty()) {
        _canUse = false;
        return;
    }
    _iconTable.clear();
    _nameTable.clear();
    _clearVbImages();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setVirtualBgMode(OrvaSDK::ZeVirtualBgMode_None);
    bridge->setVideoBeautyEffect(static_cast<OrvaSDK::ZeBeautyStyle>(0), 0);
    bridge->setVideoFilterEffect(static_cast<OrvaSDK::ZeFilterStyle>(0), 0);
    _canUse = false;
}

QString ZeAIVideoManager::getIconPath(const AIItem &item)
{
    ZeAIVideoManager *self = instance();
    QString base;
    if (item.section == kAISectionBackground) {
        if (!item.id.contains(kAICustomPrefix)) {
            base = self->_imageList.value(item.index);
        } else {
            base = self->queryCustomFileIds().value(item.index - self->_imageList.size());
        }
    } else {
        base = self->_iconTable.value(item.id).toMap().value(QStringLiteral("file")).toString();
    }
    const bool inFolder = base.contains(kAICustomPrefix) || base.contains(kAIRemotePrefix);
    if (!base.isEmpty() && !inFolder) {
        const QString name = item.section == kAISectionBeauty && item.selected ? base + QStringLiteral("_s") : base;
        for (const QString &suffix : {QStringLiteral(".png"), QStringLiteral(".jpg")}) {
            const QString path = kAIIconFolder + name + suffix;
            if (QFile::exists(path))
                return path;
        }
    } else if (inFolder) {
        const QString folder = _userFolder();
        const QString full = folder + QLatin1Char('/') + item.id + QStringLiteral(".jpg");
        const QString thumbnail = folder + QLatin1Char('/') + item.id + QStringLiteral("_thumbnail.jpg");
        const QFileInfo fullInfo(full);
        const QFileInfo thumbnailInfo(thumbnail);
        // Written once per picture (and again when the picture is newer), not at every paint.
        if (fullInfo.exists() && (!thumbnailInfo.exists() || thumbnailInfo.lastModified() < fullInfo.lastModified())) {
            const QImage picture(full);
            if (!picture.isNull())
                picture.scaled(kAIThumbnailWidth, kAIThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    .save(thumbnail, "JPG");
        }
        return thumbnail;
    }
    if (item.section == kAISectionBackground) {
        const QString plain = _userFolder() + QLatin1Char('/') + item.id;
        if (QFileInfo(plain).isFile())
            return plain;
    }
    return QString();
}

QString ZeAIVideoManager::getImagePath(const AIItem &item)
{
    if (item.section != kAISectionBackground)
        return QString();
    const QString folder = _userFolder();
    if (folder.isEmpty())
        return QString();
    const QString path = folder + QLatin1Char('/') + item.id + QStringLiteral(".jpg");
    if (path.contains(kAICustomPrefix) || path.contains(kAIRemotePrefix))
        return path;
    // The engine always gets a fresh copy of a built-in picture in the user's folder.
    if (QFile::exists(path)) {
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        QFile::remove(path);
    }
    if (QFile::copy(kAIIconFolder + item.id + QStringLiteral("_hd.jpg"), path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

#include "moc_ZeAIVideoManager.cpp"
