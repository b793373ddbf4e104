#include "ProxyDialog.h"

#include "BaseLineEdit.h"
#include "BasePullWidget.h"
#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigModel.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeHardware.h"
#include "ZeTools.h"
#include "ui_ProxyDialog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QNetworkProxy>
#include <QRegExpValidator>
#include <QTabBar>
#include <QVariantMap>

namespace {

constexpr int kKindOn = 1;
constexpr int kHttpNone = 0;
constexpr int kHttpManual = 1;
constexpr int kHttpSystem = 2;
// A port the engine and the application proxy can take; the stored record keeps whatever it holds.
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;
constexpr int kDialogWidth = 468;
constexpr int kDialogHeight = 400;
// The kinds' list hangs under the kind field: 2 px wider on each side, 8 px lower, a row 32 px high.
constexpr int kListSideOverhang = 2;
constexpr int kListGap = 8;
constexpr int kListRowHeight = 32;
constexpr int kListFrame = 9;

bool proxyPortInRange(int port)
{
    return port >= kLowestPort && port <= kHighestPort;
}

// A proxy whose port no socket can use is not applied; only the port number goes to the log.
bool proxyPortUsable(const char *caller, const char *which, int port)
{
    if (proxyPortInRange(port))
        return true;
    UILogImpl("UI", 1, "%s, %s proxy port %d is out of range, not applied", caller, which, port);
    return false;
}

// Cloud preset of a fresh installation: what kind of proxy, and its address and credentials.
ProxyDialog::ProxySetting cloudPreset(const QString &kind)
{
    const ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    const QString host = cloud->getValue(QStringLiteral("proxyHost"));
    const int port = ZeCloudConfigModel::string2int(cloud->getValue(QStringLiteral("proxyPort")), 0);
    const QString user = cloud->getValue(QStringLiteral("proxyUsername"));
    const QString password = cloud->getValue(QStringLiteral("proxyPassword"));

    ProxyDialog::ProxySetting setting;
    if (kind == QLatin1String("http")) {
        setting.type = kHttpManual;
        setting.host = host;
        setting.port = port;
    } else if (kind == QLatin1String("system")) {
        setting.type = kHttpSystem;
        QNetworkProxy system;
        if (ZeHardware::syncSystemProxy(system)) {
            setting.host = system.hostName();
            setting.port = system.port();
        }
    } else if (kind == QLatin1String("socks5")) {
        setting.socks5Type = kKindOn;
        setting.socks5Host = host;
        setting.socks5Port = port;
        setting.username = user;
        setting.password = password;
        setting.authChecked = !user.isEmpty() && !password.isEmpty();
    }
    return setting;
}

} // namespace

ProxyDialog::ProxyDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui_ProxyDialog)
{
    _ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);

    QString error = _ui->label_error->text();
    _ui->label_error->setText(ZeTools::textWrapContent(_ui->label_error, error));
    _ui->label_error->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QString warning = _ui->label_warning->text();
    _ui->label_warning->setText(ZeTools::textWrapContent(_ui->label_warning, warning));
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_Proxy.qss")));
    setTitleBar(_ui->title);

    _ui->le_host->setPlaceholderText(QStringLiteral("proxy.example.com"));
    _ui->le_port->setPlaceholderText(QStringLiteral("5000"));
    _ui->le_port->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), _ui->le_port));

    connect(_ui->bt_close, &QPushButton::clicked, this, &ProxyDialog::close);
    connect(_ui->bt_cancel, &QPushButton::clicked, this, &ProxyDialog::reject);
    _ui->bt_ok->setEnabled(false);

    BaseLineEdit *kindField = _ui->cmd_type;
    connect(kindField, &BaseLineEdit::clicked, this, &ProxyDialog::showListView);
    connect(kindField, &BaseLineEdit::actionClicked, this, &ProxyDialog::showListView);
    kindField->setIconSize(QSize(12, 12));
    kindField->setIcon(QStringLiteral(":/res/login/xiala_normal.png"));
    kindField->setHoverIcon(QString());
    kindField->setIconVisible(true);
    kindField->setClearMode(false);
    kindField->setReadOnly(true);

    connect(_ui->le_host, &QLineEdit::textChanged, this, &ProxyDialog::onLE1Edit);
    connect(_ui->le_port, &QLineEdit::textChanged, this, &ProxyDialog::onLE2Edit);
    connect(_ui->bt_ok, &QPushButton::clicked, this, &ProxyDialog::onBTOKClicked);

    onCmbTypeChanged(kHttpNone);
    _readCacheForProxy(_proxySetting);
    _loadPage();

    // The form's other two pages (media forwarding, SOCKS5) are not built: the HTTP page stands
    // alone, without a tab bar.
    _ui->tabWidget->tabBar()->hide();
    setFixedSize(kDialogWidth, kDialogHeight);
}

ProxyDialog::~ProxyDialog()
{
    delete _ui;
}

QString ProxyDialog::_kindText(int kind)
{
    switch (kind) {
    case kHttpNone:
        return tr("不使用代理");
    case kHttpManual:
        return tr("手动");
    case kHttpSystem:
        return tr("同步默认浏览器代理");
    default:
        return QString();
    }
}

void ProxyDialog::_loadPage()
{
    _chosenKind = _proxySetting.type;
    const QString text = _kindText(_chosenKind);
    if (!text.isEmpty())
        _ui->cmd_type->setText(text);
    if (_chosenKind == kHttpNone)
        return;
    onCmbTypeChanged(_chosenKind);
    // A system proxy shows what was stored when it was chosen, whatever the lookup found now.
    _ui->le_host->setText(_proxySetting.host);
    _ui->le_port->setText(QString::number(_proxySetting.port));
    _changeProxy();
}

void ProxyDialog::onCmbTypeChanged(int kind)
{
    Ui_ProxyDialog &ui = *_ui;
    const auto showFields = [&ui](bool visible) {
        ui.label_host->setVisible(visible);
        ui.le_host->setVisible(visible);
        ui.label_port->setVisible(visible);
        ui.le_port->setVisible(visible);
    };
    switch (kind) {
    case kHttpNone:
        showFields(false);
        ui.label_error->hide();
        break;
    case kHttpManual:
        showFields(true);
        ui.le_host->setText(_proxySetting.host);
        ui.le_port->setText(_proxySetting.port == 0 ? QString() : QString::number(_proxySetting.port));
        ui.label_error->hide();
        break;
    case kHttpSystem: {
        ui.le_host->clear();
        ui.le_port->clear();
        showFields(true);
        QNetworkProxy system;
        if (ZeHardware::syncSystemProxy(system)) {
            ui.le_host->setText(system.hostName());
            ui.le_port->setText(QString::number(system.port()));
            ui.label_error->hide();
        } else {
            ui.label_error->show();
        }
        break;
    }
    default:
        break;
    }
}

void ProxyDialog::onLE1Edit(const QString &)
{
    _updateOkButton();
}

void ProxyDialog::onLE2Edit(const QString &)
{
    _updateOkButton();
}

void ProxyDialog::_updateOkButton()
{
    // Both fields count whatever the kind, so a page with empty fields cannot be confirmed; a port
    // no socket can use cannot be confirmed either.
    bool isNumber = false;
    const int port = _ui->le_port->text().toInt(&isNumber);
    _ui->bt_ok->setEnabled(!_ui->le_host->text().isEmpty() && isNumber && proxyPortInRange(port));
}

void ProxyDialog::onBTOKClicked()
{
    _proxySetting.type = _chosenKind;
    _proxySetting.host = _ui->le_host->text();
    _proxySetting.port = _ui->le_port->text().toInt();
    if (_chosenKind == kHttpNone) {
        _proxySetting.host.clear();
        _proxySetting.port = 0;
    }
    _changeProxy();
    _setCacheForProxy();
    hide();
    // The engine takes the whole record only at start-up.
    if (ZeApplication *app = ZeApplication::instance())
        app->reboot();
    else
        UILogImpl("UI", 1, "%s, no application object to restart", __FUNCTION__);
}

void ProxyDialog::showListView()
{
    if (_pullList) {
        _pullList->setVisible(!_pullList->isVisible());
        return;
    }
    const QList<QString> rows{QStringLiteral("  ") + tr("不使用代理"), QStringLiteral("  ") + tr("手动")};
    BaseLineEdit *field = _ui->cmd_type;
    _pullList = new BasePullWidget(field->parentWidget(), &rows);
    _pullList->setGeometry(field->x() - kListSideOverhang, field->y() + field->height() + kListGap,
                           field->width() + 2 * kListSideOverhang, kListRowHeight * rows.size() + kListFrame);
    connect(_pullList, &BasePullWidget::listClicked, this, [this](int kind) {
        _chosenKind = kind;
        onCmbTypeChanged(kind);
        _ui->cmd_type->setText(_kindText(kind));
        _closeListView();
    });
    _pullList->show();
    _pullList->raise();
}

BasePullWidget *ProxyDialog::pullList() const
{
    return _pullList;
}

void ProxyDialog::_closeListView()
{
    if (!_pullList)
        return;
    _pullList->close();
    _pullList->deleteLater();
    _pullList.clear();
}

void ProxyDialog::mousePressEvent(QMouseEvent *event)
{
    if (_pullList && _pullList->isVisible())
        _closeListView();
    BaseFramelessDialog::mousePressEvent(event);
}

void ProxyDialog::mouseReleaseEvent(QMouseEvent *event)
{
    setFixedSize(kDialogWidth, kDialogHeight);
    BaseFramelessDialog::mouseReleaseEvent(event);
}

void ProxyDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
}

QString ProxyDialog::toJson(const ProxySetting &setting)
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), setting.type);
    object.insert(QStringLiteral("host"), setting.host);
    object.insert(QStringLiteral("port"), setting.port);
    object.insert(QStringLiteral("udpType"), setting.udpType);
    object.insert(QStringLiteral("udpHost"), setting.udpHost);
    object.insert(QStringLiteral("udpPort"), setting.udpPort);
    object.insert(QStringLiteral("socks5Type"), setting.socks5Type);
    object.insert(QStringLiteral("socks5Host"), setting.socks5Host);
    object.insert(QStringLiteral("socks5Port"), setting.socks5Port);
    object.insert(QStringLiteral("username"), setting.username);
    object.insert(QStringLiteral("password"), setting.password);
    object.insert(QStringLiteral("authChecked"), setting.authChecked);
    object.insert(QStringLiteral("displayName"), setting.displayName);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

ProxyDialog::ProxySetting ProxyDialog::fromJson(const QString &text)
{
    // Keys are taken by name with the usual variant conversions ("8080" is 8080); a missing key,
    // or a text that is no JSON object at all, leaves the field's default.
    const QVariantMap map = QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap();
    ProxySetting setting;
    const auto number = [&map](const char *key, int fallback) {
        return map.contains(QLatin1String(key)) ? map.value(QLatin1String(key)).toInt() : fallback;
    };
    const auto string = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    setting.type = number("type", setting.type);
    setting.host = string("host");
    setting.port = number("port", setting.port);
    setting.udpType = number("udpType", setting.udpType);
    setting.udpHost = string("udpHost");
    setting.udpPort = number("udpPort", setting.udpPort);
    setting.socks5Type = number("socks5Type", setting.socks5Type);
    setting.socks5Host = string("socks5Host");
    setting.socks5Port = number("socks5Port", setting.socks5Port);
    setting.username = string("username");
    setting.password = string("password");
    setting.authChecked = map.value(QStringLiteral("authChecked"), false).toBool();
    setting.displayName = string("displayName");
    return setting;
}

void ProxyDialog::_readCacheForProxy(ProxySetting &setting)
{
    const QString stored = ZeCache::instance()->getString(ZeCacheKey::proxy());
    if (!stored.isEmpty()) {
        setting = fromJson(stored);
        return;
    }
    const QString kind = ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("proxyType"));
    if (kind.isEmpty() || kind == QLatin1String("none"))
        return;
    // The preset is only shown and applied; it becomes stored when the user confirms it.
    setting = cloudPreset(kind);
}

void ProxyDialog::_setCacheForProxy()
{
    UILogImpl("UI", 2, "line: %d, func: %s", 244, "_setCacheForProxy");
    ZeCache::instance()->set(toJson(_proxySetting), ZeCacheKey::proxy());
}

void ProxyDialog::_changeProxy()
{
    _applyHttpProxy(_proxySetting, "_changeProxy");
}

void ProxyDialog::_applyHttpProxy(const ProxySetting &setting, const char *caller)
{
    // "No proxy" tells the engine so with its empty host, and leaves the client's own network
    // access direct: an HTTP proxy without a host would cut it off until the restart.
    const bool none = setting.type == kHttpNone;
    if (!none && !proxyPortUsable(caller, "http", setting.port))
        return;
    // A system proxy goes on with the host and port found when it was chosen; it is not looked up
    // again here.
    OrvaSDK::ZeNetProxy proxy;
    const QByteArray host = setting.host.toUtf8();
    proxy.host = host.constData();
    proxy.port = setting.port;
    OrvaSdkAdaptor::getInstance()->setProxy(OrvaSDK::ZeProxyType_Http, proxy);
    QNetworkProxy::setApplicationProxy(none ? QNetworkProxy(QNetworkProxy::NoProxy)
                                            : QNetworkProxy(QNetworkProxy::HttpProxy, setting.host,
                                                            quint16(setting.port)));
    UILogImpl("UI", 2, "%s set webengineView proxy,add:%s  port:%d", caller, host.constData(), setting.port);
}

void ProxyDialog::setProxyFormCache()
{
    const char *const caller = "setProxyFormCache";
    ProxySetting setting;
    _readCacheForProxy(setting);
    if (setting.type == kHttpManual || setting.type == kHttpSystem)
        _applyHttpProxy(setting, caller);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (setting.udpType == kKindOn && proxyPortUsable(caller, "media", setting.udpPort))
        bridge->setMediaProxy(setting.udpHost, QString::number(setting.udpPort));
    if (setting.socks5Type == kKindOn && proxyPortUsable(caller, "socks5", setting.socks5Port))
        bridge->setSocksProxyParam(setting.socks5Host, QString::number(setting.socks5Port), setting.username,
                                   setting.password);
}

#include "moc_ProxyDialog.cpp"
