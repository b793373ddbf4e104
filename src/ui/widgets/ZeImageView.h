#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace OrvaSDK {
struct ZeDownloadStatusInfo;
}

/// Shows a user's picture or any remote image: a local file at once, a remote one from the avatar
/// folder or downloaded through the conferencing engine into it (one file per URL, named by the
/// URL's MD5), falling back to a failure picture or to a text avatar of the display name when the
/// service asks for text avatars. It can clip the picture to a circle and scales it by one of three
/// styles. Every view receives every download result and keeps the ones for its own URL.
/// GUI thread; download results arrive as queued signals of the engine bridge.
class ZeImageView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeImageView)
public:
    enum STYLE {
        CropToFill = 0,
        FitWithBars = 1, // white bars
        Stretch = 2,
    };
    Q_ENUM(STYLE)
    enum LoadState {
        Loading = 0,
        Succeeded = 1,
        Failed = 2,
    };

    explicit ZeImageView(QWidget *parent = nullptr);
    ~ZeImageView() override;

    /// `localOnly` never downloads (a remote URL is then read as a file name); `keepFailedPixmap`
    /// shows the failure picture instead of the text avatar when loading fails.
    void setUrl(QString url, bool localOnly = false, bool keepFailedPixmap = false);
    /// Only the first picture that loads counts.
    void setFailedPixmap(const QString &path);
    void setDisplayStyle(ZeImageView::STYLE style);
    void enableCircleImage();
    void setDisplayName(const QString &name);
    void updateTextAvatarRect(const QSize &size);

    int loadState() const { return _loadState; }
    bool isShowingTextAvatar() const { return _bShowTextAvatar; }
    QPixmap succeededPixmap() const { return _succeedPixmap; }
    QPixmap failedPixmap() const { return _failedPixmap; }
    QString cacheFilePath(const QString &url) const;

    /// The picture scaled to (w, h), or (w, w) when h is 0, ignoring its aspect ratio.
    static QPixmap scaledPixmap(const QPixmap &picture, int w, int h);
    /// A 2r × 2r picture clipped to a circle; a null picture is returned unchanged.
    static QPixmap generatePixmap(const QPixmap &picture, const int &r);
    /// The part of a picture that style 0 draws into a view of the size.
    static QRect cropRect(const QSize &picture, const QSize &view);

public Q_SLOTS:
    void setSucceedPixmap(QPixmap picture);
    void onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &info);

Q_SIGNALS:
    void sigImageLoadFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static bool _readUserAvatarMode();
    static bool _isRemote(const QString &url, bool localOnly);
    void _drawPicture(QPainter &painter, const QPixmap &picture) const;

    QPixmap _loadingPixmap;
    QPixmap _succeedPixmap;
    QPixmap _failedPixmap;
    int _loadState = Loading;
    STYLE _displayStyle = Stretch;
    QString _url;
    QString _cacheDir;
    bool _circle = false;
    bool _userAvatarMode = false;
    bool _bShowTextAvatar = false;
    QString _displayName;
    QPixmap _textAvatar;
    bool _failedPixmapUnset = true;
};
