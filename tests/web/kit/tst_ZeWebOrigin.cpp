#include "ZeTestMain.h"
#include "ZeWebOrigin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Which pages are trusted with the page bridge: the service's https hosts, the installed web
// packages' files and the program's own pages, and nothing that only looks like them.
class tst_ZeWebOrigin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void admission_data();
    void admission();
    void hostsOfTheConfigurationTexts_data();
    void hostsOfTheConfigurationTexts();
    void logShowsSchemeHostAndPortOnly();

private:
    QTemporaryDir _dir;
    QString _packages;
    QString _outside;
};

void tst_ZeWebOrigin::initTestCase()
{
    QVERIFY(_dir.isValid());
    _packages = _dir.filePath(QStringLiteral("DynUps"));
    _outside = _dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(_packages + QStringLiteral("/7/1.0.0")));
    QVERIFY(QDir().mkpath(_outside));
    for (const QString &path : {_packages + QStringLiteral("/7/1.0.0/contact.html"), _outside + QStringLiteral("/secret.html")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<p>x</p>");
    }
    // A link inside the package folder that points out of it.
    QVERIFY(QFile::link(_outside + QStringLiteral("/secret.html"), _packages + QStringLiteral("/7/1.0.0/link.html")));
    QVERIFY(QFile::link(_outside, _packages + QStringLiteral("/7/linked-folder")));
}

void tst_ZeWebOrigin::admission_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("trusted");
    const QString pkg = QUrl::fromLocalFile(_packages).toString();
    QTest::newRow("service host") << "https://meeting.vemora.localhost/ccc?x=1" << true;
    QTest::newRow("host letter case") << "https://MEETING.Vemora.localhost/ccc" << true;
    QTest::newRow("any port") << "https://meeting.vemora.localhost:8443/" << true;
    QTest::newRow("another service host") << "https://im.vemora.localhost/chat" << true;
    QTest::newRow("live domain") << "https://live.vemora.localhost/manage" << true;
    QTest::newRow("user information") << "https://user:pw@meeting.vemora.localhost/" << false;
    QTest::newRow("user info before a foreign host") << "https://meeting.vemora.localhost@pages.elsewhere.localhost/"
                                                     << false;
    QTest::newRow("sub-domain is another host") << "https://evil.meeting.vemora.localhost/" << false;
    QTest::newRow("look-alike suffix") << "https://meeting.vemora.localhost.elsewhere.localhost/" << false;
    QTest::newRow("foreign host") << "https://pages.elsewhere.localhost/probe.html" << false;
    QTest::newRow("http on a service host") << "http://meeting.vemora.localhost/" << false;
    QTest::newRow("websocket scheme") << "wss://im.vemora.localhost/ws" << false;
    QTest::newRow("package file") << pkg + "/7/1.0.0/contact.html?lang=zh-CN#top" << true;
    QTest::newRow("package folder itself") << pkg << false;
    QTest::newRow("missing package file") << pkg + "/7/1.0.0/gone.html" << false;
    QTest::newRow("file outside") << QUrl::fromLocalFile(_outside + "/secret.html").toString() << false;
    QTest::newRow("symbolic link out of the folder") << pkg + "/7/1.0.0/link.html" << false;
    QTest::newRow("linked folder out of the folder") << pkg + "/7/linked-folder/secret.html" << false;
    QTest::newRow("dot-dot out of the folder") << pkg + "/7/1.0.0/../../../outside/secret.html" << false;
    QTest::newRow("file with a host") << "file://elsewhere" + _packages + "/7/1.0.0/contact.html" << false;
    QTest::newRow("etc passwd") << "file:///etc/passwd" << false;
    QTest::newRow("own page") << "qrc:/callcenter/plain.html" << true;
    QTest::newRow("own page, three slashes") << "qrc:///callcenter/plain.html" << true;
    QTest::newRow("qrc with a host") << "qrc://foreign/plain.html" << false;
    QTest::newRow("data page") << "data:text/html,<p>x</p>" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("about blank") << "about:blank" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ZeWebOrigin::admission()
{
    QFETCH(QString, address);
    QFETCH(bool, trusted);
    const QStringList hosts{"meeting.vemora.localhost", "im.vemora.localhost", "live.vemora.localhost"};
    QCOMPARE(ZeWebOrigin::isTrusted(QUrl(address, QUrl::TolerantMode), hosts, _packages), trusted);
}

void tst_ZeWebOrigin::hostsOfTheConfigurationTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::newRow("address with port and path") << "https://Meeting.vemora.localhost:4443/ccc" << "meeting.vemora.localhost";
    QTest::newRow("websocket address") << "wss://im.vemora.localhost/ws" << "im.vemora.localhost";
    QTest::newRow("bare host") << "meeting.vemora.localhost" << "meeting.vemora.localhost";
    QTest::newRow("bare host and port") << "meeting.vemora.localhost:443" << "meeting.vemora.localhost";
    QTest::newRow("empty") << "  " << "";
    QTest::newRow("not an address") << "https://[broken" << "";
}

void tst_ZeWebOrigin::hostsOfTheConfigurationTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QCOMPARE(ZeWebOrigin::hostOf(text), host);
}

void tst_ZeWebOrigin::logShowsSchemeHostAndPortOnly()
{
    QCOMPARE(ZeWebOrigin::forLog(QUrl(QStringLiteral("https://u:secret@pages.elsewhere.localhost:4443/p?securityKey=k#f"))),
             QStringLiteral("https://pages.elsewhere.localhost:4443"));
    QCOMPARE(ZeWebOrigin::forLog(QUrl(QStringLiteral("file:///home/u/DynUps/7/a.html"))), QStringLiteral("file:"));
    QCOMPARE(ZeWebOrigin::forLog(QUrl()), QStringLiteral("(none)"));
}

ZE_TEST_MAIN(tst_ZeWebOrigin)
#include "tst_ZeWebOrigin.moc"
