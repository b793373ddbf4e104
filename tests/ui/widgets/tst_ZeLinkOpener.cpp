#include "UILogImpl.h"
#include "ZeLinkOpener.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

namespace {

// What the opener logged; it logs on the GUI thread only.
QStringList &linkLog()
{
    static QStringList lines;
    return lines;
}

} // namespace

// Outside links go to the desktop's opener (xdg-open, as the toolkit would run it), through the
// desktop services' handler of http and https; one the desktop cannot open puts its address on the
// clipboard (encoded, without a password), tells the user in a toast over the window and logs its
// host (never its query); one that is not a valid address is refused with a toast of its own.
class tst_ZeLinkOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void opensOrTellsTheUser_data();
    void opensOrTellsTheUser();
    void refusesAnAddressThatIsNotValid_data();
    void refusesAnAddressThatIsNotValid();
    void noticesInEnglish_data();
    void noticesInEnglish();

private:
    QTemporaryDir _folder;
    QWidget _window;
    QByteArray _path;
};

void tst_ZeLinkOpener::initTestCase()
{
    QVERIFY(_folder.isValid());
    ZeLogSink::install([](const char *line) { linkLog() << QString::fromUtf8(line); });
    // A desktop with nothing of its own: xdg-open finds no desktop, no handler of web links, and
    // only the browser BROWSER names.
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    const QByteArray nothing = QFile::encodeName(_folder.filePath(QStringLiteral("nothing")));
    QDir().mkpath(_folder.filePath(QStringLiteral("nothing")));
    for (const char *name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        qputenv(name, nothing);
    // The browser that does open links writes down what it was given.
    QFile browser(_folder.filePath(QStringLiteral("browser")));
    QVERIFY(browser.open(QIODevice::WriteOnly));
    browser.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\n");
    browser.close();
    QVERIFY(browser.setPermissions(browser.permissions() | QFileDevice::ExeOwner));
    _path = qgetenv("PATH");
    ZeLinkOpener::install();
    _window.resize(480, 320);
    _window.show();
    _window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&_window));
}

void tst_ZeLinkOpener::cleanupTestCase()
{
    ZeLinkOpener::uninstall();
    ZeLogSink::install(nullptr);
}

void tst_ZeLinkOpener::init()
{
    qputenv("PATH", _path);
    QFile::remove(_folder.filePath(QStringLiteral("opened")));
    QApplication::clipboard()->clear();
    linkLog().clear();
}

void tst_ZeLinkOpener::opensOrTellsTheUser_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("withOpener"); // xdg-open on the path
    QTest::addColumn<bool>("opens");

    QTest::newRow("a browser opens it") << _folder.filePath(QStringLiteral("browser")) << true << true;
    QTest::newRow("no way to open it") << QStringLiteral("ze-no-such-browser") << true << false;
    QTest::newRow("no opener at all") << _folder.filePath(QStringLiteral("browser")) << false << false;
}

void tst_ZeLinkOpener::opensOrTellsTheUser()
{
    QFETCH(QString, browser);
    QFETCH(bool, withOpener);
    QFETCH(bool, opens);
    qputenv("BROWSER", QFile::encodeName(browser));
    if (!withOpener)
        qputenv("PATH", QFile::encodeName(_folder.filePath(QStringLiteral("nothing"))));
    // A password in the address, and a right-to-left override that would show the name reversed.
    const QUrl link(QStringLiteral("https://user:PASSWORD@meeting.vemora.localhost/agreement?ticket=secret-ticket"
                                   "&name=%E2%80%AEtxt.exe"));
    QSignalSpy notOpened(ZeLinkOpener::instance(), &ZeLinkOpener::sigNotOpened);
    QVERIFY(QDesktopServices::openUrl(link));
    if (opens) {
        QTRY_VERIFY(QFile::exists(_folder.filePath(QStringLiteral("opened"))));
        QFile opened(_folder.filePath(QStringLiteral("opened")));
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(QUrl(QString::fromUtf8(opened.readAll())), link);
        // Told nothing: the opener ended well.
        QTRY_VERIFY(ZeLinkOpener::instance()->findChildren<QObject *>().isEmpty());
        QCOMPARE(notOpened.size(), 0);
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        return;
    }
    QTRY_COMPARE(notOpened.size(), 1);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("https://meeting.vemora.localhost/agreement?ticket=secret-ticket&name=%E2%80%AEtxt.exe"));
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    QVERIFY(toast && toast->isVisible());
    QCOMPARE(toast->window(), &_window);
    QCOMPARE(toast->textLabel()->text().remove(QLatin1Char('\n')),
             QStringLiteral("无法打开链接，链接地址已复制，可粘贴到浏览器中打开"));
    const QString log = linkLog().join(QLatin1Char('\n'));
    QVERIFY2(log.contains(QStringLiteral("the desktop could not open https://meeting.vemora.localhost (")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("secret-ticket")) && !log.contains(QStringLiteral("PASSWORD")),
             qPrintable(log));
    QVERIFY(!QFile::exists(_folder.filePath(QStringLiteral("opened"))));
    ZeWidgetShot::save(&_window, QStringLiteral("ZeLinkOpener_not_opened"));
}

void tst_ZeLinkOpener::refusesAnAddressThatIsNotValid_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("a port out of range") << "https://meeting.vemora.localhost:99999/agreement?ticket=secret-ticket";
    QTest::newRow("a blank in the host") << "https://meeting vemora.localhost/agreement?ticket=secret-ticket";
    QTest::newRow("an unclosed bracket") << "http://[::1/agreement?ticket=secret-ticket";
    QTest::newRow("no host") << "https:///agreement?ticket=secret-ticket";
}

// An address that does not parse has no text (xdg-open would get an empty argument, and the
// clipboard nothing), and one without a host names no page: neither is run nor copied, and the
// toast says what is wrong.
void tst_ZeLinkOpener::refusesAnAddressThatIsNotValid()
{
    QFETCH(QString, address);
    qputenv("BROWSER", QFile::encodeName(_folder.filePath(QStringLiteral("browser"))));
    const QUrl link(address);
    QSignalSpy notOpened(ZeLinkOpener::instance(), &ZeLinkOpener::sigNotOpened);
    QDesktopServices::openUrl(link);
    QCOMPARE(notOpened.size(), 1);
    QVERIFY(ZeLinkOpener::instance()->findChildren<QProcess *>().isEmpty());
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    QVERIFY(toast && toast->isVisible());
    QCOMPARE(toast->textLabel()->text().remove(QLatin1Char('\n')), QStringLiteral("无法打开链接：链接地址无效"));
    const QString log = linkLog().join(QLatin1Char('\n'));
    QVERIFY2(log.contains(QStringLiteral("refused a %1 link whose address is not valid").arg(link.scheme())),
             qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("secret-ticket")), qPrintable(log));
    QVERIFY(!QFile::exists(_folder.filePath(QStringLiteral("opened"))));
    if (QByteArray(QTest::currentDataTag()) == "no host")
        ZeWidgetShot::save(&_window, QStringLiteral("ZeLinkOpener_not_valid"));
}

void tst_ZeLinkOpener::noticesInEnglish_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("shot");
    QTest::newRow("not opened") << "https://meeting.vemora.localhost/privacy"
                                << "The link could not be opened. Its address has been copied: paste it into a browser."
                                << "ZeLinkOpener_not_opened_en";
    QTest::newRow("not valid") << "https:///privacy" << "The link could not be opened: its address is not valid."
                               << "ZeLinkOpener_not_valid_en";
}

void tst_ZeLinkOpener::noticesInEnglish()
{
    QFETCH(QString, address);
    QFETCH(QString, notice);
    QFETCH(QString, shot);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    qputenv("BROWSER", "ze-no-such-browser");
    QSignalSpy notOpened(ZeLinkOpener::instance(), &ZeLinkOpener::sigNotOpened);
    QVERIFY(QDesktopServices::openUrl(QUrl(address)));
    QTRY_COMPARE(notOpened.size(), 1);
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    QVERIFY(toast && toast->isVisible());
    QCOMPARE(toast->textLabel()->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(), notice);
    ZeWidgetShot::save(&_window, shot);
    QCoreApplication::removeTranslator(&english);
}

ZE_TEST_MAIN(tst_ZeLinkOpener)
#include "tst_ZeLinkOpener.moc"
