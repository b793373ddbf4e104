#pragma once

#include "BaseFramelessWidget.h"
#include "ZeWebViewDynUpsModule.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class ImageButton;
class QPushButton;
class ZeWebView;

/// Which notice page a notice window shows.
enum NoticeUrlType {
    NoticeUrlType_List = 0,         // the notice centre's list
    NoticeUrlType_Announcement = 1, // one announcement as a popup
    NoticeUrlType_Detail = 2,       // one notice in full
};

/// A small frameless tool window for one of the service's notice pages (module type 11, page
/// "messageCenter" when a package is installed): the notice list, one announcement as a popup or
/// one notice in full. Notices reach the page as JSON through `window.recvMessage`, always as an
/// escaped script string; the page reports the notice the user opens through the bridge's
/// `noticeCenter`. The pure rules that tell an announcement and size its popup live here too. The
/// owner makes it, hides it on `sigCloseAction` and deletes it. GUI thread only.
class NoticeCenterWeb : public BaseFramelessWidget, public ZeWebViewDynUpsModule
{
    Q_OBJECT
    Q_DISABLE_COPY(NoticeCenterWeb)
public:
    explicit NoticeCenterWeb(QWidget *parent = nullptr);
    ~NoticeCenterWeb() override;

    /// Builds the page address for `type`, loads it and shows `title` (elided to 200 pixels).
    void loadNotice(const QString &title, NoticeUrlType type);
    /// Hands one notice (a JSON text) to the page.
    void sendMessage(const QString &msg);
    void hideLoading();
    void reset();
    void reloadData();
    void clearPage();

    /// The page address for a notice page type with the random value `random`; empty for a type
    /// outside the three.
    static QString noticeUrl(int type, int random);
    /// The notice as the page receives it: "imgUrls" of its "extra" joined by ",", "extra"
    /// removed, "unreadNum" set; a text that is not a JSON object unchanged.
    static QString mapReceiveMsg(const QString &msg, int unreadNum);
    /// `text` as one single-quoted script string literal.
    static QString scriptString(const QString &text);

    // ZeWebViewDynUpsModule
    int moduleType() const override;
    QString entry(const QMap<QString, QVariant> &entries) const override;
    QString extraQuery() const override;

    /// True when the notice's "extra" object names a "showType", whatever its value.
    static bool isAnnounceNotice(const QString &msg);
    /// The popup height for a notice, with `unreadNum` other unread notices below it; 0 for a text
    /// that is not a JSON object. Keeps `unreadNum` for the page.
    int getWidgetHeight(const QString &msg, int unreadNum);

    // What the window was asked to show, for its owner's tests and diagnostics.
    int noticeType() const { return _type; }
    QString lastMessage() const { return _lastMessage; }
    int unreadNum() const { return _unreadNum; }
    QString titleText() const;
    QString pageUrl() const { return _url; }
    /// The window's view, made on first use (the first load or show): a notice window nobody
    /// opened holds no page of the web engine. Null once the application is quitting.
    ZeWebView *webView();

public Q_SLOTS:
    /// A message of the page: it asks to show one notice in full.
    void noticeCenter(const QString &msg);

Q_SIGNALS:
    void onReceiveH5Msg(QString msg);
    void sigCloseAction();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void closeClick();

private:
    void _makeWebView();

    QLabel *_titleLabel = nullptr;
    ImageButton *_closeButton = nullptr;
    QWidget *_container = nullptr;
    ZeWebView *_webView = nullptr; // child of the container, made by webView()
    bool _quitting = false;        // the application is quitting: no view is made any more
    QString _url;
    int _type = -1; // no page asked for yet
    int _unreadNum = 0;
    QString _lastMessage;
};
