#pragma once

#include "ZeEngineMetaTypes.h"

#include <QImage>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QScopedPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct ZeCallRecord;

/// People's pictures: the avatar URL the engine knows for a call address, the downloaded avatar
/// file of a URL (kept in the avatar folder across runs, named by the URL's MD5), the built-in
/// default pictures by device type, and drawn text avatars.
///
/// One object on the GUI thread; the bridge's results, emitted on engine threads, are queued to
/// it. Each call address costs at most one participant-information request and each URL at most
/// one download while the program runs.
class ZeAvatarCache : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAvatarCache)
public:
    static const QString CacheResultKey; // "status"
    static const QString AvatarKey;      // "avatar"

    static ZeAvatarCache *instance();
    ~ZeAvatarCache() override;

    /// Asks once for the participant information of a call address.
    void cache(const QString &callUri);
    /// The avatar URL of a call address, the meeting default picture of its device type while
    /// there is none, or an empty text for an unknown address.
    QString retrieve(const QString &callUri) const;
    /// Brings the avatar file of a URL into the avatar folder, once per run. A few downloads run
    /// at a time; the others wait, and when too many wait the oldest is dropped (and asked for
    /// again the next time).
    void cacheFromAvatarURL(const QString &url);
    /// The picture of a call-history entry: its downloaded avatar, else its default picture.
    QImage getAvatar(const ZeCallRecord &record) const;
    /// The home-page default picture of a device type; the second text is ignored.
    QString getDefaultAvatar(const QString &deviceType, const QString &unused) const;
    QString getMeetingDefaultAvatar(const QString &deviceType) const;
    /// The characters a text avatar shows for a name.
    QString getAvatarName(const QString &name);
    QPixmap getTextAvatarImage(const QString &name, const QSize &size);
    /// Scales the image to `size` (unless a side is negative) and rounds its corners.
    static void processImage(QImage *image, const QSize &size, int radius);
    /// Forgets the call-address table; downloads and their files stay.
    void clear();

public Q_SLOTS:
    void onGetParticipantInfoResult(const OrvaSDK::ZeCallableInfo &info);
    void onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &info);

Q_SIGNALS:
    /// A participant's information (call address) or a download (URL) has come in.
    void sigAvatarCacheFinished(const QString &callUri);

private:
    ZeAvatarCache();
    QString _cacheDirForUrl(const QString &url) const;
    bool _avatarCached(const QString &url) const;
    void _startDownload(const QString &url);
    QString _getDefaultAvatar(const ZeCallRecord &record) const;
    QByteArray _readFile(const QString &path) const;
    static QString _digest(const QString &url);

    static QMutex _mutex;
    static QScopedPointer<ZeAvatarCache> _self;

    QMap<QString, QVariantMap> _callUriTable;
    QString _avatarDir;
    QSet<QString> _pendingDownloads; // running in the engine
    QStringList _waitingDownloads;   // oldest first
    QMap<QString, QVariantMap> _urlTable; // by URL digest
};
