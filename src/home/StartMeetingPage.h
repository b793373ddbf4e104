#pragma once

#include "BasePagerWidget.h"
#include "ZeCloudConfigInterface.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class ConfJoinLinkDialog;
class ConfJoinTextDialog;
class ConfJoinWechatDialog;
class QLabel;
class QMovie;

namespace Ui {
class StartMeetingPage;
}

/// The start page of the meetings stack: the number of the user's own cloud meeting room, whether
/// it has a join password, the start button and three invitations (link, text, QR code). It never
/// places a call: the home window does, on `sigMeetingStart`. Until the home window gives it the
/// room number it shows a loading animation and keeps the start and copy buttons disabled; told
/// that the account has no room of its own, it says so and keeps every button disabled.
/// The invitation dialogs are made on first use with the page's window as parent and owned by the
/// page, which deletes them in `closeDialog` and in its destructor. GUI thread only.
class StartMeetingPage : public BasePagerWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(StartMeetingPage)
public:
    explicit StartMeetingPage(QWidget *parent = nullptr);
    ~StartMeetingPage() override;

    /// The own room's data for the invitations; the second text is not used.
    void setConfConfig(const QString &displayName, const QString &, const QString &joinLink, QString roomNumber,
                       const QString &password, const QString &clickToDialNumber, const QString &voicePromptInput,
                       const QString &otherDialNumbers);
    /// Ends the loading state (or the state without a room) and shows the number.
    void setMeetingNum(const QString &number);
    /// Ends the loading state: the account has no room of its own, so there is nothing to start
    /// or to invite to, and the page says so.
    void setNoOwnRoom();
    bool hasNoOwnRoom() const { return _noOwnRoom; }
    void resizeIcon();
    void setMainWidget(QWidget *mainWidget);
    /// Closes and deletes the invitation dialogs, so that the next invitation makes fresh ones.
    void closeDialog();
    QSet<QWidget *> includeDragRegionWidgets() const;

    void onPagerStateChanged(bool) override {}
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

public Q_SLOTS:
    void refreshPasswordLabel();
    void onStartMeetingClicked();
    void onJoinLinkClicked();
    void onJoinTextClicked();
    void onJoinWeChatClicked();
    void onRefreshUIConfigs();
    void updateConfConfigResult(int code);

Q_SIGNALS:
    void sigMeetingStart(QString callNumber);
    void sigJoinLink(const QString &shareUrl);
    void sigJoinText();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _applyStoredInviteSwitches();
    void _retranslate();
    void _stopLoading();
    void _enableButtons(bool on);
    /// The line under the picture: the room's promise, or that the account has no room.
    void _showTips();

    std::unique_ptr<Ui::StartMeetingPage> _ui;
    QString _displayName;
    QString _shareUrl;
    QString _roomNumber;
    QString _clickToDialNumber;
    QString _otherDialNumbers;
    QString _voicePromptInput;
    QString _password;
    QWidget *_mainWidget = nullptr;               // not owned
    QPointer<ConfJoinLinkDialog> _linkDialog;     // owned, child of the page's window
    QPointer<ConfJoinTextDialog> _textDialog;     // owned, child of the page's window
    QPointer<ConfJoinWechatDialog> _wechatDialog; // owned, child of the page's window
    QMovie *_loadingMovie = nullptr;
    QLabel *_loadingLabel = nullptr;
    bool _noOwnRoom = false;
};
