#pragma once

#include "BasePagerWidget.h"

#include <QString>

class Ui_ManagerSettingPage;

/// The settings page that sends enterprise administrators to the service's web management
/// console: an invitation and one button that hands the console's address to the desktop's
/// browser. It holds no settings. GUI thread only.
class ManagerSettingPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ManagerSettingPage)
public:
    explicit ManagerSettingPage(QWidget *parent = nullptr);
    ~ManagerSettingPage() override;

    /// "https://<console host>/console", or empty when the installation's console host is not a
    /// valid server host.
    static QString consoleAddress();

    void onPagerStateChanged(bool) override {}
    Ui_ManagerSettingPage *form() const { return _ui; }

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_enter_button_clicked();

private:
    Ui_ManagerSettingPage *_ui;
};
