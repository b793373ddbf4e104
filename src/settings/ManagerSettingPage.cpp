#include "ManagerSettingPage.h"

#include "CommonSettingsPage.h"
#include "HttpsLinkOpener.h"
#include "UILogImpl.h"
#include "ZeInstallSettings.h"
#include "ui_ManagerSettingPage.h"

#include <QEvent>

ManagerSettingPage::ManagerSettingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(new Ui_ManagerSettingPage)
{
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_managerSetting.qss")));
    _ui->setupUi(this);
}

ManagerSettingPage::~ManagerSettingPage()
{
    delete _ui;
}

QString ManagerSettingPage::consoleAddress()
{
    const QString host = ZeInstallSettings::consoleHost();
    // The host comes from a file of the installation: only a plain server host may form the
    // address, so that no path, query or other scheme can be slipped in.
    if (!CommonSettingsPage::isValidHost(host)) {
        UILogImpl("UI", 1, "%s: the console host is not a valid server host, nothing is opened",
                  "ManagerSettingPage");
        return QString();
    }
    return QStringLiteral("https://") + host + QStringLiteral("/console");
}

void ManagerSettingPage::on_enter_button_clicked()
{
    const QString address = consoleAddress();
    if (!address.isEmpty())
        HttpsLinkOpener::open(address, "ManagerSettingPage");
}

void ManagerSettingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BasePagerWidget::changeEvent(event);
}

#include "moc_ManagerSettingPage.cpp"
