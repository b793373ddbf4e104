#include "ServerConfigDialog.h"

#include "ButtonHoverWatcher.h"
#include "ImageButton.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeCloudConfigPresenter.h"
#include "ui_ServerConfigDialog.h"

#include <QRegularExpression>

namespace {

// Labels of letters, digits and hyphens joined by single dots, each starting with a letter or
// digit, at least two of them: dotted IPv4 addresses pass, names without a dot and ports do not.
const char *const kServerHostPattern =
    "^(?=^.{3,255}$)[a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+$";

QString serverFrameRule(const QString &frame, bool hovered)
{
    return QStringLiteral("#%1{border:1px solid %2;}")
        .arg(frame, hovered ? QStringLiteral("rgba(56,118,255,1)") : QStringLiteral("rgba(216,216,216,1)"));
}

} // namespace

ServerConfigDialog::ServerConfigDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui_ServerConfigDialog>())
{
    _ui->setupUi(this);
    _ui->error_label->setText(tr(" "));
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_serverconfig.qss"));
    setWindowTitle(tr("设置服务器"));
    setTitleBar(_ui->title);
    connect(_ui->bt_close, &QPushButton::clicked, this, &ServerConfigDialog::close);
    initServer();
    for (QWidget *frame : {_ui->widget_2, _ui->widget_4, _ui->widget_5}) {
        auto *watcher = new ButtonHoverWatcher(
            frame, [frame] { frame->setStyleSheet(serverFrameRule(frame->objectName(), true)); },
            [frame] { frame->setStyleSheet(serverFrameRule(frame->objectName(), false)); });
        frame->installEventFilter(watcher);
    }
}

ServerConfigDialog::~ServerConfigDialog() = default;

void ServerConfigDialog::initServer()
{
    UIConfig *config = UIConfig::getInstance();
    _ui->serverNameEntryLogin->setText(config->getServerFromDB());
    if (!config->serverPort.serverName.isEmpty())
        _ui->serverNameEntryLogin->setText(config->serverPort.serverName);
    _ui->httpPortEntryLogin->setText(config->serverPort.httpPort);
    _ui->httpsPortEntryLogin->setText(config->serverPort.httpsPort);
    connect(_ui->generalSetServerOKButton, &QPushButton::clicked, this, &ServerConfigDialog::onOKButtonClicked);
    connect(_ui->generalSetServerDefaultButton, &QPushButton::clicked, this,
            &ServerConfigDialog::onDefaultButtonClicked);
    connect(_ui->generalSetServerCancelButton, &QPushButton::clicked, this, &ServerConfigDialog::close);
}

bool ServerConfigDialog::isValidHost(const QString &host)
{
    static const QRegularExpression pattern(QString::fromLatin1(kServerHostPattern));
    return pattern.match(host).hasMatch();
}

void ServerConfigDialog::onOKButtonClicked()
{
    const QString host = _ui->serverNameEntryLogin->text();
    if (!isValidHost(host)) {
        _ui->error_label->setText(tr("服务器地址输入非法，请输入有效的地址或IP"));
        return;
    }
    const QString httpPort = _ui->httpPortEntryLogin->text();
    const QString httpsPort = _ui->httpsPortEntryLogin->text();
    if (httpPort.isEmpty() || httpsPort.isEmpty()) {
        _ui->error_label->setText(tr("端口号输入错误"));
        return;
    }
    _apply(host, httpPort, httpsPort);
}

void ServerConfigDialog::onDefaultButtonClicked()
{
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    const QString host = cloud->getValue(QStringLiteral("host"));
    const QString httpPort = cloud->getValue(QStringLiteral("httpPort"));
    const QString httpsPort = cloud->getValue(QStringLiteral("httpsPort"));
    _ui->serverNameEntryLogin->setText(host);
    _ui->httpPortEntryLogin->setText(httpPort);
    _ui->httpsPortEntryLogin->setText(httpsPort);
    _apply(host, httpPort, httpsPort);
}

void ServerConfigDialog::_apply(const QString &host, const QString &httpPort, const QString &httpsPort)
{
    UIConfig *config = UIConfig::getInstance();
    config->serverPort.serverName = host;
    config->serverPort.httpPort = httpPort;
    config->serverPort.httpsPort = httpsPort;
    UILogImpl("UI", 2, "%s server %s", __FUNCTION__, host.toUtf8().constData());
    config->updateRestServer();
    Q_EMIT sigOKButtonClicked();
    close();
}

#include "moc_ServerConfigDialog.cpp"
