#include "FakeDesktopBus.h"
#include "ScreenGrabber.h"
#include "ZePlatform.h"
#include "ZeSystemInfo.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

const QColor kWindowColour(30, 140, 200);
const QColor kScreenshotColour(250, 200, 10);

// The screenshot service as KWin offers it on the session bus: it answers with the path of a file
// it has written, here whatever the test set.
class FakeScreenshotService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Screenshot")
public:
    QString answer;
    int calls = 0;
public Q_SLOTS:
    QString screenshotFullscreen()
    {
        ++calls;
        return answer;
    }
};

// A desktop described by its issue text and its Xwayland package version (empty: none installed).
void fakeDesktop(const QByteArray &issue, const QByteArray &xwaylandVersion)
{
    ZeSystemInfo::setProbeSource([issue, xwaylandVersion](const QString &command) {
        if (command.contains(QLatin1String("/etc/issue")))
            return issue;
        if (command.contains(QLatin1String("xwayland")))
            return xwaylandVersion;
        return QByteArray();
    });
}

QString writePicture(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(kScreenshotColour);
    return image.save(path, "PNG") ? path : QString();
}

bool isStockPicture(const QPixmap &picture)
{
    const QImage stock(QStringLiteral(":/res/meeting/screen.png"));
    return !stock.isNull()
           && picture.toImage().convertToFormat(QImage::Format_RGB32) == stock.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The share-picker thumbnails: a real X11 window of the test under Xvfb, the Wayland choices by
// desktop, and the screenshot service, both as a recorded desktop bus and as a service that the
// test registers on the session bus.
class tst_ScreenGrabber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void x11GrabsTheWindow();
    void x11UnknownWindowGivesNoPicture();
    void waylandChoosesBySystem_data();
    void waylandChoosesBySystem();
    void screenshotFileIsRemovedOnlyFromTheTemporaryFolder_data();
    void screenshotFileIsRemovedOnlyFromTheTemporaryFolder();
    void screenshotServiceMissingGivesNoPicture();

private:
    QString _temporaryFolder;
    QString _otherFolder;
};

void tst_ScreenGrabber::initTestCase()
{
    // The test's home lies inside the system's temporary folder; a temporary folder of its own
    // leaves the home outside it.
    _temporaryFolder = QDir(ZeTestEnv::home()).filePath(QStringLiteral("tmp"));
    _otherFolder = QDir(ZeTestEnv::home()).filePath(QStringLiteral("Pictures"));
    QVERIFY(QDir().mkpath(_temporaryFolder));
    QVERIFY(QDir().mkpath(_otherFolder));
    qputenv("TMPDIR", _temporaryFolder.toLocal8Bit());
    QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(_temporaryFolder).canonicalPath());
}

void tst_ScreenGrabber::cleanup()
{
    qunsetenv("XDG_SESSION_TYPE");
    ZeSystemInfo::setProbeSource(nullptr);
    ZePlatform::setDesktopBus(nullptr);
}

void tst_ScreenGrabber::x11GrabsTheWindow()
{
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kWindowColour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(120, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool ok = false;
    QPixmap picture;
    QTRY_VERIFY((picture = ScreenGrabber::grabEntireWindow(ok, window.screen(), window.winId()),
                 !picture.isNull() && picture.toImage().pixelColor(60, 40) == kWindowColour));
    QVERIFY(ok);
    QCOMPARE(picture.size(), QSize(120, 80));
    // Without a screen the primary one is used.
    QVERIFY(!ScreenGrabber::grabEntireWindow(ok, nullptr, window.winId()).isNull());
    QVERIFY(ok);
}

void tst_ScreenGrabber::x11UnknownWindowGivesNoPicture()
{
    bool ok = true;
    const QPixmap picture = ScreenGrabber::grabEntireWindow(ok, QGuiApplication::primaryScreen(), 0x3ffffffe);
    QVERIFY(picture.isNull());
    QVERIFY(!ok);
}

void tst_ScreenGrabber::waylandChoosesBySystem_data()
{
    QTest::addColumn<QByteArray>("issue");
    QTest::addColumn<QByteArray>("xwayland");
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<bool>("screenshot"); // else the stock picture

    const QByteArray newXwayland("2:21.1.7-3\n");
    QTest::newRow("another program's window") << QByteArray("Debian GNU/Linux 12\n") << newXwayland << false << false;
    QTest::newRow("Kylin V10") << QByteArray("Kylin V10\n") << newXwayland << true << false;
    QTest::newRow("Kylin V10 SP1") << QByteArray("Kylin V10 SP1\n") << newXwayland << true << false;
    QTest::newRow("UOS without Xwayland") << QByteArray("UnionTech OS 20\n") << QByteArray() << true << false;
    QTest::newRow("UOS with a working Xwayland") << QByteArray("UnionTech OS 20\n") << newXwayland << true << true;
    QTest::newRow("another system") << QByteArray("Debian GNU/Linux 12\n") << QByteArray() << true << true;
}

void tst_ScreenGrabber::waylandChoosesBySystem()
{
    QFETCH(QByteArray, issue);
    QFETCH(QByteArray, xwayland);
    QFETCH(bool, ownWindow);
    QFETCH(bool, screenshot);

    qputenv("XDG_SESSION_TYPE", "wayland");
    fakeDesktop(issue, xwayland);
    const QString file = writePicture(QDir(_temporaryFolder).filePath(QStringLiteral("kwin_screenshot_1.png")));
    QVERIFY(!file.isEmpty());
    auto bus = std::make_unique<FakeDesktopBus>();
    FakeDesktopBus *calls = bus.get();
    bus->answer = [file](const FakeDesktopBus::Call &, QVariantList *reply) {
        if (reply)
            *reply = {file};
        return true;
    };
    ZePlatform::setDesktopBus(std::move(bus));

    QWidget window;
    window.setFixedSize(50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint64 id = ownWindow ? window.winId() : 0x3ffffffe;

    bool ok = false;
    const QPixmap picture = ScreenGrabber::grabEntireWindow(ok, window.screen(), id);
    QVERIFY(ok);
    if (screenshot) {
        QCOMPARE(calls->callTexts(), QStringList{QStringLiteral("screenshotFullscreen()")});
        const FakeDesktopBus::Call call = calls->calls.first();
        QCOMPARE(call.service, QStringLiteral("org.kde.KWin"));
        QCOMPARE(call.path, QStringLiteral("/Screenshot"));
        QCOMPARE(call.iface, QStringLiteral("org.kde.kwin.Screenshot"));
        QCOMPARE(picture.toImage().pixelColor(5, 5), kScreenshotColour);
        QVERIFY(!QFile::exists(file));
    } else {
        QVERIFY(calls->calls.isEmpty());
        QVERIFY(isStockPicture(picture));
        QFile::remove(file);
    }
}

void tst_ScreenGrabber::screenshotFileIsRemovedOnlyFromTheTemporaryFolder_data()
{
    QTest::addColumn<QString>("place"); // "temporary", "other" or "link" (in the temporary folder, to other)
    QTest::addColumn<bool>("removed");
    QTest::newRow("written to the temporary folder") << QStringLiteral("temporary") << true;
    QTest::newRow("a file elsewhere") << QStringLiteral("other") << false;
    QTest::newRow("a link in the temporary folder to a file elsewhere") << QStringLiteral("link") << false;
    QTest::newRow("a path climbing out of the temporary folder") << QStringLiteral("climb") << false;
}

void tst_ScreenGrabber::screenshotFileIsRemovedOnlyFromTheTemporaryFolder()
{
    QFETCH(QString, place);
    QFETCH(bool, removed);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus");
    FakeScreenshotService service;
    if (!bus.registerService(QStringLiteral("org.kde.KWin")))
        QSKIP("the screenshot service's name is taken on this bus");
    QVERIFY(bus.registerObject(QStringLiteral("/Screenshot"), &service, QDBusConnection::ExportAllSlots));

    const QString inside = QDir(_temporaryFolder).filePath(QStringLiteral("kwin_screenshot_2.png"));
    const QString outside = QDir(_otherFolder).filePath(QStringLiteral("holiday.png"));
    QString file; // the file that must stay or go
    if (place == QLatin1String("temporary")) {
        file = writePicture(inside);
        service.answer = file;
    } else if (place == QLatin1String("other")) {
        file = writePicture(outside);
        service.answer = file;
    } else if (place == QLatin1String("link")) {
        file = writePicture(outside);
        QVERIFY(QFile::link(file, inside));
        service.answer = inside;
    } else {
        file = writePicture(outside);
        service.answer = _temporaryFolder + QStringLiteral("/../Pictures/holiday.png");
    }
    QVERIFY(!file.isEmpty());

    qputenv("XDG_SESSION_TYPE", "wayland");
    fakeDesktop("Debian GNU/Linux 12\n", QByteArray());
    QWidget window;
    window.setFixedSize(50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool ok = false;
    const QPixmap picture = ScreenGrabber::grabEntireWindow(ok, window.screen(), window.winId());
    bus.unregisterObject(QStringLiteral("/Screenshot"));
    bus.unregisterService(QStringLiteral("org.kde.KWin"));
    QCOMPARE(service.calls, 1);
    QVERIFY(ok);
    QCOMPARE(picture.toImage().pixelColor(5, 5), kScreenshotColour);
    QCOMPARE(QFile::exists(file), !removed);
    QFile::remove(inside);
    QFile::remove(outside);
}

void tst_ScreenGrabber::screenshotServiceMissingGivesNoPicture()
{
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus");
    qputenv("XDG_SESSION_TYPE", "wayland");
    fakeDesktop("Debian GNU/Linux 12\n", QByteArray());
    QWidget window;
    window.setFixedSize(50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool ok = true;
    QVERIFY(ScreenGrabber::grabEntireWindow(ok, window.screen(), window.winId()).isNull());
    QVERIFY(!ok);

    // A service that names a file it did not write gives no picture either.
    QDBusConnection bus = QDBusConnection::sessionBus();
    FakeScreenshotService service;
    service.answer = QDir(_temporaryFolder).filePath(QStringLiteral("kwin_screenshot_missing.png"));
    if (!bus.registerService(QStringLiteral("org.kde.KWin")))
        QSKIP("the screenshot service's name is taken on this bus");
    QVERIFY(bus.registerObject(QStringLiteral("/Screenshot"), &service, QDBusConnection::ExportAllSlots));
    ok = true;
    const QPixmap picture = ScreenGrabber::grabEntireWindow(ok, window.screen(), window.winId());
    bus.unregisterObject(QStringLiteral("/Screenshot"));
    bus.unregisterService(QStringLiteral("org.kde.KWin"));
    QCOMPARE(service.calls, 1);
    QVERIFY(picture.isNull());
    QVERIFY(!ok);
}

ZE_TEST_MAIN(tst_ScreenGrabber)
#include "tst_ScreenGrabber.moc"
