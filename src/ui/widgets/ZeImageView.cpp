#include "ZeImageView.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeConfig.h"
#include "ZeEngineMetaTypes.h"
#include "ZeWidgetHooks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace {

// The default contact picture: with text avatars on, a view asked for it draws the text avatar.
const char kDefaultContactPicture[] = ":/res/meeting/contact_big.png";
// The local profile-picture folder: loading from it is not announced.
const char kProfileFolder[] = "zeprofile";
constexpr int kDownloadFinished = 2;
constexpr int kTextAvatarMode = 0;

} // namespace

ZeImageView::ZeImageView(QWidget *parent)
    : QWidget(parent)
    , _cacheDir(ZeConfig::avatarDirectory())
{
    if (!QDir(_cacheDir).exists() && !QDir().mkpath(_cacheDir)) {
        UILogImpl("UI", 0, "%s mkdir failed, cacheDir=%s", "ZeImageView", _cacheDir.toUtf8().constData());
        return;
    }
    _userAvatarMode = _readUserAvatarMode();
    qRegisterMetaType<OrvaSDK::ZeDownloadStatusInfo>("ZeDownloadStatusInfo");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult, this, &ZeImageView::onDownloadResult);
}

ZeImageView::~ZeImageView() = default;

void ZeImageView::setUrl(QString url, bool localOnly, bool keepFailedPixmap)
{
    _url = url;
    UILogImpl("UI", 2, "%s  url=%s", "setUrl", url.toUtf8().constData());
    if (url == QLatin1String(kDefaultContactPicture) && _userAvatarMode) {
        _bShowTextAvatar = true;
        update();
        return;
    }
    if (url.isEmpty()) {
        _bShowTextAvatar = true;
        _loadState = Failed;
        update();
        Q_EMIT sigImageLoadFinished();
        return;
    }
    if (!_isRemote(url, localOnly)) {
        const QUrl parsed(url);
        const QPixmap picture(parsed.isLocalFile() ? parsed.toLocalFile() : url);
        if (!picture.isNull()) {
            _bShowTextAvatar = false;
            setSucceedPixmap(picture);
        } else {
            _loadState = Failed;
            _bShowTextAvatar = !keepFailedPixmap;
        }
        update();
        const QString profileFolder = QDir::currentPath() + QDir::separator() + QLatin1String(kProfileFolder);
        if (!url.contains(profileFolder))
            Q_EMIT sigImageLoadFinished();
        return;
    }
    const QString path = cacheFilePath(url);
    const QFileInfo cached(path);
    if (!cached.exists() || cached.size() == 0) {
        _loadState = Loading;
        update();
        OrvaSdkAdaptor::getInstance()->downloadFile(url, _cacheDir);
        return;
    }
    const QPixmap picture(QDir::toNativeSeparators(path));
    if (!picture.isNull()) {
        _bShowTextAvatar = false;
        setSucceedPixmap(picture);
        return;
    }
    _loadState = Failed;
    _bShowTextAvatar = !keepFailedPixmap;
    update();
    Q_EMIT sigImageLoadFinished();
}

void ZeImageView::setFailedPixmap(const QString &path)
{
    if (!_failedPixmapUnset && !_failedPixmap.isNull())
        return;
    _userAvatarMode = _readUserAvatarMode();
    UILogImpl("UI", 2, "%s  url=%s _bShowTextAvatar: %d", "setFailedPixmap", path.toUtf8().constData(),
              _bShowTextAvatar ? 1 : 0);
    if (path != QLatin1String(kDefaultContactPicture) || !_userAvatarMode) {
        _failedPixmap = QPixmap(path);
    } else if (_succeedPixmap.isNull()) {
        _bShowTextAvatar = true;
        update();
    }
    _failedPixmapUnset = false;
}

void ZeImageView::setDisplayStyle(ZeImageView::STYLE style)
{
    _displayStyle = style;
    update();
}

void ZeImageView::enableCircleImage()
{
    _circle = true;
}

void ZeImageView::setDisplayName(const QString &name)
{
    _userAvatarMode = _readUserAvatarMode();
    UILogImpl("UI", 2, "%s oldName: %s, new name: %s, userAvatarMode: %d", "setDisplayName",
              _displayName.toUtf8().constData(), name.toUtf8().constData(), _userAvatarMode ? 1 : 0);
    if (name == _displayName && !_textAvatar.isNull())
        return;
    _textAvatar = ZeWidgetHooks::currentTextAvatarImage(name, size());
    if (name != _displayName) {
        update();
        _displayName = name;
    }
}

void ZeImageView::updateTextAvatarRect(const QSize &size)
{
    if (!_userAvatarMode || _displayName.isEmpty())
        return;
    _textAvatar = ZeWidgetHooks::currentTextAvatarImage(_displayName, size);
    update();
}

QString ZeImageView::cacheFilePath(const QString &url) const
{
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex()).toLower();
    return _cacheDir + QDir::separator() + name;
}

QPixmap ZeImageView::scaledPixmap(const QPixmap &picture, int w, int h)
{
    return picture.scaled(w, h == 0 ? w : h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap ZeImageView::generatePixmap(const QPixmap &picture, const int &r)
{
    if (picture.isNull())
        return picture;
    QPixmap result(2 * r, 2 * r);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(0, 0, 2 * r, 2 * r);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, scaledPixmap(picture, 2 * r, 2 * r));
    return result;
}

QRect ZeImageView::cropRect(const QSize &picture, const QSize &view)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w > h) {
        const int part = view.height() == 0 ? 0 : h * view.width() / view.height();
        return QRect((w - part) / 2, 0, part, h);
    }
    const int part = view.width() == 0 ? 0 : w * view.height() / view.width();
    return QRect(0, (h - part) / 2, w, part);
}

void ZeImageView::setSucceedPixmap(QPixmap picture)
{
    _succeedPixmap = picture;
    _loadState = Succeeded;
    if (_circle)
        _succeedPixmap = generatePixmap(picture, qRound(qMax(height(), width()) * 0.5));
    update();
}

void ZeImageView::onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &info)
{
    if (QString::fromLatin1(info.url.c_str()) != _url)
        return;
    if (info.state == kDownloadFinished) {
        // The bridge hands file paths over as UTF-8.
        const QPixmap picture(QString::fromUtf8(info.filePath.c_str()));
        if (picture.isNull()) {
            _bShowTextAvatar = true;
            _loadState = Failed;
            update();
        } else {
            _bShowTextAvatar = false;
            setSucceedPixmap(picture);
        }
    } else {
        _loadState = Failed;
        update();
    }
    Q_EMIT sigImageLoadFinished();
}

void ZeImageView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (_bShowTextAvatar && _userAvatarMode && !_displayName.isEmpty()) {
        QPainterPath clip;
        clip.addEllipse(rect());
        painter.setClipPath(clip);
        painter.drawPixmap(rect(), _textAvatar);
        return;
    }
    switch (_loadState) {
    case Succeeded:
        _drawPicture(painter, _succeedPixmap);
        break;
    case Failed:
        _drawPicture(painter, _failedPixmap);
        break;
    default:
        _drawPicture(painter, _loadingPixmap);
        break;
    }
}

bool ZeImageView::_readUserAvatarMode()
{
    return OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.avatarMode == kTextAvatarMode;
}

bool ZeImageView::_isRemote(const QString &url, bool localOnly)
{
    if (localOnly)
        return false;
    // Only an address with a scheme of its own is downloaded: a plain path is a file name.
    const QUrl parsed(url);
    const QString scheme = parsed.scheme();
    return parsed.isValid() && !parsed.isLocalFile() && !scheme.isEmpty() && scheme != QLatin1String("file")
           && scheme != QLatin1String("qrc");
}

void ZeImageView::_drawPicture(QPainter &painter, const QPixmap &picture) const
{
    if (picture.isNull())
        return;
    const QRect target(0, 0, width(), height());
    const int w = picture.width();
    const int h = picture.height();
    switch (_displayStyle) {
    case CropToFill:
        painter.drawPixmap(target, picture, cropRect(picture.size(), size()));
        break;
    case FitWithBars: {
        QPixmap framed;
        if (w > h) {
            framed = QPixmap(w, width() == 0 ? 0 : w * height() / width());
            framed.fill(Qt::white);
            QPainter inner(&framed);
            inner.drawPixmap(0, (framed.height() - h) / 2, w, h, picture);
        } else {
            framed = QPixmap(height() == 0 ? 0 : h * width() / height(), h);
            framed.fill(Qt::white);
            QPainter inner(&framed);
            inner.drawPixmap((framed.width() - w) / 2, 0, w, h, picture);
        }
        painter.drawPixmap(target, framed);
        break;
    }
    case Stretch:
        painter.drawPixmap(target, picture);
        break;
    }
}

#include "moc_ZeImageView.cpp"
