#pragma once

#include "BasePagerWidget.h"
#include "UpgradeCheckFromType.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"

#include <QMap>
#include <QPointer>
#include <QString>

class Ui_AboutSettingsPage;
class ZeTextBrowser;

/// The about page of the home window's settings stack, made once by the home window and kept:
/// the product logo (built in, or the enterprise's own from the service), the version, the
/// upgrade check with its status line, the licence entry, the agreement links in the user's
/// language and the copyright line, steered by the cloud configuration. The upgrade itself is the
/// dialog context's; the page starts a check and mirrors the checking state. GUI thread only.
class AboutSettingsPage : public BasePagerWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(AboutSettingsPage)
public:
    explicit AboutSettingsPage(QWidget *parent = nullptr);
    ~AboutSettingsPage() override;

    /// Stores the enterprise's logo address and shows it when the page is visible.
    void configcustomLogo(const QString &url);
    void refreshCopyright();
    void refreshService();
    /// The built-in copyright line of the current year, in the current language.
    static QString builtInCopyright();

    void onPagerStateChanged(bool) override {}
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    Ui_AboutSettingsPage *form() const { return _ui; }
    ZeTextBrowser *licenceViewer() const;

public Q_SLOTS:
    void onUpgradeButtonClicked();
    /// The dialog context's upgrade state: 1 (checking) keeps the checking look.
    void onUpgradeStateChange(int type);
    void setCheck();
    void setNormal();
    void onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &result);

Q_SIGNALS:
    void sigUpButtonClicked(UpgradeCheckFromType type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_bt_rightArrow_clicked();

private:
    void _initLocalLogoView();
    void _applyLogoUrl(const QString &url);
    void _applyLocalLogo();
    void _setVersionLine();
    void _fitUpgradeButton();
    void _openLicence();
    void _onLinkActivated(const QString &link);

    Ui_AboutSettingsPage *_ui;
    bool logoLoaded = false; // a logo address was applied, or the first show looked for one
    QPointer<ZeTextBrowser> _textBrowser; // the last licence viewer; it deletes itself when closed
};
