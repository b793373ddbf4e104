#pragma once

#include "ZeTcpHelper.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class IZeOutLookHost;
class QWebEnginePage;
class QWebEngineView;

// Lets the calendar add-in, a separate program on this machine, use the signed-in client. The add-in
// sends JSON requests to 127.0.0.1:10001; a start request opens the home window's start-meeting
// page, the scheduling requests are carried out by a hidden meeting-schedule page whose answers go
// back to the add-in, each with the message id and subtype of its own request.
//
/// One process-wide object on the GUI thread. The page calls ScheduleMeetingResult through the web
/// channel object "qtBridge" and sees the service's signals there.
class ZeOutLookService : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeOutLookService)
public:
    struct Msg
    {
        QString messageId;
        QString type = QStringLiteral("VemoraOutlookPlugin");
        QString subtype;
        QString data;
        QString text; // the whole request as received
    };

    static const QString StartMeeting;
    static const QString CreateMeeting;
    static const QString CancelMeeting;
    static const QString GetShareInfo;
    static const QString H5LoadCompleted;
    static constexpr int Port = 10001;

    static ZeOutLookService *getInstance();
    // Not owned; must outlive the service or be replaced. Without a host nobody counts as signed in.
    static void setHost(IZeOutLookHost *host);
    ~ZeOutLookService() override;

    // Serves a start request that waited for a sign-in and (re)loads the hidden page.
    void loadWeb();
    QString getMeetingScheduleUrl() const;

public Q_SLOTS:
    void ScheduleMeetingResult(const QString &str);
    void stateChanged(ZeTcpHelper::EpType type, ZeTcpHelper::State state, const QString &error = QString());

Q_SIGNALS:
    void startMeeting();
    void needLogin();

private:
    friend class tst_ZeOutLookService;
    explicit ZeOutLookService(int port);

    void recvMsg(const QString &msg);
    void createSchedule(const QString &data);
    void cancelSchedule(const QString &data);
    void getShareInfo();
    void sendWebResult(const QString &result);
    void initWeb();
    void _releaseWeb();
    void _dispatchHead();
    void _runScript(const QString &script, const char *logFormat);

    ZeTcpHelper *_tcpHelper = nullptr;
    QList<Msg> _requests;         // scheduling requests in arrival order; the head is the one at the page
    int _headDispatchedLoad = -1; // page load the head was handed to, -1 while it waits
    Msg _pendingStart;            // a start request that waits for a sign-in
    bool _startPending = false;
    int _pageLoad = 0;                     // counts page loads; a reload loses what the page was doing
    std::unique_ptr<QWebEngineView> _view; // hidden, never shown
    QWebEnginePage *_page = nullptr;       // child of the view, made by the first loadWeb
    bool _webReleased = false;             // the application is quitting: no page is made any more
};
