#pragma once

#include "livePlayerWideget.h"

#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QString>

class H5LoadWidget;
class MySchemeHandler;

/// The process-wide relay between the custom-scheme handler and the windows that act on page
/// links: start a meeting, open meeting control, sign-on callbacks, live broadcasts and playback,
/// the cloud folder's notice callbacks, announcements and the notice centre. `init` installs the
/// handler on the default web profile; most requests are re-emitted under the manager's name so
/// that windows subscribe without knowing the handler. The manager acts itself on three: it turns
/// on the stored choice to apply the camera and microphone mute defaults before it relays a
/// meeting start, opens browser links (http and https only) in the desktop's browser, and owns
/// the live video preview window (the service's addresses only).
///
/// Made on first use and kept until the process ends; GUI thread only.
class H5Manager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(H5Manager)
public:
    static H5Manager *getInstance();
    /// Start-up: makes the scheme handler and connects it; installs it for every scheme on the
    /// default web profile as the first web view is made, and makes the hidden single-page window
    /// a moment after the first window is up (or when asked for), when its timer, the manager's
    /// child "loadWidgetTimer", ends. Starting the web engine is
    /// left out of the way to the first window. A second call does nothing.
    static void init();
    /// Shutdown, after the event loop: deletes the hidden single-page window (deferred) and closes
    /// the live preview. A second call does nothing.
    static void close();
    ~H5Manager() override;

    /// Closes the live preview window if one is open.
    void closeLive();

    // What the program's start and the tests look at
    MySchemeHandler *schemeHandler() const { return _schemeHandler; }
    /// The hidden single-page window, made now if the moment after start-up has not come yet;
    /// none before `init` and after `close`.
    H5LoadWidget *loadWidget();
    livePlayerWideget *previewWindow() const { return _preview; }

public Q_SLOTS:
    void onVideoPreview(QString url);

Q_SIGNALS:
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);
    /// Declared for the windows that name it; browser links are opened by the manager itself.
    void sigFileDownloadUrl(QString url);
    void sigThirdLogin(QString url);
    void sigLiveStart(QString url);
    void sigLiveCompereStart(QString url);
    void sigLivePlayback(QString url);
    void sigNoticeParentCallback(QString url, QString callback, QString fromPage);
    void sigAnnouncementWebHeight(int height);
    void sigOpenNotificationCenter();

private Q_SLOTS:
    void onMeetingStart(QString callNumber, QString scheduledMeetingId);
    void onCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);
    void onFileDownloadUrl(QString url);
    void onThirdLogin(QString url);
    void onLiveStart(QString url);
    void onLiveCompereStart(QString url);
    void onLivePlayback(QString url);
    void onNoticeParentCallback(QString url, QString callback, QString fromPage);
    void onAnnouncementWebHeight(int height);
    void onOpenNotificationCenter();

private:
    H5Manager();
    void _init();
    void _installSchemes();
    void _makeLoadWidget();
    void _close();

    static QScopedPointer<H5Manager> _self; // made by the first getInstance()
    QPointer<H5LoadWidget> _h5LoadWidget;   // owned; from init to close
    MySchemeHandler *_schemeHandler = nullptr; // child; from init on
    QPointer<livePlayerWideget> _preview;   // owned; deletes itself when closed
    bool _schemesInstalled = false;
    bool _closed = false;
};
