#pragma once

#include "BaseFramelessDialog.h"
#include "ZeCloudConfigInterface.h"
#include "ZeTextBrowser.h"

#include <QPointer>

namespace Ui {
class AboutDialog;
}

/// The about box: logo, version, the upgrade check button with its state line, the licence row,
/// the agreement links and the copyright line, each shown as the cloud configuration says. Made
/// once by the dialog context, which runs it modally from the signed-out windows' menus, feeds it
/// the upgrade state and the download percentage, and ends it with 6 when a check result arrives
/// while it is open. Links open only as https pages (`HttpsLinkOpener`). GUI thread only.
class AboutDialog : public BaseFramelessDialog, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(AboutDialog)
public:
    /// The built-in copyright line of the current year and the edition's company, in the current
    /// language; the about page of the settings shows the same line.
    static QString builtInCopyright();
    /// What `done` ends a run with when a check result is to be handled after it.
    static constexpr int kCheckResultArrived = 6;

    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    void initAbout();
    void refreshCopyright();
    void refreshService();
    void setCheck();
    void setDownloading();
    void setUpgrading();
    void setNormal();
    void setPrivateConfHide();
    /// The licence viewer opened last, while it is open.
    ZeTextBrowser *licenceViewer() const { return _licenceViewer; }

    void onCloudConfigChanged(QMap<QString, QString> changed) override;

public Q_SLOTS:
    void onUpgradeStateChange(int type);
    void onDownloadPercent(int percent);

Q_SIGNALS:
    void sigUpButtonClicked(int type);

protected Q_SLOTS:
    void onUpButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_bt_rightArrow_clicked();

private:
    void _setLinkBehaviour();

    Ui::AboutDialog *_ui;
    QPointer<ZeTextBrowser> _licenceViewer; // not owned: it deletes itself when closed
};
