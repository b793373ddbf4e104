#pragma once

#include <QObject>
#include <QString>

class ZeWebView;

/// What a ZeWebView publishes to its page as "qtBridge": the page vocabulary and nothing else.
/// Every slot hands the call to the view, which answers only while it shows a page the web kit
/// admits. The view itself is never on the channel: its widget slots and properties (close, the
/// geometry, the address) are not for pages. A view whose pages have calls of their own publishes
/// a subclass in its place (`ZeWebView::registerWebChannelObject` with "qtBridge").
///
/// Its Qt parent is the view; GUI thread only (the web channel delivers the calls there).
class ZeWebBridge : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeWebBridge)
public:
    explicit ZeWebBridge(ZeWebView *view);
    ~ZeWebBridge() override;

public Q_SLOTS:
    QString getApiGatewayParams();
    void setCacheData(QString key, QString value);
    QString getCacheData(QString key);
    void setMeetingWebviewMinSize(float minWidth, float minHeight);
    void closeWindow();
    void noticeCenter(QString msg);
    void PrintLog(QString msg);
    void redirectMmsPage(QString pageName, QString addParams);
    void onScheduleMeetingFinished();

protected:
    ZeWebView *view() const { return _view; }

private:
    ZeWebView *const _view;
};
