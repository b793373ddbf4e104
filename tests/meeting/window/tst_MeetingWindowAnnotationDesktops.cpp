#include "Annotation.h"
#include "AnnotationHandler.h"
#include "Annotation_ToolBar.h"
#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ShareItemFocusWidget.h"
#include "ShareOperationButton.h"
#include "ShareToolbar.h"
#include "ShareToolbarButton.h"
#include "ShareToolbarInfoWidget.h"
#include "ZeApplicationObserver.h"
#include "ZeMeetingDataProvider.h"
#include "ZePictureCheck.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeTestPointer.h"
#include "ZeWidgetShot.h"
#include "annotationdelegate.h"
#include "paint_toolbar_notice.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <X11/Xlib.h>

using namespace OrvaSDK;

namespace {

Annotation_ToolBar *madToolBar()
{
    return AnnotationHandler::getInstance()->getAnnotattationToolbarPtr();
}

// The sharer's pen: the tool bar's first colour.
const QRgb kMadPen = qRgb(0xff, 0x66, 0x66);
// A window of the program's own on the shared screen, beside where the user draws.
const QRgb kMadBeneath = qRgb(0x20, 0xc0, 0x40);
constexpr int kMadTolerance = 24;
// On a busy machine (the whole suite at once) the program can take well over the usual five
// seconds to read the pointer's moves, and the screen to show a changed cut and its repaint.
constexpr int kMadBusyWaitMs = 20000;

QImage madScreen()
{
    QGuiApplication::sync();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QPoint madCentre(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// A real click: the X server decides which window it reaches.
bool madClickAt(const QPoint &global)
{
    if (!ZeTestPointer::moveTo(global))
        return false;
    ZeTestPointer::button(true);
    ZeTestPointer::button(false);
    return true;
}

bool madClick(const QWidget *widget)
{
    return madClickAt(madCentre(widget));
}

// The share bar's strip, folded or not: its lowest pixels stay on the screen when it is folded.
QPoint madStrip(const ShareToolbar *bar)
{
    const QWidget *strip = bar->infoWidget();
    return strip->mapToGlobal(QPoint(strip->width() / 2, strip->height() - 4));
}

bool madClickStrip(const ShareToolbar *bar)
{
    return madClickAt(madStrip(bar));
}

// A click on one of the share bar's buttons, the bar open under the pointer: on a busy machine the
// bar may fold again (its hide timer runs in real time) between opening and the click, so the
// pointer opens it again from the strip (a press while a pen is chosen, a hover otherwise) until
// it rests on the button of an open bar, and only then presses.
bool madClickOnTheBar(ShareToolbar *bar, const QWidget *target)
{
    const auto restsOnTarget = [bar, target] {
        if (!bar->isExpanded()) {
            if (bar->isPassThrough())
                madClickStrip(bar);
            else
                ZeTestPointer::moveTo(madStrip(bar));
            return false;
        }
        const QPoint centre = madCentre(target);
        if (QCursor::pos() != centre && !ZeTestPointer::moveTo(centre))
            return false;
        // By place: while a pen is chosen the bar lets moves over its strip pass, so the button
        // need not learn that the pointer came.
        const QWidget *hit = QApplication::widgetAt(centre);
        while (hit && hit != target)
            hit = hit->parentWidget();
        return bar->isExpanded() && target->isVisible() && hit == target;
    };
    if (!QTest::qWaitFor(restsOnTarget, 20000))
        return false;
    ZeTestPointer::button(true);
    ZeTestPointer::button(false);
    return true;
}

// The pointer leaves the bar and its hide timer runs out.
bool madFold(ShareToolbar *bar)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!ZeTestPointer::moveTo(screen.center()))
        return false;
    if (!QTest::qWaitFor([bar] { return !bar->isExpanded() || (bar->hideTimer() && bar->hideTimer()->isActive()); }))
        return false;
    if (bar->isExpanded())
        bar->hideTimer()->start(0);
    return QTest::qWaitFor([bar] { return !bar->isExpanded(); });
}

// Whether another program could take the pointer now, as its menu does when it opens: no client
// holds it.
bool madPointerFree()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int result = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime);
    if (result == GrabSuccess)
        XUngrabPointer(display, CurrentTime);
    XCloseDisplay(display);
    return result == GrabSuccess;
}

} // namespace

// The sharer annotates the shared screen as a user would, with the real pointer: on a desktop
// without a compositing manager, where a window cannot be see-through, and with one. The share
// stays visible under the overlay, strokes are drawn, cleared and saved, the share bar opens and
// stops the share while a drawing tool is chosen, and the tool bar's close ends annotation.
class tst_MeetingWindowAnnotationDesktops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void drawClearSaveAndStop_data();
    void drawClearSaveAndStop();
    void closeEndsAnnotation_data();
    void closeEndsAnnotation();

private:
    /// Shares the screen and switches annotation on from the share bar: the overlay, or null.
    Annotation *_annotate(bool compositing);
    /// Draws a stroke across the screen's lower part with the pointer. With `drawing`, each step
    /// waits until that overlay has taken it: the press itself is no point of the stroke, and a
    /// busy program reads the moves queued at once as one, so the stroke would start late.
    bool _draw(int y, const Annotation *drawing = nullptr);
    bool _strokeShown(int y) const;
    /// What lies on the stroke's band when it is not seen there: for the failure's message.
    QString _bandReport(int y, const Annotation *overlay) const;

    MeetingShareFixture _fixture;
};

void tst_MeetingWindowAnnotationDesktops::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowAnnotationDesktops::cleanupTestCase()
{
    _fixture.stop();
}

void tst_MeetingWindowAnnotationDesktops::cleanup()
{
    ZeTestPointer::button(false);
    _fixture.close();
    QVERIFY(_fixture.setCompositing(true));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

Annotation *tst_MeetingWindowAnnotationDesktops::_annotate(bool compositing)
{
    if (!_fixture.setCompositing(compositing) || !_fixture.join() || !_fixture.share(ShareSourceType_Screen))
        return nullptr;
    MeetingWindow *window = _fixture.window();
    if (!QTest::qWaitFor([window] { return window->shareToolbar() && window->shareToolbar()->button(1)->isVisible(); },
                         20000))
        return nullptr;
    if (!madClickOnTheBar(window->shareToolbar(), window->shareToolbar()->button(1)))
        return nullptr;
    annotationdelegate *delegate = nullptr;
    if (!QTest::qWaitFor(
            [window, &delegate] {
                delegate = window->shareFocusWidget() ? window->shareFocusWidget()->annotationDelegate() : nullptr;
                // Without a compositing manager the overlay takes the pointer once the press that
                // switched annotation on is over.
                return window->isAnnotationActive() && delegate && delegate->overlay()
                       && delegate->overlay()->isVisible() && madToolBar()->isVisible()
                       && delegate->overlay()->holdsPointer() == delegate->overlay()->cutToStrokes();
            },
            10000))
        return nullptr;
    return delegate->overlay();
}

bool tst_MeetingWindowAnnotationDesktops::_draw(int y, const Annotation *drawing)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint from(screen.left() + screen.width() / 4, y);
    const QPoint to(screen.left() + screen.width() * 3 / 4, y);
    if (!ZeTestPointer::moveTo(from))
        return false;
    ZeTestPointer::button(true);
    const auto release = qScopeGuard([] { ZeTestPointer::button(false); });
    if (!drawing)
        return ZeTestPointer::dragTo(from, to, 12);
    // The press starts the stroke (it takes the tool's kind); each move that arrives adds a point.
    if (!QTest::qWaitFor([drawing] { return drawing->currentLine().type != 0; }, kMadBusyWaitMs))
        return false;
    constexpr int steps = 12;
    for (int points = 1; points <= steps; ++points) {
        if (!ZeTestPointer::moveTo(from + (to - from) * points / steps))
            return false;
        if (!QTest::qWaitFor([drawing, points] { return drawing->currentLine().points.size() >= points; },
                             kMadBusyWaitMs))
            return false;
    }
    return true;
}

bool tst_MeetingWindowAnnotationDesktops::_strokeShown(int y) const
{
    const QImage screen = madScreen();
    const QRect band(screen.width() * 3 / 10, y, screen.width() * 2 / 5, 1);
    return ZePictureCheck::colourShare(screen, band, kMadPen, kMadTolerance) > 0.8;
}

QString tst_MeetingWindowAnnotationDesktops::_bandReport(int y, const Annotation *overlay) const
{
    const QImage screen = madScreen();
    const QRect band(screen.width() * 3 / 10, y, screen.width() * 2 / 5, 1);
    QStringList report;
    report << QStringLiteral("pen on %1 of the band").arg(ZePictureCheck::colourShare(screen, band, kMadPen, kMadTolerance));
    QMap<QRgb, int> colours;
    for (int x = band.left(); x <= band.right(); ++x)
        ++colours[screen.pixel(x, y) & RGB_MASK];
    for (auto it = colours.cbegin(); it != colours.cend() && report.size() < 6; ++it)
        report << QStringLiteral("#%1 x%2").arg(it.key(), 6, 16, QLatin1Char('0')).arg(it.value());
    const QRect shown = overlay->shownRegion().boundingRect();
    report << QStringLiteral("overlay at %1,%2 %3x%4 shows %5 rectangles within %6,%7 %8x%9")
                  .arg(overlay->x()).arg(overlay->y()).arg(overlay->width()).arg(overlay->height())
                  .arg(overlay->shownRegion().rectCount())
                  .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height());
    for (const ZEUI::UILine &line : overlay->lines())
        report << QStringLiteral("line of %1 points, %2 to %3").arg(line.points.size())
                      .arg(line.points.isEmpty() ? 0 : line.points.first().x())
                      .arg(line.points.isEmpty() ? 0 : line.points.last().x());
    const QRect bandOnScreen = band.translated(QGuiApplication::primaryScreen()->geometry().topLeft());
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != overlay->window() && window->isVisible() && window->frameGeometry().intersects(bandOnScreen))
            report << QStringLiteral("over the band: %1 %2").arg(window->metaObject()->className(), window->objectName());
    }
    return report.join(QStringLiteral("; "));
}

void tst_MeetingWindowAnnotationDesktops::drawClearSaveAndStop_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::addColumn<QString>("language");
    QTest::newRow("without a compositing manager") << false << "zh_CN";
    QTest::newRow("without a compositing manager, English") << false << "en_US";
    QTest::newRow("with a compositing manager") << true << "zh_CN";
}

void tst_MeetingWindowAnnotationDesktops::drawClearSaveAndStop()
{
    QFETCH(bool, compositing);
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const QString tag = QStringLiteral("%1_%2").arg(compositing ? "compositing" : "plain", language);
    // What the user shares, beside where the strokes go.
    QWidget beneath;
    beneath.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    beneath.setStyleSheet(QStringLiteral("background: #20c040;"));
    const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
    beneath.setGeometry(screenArea.left() + 100, screenArea.top() + 300, 400, 200);
    beneath.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beneath));
    const QRect beneathOnScreen(beneath.geometry());

    Annotation *overlay = _annotate(compositing);
    QVERIFY(overlay);
    MeetingWindow *window = _fixture.window();
    QCOMPARE(overlay->cutToStrokes(), !compositing);
    // The share shows through the overlay.
    QTRY_VERIFY_WITH_TIMEOUT(
        ZePictureCheck::colourShare(madScreen(), beneathOnScreen, kMadBeneath, kMadTolerance) > 0.95, kMadBusyWaitMs);

    // A stroke with the pointer, over the shared desktop.
    const int y = screenArea.top() + screenArea.height() * 3 / 4;
    QVERIFY(_draw(y, overlay));
    QTRY_COMPARE(overlay->lines().size(), 1);
    const auto saveScreen = qScopeGuard([tag] {
        madScreen().save(ZeWidgetShot::folder() + QStringLiteral("/meeting_annotation_last_%1.png").arg(tag));
    });
    QTRY_VERIFY2_WITH_TIMEOUT(_strokeShown(y), qPrintable(_bandReport(y, overlay)), kMadBusyWaitMs);
    QVERIFY(ZePictureCheck::colourShare(madScreen(), beneathOnScreen, kMadBeneath, kMadTolerance) > 0.95);
    madScreen().save(ZeWidgetShot::folder() + QStringLiteral("/meeting_annotation_drawn_%1.png").arg(tag));

    // The pen is chosen, yet a click on the folded share bar's strip opens it.
    ShareToolbar *bar = window->shareToolbar();
    QVERIFY(bar->isPassThrough());
    QTRY_VERIFY(!bar->isExpanded());
    QVERIFY(madClickStrip(bar));
    QTRY_VERIFY(bar->isExpanded());
    ZeWidgetShot::saveFromScreen(bar, QStringLiteral("meeting_annotation_share_bar_open_%1").arg(tag));

    // Cleared for everybody, after the question.
    QVERIFY(madClick(madToolBar()->findChild<QToolButton *>(QStringLiteral("bt_clean"))));
    QTRY_VERIFY(madToolBar()->clearNotice() && madToolBar()->clearNotice()->isVisible());
    paint_toolbar_notice *question = madToolBar()->clearNotice();
    QVERIFY(QTest::qWaitForWindowExposed(question));
    QVERIFY(madClick(question->findChild<QPushButton *>(QStringLiteral("pushButton"))));
    QTRY_VERIFY(overlay->lines().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!_strokeShown(y), kMadBusyWaitMs);

    // Drawn again and saved: the picture holds the stroke.
    QVERIFY(_draw(y, overlay));
    QTRY_COMPARE(overlay->lines().size(), 1);
    QTRY_VERIFY2_WITH_TIMEOUT(_strokeShown(y), qPrintable(_bandReport(y, overlay)), kMadBusyWaitMs);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shared.png"));
    QObject context;
    ZeTestModal::whenVisible(
        &context, []() -> QWidget * { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
        [file](QWidget *asked) {
            auto *dialog = static_cast<QFileDialog *>(asked);
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept(); // as its save button does
        });
    QVERIFY(madClick(madToolBar()->findChild<QToolButton *>(QStringLiteral("bt_save"))));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 10000);
    QTRY_VERIFY(madToolBar()->isVisible());
    const QImage picture(file);
    QVERIFY(!picture.isNull());
    const QRect band(picture.width() * 3 / 10, y, picture.width() * 2 / 5, 1);
    QVERIFY(ZePictureCheck::colourShare(picture, band, kMadPen, kMadTolerance) > 0.8);

    // The share bar's stop, with the pen still chosen, ends the share and annotation with it.
    QVERIFY(madFold(bar));
    QVERIFY(madClickStrip(bar));
    QTRY_VERIFY(bar->isExpanded());
    QVERIFY(QTest::qWaitForWindowExposed(bar->infoWidget()->window()));
    QVERIFY(madClickOnTheBar(bar, bar->infoWidget()->stopButton()));
    QTRY_COMPARE(_fixture.kind(), 0);
    QTRY_VERIFY(!window->isAnnotationActive());
    QTRY_VERIFY(!window->shareFocusWidget());
    QTRY_VERIFY(!madToolBar()->isVisible());
    // The pointer is the user's again: another program (a menu of its own) can take it.
    QTRY_VERIFY(madPointerFree());
}

void tst_MeetingWindowAnnotationDesktops::closeEndsAnnotation_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::newRow("without a compositing manager") << false;
    QTest::newRow("with a compositing manager") << true;
}

// The tool bar's close ends annotation: the overlay no longer draws or holds the pointer, and the
// share bar opens under the pointer again.
void tst_MeetingWindowAnnotationDesktops::closeEndsAnnotation()
{
    QFETCH(bool, compositing);
    Annotation *overlay = _annotate(compositing);
    QVERIFY(overlay);
    MeetingWindow *window = _fixture.window();
    QCOMPARE(overlay->holdsPointer(), !compositing);
    // Without a compositing manager the pointer is the overlay's only while a pen is chosen.
    QCOMPARE(madPointerFree(), compositing);
    QVERIFY(madClick(madToolBar()->findChild<QWidget *>(QStringLiteral("bt_mouse"))));
    QTRY_VERIFY(madPointerFree());
    // The bar takes the next tool once its lock against quick double clicks is over.
    QTRY_VERIFY(!madToolBar()->clicksEnabled());
    madToolBar()->clickTimer()->stop();
    QMetaObject::invokeMethod(madToolBar()->clickTimer(), "timeout");
    QVERIFY(madToolBar()->clicksEnabled());
    QVERIFY(madClick(madToolBar()->findChild<QWidget *>(QStringLiteral("bt_pencil"))));
    QTRY_COMPARE(overlay->holdsPointer(), !compositing);
    QCOMPARE(madPointerFree(), compositing);
    QVERIFY(madClick(madToolBar()->findChild<QWidget *>(QStringLiteral("bt_close"))));
    QTRY_VERIFY(!window->isAnnotationActive());
    QTRY_VERIFY(!madToolBar()->isVisible());
    QVERIFY(!overlay->annotating);
    QVERIFY(!overlay->holdsPointer());
    QVERIFY(madPointerFree());
    QVERIFY(!window->shareToolbar()->isPassThrough());
    // A stroke now draws nothing.
    const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(_draw(screenArea.top() + screenArea.height() * 3 / 4));
    QCOMPARE(overlay->lines().size(), 0);
    // Annotation can be switched on again from the share bar.
    QVERIFY(madFold(window->shareToolbar()));
    QVERIFY(ZeTestPointer::moveTo(madStrip(window->shareToolbar())));
    QTRY_VERIFY(window->shareToolbar()->isExpanded());
    QVERIFY(madClickOnTheBar(window->shareToolbar(), window->shareToolbar()->button(1)));
    QTRY_VERIFY(window->isAnnotationActive());
    QTRY_VERIFY(madToolBar()->isVisible());
}

ZE_TEST_MAIN(tst_MeetingWindowAnnotationDesktops)
#include "tst_MeetingWindowAnnotationDesktops.moc"
