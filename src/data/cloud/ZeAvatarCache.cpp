#include "ZeAvatarCache.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCallRecord.h"
#include "ZeConfig.h"
#include "ZeRegularFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QUrl>

namespace {

enum Status : int {
    StatusReady = 0,   // call address: URL known; URL: file present
    StatusPending = 1, // asked or downloading (a failed download stays here)
    StatusNoAvatar = 2 // call address: the engine answered with no URL
};

// Only feed log lines.
quint32 AvatarReqCount = 0;
quint32 AvatarRspCount = 0;

const char kHomeContact[] = ":/res/home/contact_big.png";
const char kMeetingContact[] = ":/res/meeting/contact_big.png";
const char kCloudRoom[] = ":/res/meeting/cloud_big.png";
// A picture of a few hundred pixels square; far larger files are not avatars.
constexpr qint64 kMaxAvatarFileBytes = 8 * 1024 * 1024;
// Avatar downloads the engine runs at a time, and those that wait for one to end: a history that
// lists thousands of new addresses, or many histories in a row, must not queue a download (and a
// file) for each of them.
constexpr int kMaxAvatarDownloads = 8;
constexpr int kMaxWaitingAvatarDownloads = 100;

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

const QString ZeAvatarCache::CacheResultKey = QStringLiteral("status");
const QString ZeAvatarCache::AvatarKey = QStringLiteral("avatar");

QMutex ZeAvatarCache::_mutex;
QScopedPointer<ZeAvatarCache> ZeAvatarCache::_self;

ZeAvatarCache *ZeAvatarCache::instance()
{
    if (_self.isNull()) {
        QMutexLocker locker(&_mutex);
        if (_self.isNull())
            _self.reset(new ZeAvatarCache());
    }
    return _self.data();
}

ZeAvatarCache::ZeAvatarCache()
    : _avatarDir(ZeConfig::avatarDirectory())
{
    qRegisterMetaType<OrvaSDK::ZeDownloadStatusInfo>("ZeDownloadStatusInfo");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigDownloadResult, this, &ZeAvatarCache::onDownloadResult);
    connect(bridge, &OrvaSdkAdaptor::sigGetParticipantInfo, this, &ZeAvatarCache::onGetParticipantInfoResult);
}

ZeAvatarCache::~ZeAvatarCache() = default;

QString ZeAvatarCache::_digest(const QString &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString ZeAvatarCache::_cacheDirForUrl(const QString &url) const
{
    return _avatarDir + QDir::separator() + _digest(url);
}

bool ZeAvatarCache::_avatarCached(const QString &url) const
{
    return QFile::exists(_cacheDirForUrl(url));
}

void ZeAvatarCache::cache(const QString &callUri)
{
    if (_callUriTable.contains(callUri))
        return;
    if (callUri.isEmpty()) {
        UILogImpl("UI", 2, "%s callUri is Empty", "cache");
        return;
    }
    ++AvatarReqCount;
    UILogImpl("UI", 2, "%s =====> reqCount=%d", "cache", int(AvatarReqCount));
    OrvaSdkAdaptor::getInstance()->queryParticipantInfo(callUri.toUtf8().constData());
    _callUriTable.insert(callUri, QVariantMap{{CacheResultKey, int(StatusPending)}});
}

void ZeAvatarCache::onGetParticipantInfoResult(const OrvaSDK::ZeCallableInfo &info)
{
    const QString avatarUrl = QString::fromUtf8(info.avatarUrl.c_str());
    const QString callUri = QString::fromUtf8(info.callUri.c_str());
    // Device pictures are not people's avatars; such an answer leaves the address as it was.
    if (avatarUrl.contains(QLatin1String("deviceavatars"), Qt::CaseSensitive))
        return;
    QVariantMap &record = _callUriTable[callUri];
    record.insert(CacheResultKey, int(avatarUrl.isEmpty() ? StatusNoAvatar : StatusReady));
    record.insert(AvatarKey, avatarUrl);
    Q_EMIT sigAvatarCacheFinished(callUri);
    ++AvatarRspCount;
    UILogImpl("UI", 2, "%s =====> rspCount=%d", "onGetParticipantInfoResult", int(AvatarRspCount));
}

QString ZeAvatarCache::retrieve(const QString &callUri) const
{
    if (callUri.isEmpty())
        return QString();
    const auto it = _callUriTable.constFind(callUri);
    if (it == _callUriTable.cend())
        return QString();
    switch (it.value().value(CacheResultKey).toInt()) {
    case StatusReady:
        return it.value().value(AvatarKey).toString();
    case StatusPending:
    case StatusNoAvatar: {
        const int at = callUri.lastIndexOf(QLatin1Char('@'));
        return getMeetingDefaultAvatar(at < 0 ? callUri : callUri.mid(at + 1));
    }
    default:
        return QString();
    }
}

void ZeAvatarCache::cacheFromAvatarURL(const QString &url)
{
    if (url.isEmpty())
        return;
    const QString digest = _digest(url);
    if (_urlTable.contains(digest))
        return;
    if (_avatarCached(url)) {
        _urlTable.insert(digest, QVariantMap{{CacheResultKey, int(StatusReady)}});
        UILogImpl("UI", 2, "CallHistory: %s already in cache: %s", "cacheFromAvatarURL", utf8(digest).constData());
        return;
    }
    if (!QUrl(url, QUrl::TolerantMode).isValid()) {
        UILogImpl("UI", 2, "CallHistory: %s url is invalid, url=%s", "cacheFromAvatarURL", utf8(url).constData());
        return;
    }
    _urlTable.insert(digest, QVariantMap{{CacheResultKey, int(StatusPending)}});
    if (_pendingDownloads.size() < kMaxAvatarDownloads) {
        _startDownload(url);
        return;
    }
    _waitingDownloads.append(url);
    if (_waitingDownloads.size() > kMaxWaitingAvatarDownloads) {
        // The oldest wait gives way; a later history that still lists it asks again.
        const QString dropped = _waitingDownloads.takeFirst();
        _urlTable.remove(_digest(dropped));
        UILogImpl("UI", 2, "CallHistory: %s too many avatars wait, dropped url=%s", "cacheFromAvatarURL",
                  utf8(dropped).constData());
    }
}

void ZeAvatarCache::_startDownload(const QString &url)
{
    UILogImpl("UI", 2, "CallHistory: %s download avatar begin, url=%s", "cacheFromAvatarURL", utf8(url).constData());
    // The bridge starts nothing (and no result follows) without the folder.
    if (!QFileInfo(_avatarDir).isDir()) {
        UILogImpl("UI", 1, "%s the avatar folder is missing: %s", "cacheFromAvatarURL", utf8(_avatarDir).constData());
        return;
    }
    _pendingDownloads.insert(url);
    OrvaSdkAdaptor::getInstance()->downloadFile(url, _avatarDir);
}

void ZeAvatarCache::onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &info)
{
    // The bridge reports every download of the engine here, whoever started it.
    const QString url = QString::fromUtf8(info.url.c_str());
    if (!_pendingDownloads.remove(url))
        return;
    while (_pendingDownloads.size() < kMaxAvatarDownloads && !_waitingDownloads.isEmpty())
        _startDownload(_waitingDownloads.takeFirst());
    if (info.state != 2) {
        UILogImpl("UI", 1, "%s download failed, status=%d, url=%s", "onDownloadResult", int(info.state),
                  utf8(url).constData());
        return;
    }
    UILogImpl("UI", 2, "CallHistory: %s download avatar success, url=%s", "onDownloadResult", utf8(url).constData());
    _urlTable.insert(_digest(url), QVariantMap{{CacheResultKey, int(StatusReady)}});
    Q_EMIT sigAvatarCacheFinished(url);
}

QImage ZeAvatarCache::getAvatar(const ZeCallRecord &record) const
{
    const QImage defaultImage(_getDefaultAvatar(record));
    const QString &url = record.avatarUrl;
    if (record.number == ZeConfig::preSaleCustomerService() || record.number == ZeConfig::afterSaleCustomerService()
        || url.isEmpty() || !QUrl(url, QUrl::TolerantMode).isValid()) {
        UILogImpl("UI", 2, "%s avatarUrl is Empty model.meetingNumber %s", "getAvatar",
                  utf8(record.number).constData());
        return defaultImage;
    }
    const auto it = _urlTable.constFind(_digest(url));
    if (it != _urlTable.cend() && it.value().value(CacheResultKey).toInt() != StatusReady)
        return defaultImage;
    const QByteArray bytes = _readFile(_cacheDirForUrl(url));
    if (bytes.isEmpty())
        return defaultImage;
    const QImage image = QImage::fromData(bytes);
    return image.isNull() ? defaultImage : image;
}

QByteArray ZeAvatarCache::_readFile(const QString &path) const
{
    // The cache folder is the user's: a pipe or a device in a picture's place must not hold the
    // window that shows it.
    QByteArray bytes;
    QString reason;
    switch (ZeRegularFile::read(path, kMaxAvatarFileBytes, &bytes, &reason)) {
    case ZeRegularFile::Status::Missing:
        UILogImpl("UI", 2, "%s file dose not exists, cacheDir=%s", "_readFile", utf8(path).constData());
        return QByteArray();
    case ZeRegularFile::Status::Refused:
        UILogImpl("UI", 1, "%s file ignored, cacheDir=%s: %s", "_readFile", utf8(path).constData(),
                  utf8(reason).constData());
        return QByteArray();
    case ZeRegularFile::Status::Read:
        break;
    }
    return bytes;
}

QString ZeAvatarCache::_getDefaultAvatar(const ZeCallRecord &record) const
{
    if (record.number == ZeConfig::preSaleCustomerService())
        return QStringLiteral(":/res/home/presale_service.png");
    if (record.number == ZeConfig::afterSaleCustomerService())
        return QStringLiteral(":/res/home/aftersale_service.png");
    return getDefaultAvatar(record.deviceType, QString());
}

QString ZeAvatarCache::getDefaultAvatar(const QString &deviceType, const QString &unused) const
{
    Q_UNUSED(unused)
    if (deviceType == QLatin1String("TILDO"))
        return QStringLiteral(":/res/home/tildo_big.png");
    if (deviceType == QLatin1String("TVBOX"))
        return QStringLiteral(":/res/home/tvbox_big.png");
    if (deviceType == QLatin1String("H323"))
        return QStringLiteral(":/res/home/meeting_avatar_323.png");
    if (deviceType == QLatin1String("HARD") || deviceType == QLatin1String("ORVA"))
        return QStringLiteral(":/res/home/hard_big.png");
    if (deviceType == QLatin1String("CONFERENCE") || deviceType == QLatin1String("CONFNO"))
        return QLatin1String(kCloudRoom);
    return QLatin1String(kHomeContact);
}

QString ZeAvatarCache::getMeetingDefaultAvatar(const QString &deviceType) const
{
    if (deviceType == QLatin1String("TILDO"))
        return QStringLiteral(":/res/meeting/meeting_avatar_tildo.png");
    if (deviceType == QLatin1String("TVBOX"))
        return QStringLiteral(":/res/meeting/meeting_avatar_tvbox.png");
    if (deviceType == QLatin1String("H323"))
        return QStringLiteral(":/res/meeting/meeting_avatar_323.png");
    if (deviceType == QLatin1String("HARD") || deviceType == QLatin1String("ORVA"))
        return QStringLiteral(":/res/meeting/meeting_avatar_hard.png");
    if (deviceType == QLatin1String("CONFERENCE") || deviceType == QLatin1String("CONFNO"))
        return QLatin1String(kCloudRoom);
    if (deviceType == QLatin1String("PSTN") || deviceType == QLatin1String("TEL")
        || deviceType == QLatin1String("PSTNGW"))
        return QStringLiteral(":/res/meeting/meeting_avatar_pstn.png");
    if (deviceType == QLatin1String("SHTL"))
        return QStringLiteral(":/res/meeting/meeting_avatar_monitor.png");
    return QLatin1String(kMeetingContact);
}

QString ZeAvatarCache::getAvatarName(const QString &name)
{
    for (const QChar c : name) {
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return QString(c.toUpper());
    }
    QString ideographs;
    for (const QChar c : name) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5)
            ideographs.append(c);
    }
    if (!ideographs.isEmpty())
        return ideographs.right(2);
    return name.left(1);
}

QPixmap ZeAvatarCache::getTextAvatarImage(const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return QPixmap();
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    QPen pen(QColor(0, 160, 230, 255));
    pen.setWidthF(2.0);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);

    QLinearGradient gradient(QPointF(10, 0), QPointF(size.width() - 10, size.height()));
    gradient.setColorAt(0.0, QColor(QStringLiteral("#3876FF")));
    gradient.setColorAt(1.0, QColor(QStringLiteral("#447EFF")));
    painter.setBrush(gradient);
    painter.drawRect(QRect(QPoint(0, 0), size));

    QFont font;
    font.setPixelSize(size.width() >= 96 ? 32 : (size.width() >= 72 ? 24 : 18));
    font.setWeight(57);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    painter.drawText(image.rect(), Qt::AlignCenter, getAvatarName(name));
    painter.end();
    return QPixmap::fromImage(image);
}

void ZeAvatarCache::processImage(QImage *image, const QSize &size, int radius)
{
    if (!image)
        return;
    if (size.width() >= 0 && size.height() >= 0)
        *image = image->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage canvas(image->size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal r = qMax(0, radius);
    QPainterPath path;
    path.addRoundedRect(QRectF(canvas.rect()), r, r, Qt::AbsoluteSize);
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.drawImage(canvas.rect(), *image);
    painter.end();
    *image = canvas;
}

void ZeAvatarCache::clear()
{
    _callUriTable.clear();
    AvatarReqCount = 0;
    AvatarRspCount = 0;
}

#include "moc_ZeAvatarCache.cpp"
