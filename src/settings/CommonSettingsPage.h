#pragma once

#include "BasePagerWidget.h"

#include <QPointer>

#include <functional>

class QLineEdit;
class QPushButton;

/// The general page of the home window's settings stack, made once by the home window and kept.
/// This version carries the display name (which the administrator may lock) and the logout
/// entry; the other blocks of the page are not part of it yet. GUI thread only.
class CommonSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CommonSettingsPage)
public:
    explicit CommonSettingsPage(QWidget *parent = nullptr);
    ~CommonSettingsPage() override;

    /// True disables the display-name field.
    void forbidChangeName(bool forbid);
    /// Closes the page's change-password dialogs if they are open.
    void closeReady();
    /// Opens the change-password dialog for the enterprise's rule (made on first use, kept).
    void showChangePwdDialog();
    /// Makes a change-password dialog (`strongPassword`: the enterprise's strong rule) with the
    /// parent. The dialogs belong to the login library above this one, so the program registers
    /// the maker; without one the page logs and opens nothing.
    using ChangePwdDialogMaker = std::function<QWidget *(bool strongPassword, QWidget *parent)>;
    static void setChangePwdDialogMaker(ChangePwdDialogMaker maker);
    void commonSettingViewAppear();
    void commonSettingViewDisappear();

    void onPagerStateChanged(bool) override {}

Q_SIGNALS:
    /// The user confirmed the logout and the bridge has been told.
    void sigLogout();

private Q_SLOTS:
    void onLogoutClicked();

private:
    QLineEdit *_nameEdit = nullptr;
    QPushButton *_logoutButton = nullptr;
    bool _strongPassword = false; // follows the enterprise's answers
    QPointer<QWidget> _strongPwdDialog;
    QPointer<QWidget> _simplePwdDialog;
};
