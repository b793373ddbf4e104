// The background pictures that live as files in the signed-in user's background folder: the
// user's own pictures ("vbc_NN.jpg") and the pictures of the service's configuration ("vbr_NN.jpg").
#include "ZeAIVideoManager.h"

#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeTools.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QSet>
#include <QUrl>

#include <string>
#include <vector>

namespace {

const QString kImagesCustomPrefix = QStringLiteral("vbc_");
const QString kImagesRemotePrefix = QStringLiteral("vbr_");
const QString kImagesBuiltInPrefix = QStringLiteral("vb_");
const QString kImagesThumbnailEnd = QStringLiteral("thumbnail.jpg");
constexpr int kImagesMaxWidth = 1280;
constexpr int kImagesMaxHeight = 720;
constexpr int kImagesJpegQuality = 100;
constexpr int kImagesMaxNumber = 99; // ids carry two digits

ZeAIVideoManager::FileChooser &imagesChooser()
{
    static ZeAIVideoManager::FileChooser chooser;
    return chooser;
}

QString imagesTwoDigits(const QString &prefix, int number)
{
    return prefix + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

std::vector<std::string> imagesStdList(const QStringList &list)
{
    std::vector<std::string> values;
    values.reserve(size_t(list.size()));
    for (const QString &text : list)
        values.push_back(text.toStdString());
    return values;
}

// A picture file of outside origin, read from the device already opened: the size, then the
// header's picture size (far too large is refused before anything is decoded), then the picture.
ZeAIVideoManager::FailReason imagesDecode(QFile &file, QImage *picture)
{
    if (file.size() > ZeAIVideoManager::kMaxImageBytes)
        return ZeAIVideoManager::FailReason_TooLarge;
    QImageReader reader(&file);
    const QSize announced = reader.size();
    if (announced.isValid()
        && (announced.width() > ZeAIVideoManager::kMaxImageSide || announced.height() > ZeAIVideoManager::kMaxImageSide))
        return ZeAIVideoManager::FailReason_Unreadable;
    *picture = reader.read();
    if (picture->width() < ZeAIVideoManager::kMinImageSide || picture->height() < ZeAIVideoManager::kMinImageSide)
        return ZeAIVideoManager::FailReason_TooSmall;
    return ZeAIVideoManager::FailReason_NoFile;
}

} // namespace

void ZeAIVideoManager::setFileChooser(FileChooser chooser)
{
    imagesChooser() = std::move(chooser);
}

QString ZeAIVideoManager::_userFolder()
{
    return ZeConfig::userVbgDirectory(QString::number(OrvaSdkAdaptor::getInstance()->userInfo.userId));
}

QStringList ZeAIVideoManager::_pictureNames(const QString &prefix)
{
    QStringList names;
    for (const QString &name : ZeTools::searchFileNameList(_userFolder(), prefix + QStringLiteral("*.jpg"))) {
        if (!name.contains(kImagesThumbnailEnd))
            names.append(name);
    }
    return names;
}

bool ZeAIVideoManager::overQuantity()
{
    return queryCustomFileIds().size() >= kMaxCustomImages;
}

void ZeAIVideoManager::_storeCustomFileIds(const QStringList &ids)
{
    ZeCache::instance()->set(imagesStdList(ids), ZeCacheKey::videoVirtualBgList());
}

int ZeAIVideoManager::_generateCustomVirtualBgIndex()
{
    // The first number neither a file nor a stored id uses: counting on from the last name would
    // reach "vbc_100", which sorts before "vbc_99", and then overwrite a picture.
    QSet<QString> used;
    for (const QString &name : _pictureNames(kImagesCustomPrefix))
        used.insert(name.section(QLatin1Char('.'), 0, 0));
    for (const QString &id : queryCustomFileIds())
        used.insert(id);
    for (int number = 0; number <= kImagesMaxNumber; ++number) {
        if (!used.contains(imagesTwoDigits(kImagesCustomPrefix, number)))
            return number;
    }
    return -1;
}

ZeAIVideoManager::FailReason ZeAIVideoManager::_storeCustomPicture(const QString &path, const QString &target)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FailReason_Unreadable;
    QImage picture;
    const FailReason checked = imagesDecode(file, &picture);
    if (checked != FailReason_NoFile)
        return checked;
    // Written beside the target and renamed into place, so a failed write leaves no half picture.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return FailReason_Unreadable;
    bool written = false;
    if (QFileInfo(path).suffix() == QLatin1String("jpg")) {
        written = picture.scaled(kImagesMaxWidth, kImagesMaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      .save(&out, "JPG", kImagesJpegQuality);
    } else {
        written = picture.save(&out, "JPG");
    }
    if (!written || !out.commit())
        return FailReason_Unreadable;
    return FailReason_NoFile;
}

bool ZeAIVideoManager::addItem(QWidget &parent)
{
    if (overQuantity()) {
        Q_EMIT onAddItemFail(FailReason_TooMany);
        return false;
    }
    const FileChooser &chooser = imagesChooser();
    const QString path = chooser ? chooser(&parent)
                                 : QFileDialog::getOpenFileName(&parent, tr("Open Image"), QString(),
                                                                tr("Images (*.png *.jpg *.jpeg)"));
    if (path.isEmpty()) {
        Q_EMIT onAddItemFail(FailReason_NoFile);
        return false;
    }
    const QString folder = _userFolder();
    const int number = _generateCustomVirtualBgIndex();
    if (folder.isEmpty() || number < 0) {
        UILogImpl("UI", 1, "%s: no folder or no free number for a picture", __FUNCTION__);
        Q_EMIT onAddItemFail(FailReason_Unreadable);
        return false;
    }
    // The stored name is ours; the user's file name never becomes part of it.
    const QString id = imagesTwoDigits(kImagesCustomPrefix, number);
    const FailReason result = _storeCustomPicture(path, folder + QLatin1Char('/') + id + QStringLiteral(".jpg"));
    if (result != FailReason_NoFile) {
        UILogImpl("UI", 1, "%s: picture refused, reason %d", __FUNCTION__, int(result));
        Q_EMIT onAddItemFail(result);
        return false;
    }
    QStringList ids = queryCustomFileIds();
    ids.append(id);
    _storeCustomFileIds(ids);
    fetchItems(0);
    return true;
}

bool ZeAIVideoManager::deleteImage(const AIItem &item)
{
    if (item.isSystem)
        return false;
    QStringList ids = queryCustomFileIds();
    if (!ids.contains(item.id))
        return false;
    QFile::remove(getImagePath(item));
    QFile::remove(getIconPath(item));
    ids.removeAll(item.id);
    _storeCustomFileIds(ids);
    return true;
}

void ZeAIVideoManager::deleteItem(AIItem &item)
{
    if (item.section != 0 || item.isSystem)
        return;
    const bool wasSelected = getSelectedItem(0).id == item.id;
    if (!deleteImage(item))
        return;
    QList<AIItem> list = getVirtualBgItems();
    if (wasSelected && !list.isEmpty())
        selectItem(list[0]);
    else
        Q_EMIT onItemsChanged(list, 0);
}

void ZeAIVideoManager::_deleteLocalVirtualBgs(VirtualBgSelectType type)
{
    QString prefix;
    switch (type) {
    case VirtualBgSelectType_None:
    case VirtualBgSelectType_Blur:
        UILogImpl("UI", 1, "[CustomVirtualBg] %s, invalid type = %d", __FUNCTION__, int(type));
        return;
    case VirtualBgSelectType_Remote:
        prefix = kImagesRemotePrefix;
        break;
    case VirtualBgSelectType_BuiltIn:
        prefix = kImagesBuiltInPrefix;
        break;
    case VirtualBgSelectType_Custom:
        prefix = kImagesCustomPrefix;
        break;
    }
    if (prefix.isEmpty()) {
        UILogImpl("UI", 1, "[CustomVirtualBg] %s, name filters is empty", __FUNCTION__);
        return;
    }
    for (const QFileInfo &info : ZeTools::searchFileInfoList(_userFolder(), prefix + QStringLiteral("*.jpg")))
        QFile::remove(info.absoluteFilePath());
    UILogImpl("UI", 2, "[CustomVirtualBg] %s, successfully deleted", __FUNCTION__);
}

bool ZeAIVideoManager::_isRemoteVirtualBgsExists()
{
    const bool complete = _pictureNames(kImagesRemotePrefix).size() == _remoteUrls.size();
    UILogImpl("UI", 2, "[CustomVirtualBg] %s, %d", __FUNCTION__, complete ? 1 : 0);
    return complete;
}

QStringList ZeAIVideoManager::_previousRemoteVirtualBgUrls()
{
    QStringList urls;
    for (const std::string &url : ZeCache::instance()->getVector(ZeCacheKey::remoteVirtualBgUrls()))
        urls.append(QString::fromStdString(url));
    return urls;
}

void ZeAIVideoManager::onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &result)
{
    const OrvaSDK::ZeVirtualBgImageList record = result.virtualBgImageList();
    const QString displayName = OrvaSdkAdaptor::getInstance()->userInfoCopy().displayName;
    UILogImpl("UI", 2, "[CustomVirtualBg] %s, error = %d,  displayName = %s, initValue = %d", __FUNCTION__,
              result.code, displayName.toUtf8().constData(), record.initValue ? 1 : 0);
    if (result.code != 0)
        return;
    _remoteUrls.clear();
    for (int i = 0; i < record.urls.size(); ++i)
        _remoteUrls.append(QString::fromUtf8(record.urls[i].c_str()));
    _defaultSet = record.initValue;
    if (_defaultSet) {
        // Pictures downloaded before stay on disk for a later switch back.
        loadData();
        fetchItems(0);
        UILogImpl("UI", 2, "[CustomVirtualBg] %s, revert to default configuration", __FUNCTION__);
        return;
    }
    if (_previousRemoteVirtualBgUrls() == _remoteUrls && _isRemoteVirtualBgsExists()) {
        fetchItems(0);
        UILogImpl("UI", 2, "[CustomVirtualBg] %s, the remote configuration has not changed", __FUNCTION__);
        return;
    }
    _deleteLocalVirtualBgs(VirtualBgSelectType_Remote);
    if (_remoteUrls.isEmpty()) {
        fetchItems(0);
        return;
    }
    const QString folder = _userFolder();
    for (const QString &url : qAsConst(_remoteUrls)) {
        // Only web addresses are fetched: the engine would also read a local file for "file:".
        const QString scheme = QUrl(url).scheme();
        if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
            UILogImpl("UI", 1, "[CustomVirtualBg] %s, not a web address, skipped", __FUNCTION__);
            continue;
        }
        OrvaSdkAdaptor::getInstance()->downloadFile(url, folder);
    }
}

void ZeAIVideoManager::onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &info)
{
    const QString url = QString::fromUtf8(info.url.c_str());
    const int position = _remoteUrls.indexOf(url);
    if (url.isEmpty() || position < 0)
        return; // another part's download
    if (info.state != 2) {
        UILogImpl("UI", 1, "[CustomVirtualBg] %s, download failed, status = %d, url = %s", __FUNCTION__, info.state,
                  url.toUtf8().constData());
        return;
    }
    const QString downloaded = QString::fromUtf8(info.filePath.c_str());
    const QString target = _userFolder() + QLatin1Char('/') + imagesTwoDigits(kImagesRemotePrefix, position)
                           + QStringLiteral(".jpg");
    {
        // The service's file is outside input like an own picture: it is checked the same way.
        QFile file(downloaded);
        QImage picture;
        const FailReason checked = file.open(QIODevice::ReadOnly) ? imagesDecode(file, &picture) : FailReason_Unreadable;
        if (checked != FailReason_NoFile) {
            file.close();
            QFile::remove(downloaded);
            UILogImpl("UI", 1, "[CustomVirtualBg] %s, not a usable picture (reason %d), removed, url = %s",
                      __FUNCTION__, int(checked), url.toUtf8().constData());
            return;
        }
    }
    // An engine that wrote the file under its final name has nothing left to move.
    const bool inPlace = QFileInfo(downloaded).absoluteFilePath() == QFileInfo(target).absoluteFilePath();
    if (!inPlace && QFile::exists(target))
        QFile::remove(target);
    bool moved = inPlace || QFile::rename(downloaded, target);
    if (!moved && QFile::copy(downloaded, target)) {
        // A rename cannot cross file systems: the engine's cache may live on another one.
        QFile::remove(downloaded);
        moved = true;
    }
    if (!moved) {
        UILogImpl("UI", 1, "[CustomVirtualBg] %s, rename failed, oldName = %s, newName = %s", __FUNCTION__,
                  downloaded.toUtf8().constData(), target.toUtf8().constData());
        return;
    }
    if (_isRemoteVirtualBgsExists()) {
        ZeCache::instance()->set(imagesStdList(_remoteUrls), ZeCacheKey::remoteVirtualBgUrls());
        fetchItems(0);
    }
}
