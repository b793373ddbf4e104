#pragma once

#include "BasePagerWidget.h"
#include "ZeWebViewDynUpsModule.h"

#include <QString>

class QGridLayout;
class ZeWebView;

/// The home window's contacts module: the service's contacts page (module type 7, page "contact"
/// when a package is installed) in a web view. Its call, user-room and host links become
/// `sigMeetingStart` and `sigCompereStart`; the page never calls itself. Every `refreshWeb`
/// rebuilds the address from the server configuration and loads it. GUI thread only.
class AddressBookPage : public BasePagerWidget, public ZeWebViewDynUpsModule
{
    Q_OBJECT
    Q_DISABLE_COPY(AddressBookPage)
public:
    explicit AddressBookPage(const QString &address = QString(), QWidget *parent = nullptr);
    ~AddressBookPage() override;

    void refreshWeb();

    // ZeWebViewDynUpsModule
    int moduleType() const override;
    QString entry(const QMap<QString, QVariant> &entries) const override;
    QString extraQuery() const override;

    QString address() const { return _url; }
    /// The page's view, made on first use (the first load): until the module is opened the home
    /// window holds no page of the web engine for it.
    ZeWebView *webView();
    bool linkHandled() const { return _linkHandled; }

    /// A contacts address with the interface language and the customer keys.
    static QString prepareAddress(const QString &address);

public Q_SLOTS:
    void onOpenMyLiveH5Window(QString url);

Q_SIGNALS:
    void sigLoadFinished();
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId, QString pwd, QString startTime);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);

protected:
    void onPagerStateChanged(bool) override {}
    void changeEvent(QEvent *event) override;

private:
    void _onLoadFinished(bool ok);
    void _makeWebView();

    QGridLayout *_gridLayout = nullptr;
    ZeWebView *_webView = nullptr; // child, deleted by the destructor
    QString _url;
    bool _linkHandled = false;
};
