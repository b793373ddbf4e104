#include "OrvaSdkAdaptor.h"
#include "ServerConfigDialog.h"
#include "StandinTestClient.h"
#include "UIConfig.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

constexpr int kServerDialogRestServerSlot = 3;

void serverDialogCloud(const QJsonObject &values)
{
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("meeting"), values}}).toJson();
    OrvaSDK::ZeCloudConfigResult config;
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
}

} // namespace

// The set-server dialog: which hosts and ports it takes, what it stores and hands to the engine.
class tst_ServerConfigDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void hostRule_data();
    void hostRule();
    void savesWhatWasTyped_data();
    void savesWhatWasTyped();
    void refusedInputSavesNothing_data();
    void refusedInputSavesNothing();
    void defaultButtonTakesTheCloudValues();
    void opensWithTheStoredHostWhenNoneIsCurrent();

private:
    QString _lastRestServer() const;
    StandinTestClient _standin;
};

void tst_ServerConfigDialog::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

void tst_ServerConfigDialog::init()
{
    _standin.reset();
    UIConfig::getInstance()->serverPort = ServerPort{QStringLiteral("old.example.test"), QStringLiteral("80"),
                                                     QStringLiteral("443")};
}

QString tst_ServerConfigDialog::_lastRestServer() const
{
    _standin.flush();
    return QJsonDocument::fromJson(_standin.lastArguments(kServerDialogRestServerSlot))
        .object()
        .value(QStringLiteral("server"))
        .toString();
}

void tst_ServerConfigDialog::hostRule_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    QTest::newRow("IPv4") << "10.0.0.5" << true;
    QTest::newRow("localhost") << "localhost" << false;
    QTest::newRow("no dot") << "my-server" << false;
    QTest::newRow("name and port") << "meet.example.test:8443" << false;
    QTest::newRow("leading blank") << " meet.example.test" << false;
    QTest::newRow("label starts with a hyphen") << "-a.b" << false;
    QTest::newRow("label ends with a hyphen") << "a-.b" << true;
    QTest::newRow("63-character label") << QString(63, QLatin1Char('a')) + ".test" << true;
    QTest::newRow("64-character label") << QString(64, QLatin1Char('a')) + ".test" << false;
}

void tst_ServerConfigDialog::hostRule()
{
    QFETCH(QString, host);
    QFETCH(bool, valid);
    QCOMPARE(ServerConfigDialog::isValidHost(host), valid);
}

void tst_ServerConfigDialog::savesWhatWasTyped_data()
{
    QTest::addColumn<QString>("httpPort");
    QTest::addColumn<QString>("httpsPort");
    QTest::newRow("usual ports") << "80" << "443";
    QTest::newRow("kept as typed") << "abc" << "99999";
}

void tst_ServerConfigDialog::savesWhatWasTyped()
{
    QFETCH(QString, httpPort);
    QFETCH(QString, httpsPort);
    ServerConfigDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QLineEdit *>(QStringLiteral("serverNameEntryLogin"))->setText(QStringLiteral("10.0.0.5"));
    dialog.findChild<QLineEdit *>(QStringLiteral("httpPortEntryLogin"))->setText(httpPort);
    dialog.findChild<QLineEdit *>(QStringLiteral("httpsPortEntryLogin"))->setText(httpsPort);
    QSignalSpy saved(&dialog, &ServerConfigDialog::sigOKButtonClicked);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("generalSetServerOKButton")), Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QVERIFY(!dialog.isVisible());
    const ServerPort &port = UIConfig::getInstance()->serverPort;
    QCOMPARE(port.serverName, QStringLiteral("10.0.0.5"));
    QCOMPARE(port.httpPort, httpPort);
    QCOMPARE(port.httpsPort, httpsPort);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::serverName()), QStringLiteral("10.0.0.5"));
    QCOMPARE(_lastRestServer(), QStringLiteral("10.0.0.5:") + httpsPort);
}

void tst_ServerConfigDialog::refusedInputSavesNothing_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("httpsPort");
    QTest::addColumn<QString>("error");
    QTest::newRow("bad host") << "my-server" << "443" << "服务器地址输入非法，请输入有效的地址或IP";
    QTest::newRow("empty HTTPS port") << "meet.example.test" << "" << "端口号输入错误";
}

void tst_ServerConfigDialog::refusedInputSavesNothing()
{
    QFETCH(QString, host);
    QFETCH(QString, httpsPort);
    QFETCH(QString, error);
    ServerConfigDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QLineEdit *>(QStringLiteral("serverNameEntryLogin"))->setText(host);
    dialog.findChild<QLineEdit *>(QStringLiteral("httpsPortEntryLogin"))->setText(httpsPort);
    QSignalSpy saved(&dialog, &ServerConfigDialog::sigOKButtonClicked);
    const int requests = _standin.requestCount(kServerDialogRestServerSlot);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("generalSetServerOKButton")), Qt::LeftButton);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("error_label"))->text(), error);
    QVERIFY(dialog.isVisible());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(UIConfig::getInstance()->serverPort.serverName, QStringLiteral("old.example.test"));
    _standin.flush();
    QCOMPARE(_standin.requestCount(kServerDialogRestServerSlot), requests);
    if (QTest::currentDataTag() == QLatin1String("bad host"))
        QVERIFY(!ZeWidgetShot::save(&dialog, QStringLiteral("ServerConfigDialog-error")).isEmpty());
}

void tst_ServerConfigDialog::defaultButtonTakesTheCloudValues()
{
    for (const bool withValues : {true, false}) {
        serverDialogCloud(withValues ? QJsonObject{{QStringLiteral("host"), QStringLiteral("cloud.example.test")},
                                                   {QStringLiteral("httpPort"), QStringLiteral("8080")},
                                                   {QStringLiteral("httpsPort"), QStringLiteral("8443")}}
                                     : QJsonObject{{QStringLiteral("host"), QString()},
                                                   {QStringLiteral("httpPort"), QString()},
                                                   {QStringLiteral("httpsPort"), QString()}});
        ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
        const QString host = cloud->getValue(QStringLiteral("host"));
        const QString httpsPort = cloud->getValue(QStringLiteral("httpsPort"));
        ServerConfigDialog dialog;
        QSignalSpy saved(&dialog, &ServerConfigDialog::sigOKButtonClicked);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("generalSetServerDefaultButton")),
                          Qt::LeftButton);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(UIConfig::getInstance()->serverPort.serverName, host);
        QCOMPARE(UIConfig::getInstance()->serverPort.httpsPort, httpsPort);
        QCOMPARE(_lastRestServer(), host + QLatin1Char(':') + httpsPort);
        if (withValues)
            QCOMPARE(host, QStringLiteral("cloud.example.test"));
    }
}

void tst_ServerConfigDialog::opensWithTheStoredHostWhenNoneIsCurrent()
{
    ZeCache::instance()->set(QStringLiteral("stored.example.test"), ZeCacheKey::serverName());
    UIConfig::getInstance()->serverPort.serverName.clear();
    ServerConfigDialog dialog;
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("serverNameEntryLogin"))->text(),
             QStringLiteral("stored.example.test"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("httpsPortEntryLogin"))->text(), QStringLiteral("443"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("generalSetServerCancelButton")), Qt::LeftButton);
    QVERIFY(UIConfig::getInstance()->serverPort.serverName.isEmpty());
}

ZE_TEST_MAIN(tst_ServerConfigDialog)
#include "tst_ServerConfigDialog.moc"
