// The general settings page: server address and ports, network route, language, automatic login,
// proxy and network test.
#include "CommonSettingsPage.h"
#include "NetTestDTDialog.h"
#include "NetTestDialog.h"
#include "OrvaSdkAdaptor.h"
#include "ProxyDialog.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeLangEvent.h"
#include "ZeTools.h"
#include "ui_CommonSettingsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegExp>
#include <QStyleFactory>

namespace {

const char kHostRule[] = "^(?=^.{3,255}$)[a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+$";
const char kAutoLoginOn[] = "TRUE";
// The stored text for "off" as every installation has written it; readers take anything other
// than "TRUE" as off.
const char kAutoLoginOff[] = "FLASE";

// Network test dialog results: 1 test again, any other non-zero value the details.
constexpr int kNetTestAgain = 1;

} // namespace

// ---- Server -------------------------------------------------------------------------------------

bool CommonSettingsPage::isValidHost(const QString &host)
{
    return QRegExp(QLatin1String(kHostRule)).exactMatch(host);
}

void CommonSettingsPage::refreshHost()
{
    const ServerPort &server = UIConfig::getInstance()->serverPort;
    _ui->et_host->setText(server.serverName);
    _ui->et_http_port->setText(server.httpPort);
    _ui->et_https_port->setText(server.httpsPort);
}

void CommonSettingsPage::onChangeHostClicked()
{
    const QString host = _ui->et_host->text();
    if (!isValidHost(host)) {
        _ui->error_label->setText(tr("服务器地址输入非法，请输入有效的地址或IP"));
        _ui->error_label->show();
        return;
    }
    if (_ui->et_http_port->text().isEmpty() || _ui->et_https_port->text().isEmpty()) {
        _ui->error_label->setText(tr("端口号输入错误"));
        _ui->error_label->show();
        return;
    }
    _ui->error_label->hide();
    _logoutForServerChange("onChangeHostClicked", host, _ui->et_http_port->text(), _ui->et_https_port->text());
}

void CommonSettingsPage::onResetHostClicked()
{
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    const QString host = cloud->getValue(QStringLiteral("host"));
    const QString httpPort = cloud->getValue(QStringLiteral("httpPort"));
    const QString httpsPort = cloud->getValue(QStringLiteral("httpsPort"));
    _ui->et_host->setText(host);
    _ui->et_http_port->setText(httpPort);
    _ui->et_https_port->setText(httpsPort);
    _logoutForServerChange("onResetHostClicked", host, httpPort, httpsPort);
}

void CommonSettingsPage::_logoutForServerChange(const char *caller, const QString &host, const QString &httpPort,
                                                const QString &httpsPort)
{
    UILogImpl("UI", 2, "Logout: %s", caller);
    OrvaSdkAdaptor::getInstance()->logout();
    UIConfig *config = UIConfig::getInstance();
    config->serverPort.serverName = host;
    config->serverPort.httpPort = httpPort;
    config->serverPort.httpsPort = httpsPort;
    // The bridge hands the new address to the engine once the sign-out is reported.
    config->setNeedUpdateServer(true);
    Q_EMIT sigLogout();
}

// ---- Routes -------------------------------------------------------------------------------------

void CommonSettingsPage::_prepareComboBox(QComboBox *combo, QObject *filter)
{
    combo->setStyle(QStyleFactory::create(QStringLiteral("windows")));
    combo->setView(new QListView(combo));
    combo->setFocusPolicy(Qt::TabFocus);
    combo->installEventFilter(filter);
}

void CommonSettingsPage::loadRoute()
{
    UILogImpl("UI", 3, "%s Enter", "loadRoute");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->getDefaultServerConfig();
    bridge->getRouteList();
    bridge->getUserServerConfig();
    _prepareComboBox(_ui->cob_route, this);
    _selectedRoute = 0;
    _ui->cob_route->addItem(tr("系统默认"), QString());
    connect(_ui->cob_route, &QComboBox::currentTextChanged, this, &CommonSettingsPage::onSelectRoute);
}

QString CommonSettingsPage::routeText(const RouteInfo &route)
{
    // "公共线路1:Beijing-外网"; a Latin prefix takes blanks: "Public Lines 1: Beijing-Internet".
    const QString numbered =
        ZeTools::joinLabel(route.ownLine ? tr("自有线路") : tr("公共线路"), QString::number(route.number));
    return ZeTools::joinLabel(numbered + QLatin1Char(':'), route.siteName) + QLatin1Char('-')
           + (route.external ? tr("外网") : tr("内网"));
}

void CommonSettingsPage::onRouteListRecvdata(const OrvaSDK::ZeRouteListResult &result)
{
    if (result.code != 0) {
        UILogImpl("UI", 1, "%s: the route list failed, code %d", "CommonSettingsPage", result.code);
        _ui->cob_route->setCurrentIndex(_selectedRoute);
        return;
    }
    // The engine's answer names no current route: the one shown is the user's last choice, kept
    // in the user's store, or the system default when that route is no longer offered.
    const QString chosen = ZeCache::instance()->getString(ZeCacheKey::routeCode());
    _selectedRoute = 0;
    int number = 0;
    for (int i = 0; i < int(result.sites.size()); ++i) {
        const OrvaSDK::ZeRouteSite &site = result.sites[i];
        for (int j = 0; j < int(site.paths.size()); ++j) {
            RouteInfo route;
            route.ownLine = QString::fromUtf8(site.kind.c_str()) != QLatin1String("default");
            route.siteName = QString::fromUtf8(site.name.c_str());
            route.routeCode = QString::fromUtf8(site.paths[j].text.c_str());
            route.external = site.paths[j].type == 1;
            route.number = ++number;
            _ui->cob_route->addItem(routeText(route), route.routeCode);
            _routeList.append(route);
            if (!chosen.isEmpty() && route.routeCode == chosen)
                _selectedRoute = _routeList.size();
        }
    }
    _ui->cob_route->setCurrentIndex(_selectedRoute);
}

void CommonSettingsPage::onSelectRoute(const QString &)
{
    const QString code = _ui->cob_route->currentData().toString();
    _selectedRoute = _ui->cob_route->currentIndex();
    ZeCache::instance()->set(_selectedRoute == 0 ? QString() : code, ZeCacheKey::routeCode());
    if (_selectedRoute == 0)
        OrvaSdkAdaptor::getInstance()->deleteRouteCode();
    else
        OrvaSdkAdaptor::getInstance()->saveRouteCode(code.toUtf8().constData());
}

void CommonSettingsPage::resetRouteItemText()
{
    const QSignalBlocker blocker(_ui->cob_route);
    if (_ui->cob_route->count() > 0)
        _ui->cob_route->setItemText(0, tr("系统默认"));
    for (int k = 1; k < _ui->cob_route->count() && k - 1 < _routeList.size(); ++k)
        _ui->cob_route->setItemText(k, routeText(_routeList.at(k - 1)));
}

// ---- Language and automatic login ---------------------------------------------------------------

void CommonSettingsPage::loadLang()
{
    _prepareComboBox(_ui->cob_lang, this);
    const QMap<QString, QString> languages = ZeApplicationObserver::instance()->supportedLanguages();
    const QString current = ZeApplication::currentLanguage();
    int index = 0;
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        if (it.key() == current)
            index = _ui->cob_lang->count();
        _ui->cob_lang->addItem(it.value(), it.key());
        UILogImpl("UI", 3, "%s, supported lang: %s", "loadLang", it.key().toUtf8().constData());
    }
    UILogImpl("UI", 3, "%s, locale init index:%d, %s", "loadLang", index, current.toUtf8().constData());
    _ui->cob_lang->setCurrentIndex(index);
    connect(_ui->cob_lang, &QComboBox::currentTextChanged, this, &CommonSettingsPage::onSelectLange);
}

void CommonSettingsPage::onSelectLange(const QString &)
{
    const QString code = _ui->cob_lang->currentData().toString();
    UILogImpl("UI", 3, "locale loaded lang: %s", code.toUtf8().constData());
    if (code != ZeApplication::currentLanguage())
        OrvaSdkAdaptor::getInstance()->callHistory();
    QCoreApplication::postEvent(qApp, new ZeLangEvent(code));
}

void CommonSettingsPage::loadAutoLoginState()
{
    const QString stored = ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus());
    _ui->cb_auto_login->setChecked(stored == QLatin1String(kAutoLoginOn));
}

void CommonSettingsPage::updateAutoLoginToDB()
{
    ZeCache::instance()->set(QString::fromLatin1(_ui->cb_auto_login->isChecked() ? kAutoLoginOn : kAutoLoginOff),
                             ZeCacheKey::autoLoginStatus());
}

// ---- Proxy and network test ---------------------------------------------------------------------

void CommonSettingsPage::onSetProxyClicked()
{
    ProxyDialog dialog;
    dialog.setContainerWidget(QApplication::activeWindow());
    dialog.setBackgroundEnable(true);
    dialog.exec();
}

void CommonSettingsPage::onNetTestClicked()
{
    for (;;) {
        if (!_netTesting) {
            OrvaSdkAdaptor::getInstance()->netTest();
            _netTesting = true;
        }
        if (!_netTestDialog) {
            _netTestDialog = new NetTestDialog(window());
            // Without an answer in time the dialog gives up; "test again" must then ask anew.
            connect(_netTestDialog, &NetTestDialog::sigNetTestTimeout, this, [this] { _netTesting = false; });
        }
        _netTestDialog->startNetTest(_ui->cob_route->currentText());
        const int result = _netTestDialog->exec();
        if (result == kNetTestAgain)
            continue;
        if (result != 0)
            onNetTestDTClcked();
        return;
    }
}

void CommonSettingsPage::onNetTestCallback(const OrvaSDK::ZeNetTestResult &result)
{
    _netTestCode = result.code;
    _netTestMessage = QString::fromUtf8(result.message.c_str());
    _rxLevel = result.rxLevel;
    _txLevel = result.txLevel;
    for (int i = 0; i < 8; ++i)
        _netTestValues[i] = result.values[i];
    _netTesting = false;
    if (!_netTestDialog)
        return;
    if (result.code != 0)
        _netTestDialog->setNetTestError();
    else if (!_netTestDialog->isHidden())
        _netTestDialog->setNetTestResult(_rxLevel, _txLevel);
}

void CommonSettingsPage::onNetTestDTClcked()
{
    if (!_netTestDTDialog)
        _netTestDTDialog = new NetTestDTDialog(window());
    const double *v = _netTestValues;
    _netTestDTDialog->setNetTestResult(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    _netTestDTDialog->show();
}
