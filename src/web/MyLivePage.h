#pragma once

#include "BasePagerWidget.h"
#include "MyLiveH5Window.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"
#include "ZeWebViewDynUpsModule.h"
#include "livePlayerWideget.h"

#include <QPointer>
#include <QString>

class QGridLayout;
class ZeWebView;

/// The home window's live-broadcast page: the service's live list (module type 6, page
/// "liveList" when a package is installed) in a web view that fills the page. Around it the page
/// owns the live window (made on first use, for the manage pages of one broadcast) and the live
/// player (for recordings). It builds the live manager address the meeting window shows while the
/// user hosts a broadcast, downloads invitation-code files through the engine and saves them where
/// the user chooses, and tells the home window when a broadcast is to be entered, controlled or
/// has ended; it never calls itself. GUI thread only.
class MyLivePage : public BasePagerWidget, public ZeWebViewDynUpsModule, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(MyLivePage)
public:
    /// The address argument is not used: the address always comes from the server configuration.
    explicit MyLivePage(const QString &address = QString(), QWidget *parent = nullptr);
    ~MyLivePage() override;

    void reloadPage();
    void closeH5Window();
    void retranslateTr();

    // ZeWebViewDynUpsModule
    int moduleType() const override;
    QString entry(const QMap<QString, QVariant> &entries) const override;
    QString extraQuery() const override;
    // ZeCloudConfigInterface
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    /// The live manager address for a chat-page request (`random` is the pseudo-random number).
    static QString liveManagerUrl(const QString &requestUrl, const QString &securityKey, quint32 random,
                                  const QString &language, const QString &serverName);

    // What the home window's tests look at
    QString address() const { return _url; }
    /// The page's view, made on first use (the first load): until the page is opened the home
    /// window holds no page of the web engine for it.
    ZeWebView *webView();
    MyLiveH5Window *liveWindow() const { return _liveWindow; }
    livePlayerWideget *playerWindow() const { return _player; }
    QString liveManagerAddress() const { return _liveManagerUrl; }
    bool linkHandled() const { return _linkHandled; }

Q_SIGNALS:
    void sigLiveStart(QString callNumber, QString liveId, QString liveManagerUrl);
    void sigSetLiveManagerUrl(QString url);
    void sigSSetLiveEnd();
    void sigMyLiveOpenMeetingControl(QString url);

public Q_SLOTS:
    void onEnterMyLiveMeeting(QString requestUrl);
    void onOpenMyLiveH5Window(QString requestUrl);
    void onMyLivePlayback(QString requestUrl);
    void onSetLiveManagerUrl(QString requestUrl);
    void onSetLiveEnd();
    void onDownloadInvitationCodes(QString url);
    void onMyLiveOpenMeetingControl(QString requestUrl);
    void onDownloadResult(OrvaSDK::ZeDownloadStatusInfo result);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void onPagerStateChanged(bool) override {}

private:
    QString getMyLivePageUrl() const;
    MyLiveH5Window *_getMyLiveH5Window();
    void _onLoadFinished(bool ok);
    void _makeWebView();

    QGridLayout *_gridLayout = nullptr;
    QPointer<MyLiveH5Window> _liveWindow; // owned, none until first needed
    QString _liveManagerUrl;
    ZeWebView *_webView = nullptr;         // child
    QPointer<livePlayerWideget> _player;   // owned; deletes itself when closed
    bool _linkHandled = false;
    QString _pendingInvitationUrl;
    QString _url;
};
