#include "XRootGrabber.h"
#include "ZeShareSelectionCell.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

ShareSource screenSource(const QString &name, const QString &title = QString(), quint64 handle = 0)
{
    ShareSource source(ShareSourceType_Screen);
    source.name = name;
    source.title = title;
    source.handle = handle;
    return source;
}

ShareSource windowSource(const QString &name, quint64 id, quint64 handle)
{
    ShareSource source(ShareSourceType_AppWindow);
    source.name = name;
    source.id = id;
    source.handle = handle;
    return source;
}

QPixmap picture(ZeShareSelectionCell *cell)
{
    return cell->findChild<QLabel *>(QStringLiteral("imageLabel"))->pixmap(Qt::ReturnByValue);
}

bool hasPicture(ZeShareSelectionCell *cell)
{
    return !picture(cell).isNull();
}

QString primaryNameCell()
{
    return QGuiApplication::primaryScreen()->name();
}

void fireClickTimer(ZeShareSelectionCell *cell)
{
    QMetaObject::invokeMethod(cell->clickTimer(), "timeout", Qt::DirectConnection);
}

} // namespace

// One tile of the share picker: clicks against double clicks, its looks, which sources it takes
// for the one it shows, its captions and the screen's picture from the X server (and what it shows
// where only Wayland works).
class tst_ZeShareSelectionCell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void singleClickAfterTheDelay();
    void doubleClickIsReportedAlone();
    void hoverLooks_data();
    void hoverLooks();
    void compareTable_data();
    void compareTable();
    void keepRules_data();
    void keepRules();
    void captions_data();
    void captions();
    void screenPictureFromTheXServer();
    void windowPictureOrDrawnWindow();
    void noPictureWithoutMatchingScreen();
    void rootGrabOnlyAt32BitsPerPixel();
    void waylandOnlyPictures();

private:
    std::unique_ptr<ZeShareSelectionCell> _cell;
};

void tst_ZeShareSelectionCell::init()
{
    _cell = std::make_unique<ZeShareSelectionCell>();
    _cell->resize(216, 159);
    _cell->show();
    QVERIFY(QTest::qWaitForWindowExposed(_cell.get()));
}

void tst_ZeShareSelectionCell::cleanup()
{
    _cell.reset();
    ZeSystemInfo::setProbeSource({});
    qunsetenv("XDG_SESSION_TYPE");
}

void tst_ZeShareSelectionCell::singleClickAfterTheDelay()
{
    _cell->setSource(ShareSource(ShareSourceType_Whiteboard));
    QSignalSpy chosen(_cell.get(), &ZeShareSelectionCell::selectedSource);
    QTest::mouseClick(_cell.get(), Qt::LeftButton);
    QVERIFY(_cell->clickTimer()->isActive());
    QCOMPARE(_cell->clickTimer()->interval(), ZeShareSelectionCell::kClickDelayMs);
    QCOMPARE(chosen.count(), 0);
    fireClickTimer(_cell.get());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(1).toBool(), false);
    QCOMPARE(int(chosen.first().at(0).value<ShareSource>().type), int(ShareSourceType_Whiteboard));
    QCOMPARE(_cell->look(), 2);
    QVERIFY(_cell->isSelected());
}

void tst_ZeShareSelectionCell::doubleClickIsReportedAlone()
{
    _cell->setSource(ShareSource(ShareSourceType_Region));
    QSignalSpy chosen(_cell.get(), &ZeShareSelectionCell::selectedSource);
    // What the window system delivers for a double click: the second press comes with the double click.
    const QPoint at(20, 20);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, _cell->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(_cell.get(), &event);
    }
    QVERIFY(!_cell->clickTimer()->isActive());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(1).toBool(), true);
    QCOMPARE(_cell->look(), 2);
}

void tst_ZeShareSelectionCell::hoverLooks_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("inside");
    QTest::addColumn<int>("outside");
    QTest::newRow("normal") << false << 1 << 0;
    QTest::newRow("selected keeps its look") << true << 2 << 2;
}

void tst_ZeShareSelectionCell::hoverLooks()
{
    QFETCH(bool, selected);
    QFETCH(int, inside);
    QFETCH(int, outside);
    _cell->setSource(ShareSource(ShareSourceType_Whiteboard));
    if (selected)
        _cell->select();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(_cell.get(), &enter);
    QCOMPARE(_cell->look(), inside);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(_cell.get(), &leave);
    QCOMPARE(_cell->look(), outside);
}

void tst_ZeShareSelectionCell::compareTable_data()
{
    QTest::addColumn<ShareSource>("held");
    QTest::addColumn<ShareSource>("other");
    QTest::addColumn<bool>("same");
    QTest::newRow("same screen") << screenSource("A", "当前屏幕") << screenSource("A", "共享屏幕1") << true;
    QTest::newRow("other screen") << screenSource("A") << screenSource("B") << false;
    QTest::newRow("same window id") << windowSource("Notes", 1, 10) << windowSource("Notes", 1, 11) << true;
    QTest::newRow("same title, other window") << windowSource("Notes", 1, 10) << windowSource("Notes", 2, 10)
                                              << false;
    QTest::newRow("same kind") << ShareSource(ShareSourceType_Whiteboard) << ShareSource(ShareSourceType_Whiteboard)
                               << true;
    QTest::newRow("other kind, same name") << screenSource(QStringLiteral("白板"))
                                           << ShareSource(ShareSourceType_Whiteboard) << false;
}

void tst_ZeShareSelectionCell::compareTable()
{
    QFETCH(ShareSource, held);
    QFETCH(ShareSource, other);
    QFETCH(bool, same);
    _cell->setSource(held);
    QCOMPARE(_cell->compare(other), same);
    QCOMPARE(_cell->look(), same ? 2 : 0);
}

void tst_ZeShareSelectionCell::keepRules_data()
{
    QTest::addColumn<ShareSource>("held");
    QTest::addColumn<ShareSource>("next");
    QTest::addColumn<QString>("caption");
    QTest::newRow("same screen keeps its caption")
        << screenSource("A", "当前屏幕") << screenSource("A", "共享屏幕1") << QStringLiteral("当前屏幕");
    QTest::newRow("other screen") << screenSource("A", "当前屏幕") << screenSource("B", "共享屏幕1")
                                  << QStringLiteral("共享屏幕1");
    QTest::newRow("same window handle") << windowSource("App - One", 1, 10) << windowSource("App - Two", 2, 10)
                                        << QStringLiteral("One");
    QTest::newRow("other window handle") << windowSource("App - One", 1, 10) << windowSource("App - Two", 1, 11)
                                         << QStringLiteral("Two");
    QTest::newRow("same fixed kind") << ShareSource(ShareSourceType_Region) << ShareSource(ShareSourceType_Region)
                                     << QStringLiteral("屏幕的部分区域");
    QTest::newRow("another fixed kind") << ShareSource(ShareSourceType_Region)
                                        << ShareSource(ShareSourceType_Whiteboard) << QStringLiteral("白板");
    QTest::newRow("a screen after a window") << windowSource("App - One", 1, 10) << screenSource("A", "当前屏幕")
                                             << QStringLiteral("当前屏幕");
    QTest::newRow("emptied") << ShareSource(ShareSourceType_Whiteboard) << ShareSource() << QStringLiteral("   ");
}

void tst_ZeShareSelectionCell::keepRules()
{
    QFETCH(ShareSource, held);
    QFETCH(ShareSource, next);
    QFETCH(QString, caption);
    _cell->setSource(held);
    _cell->setSource(next);
    QCOMPARE(_cell->caption(), caption);
}

void tst_ZeShareSelectionCell::captions_data()
{
    QTest::addColumn<ShareSource>("source");
    QTest::addColumn<QString>("caption");
    QTest::newRow("window: document part") << windowSource("Browser - Docs - Release notes", 1, 1)
                                           << QStringLiteral("Release notes");
    QTest::newRow("window: one part") << windowSource("Terminal", 1, 1) << QStringLiteral("Terminal");
    QTest::newRow("window: empty last part") << windowSource("Editor - ", 1, 1) << QString();
    QTest::newRow("window: markup stays text") << windowSource("<b>bold</b>", 1, 1) << QStringLiteral("<b>bold</b>");
    QTest::newRow("screen without title") << screenSource("HDMI-1") << QStringLiteral("HDMI-1");
    QTest::newRow("whiteboard") << ShareSource(ShareSourceType_Whiteboard) << QStringLiteral("白板");
    QTest::newRow("media files") << ShareSource(ShareSourceType_MediaFile) << QStringLiteral("音视频文件");
}

void tst_ZeShareSelectionCell::captions()
{
    QFETCH(ShareSource, source);
    QFETCH(QString, caption);
    _cell->setSource(source);
    QCOMPARE(_cell->caption(), caption);
    if (source.type == ShareSourceType_AppWindow)
        QCOMPARE(_cell->findChild<QLabel *>(QStringLiteral("label"))->textFormat(), Qt::PlainText);
}

void tst_ZeShareSelectionCell::screenPictureFromTheXServer()
{
    // A coloured window at a known place: the root grab shows it where it is.
    QWidget coloured;
    coloured.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    coloured.setAutoFillBackground(true);
    QPalette palette = coloured.palette();
    palette.setColor(QPalette::Window, QColor(220, 20, 60));
    coloured.setPalette(palette);
    coloured.setGeometry(300, 200, 160, 120);
    coloured.show();
    QVERIFY(QTest::qWaitForWindowExposed(&coloured));
    QTRY_COMPARE(XRootGrabber::grabRootWindow().pixelColor(380, 260), QColor(220, 20, 60));

    _cell->setSource(screenSource(primaryNameCell(), QStringLiteral("当前屏幕")));
    QVERIFY(hasPicture(_cell.get()));
    const QImage image = picture(_cell.get()).toImage();
    const QScreen *primary = QGuiApplication::primaryScreen();
    QCOMPARE(image.size(), primary->geometry().size() * primary->devicePixelRatio());
    QCOMPARE(image.pixelColor(380, 260), QColor(220, 20, 60));
    ZeWidgetShot::save(_cell.get(), QStringLiteral("share_cell_screen"));
    // The same screen again keeps the picture it has.
    const qint64 key = picture(_cell.get()).cacheKey();
    _cell->setSource(screenSource(primaryNameCell(), QStringLiteral("当前屏幕")));
    QCOMPARE(picture(_cell.get()).cacheKey(), key);
}

// A window's tile shows the window as the display holds it, fitted into the card; a handle that
// names no window on the display (the stand-in's), or a window not shown, gets a drawn window.
void tst_ZeShareSelectionCell::windowPictureOrDrawnWindow()
{
    QWidget coloured;
    coloured.setAutoFillBackground(true);
    QPalette palette = coloured.palette();
    palette.setColor(QPalette::Window, QColor(220, 20, 60));
    coloured.setPalette(palette);
    coloured.resize(400, 250);
    coloured.show();
    QVERIFY(QTest::qWaitForWindowExposed(&coloured));
    QTRY_COMPARE(XRootGrabber::grabWindow(coloured.winId()).pixelColor(200, 125), QColor(220, 20, 60));

    const auto shareOf = [](const QImage &image, const QColor &colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return double(count) / (image.width() * image.height());
    };
    _cell->setSource(windowSource(QStringLiteral("Viewer - picture"), 1, coloured.winId()));
    QVERIFY(hasPicture(_cell.get()));
    const QImage shown = picture(_cell.get()).toImage();
    QCOMPARE(shown.size(), QSize(200, 125) * _cell->devicePixelRatioF());
    QVERIFY(shareOf(shown, QColor(220, 20, 60)) > 0.7);
    ZeWidgetShot::save(_cell.get(), QStringLiteral("share_cell_window"));

    // The same window again is read again: it shows what the window shows now.
    palette.setColor(QPalette::Window, QColor(20, 160, 60));
    coloured.setPalette(palette);
    coloured.repaint();
    QTRY_COMPARE(XRootGrabber::grabWindow(coloured.winId()).pixelColor(200, 125), QColor(20, 160, 60));
    _cell->setSource(windowSource(QStringLiteral("Viewer - picture"), 1, coloured.winId()));
    QVERIFY(shareOf(picture(_cell.get()).toImage(), QColor(20, 160, 60)) > 0.7);

    // No such window, a window hidden, no handle: the drawn window, never an empty card.
    coloured.hide();
    QTRY_VERIFY(XRootGrabber::grabWindow(coloured.winId()).isNull());
    QVERIFY(XRootGrabber::grabWindow(0x3a00011).isNull());
    for (const quint64 handle : {quint64(0x3a00011), quint64(coloured.winId()), quint64(0)}) {
        ZeShareSelectionCell cell;
        cell.setSource(windowSource(QStringLiteral("Terminal"), 2, handle));
        QVERIFY(hasPicture(&cell));
        const QImage drawn = picture(&cell).toImage();
        QVERIFY(shareOf(drawn, Qt::white) < 0.1);
        QCOMPARE(drawn.pixelColor(2, 2), QColor(42, 46, 51));
    }
    // A tile that goes on to show something else lets the window's picture go.
    _cell->setSource(ShareSource(ShareSourceType_Whiteboard));
    QVERIFY(picture(_cell.get()).toImage() != shown);
}

void tst_ZeShareSelectionCell::noPictureWithoutMatchingScreen()
{
    _cell->setSource(screenSource(QStringLiteral("no-such-screen"), QStringLiteral("共享屏幕1")));
    QVERIFY(!hasPicture(_cell.get()));
    QCOMPARE(_cell->caption(), QStringLiteral("共享屏幕1"));
    // A source whose picture does not exist shows none either.
    _cell->setSource(ShareSource(ShareSourceType_OtherVideo));
    QVERIFY(!hasPicture(_cell.get()));
    QVERIFY(XRootGrabber::grabRootWindow(":no-such-display").isNull());
}

void tst_ZeShareSelectionCell::rootGrabOnlyAt32BitsPerPixel()
{
    // A display of 16 bits a pixel: its root image is not read as 32-bit pixels.
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("320x240x16"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(10000))
        QSKIP("Xvfb is not available");
    QTRY_VERIFY(server.canReadLine());
    const QByteArray display = ":" + server.readLine().trimmed();
    QCOMPARE(XRootGrabber::grabRootWindow(display).isNull(), true);
    server.terminate();
    server.waitForFinished(10000);
    // The test's own display has 32 bits a pixel.
    QVERIFY(!XRootGrabber::grabRootWindow().isNull());
}

void tst_ZeShareSelectionCell::waylandOnlyPictures()
{
    // UOS without a working Xwayland: the X server's pixels are not the desktop's.
    ZeSystemInfo::setProbeSource([](const QString &command) -> QByteArray {
        if (command.contains(QLatin1String("/etc/issue")))
            return "UOS Desktop 20\n";
        return QByteArray();
    });
    qputenv("XDG_SESSION_TYPE", "wayland");
    QCOMPARE(ZeSystemInfo::systemOS(), 2);
    QVERIFY(ZeSystemInfo::canOnlyUseWayland());
    _cell->setSource(screenSource(primaryNameCell(), QStringLiteral("当前屏幕"), 0));
    QVERIFY(!hasPicture(_cell.get()));
    // A handle: the window grabber's picture, its stock picture for a window of another program.
    ZeShareSelectionCell other;
    other.setSource(screenSource(primaryNameCell(), QStringLiteral("当前屏幕"), 0x5a0001));
    QVERIFY(hasPicture(&other));
    QCOMPARE(picture(&other).toImage(), QPixmap(QStringLiteral(":/res/meeting/screen.png")).toImage());
}

ZE_TEST_MAIN(tst_ZeShareSelectionCell)
#include "tst_ZeShareSelectionCell.moc"
