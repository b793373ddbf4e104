#include "LayoutTestWindow.h"
#include "MeetingLayout.h"
#include "NativeGLRenderWidget.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZeDirectRenderingProbe.h"
#include "ZeRenderManager.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeVideoContainerWidget.h"
#include "ZeVideoRenderWidget.h"
#include "ZeWidgetShot.h"

#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace {

constexpr int kVideoShown = 5;

// The share of strongly coloured pixels in `box` (the stand-in paints each camera in its own
// saturated colour; a blank white or black cell has none).
double colourfulShare(const QImage &image, const QRect &box)
{
    const QRect area = box & image.rect();
    if (area.isEmpty())
        return 0;
    qint64 colourful = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            if (qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) > 100)
                ++colourful;
        }
    }
    return double(colourful) / double(qint64(area.width()) * area.height());
}

} // namespace

// The meeting's video as the X server shows it, on the OpenGL path: a widget or framebuffer grab
// reads the GL widget's own picture, which can be right while the window on the screen is not.
// Registered with the scale the program sets on a desktop that reports none, so the drawable has
// more pixels than the widget has units.
class tst_VideoOnScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void camerasFillTheirCellsOnTheScreen();

private:
    // The window's picture read back from the X server, in device pixels.
    QImage _screenImage() const;
    // The part of `cell` between these fractions of its width and height, in the screen image.
    QRect _cellBox(const QWidget *cell, double left, double top, double right, double bottom) const;

    StandinTestClient _standin;
    LayoutTestWindow *_window = nullptr;
};

void tst_VideoOnScreen::initTestCase()
{
    if (!ZeDirectRenderingProbe::canCreateContext())
        QSKIP("no OpenGL context can be made here: the cells paint, which tst_MeetingVideoArea checks");
    // Before the pool is built: every render host then draws through the engine's GL renderers.
    ZeSystemInfo::_bSupportDirectRendering = true;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    ZeRenderManager::instance()->setRemoteRenderCount(9);
    _window = new LayoutTestWindow();
    _window->resize(1280, 720);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    OrvaSDK::IOrvaSDK *engine = _standin.engine;
    engine->login("demo@vemora.test", "Demo@2024", "true");
    engine->makeCall("8000001", "", OrvaSDK::ZeCallMode_Normal, "Demo User", "", "", false, false);
}

void tst_VideoOnScreen::cleanupTestCase()
{
    delete _window;
}

QImage tst_VideoOnScreen::_screenImage() const
{
    return _window->screen()->grabWindow(_window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect tst_VideoOnScreen::_cellBox(const QWidget *cell, double left, double top, double right, double bottom) const
{
    const qreal ratio = _window->devicePixelRatioF();
    const QRectF r(QPointF(cell->mapTo(_window, QPoint(0, 0))) * ratio, QSizeF(cell->size()) * ratio);
    return QRectF(QPointF(r.left() + r.width() * left, r.top() + r.height() * top),
                  QPointF(r.left() + r.width() * right, r.top() + r.height() * bottom))
        .toAlignedRect();
}

void tst_VideoOnScreen::camerasFillTheirCellsOnTheScreen()
{
    MeetingLayout *layout = _window->area()->meetingLayout();
    // The first view: the speaker large, the others in a strip above it.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const int before = _window->answers();
            _window->request(0, -1, 8);
            return QTest::qWaitFor([&] { return _window->answers() > before; }, 2000)
                   && _window->lastStreams().size() > 2 && layout->firstVideoCell();
        },
        10000));
    VideoCell *speaker = layout->firstVideoCell();
    QCOMPARE(speaker->getVideoInfo().videoState, kVideoShown);
    QVERIFY(qobject_cast<NativeGLRenderWidget *>(speaker->renderWidget()->renderChild()));

    // Each box, near the corners and in the middle, shows the speaker's colour: neither the blank
    // white of a draw without its shader nor the black of a picture drawn into part of the drawable.
    struct Box
    {
        const char *name;
        double left, top, right, bottom;
    };
    const Box boxes[] = {{"top left", 0.05, 0.10, 0.20, 0.25},
                         {"top right", 0.80, 0.10, 0.95, 0.25},
                         {"middle", 0.40, 0.40, 0.60, 0.60},
                         {"bottom left", 0.05, 0.70, 0.20, 0.85},
                         {"bottom right", 0.80, 0.70, 0.95, 0.85}};
    const auto speakerShown = [&] {
        const QImage screen = _screenImage();
        for (const Box &b : boxes) {
            if (colourfulShare(screen, _cellBox(speaker, b.left, b.top, b.right, b.bottom)) < 0.5)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(speakerShown(), 10000);

    // Every other shown camera shows its colour too.
    const auto othersShown = [&] {
        const QImage screen = _screenImage();
        for (VideoCell *cell : layout->videoCells(true)) {
            if (cell != speaker && cell->getVideoInfo().videoState == kVideoShown
                && colourfulShare(screen, _cellBox(cell, 0.30, 0.20, 0.70, 0.50)) < 0.5)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(othersShown(), 10000);
    ZeWidgetShot::saveFromScreen(_window, QStringLiteral("VideoOnScreen-gl-first-view"));
}

ZE_TEST_MAIN(tst_VideoOnScreen)
#include "tst_VideoOnScreen.moc"
