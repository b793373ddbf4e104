#pragma once

#include "BasePagerWidget.h"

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
    void showChangePwdDialog();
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
};
