// Painting the effects panel's background list in the home placement with the most it holds: the
// none and blur tiles, 10 pictures of the service's configuration and 9 own pictures, every tile
// in view. Goal: a repaint after the first (a hover, a choice) in under 16 ms. The first paint,
// which writes the thumbnails, is reported as a counter.
// Run under a display: xvfb-run -a build/bench/bench_AIVideoBackgroundList
#include "AIVideoSetting.h"
#include "BenchBuildFolder.h"
#include "BenchEventLoop.h"
#include "BenchSkip.h"
#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "ui_AIVideoSetting.h"
#include "ZeAIVideoManager.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeTableView.h"
#include "ZeTestEnv.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kServicePictures = 10;
constexpr int kOwnPictures = 9;

QApplication &benchApplication()
{
    // Made once and never destroyed: the stand-in's worker keeps running until the process ends.
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        ZeTestEnv::setUp(); // a private home: the pictures go to a temporary user folder
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A 1280 x 720 picture with some detail, so that scaling it costs what a photo costs.
QImage benchPicture(int seed)
{
    QImage picture(1280, 720, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor::fromHsv((seed * 37) % 360, 160, 200));
    for (int i = 0; i < 40; ++i)
        painter.fillRect((i * 97 + seed * 13) % 1200, (i * 53) % 680, 80, 40, QColor::fromHsv((i * 23) % 360, 200, 160));
    return picture;
}

struct BenchPanel
{
    std::unique_ptr<ZeAIVideoSetting> panel;
    ZeTableView *list = nullptr;
    double firstPaintMs = 0;
    QString error;
};

// The stand-in signed in, the service's set and the own pictures in the user's folder, and the
// home placement shown tall enough that the whole list is in view.
BenchPanel &benchPanel()
{
    // Never destroyed, like the application object: the exit handlers run after the engine is gone.
    static BenchPanel &bench = *new BenchPanel;
    static bool made = false;
    if (made)
        return bench;
    made = true;
    // The panel's pictures, as the program has them.
    if (!BenchBuildFolder::registerBundle("bench_AIVideoBackgroundList", QStringLiteral("ZeVirtualBackground.rcc"))) {
        bench.error = QStringLiteral("the effects' picture bundle is not built");
        return bench;
    }
    benchApplication();
    static MeetingTestEngine engine;
    if (!engine.start(&bench.error))
        return bench;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    ZeAIVideoManager *manager = ZeAIVideoManager::instance();
    const QString folder = ZeConfig::userVbgDirectory(QString::number(bridge->userInfo.userId));

    static QTemporaryDir files;
    const QString own = files.filePath(QStringLiteral("own.jpg"));
    benchPicture(99).save(own, "JPG");
    ZeAIVideoManager::setFileChooser([own](QWidget *) { return own; });
    QWidget parent;
    for (int i = 0; i < kOwnPictures; ++i)
        manager->addItem(parent);

    std::vector<std::string> urls;
    for (int i = 0; i < kServicePictures; ++i) {
        urls.push_back(QStringLiteral("https://files.vemora.test/vbg/bench%1.jpg").arg(i).toStdString());
        benchPicture(i).save(QStringLiteral("%1/vbr_%2.jpg").arg(folder).arg(i, 2, 10, QLatin1Char('0')), "JPG");
    }
    ZeCache::instance()->set(urls, ZeCacheKey::remoteVirtualBgUrls());

    bench.panel.reset(ZeAIVideoSetting::create(true, false, false, nullptr));
    auto *panel = static_cast<AIVideoSetting *>(bench.panel.get());
    bench.list = panel->form()->vbList;
    QSignalSpy answers(bridge, &OrvaSdkAdaptor::sigClientConfigResult);
    panel->resize(700, 900);
    panel->show();
    if (!BenchEventLoop::waitForExposed(panel)) {
        bench.error = QStringLiteral("the panel is not shown");
        return bench;
    }
    // The stand-in answers the panel's request with its built-in set; the service's set follows,
    // unchanged against the stored list with every picture present, so nothing downloads.
    if (!BenchEventLoop::waitFor([&answers] { return !answers.isEmpty(); }, 5000)) {
        bench.error = QStringLiteral("the stand-in sent no client configuration");
        return bench;
    }
    OrvaSDK::ZeClientConfigResult result;
    result.remoteBgUrls().resize(int32_t(urls.size()));
    for (size_t i = 0; i < urls.size(); ++i)
        result.remoteBgUrls()[int32_t(i)] = urls[i].c_str();
    result.remoteBgInitValue() = false;
    Q_EMIT bridge->sigClientConfigResult(result);
    QCoreApplication::processEvents();

    int tiles = 0;
    for (int row = 0; row < bench.list->model()->rowCount(); ++row) {
        for (int column = 0; column < bench.list->model()->columnCount(); ++column)
            tiles += bench.list->model()->index(row, column).data(Qt::UserRole + 1).value<AIItem>().id.isEmpty() ? 0 : 1;
    }
    if (tiles != 2 + kServicePictures + kOwnPictures) {
        bench.error = QStringLiteral("the list holds %1 tiles").arg(tiles);
        return bench;
    }
    QElapsedTimer first;
    first.start();
    bench.list->viewport()->repaint();
    bench.firstPaintMs = double(first.nsecsElapsed()) / 1e6;
    return bench;
}

void BM_BackgroundListRepaint(benchmark::State &state)
{
    BenchPanel &bench = benchPanel();
    if (!bench.error.isEmpty()) {
        BenchSkip::skip(state, bench.error.toUtf8().constData());
        return;
    }
    struct Counter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    bench.list->viewport()->installEventFilter(&counter);
    for (auto _ : state)
        bench.list->viewport()->repaint();
    bench.list->viewport()->removeEventFilter(&counter);
    // A repaint of a window that is not on the screen returns at once: that figure would be void.
    if (counter.paints < int(state.iterations()))
        state.SkipWithError("the list was not repainted at every iteration");
    state.counters["first_ms"] = bench.firstPaintMs;
    state.counters["tiles"] = 2 + kServicePictures + kOwnPictures;
}

// The painting alone, into a picture (no window system in the figure).
void BM_BackgroundListRender(benchmark::State &state)
{
    BenchPanel &bench = benchPanel();
    if (!bench.error.isEmpty()) {
        BenchSkip::skip(state, bench.error.toUtf8().constData());
        return;
    }
    QWidget *viewport = bench.list->viewport();
    QImage picture(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        viewport->render(&picture);
        benchmark::ClobberMemory();
    }
    if (qEnvironmentVariableIsSet("ZE_BENCH_PICTURE"))
        picture.save(qEnvironmentVariable("ZE_BENCH_PICTURE"));
}

} // namespace

BENCHMARK(BM_BackgroundListRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundListRender)->Unit(benchmark::kMillisecond);
