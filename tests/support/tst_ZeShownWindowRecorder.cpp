#include "ZePictureCheck.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

// Windows of the test's own classes: the recorder photographs the first window of each class.
// Each paints one colour, red once its content came.
class LateWindow : public QWidget
{
public:
    bool contentCame = false;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), contentCame ? Qt::red : Qt::gray); }
};
class ShyWindow : public LateWindow
{
};
// Draws again and again, as a window showing video does.
class BusyWindow : public QWidget
{
public:
    BusyWindow()
    {
        auto *redraw = new QTimer(this);
        connect(redraw, &QTimer::timeout, this, [this] { update(); });
        redraw->start(20);
    }
};

namespace {

// What the installed rule gives each class; one recorder serves the whole program.
QHash<QString, ZeShownWindowRecorder::Readiness> &readinessOf()
{
    static QHash<QString, ZeShownWindowRecorder::Readiness> readiness;
    return readiness;
}

bool contentCame(QWidget *window)
{
    return static_cast<LateWindow *>(window)->contentCame;
}

QString shotFile(const QString &className)
{
    const QString language = QLocale::system().name().startsWith(QLatin1String("en")) ? QStringLiteral("en")
                                                                                       : QStringLiteral("zh");
    return QDir(ZeWidgetShot::folder()).filePath(QStringLiteral("window_%1_%2.png").arg(className, language));
}

// The class's earlier picture removed, `window` shown until its first picture is there.
[[nodiscard]] bool showFirstTime(QWidget &window, const QString &file)
{
    QFile::remove(file);
    window.resize(240, 160);
    window.show();
    return QTest::qWaitForWindowExposed(&window)
           && QTest::qWaitFor([&file] { return QFile::exists(file); }, kZeTestWaitMs);
}

double redShare(const QString &file)
{
    return ZePictureCheck::colourShare(QImage(file), QRect(), qRgb(255, 0, 0), 8);
}

} // namespace

// The roads' photographer: a window whose content comes late is photographed again once it is
// there, a road can wait for that, and looking at a window never lets the program run on meanwhile.
class tst_ZeShownWindowRecorder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void readyPictureReplacesTheFirst();
    void hiddenBeforeReadyLeavesItsClassToTheNext();
    void lookingRunsNoEvents();
};

void tst_ZeShownWindowRecorder::initTestCase()
{
    QVERIFY(!ZeWidgetShot::folder().isEmpty());
    ZeShownWindowRecorder::install(
        [](QWidget *, const QString &className) { return readinessOf().value(className); });
}

void tst_ZeShownWindowRecorder::readyPictureReplacesTheFirst()
{
    // Before the X server has the window on the screen, the screen there shows what lies beneath.
    auto looksOffScreen = std::make_shared<int>(0);
    readinessOf().insert(QStringLiteral("LateWindow"), {[looksOffScreen](QWidget *window) {
                                                            if (!window->windowHandle()->isExposed())
                                                                ++*looksOffScreen;
                                                            return contentCame(window);
                                                        },
                                                        false});
    const QString file = shotFile(QStringLiteral("LateWindow"));
    LateWindow window;
    QVERIFY(showFirstTime(window, file));
    QCOMPARE(redShare(file), 0.0);
    QVERIFY(!ZeShownWindowRecorder::settled(&window));

    window.contentCame = true;
    window.update();
    QTRY_VERIFY(ZeShownWindowRecorder::settled(&window));
    QCOMPARE(redShare(file), 1.0);
    QCOMPARE(*looksOffScreen, 0);
}

void tst_ZeShownWindowRecorder::hiddenBeforeReadyLeavesItsClassToTheNext()
{
    readinessOf().insert(QStringLiteral("ShyWindow"), {contentCame, false});
    const QString file = shotFile(QStringLiteral("ShyWindow"));
    ShyWindow first;
    QVERIFY(showFirstTime(first, file));
    QVERIFY(!ZeShownWindowRecorder::settled(&first));
    first.hide();
    QVERIFY(ZeShownWindowRecorder::settled(&first));
    QCOMPARE(redShare(file), 0.0);

    ShyWindow second;
    second.contentCame = true;
    second.resize(240, 160);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QTRY_VERIFY(ZeShownWindowRecorder::settled(&second));
    QTRY_COMPARE(redShare(file), 1.0);
}

// Something the program had queued (here: deleting the window, as a meeting window that ends) must
// not run while the recorder looks at the window from inside the window's own draw: the draw
// would then be delivered to a deleted window.
void tst_ZeShownWindowRecorder::lookingRunsNoEvents()
{
    auto looks = std::make_shared<int>(0);
    auto goneDuringLook = std::make_shared<bool>(false);
    readinessOf().insert(QStringLiteral("BusyWindow"),
                         {[looks, goneDuringLook](QWidget *window) {
                              const QPointer<QWidget> guarded(window);
                              // The first look comes as the window shows; the next ones as it draws.
                              if (++*looks == 2) {
                                  QMetaObject::invokeMethod(
                                      qApp, [guarded] { delete guarded.data(); }, Qt::QueuedConnection);
                              }
                              ZePictureCheck::screenPicture(window);
                              ZePictureCheck::grabbedPicture(window);
                              *goneDuringLook = *goneDuringLook || !guarded;
                              return false;
                          }});

    // Owned here until the queued deletion has taken it.
    std::unique_ptr<BusyWindow> owner(new BusyWindow);
    QPointer<QWidget> window = owner.get();
    window->resize(240, 160);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(!window);
    Q_UNUSED(owner.release());
    QVERIFY(*looks >= 2);
    QVERIFY(!*goneDuringLook);
}

ZE_TEST_MAIN(tst_ZeShownWindowRecorder)
#include "tst_ZeShownWindowRecorder.moc"
