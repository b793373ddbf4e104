#pragma once

#include "IMFileInfo.h"
#include "IMStatusManager.h"
#include "ZeChatMessage.h"
#include "ZeMeetingDefines.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScopedPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace OrvaSDK {
struct ZeDownloadProgress;
struct ZeDownloadStatusInfo;
struct ZeIMPermission;
} // namespace OrvaSDK
class IMBubbleView;
class IMWindow;
class QTimer;
class QWidget;

/// Runs the meeting chat: the service's chat page in the chat window, its permission, the unread
/// count, the latest-message bubble and the page's file requests. It decides when the page is
/// loaded, shown, hidden and closed, keeps the state in its status tracker and publishes every
/// change as "sigIMUnreadCountDidChanged". The main meeting window configures it per meeting
/// (setShareJoinMeeting, attachWindow, configMeeting, loadIM) and ends it with exitMeeting; the
/// toolbar, the waiting room and the "more" menu read enableIM, getUnreadCount and
/// getDisplayState.
///
/// A process-wide singleton made on first use that serves one meeting after another. GUI thread
/// only; the bridge's signals are queued to it.
class IMManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(IMManager)
public:
    /// Made on first use.
    static IMManager *instance();
    ~IMManager() override;

    // The meeting's configuration and the page (IMManager.cpp)
    /// Keys: "url", "isHost", "isHold", "id", "meetingNumber", "meetingId", "mpvc", "version".
    void configMeeting(const QMap<QString, QVariant> &config);
    void loadIM();
    void setShareJoinMeeting(bool shareJoin);
    /// Remembers the meeting window (the first one until exitMeeting) and follows its screen.
    void attachWindow(const QWidget *window);
    /// A window that stays on top beside chat (the floating window that stands in for the
    /// minimised meeting window): when chat shows, or the companion shows while chat does, the
    /// chat window moves out from under it, above it or else to its left, so that neither covers
    /// the other's input. Followed until the companion is destroyed.
    void keepClearOf(QWidget *companion);
    /// Loads and shows chat, or hides it when it is shown.
    void openIMWebView();
    /// Shows chat, or hides it when it is shown; loads nothing.
    void display();
    void show();
    void hide();
    void close();
    void exitMeeting();
    void isHost(bool host);
    /// 0 chat is off for this meeting, 1 on, 2 the permission is for another meeting (or none has
    /// come): counts as on.
    int enableIM() const;
    bool enableWaiterChatToHost() const;
    IMDisplayState getDisplayState() const;
    unsigned int getUnreadCount() const;
    /// Sets the unread count outright: for the tests of the badges that read it, without a chat page.
    void setUnreadCountForTesting(unsigned int count);

    // The bubble (IMManagerBubble.cpp)
    /// Shows the latest message in the bubble, a child of `parent`, above `point`; `toolBarVisible`
    /// is accepted and not used.
    void showIMBubbleView(QWidget *parent, QPoint point, bool toolBarVisible);
    /// Takes the bubble away at once (an open menu it would cover).
    void hideIMBubbleView();
    /// The message record of a page text (never fails: missing fields are 0 or empty).
    static ZeChatMessage _parseChatMessage(const QString &text);
    /// The bubble's three texts for a message: name, to whom, excerpt.
    static QStringList bubbleTexts(const ZeChatMessage &message, const QStringList &faceCodes);

    // What tests and the benchmark look at
    IMWindow *imWindow() const;
    IMBubbleView *bubbleView() const;
    QTimer *bubbleTimer() const { return _bubbleTimer; }
    ZeChatMessage lastMessage() const { return _lastMessage; }
    QMap<QString, IMFileInfo> fileInfos() const { return _fileInfos; }
    bool isLoadPending() const { return _loadPending; }
    const QWidget *attachedWindow() const;

public Q_SLOTS:
    // From the chat window
    void onMessageFromH5(const QString &msg);
    void onWithdrawMsg(const QString &msg);
    void onIMFileSaveAs(const QString &msg);
    void onIMFileOpen(const QString &msg);
    void onIMFileCancelDownload(const QString &msg);
    void onIMWindowDidClosed();
    void onIMWindowDidHide();
    void onIMWindowDidDeminiaturize();
    // From the status tracker and the bridge
    void onIMUnreadCountDidChanged();
    void onIMStatusDidChanged();
    void onUpdatePermission(const OrvaSDK::ZeIMPermission &permission);
    void onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &info);
    void onDownloadProgress(const OrvaSDK::ZeDownloadProgress &progress);
    // Named events (called by name)
    void on_sigMeetingwindowMin(bool min);
    void on_sigMediaOnhold(bool onHold);
    void on_sigToolBarClickEvent(int type);
    void on_sigHandleMeetingWindowBubblePos(QPoint point, ZEMK::ZeMeetingBubbleTYPE type);
    void on_sigMeetingwindowHideView(bool hide);

Q_SIGNALS:
    /// After each load of the page: the meeting window answers with isHost.
    void sigIMLoadHost();
    /// At the end of every configMeeting.
    void sigMeetingConfigChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IMManager();

    struct Permission
    {
        QString chatSwitch;
        QString meetingId;
        QString secondChatSwitch;
        QString waiterChatToHost;
        bool operator==(const Permission &other) const;
    };

    /// Applies a command to the tracker; only the load command while chat is not running.
    void _sendCommand(const IMCommand &command);
    /// The chat window, made (and placed) on first use and placed again after a screen change.
    IMWindow *_getIMWindow();
    /// Moves the chat window out from under the visible companions (see keepClearOf).
    void _keepClearOfCompanions(IMWindow *window);
    void _applyHold(bool onHold);
    void _publishUnreadCount();
    void _handleReceivedMessage(const ZeChatMessage &message);
    void _fillBubble(const ZeChatMessage &message);
    void _hideBubble();
    void _onBubbleClicked();
    // Files (IMManagerFiles.cpp)
    void _fileRequest(const QString &msg, int action);
    void _openIMFile(const QString &path);
    void _saveIMFileNow(const QString &url);
    void _openAfterDownload(const QString &url, const QString &localPath, const QString &fileName);
    void _saveAfterDownload(const QString &url, const QString &localPath, const QString &fileName);
    QString _askSavePath(const QString &proposal);
    void _cancelAllDownloads();

    static QScopedPointer<IMManager> _self;
    IMStatusManager *_statusManager = nullptr; // child
    Permission _permission;
    QVariantMap _meetingConfig;
    bool _loadPending = false;
    QPointer<IMWindow> _imWindow; // top level, no parent: closed and deleted later by close()
    QPointer<const QWidget> _meetingWindow;
    QMetaObject::Connection _screenConnection;
    bool _screenChanged = false;
    bool _positionPending = true;
    QList<QPointer<QWidget>> _companions; // keepClearOf
    bool _companionCheckPending = false;
    QMap<QString, IMFileInfo> _fileInfos; // by file address
    QString _loadedMeetingId;
    bool _hasRecievedMessage = false;
    QTimer *_bubbleTimer = nullptr; // child, "imBubbleTimer", made with the first bubble
    QPointer<IMBubbleView> _bubbleView;
    bool _meetingWindowMin = false;
    bool _shareJoinMeeting = false;
    bool _isOnHold = false;
    ZeChatMessage _lastMessage;
    QSet<QString> _unreadIds; // messages counted as unread since the last show
};
