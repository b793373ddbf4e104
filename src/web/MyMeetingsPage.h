#pragma once

#include "BasePagerWidget.h"
#include "ZeCloudConfigInterface.h"
#include "ZeWebViewDynUpsModule.h"

#include <QString>

class MyLiveWebEnginePage;
class QGridLayout;
class ZeWebView;

/// The home window's meeting-schedule page: the service's schedule page (module type 5, page
/// "meetingSchedule" when a package is installed) in a web view that fills the page. Its join and
/// host links become `sigMeetingStart` and `sigCompereStart`; the page never calls itself. The
/// address follows the language, the account, the cloud switches "showCreateMeeting",
/// "enableMeetingShare" and "showContact" (each change reloads) and the capability words. Nothing
/// loads until `reloadPage`. GUI thread only.
class MyMeetingsPage : public BasePagerWidget, public ZeWebViewDynUpsModule, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(MyMeetingsPage)
public:
    explicit MyMeetingsPage(const QString &address = QString(), QWidget *parent = nullptr);
    ~MyMeetingsPage() override;

    void reloadPage();

    // ZeWebViewDynUpsModule
    int moduleType() const override;
    QString entry(const QMap<QString, QVariant> &entries) const override;
    QString extraQuery() const override;
    // ZeCloudConfigInterface
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    QString address() const { return _url; }
    /// The page's view, made on first use (the first load): until the page is opened the home
    /// window holds no page of the web engine for it.
    ZeWebView *webView();
    bool linkHandled() const { return _linkHandled; }

public Q_SLOTS:
    void onOpenMyLiveH5Window(QString url);

Q_SIGNALS:
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId, QString meetingStartTime);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);

protected:
    void onPagerStateChanged(bool) override {}
    void changeEvent(QEvent *event) override;

private:
    QString getMeetingUrl() const;
    void _onLoadFinished(bool ok);
    void _makeWebView();

    QGridLayout *_gridLayout = nullptr;
    QString _url;
    ZeWebView *_webView = nullptr; // child
    bool _linkHandled = false;
};
