#pragma once

#include "BaseFramelessWidget.h"
#include "ZeMeetingRecords.h"

#include <QString>

class QShowEvent;
class ZeWebView;

namespace Ui {
class InviteLink;
}

/// The meeting's invitation window: how others join (client link, hardware terminal dialling,
/// phone dial-in), with buttons that copy the full invitation text or the bare link or number. The
/// service's invitation page is loaded into a second page that the user is not offered. The meeting
/// window makes it once, with no parent, and hands it the current invitation at every opening;
/// closing only hides it. Values from the service are shown and copied as plain text. GUI thread
/// only.
class InviteLink : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(InviteLink)
public:
    explicit InviteLink(QWidget *parent = nullptr);
    ~InviteLink() override;

    /// Keeps the invitation, shows or hides the link block for it, and shows, raises and activates
    /// the window.
    void setConfig(const InviteInfo &info);
    /// Shows or hides the client-link block; the window's height follows it.
    void setLinkVisible(bool visible);
    /// The host or invitation permission changed; the window shows the same to everyone.
    void setHostStateChanged(bool permitted);

    /// The full invitation text for the sections "joinMeetingSetting" names, with "\n" line feeds.
    static QString invitationText(const InviteInfo &info, const QString &joinSetting);
    /// The invitation page's address with its query items in their order; empty items are left out.
    static QString meetingInviteUrl(const QString &pageAddress, const QString &meetingNumber,
                                    const QString &meetingId, const QString &enterpriseId, const QString &language);

    /// The page address last built, and whether the view was asked to load it.
    QString pageAddress() const { return _pageUrl; }
    bool pageLoaded() const { return _pageLoaded; }
    ZeWebView *webView() const { return _webView; }

private Q_SLOTS:
    void on_btn_copy_clicked();
    void on_btn_copy_link1_clicked();
    void on_btn_copy_link2_clicked();
    void on_bt_close_clicked();
    void on_invitelinkPushed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Puts the stored record into the labels and loads the invitation page again.
    void _refresh();
    void loadH5();
    QString _getMeetingInviteUrl();
    void _copy(const QString &text, const QString &toast);

    Ui::InviteLink *_ui;
    QString displayName;
    QString inviteLink;
    QString password;
    QString phoneNumber;
    QString otherPhoneNumber;
    QString voicePromptInput;
    QString meetingNumber;
    bool _showInviteLink = true;
    bool _linkHeightTaken = false; // the hidden link block's 18 px are off the window's height
    ZeWebView *_webView = nullptr; // child of the window, in page_2
    QString _pageUrl;
    bool _pageLoaded = false;
    QString _pageMeetingNumber;
    QString _pageMeetingId;
};
