#pragma once

#include "BaseFramelessWidget.h"

#include <QString>

class QLabel;
class QPushButton;

/// Which notice page a notice window shows.
enum NoticeUrlType {
    NoticeUrlType_List = 0,         // the notice centre's list
    NoticeUrlType_Announcement = 1, // one announcement as a popup
    NoticeUrlType_Detail = 2,       // one notice in full
};

/// A small frameless tool window for one of the service's notice pages. The page itself comes
/// with the embedded web view; until then the window shows its title and close button and keeps
/// what it was asked to show (the page type, the last notice handed to it), so that nothing
/// pretends a page was loaded. The pure rules that tell an announcement and size its popup are
/// complete. The owner makes it (usually without a parent), hides it on `sigCloseAction` and
/// deletes it. GUI thread only.
class NoticeCenterWeb : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(NoticeCenterWeb)
public:
    explicit NoticeCenterWeb(QWidget *parent = nullptr);
    ~NoticeCenterWeb() override;

    /// Sets the window title and the title label (elided to 200 pixels) and keeps the page type.
    void loadNotice(const QString &title, NoticeUrlType type);
    /// Hands one notice (a JSON text) to the page; kept until the page exists.
    void sendMessage(const QString &msg);
    void hideLoading();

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

public Q_SLOTS:
    /// A message of the page: it asks to show one notice in full.
    void noticeCenter(const QString &msg);

Q_SIGNALS:
    void onReceiveH5Msg(QString msg);
    void sigCloseAction();

private Q_SLOTS:
    void closeClick();

private:
    QLabel *_titleLabel = nullptr;
    QPushButton *_closeButton = nullptr;
    int _type = -1; // no page asked for yet
    int _unreadNum = 0;
    QString _lastMessage;
};
