#pragma once

#include <QStringList>
#include <QUrl>
#include <QVector>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineUrlRequestJob;

/// Turns the custom-scheme links that web pages open ("vemora" and the "vantio-" page actions)
/// into native requests: join a meeting, open meeting control, live broadcasts, playback, a video
/// preview, a browser link, a sign-on callback, notice requests. Installed on the default web
/// profile by H5Manager for every scheme of `schemes()`.
///
/// A link is outside input: it is acted on only when a page the web kit admits opened it (a
/// service page over https, a web-package file, a `qrc:` page) or when the program loaded it
/// itself. A request without an initiator (the program's own load, or a server redirect) is
/// routed only with the mark of the page that let it go (ZeWebLinkMarks): the program's own load
/// of that link, or a redirect through admitted pages only; a redirect from a page that is not
/// admitted is refused whatever its initiator. Only the sign-on callback is taken from any page,
/// since the identity provider's page is foreign, and the sign-on window takes it only with the
/// state of its own attempt. Every request job is failed as aborted after routing, so the page
/// stays where it was and no request is left open. GUI thread only (the web engine calls it
/// there).
class MySchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
    Q_DISABLE_COPY(MySchemeHandler)
public:
    /// The signals, in their order of declaration.
    enum class Signal {
        MeetingStart,
        CompereStart,
        FileDownloadUrl,
        VideoPreview,
        ThirdLogin,
        LiveStart,
        LiveCompereStart,
        LivePlayback,
        NoticeParentCallback,
        AnnouncementWebHeight,
        OpenNotificationCenter,
    };

    /// One signal to emit with its texts (in the signal's argument order) or its number.
    struct Emission
    {
        Signal signal = Signal::MeetingStart;
        QStringList texts;
        int number = 0;
        bool operator==(const Emission &other) const
        {
            return signal == other.signal && texts == other.texts && number == other.number;
        }
    };

    explicit MySchemeHandler(QObject *parent);
    ~MySchemeHandler() override;

    /// The seven schemes, in the order they are installed on the profile.
    static const QStringList &schemes();
    /// Makes the schemes known to the web engine (path syntax, no flags). Only before the
    /// application object exists; a scheme known already is left alone.
    static void registerSchemes();

    /// The signals a link asks for, in the order they are to be emitted; none for a link without
    /// a route. Pure.
    static QVector<Emission> route(const QUrl &url);
    /// Whether a link opened by a page of `initiator` (the origin the engine reports) may ask for
    /// native actions, with the service hosts in lower case. No initiator is no page: false.
    static bool isTrustedInitiator(const QUrl &initiator, const QStringList &serviceHosts);

    /// Routes a link opened from `initiator` and emits what it asks for; false when it was refused
    /// or has no route. Takes the link's mark. What requestStarted does with its job's addresses.
    bool handle(const QUrl &url, const QUrl &initiator);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

Q_SIGNALS:
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);
    void sigFileDownloadUrl(QString url);
    void sigVideoPreview(const QString &url);
    void sigThirdLogin(const QString &url);
    void sigLiveStart(const QString &url);
    void sigLiveCompereStart(const QString &url);
    void sigLivePlayback(const QString &url);
    void sigNoticeParentCallback(const QString &url, const QString &callback, const QString &fromPage);
    void sigAnnouncementWebHeight(int height);
    void sigOpenNotificationCenter();

private:
    void _emit(const Emission &emission);
};
