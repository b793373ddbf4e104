#include "AIItem.h"
#include "AIVideoSetting.h"
#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "VideoCell.h"
#include "ZeAIVideoManager.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeScenarioWithoutRing.h"
#include "ZeTableView.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using ZeRoadFaultSteps::findIn;
using ZeRoadFaultSteps::visibleWindow;

namespace {

constexpr int kRoadWaitMsRoadEffects = 30000;
const QColor kRoadOwnColour(40, 200, 80); // the own picture the chooser hands over
const QColor kRoadWallColour(38, 108, 165); // the stand-in's room, around the figure

// A widget's picture as the X server shows it (video may be drawn by OpenGL, which a grab misses).
QImage roadOnScreen(QWidget *widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()
        ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The share of a picture's pixels near a colour (every fourth pixel of every fourth row).
double roadShare(const QImage &image, const QColor &colour, int tolerance = 40)
{
    int hits = 0;
    int all = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4, ++all) {
            const QColor c = image.pixelColor(x, y);
            hits += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue())
                            < tolerance
                        ? 1
                        : 0;
        }
    }
    return all ? double(hits) / all : 0.0;
}

// How much neighbouring pixels differ on average: a blurred background leaves only the figure's edges.
double roadDetail(const QImage &image)
{
    qint64 sum = 0;
    qint64 pairs = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); ++x, ++pairs) {
            const QColor a = image.pixelColor(x, y);
            const QColor b = image.pixelColor(x + 1, y);
            sum += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        }
    }
    return pairs ? double(sum) / pairs : 0.0;
}

// Whether the program logged a line containing the text (the stand-in journals the client's log).
bool roadLogged(const QString &text)
{
    QFile file(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
        if (entry.value(QStringLiteral("name")).toString() == QLatin1String("log")
            && entry.value(QStringLiteral("args")).toObject().value(QStringLiteral("line")).toString().contains(text))
            return true;
    }
    return false;
}

bool roadWithServicePictures()
{
    return qEnvironmentVariable("RTCSDK_STANDIN_SCENARIO").endsWith(QLatin1String("vbg-service.json"));
}

QModelIndex roadTile(ZeTableView *list, const QString &id)
{
    if (!list)
        return {};
    QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data(Qt::UserRole + 1).value<AIItem>().id == id)
                return index;
        }
    }
    return {};
}

} // namespace

// The effects road through the program's own start-up, run in this process against the stand-in
// engine: sign in, open the home settings' "虚拟背景", choose blur (the preview blurs), add an own
// picture through the chooser and choose it (the preview shows it), join 8000001 (the meeting's own
// video has the same background), leave and quit from the tray. Each step saves a screenshot.
class tst_RoadEffects : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signIn();
    void homeSettingsShowThePreview();
    void blurBlursThePreview();
    void ownPictureIsAddedAndShown();
    void meetingVideoHasTheSameBackground();
    void leaveAndQuit();

private:
    static AIVideoSetting *panel();
    // False (and the step fails) when the panel or the tile is missing.
    static bool clickTile(const QString &id);

    std::unique_ptr<ZeTestWindowManager> _wm;
    QTemporaryDir _files;
    static double sharpDetail;
    static QPointer<MeetingWindow> meeting;
};

bool tst_RoadEffects::quitChosen = false;
double tst_RoadEffects::sharpDetail = 0;
QPointer<MeetingWindow> tst_RoadEffects::meeting;

AIVideoSetting *tst_RoadEffects::panel()
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    return home ? home->findChild<AIVideoSetting *>() : nullptr;
}

bool tst_RoadEffects::clickTile(const QString &id)
{
    auto *list = panel() ? panel()->findChild<ZeTableView *>(QStringLiteral("vbList")) : nullptr;
    const QModelIndex tile = roadTile(list, id);
    if (!tile.isValid()) {
        qWarning("no tile %s on the effects panel", qPrintable(id));
        return false;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(tile).center());
    return true;
}

void tst_RoadEffects::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadEffects::signIn()
{
    QVERIFY(ZeRoadFaultSteps::signInAsDemo());
}

void tst_RoadEffects::homeSettingsShowThePreview()
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    auto *settings = findIn<QAbstractButton>(home, "ckbt_set");
    QVERIFY(settings);
    QTest::mouseClick(settings, Qt::LeftButton);
    auto *effects = findIn<QAbstractButton>(home, "ckbt_set_ai");
    QVERIFY(effects);
    QTRY_VERIFY_WITH_TIMEOUT(effects->isVisible(), kRoadWaitMsRoadEffects);
    QTest::mouseClick(effects, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(panel() && panel()->isVisible(), kRoadWaitMsRoadEffects);
    QVERIFY(panel()->openedFromHomeSettings());
    auto *video = panel()->findChild<QWidget *>(QStringLiteral("videoContainer"));
    QVERIFY(video);
    // The stand-in's camera: a room with a blue wall behind a figure, shown sharp.
    QTRY_VERIFY_WITH_TIMEOUT(roadShare(roadOnScreen(video), kRoadWallColour, 60) > 0.25, kRoadWaitMsRoadEffects);
    sharpDetail = roadDetail(roadOnScreen(video));
    QVERIFY2(sharpDetail > 2, qPrintable(QString::number(sharpDetail)));
    ZeWidgetShot::saveFromScreen(home, QStringLiteral("road_effects_01_home_panel"));

    // With the service's pictures configured (scenario vbg-service.json), showing the panel asks for
    // the configuration and the pictures are downloaded: three arrive, a text file is refused and one
    // address fails. The set stays incomplete, so the list shows them at its next build (the blur step).
    if (roadWithServicePictures()) {
        QTRY_VERIFY_WITH_TIMEOUT(roadLogged(QStringLiteral("not a usable picture (reason 1), removed, url = "
                                                           "https://files.vemora.test/vbg/notes.jpg"))
                                     && roadLogged(QStringLiteral("download failed, status = 3, url = "
                                                                  "https://unreachable.vemora.test/vbg/05.jpg")),
                                 kRoadWaitMsRoadEffects);
        for (const char *id : {"vbr_00", "vbr_01", "vbr_02"}) {
            AIItem item;
            item.section = 0;
            item.id = QString::fromLatin1(id);
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(ZeAIVideoManager::instance()->getImagePath(item)), id, kRoadWaitMsRoadEffects);
        }
    }
}

void tst_RoadEffects::blurBlursThePreview()
{
    QVERIFY(clickTile(QStringLiteral("blur")));
    QTRY_COMPARE_WITH_TIMEOUT(
        ZeInProgramRun::lastJournalArgs(QStringLiteral("setVirtualBgMode")).value(QStringLiteral("mode")).toInt(), 1,
        kRoadWaitMsRoadEffects);
    auto *video = panel()->findChild<QWidget *>(QStringLiteral("videoContainer"));
    QVERIFY(video);
    QTRY_VERIFY_WITH_TIMEOUT(roadDetail(roadOnScreen(video)) < sharpDetail * 0.6, kRoadWaitMsRoadEffects);
    QVERIFY(roadShare(roadOnScreen(video), kRoadWallColour, 60) > 0.15); // still the room, blurred
    ZeWidgetShot::saveFromScreen(panel(), QStringLiteral("road_effects_02_blur"));

    // Choosing blur built the list again: the three downloaded service pictures replace the built-in
    // ones; the refused file and the failed address leave no tile.
    if (roadWithServicePictures()) {
        auto *list = panel()->findChild<ZeTableView *>(QStringLiteral("vbList"));
        QTRY_VERIFY_WITH_TIMEOUT(roadTile(list, QStringLiteral("vbr_02")).isValid(), kRoadWaitMsRoadEffects);
        QVERIFY(roadTile(list, QStringLiteral("vbr_00")).isValid() && roadTile(list, QStringLiteral("vbr_01")).isValid());
        QVERIFY(!roadTile(list, QStringLiteral("vbr_03")).isValid() && !roadTile(list, QStringLiteral("vb_00")).isValid());
        ZeWidgetShot::saveFromScreen(panel(), QStringLiteral("road_effects_02_service_pictures"));
    }
}

void tst_RoadEffects::ownPictureIsAddedAndShown()
{
    QImage picture(1280, 720, QImage::Format_RGB32);
    picture.fill(kRoadOwnColour);
    QPainter painter(&picture);
    painter.fillRect(QRect(900, 80, 260, 160), QColor(250, 250, 240)); // a cloud: the picture is not flat
    painter.end();
    const QString path = _files.filePath(QStringLiteral("garden.png"));
    QVERIFY(picture.save(path));
    ZeAIVideoManager::setFileChooser([path](QWidget *) { return path; });

    QVERIFY(clickTile(QStringLiteral("add")));
    auto *list = panel()->findChild<ZeTableView *>(QStringLiteral("vbList"));
    QTRY_VERIFY_WITH_TIMEOUT(roadTile(list, QStringLiteral("vbc_00")).isValid(), kRoadWaitMsRoadEffects);
    QVERIFY(clickTile(QStringLiteral("vbc_00")));
    QTRY_COMPARE_WITH_TIMEOUT(
        ZeInProgramRun::lastJournalArgs(QStringLiteral("setVirtualBgMode")).value(QStringLiteral("mode")).toInt(), 2,
        kRoadWaitMsRoadEffects);
    QVERIFY(ZeInProgramRun::lastJournalArgs(QStringLiteral("setVirtualBgImg"))
                .value(QStringLiteral("path"))
                .toString()
                .endsWith(QStringLiteral("/vbc_00.jpg")));
    auto *video = panel()->findChild<QWidget *>(QStringLiteral("videoContainer"));
    QVERIFY(video);
    QTRY_VERIFY_WITH_TIMEOUT(roadShare(roadOnScreen(video), kRoadOwnColour) > 0.4, kRoadWaitMsRoadEffects);
    ZeWidgetShot::saveFromScreen(panel(), QStringLiteral("road_effects_03_own_picture"));
    ZeAIVideoManager::setFileChooser(nullptr);
}

void tst_RoadEffects::meetingVideoHasTheSameBackground()
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    auto *meetings = findIn<QAbstractButton>(home, "ckbt_conf");
    QVERIFY(meetings);
    QTest::mouseClick(meetings, Qt::LeftButton);
    if (auto *join = findIn<QAbstractButton>(home, "ckbt_conf_join"))
        QTest::mouseClick(join, Qt::LeftButton);
    meeting = ZeRoadFaultSteps::joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    // The local camera's cell in the meeting shows the own picture around the figure.
    const auto localShare = [] {
        double best = 0;
        if (!meeting)
            return best;
        const QList<VideoCell *> cells = meeting->findChildren<VideoCell *>();
        for (VideoCell *cell : cells) {
            if (cell->isLocalVideoSource() && cell->isVisible() && cell->width() > 40)
                best = qMax(best, roadShare(roadOnScreen(cell), kRoadOwnColour));
        }
        return best;
    };
    QTRY_VERIFY_WITH_TIMEOUT(localShare() > 0.3, kRoadWaitMsRoadEffects);
    ZeWidgetShot::saveFromScreen(meeting, QStringLiteral("road_effects_04_meeting"));
}

void tst_RoadEffects::leaveAndQuit()
{
    QVERIFY(ZeRoadFaultSteps::hangUp(meeting));
    QVERIFY2(ZeRoadFaultSteps::quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    const QString home = QDir::homePath();
    ZeInProgramRun::useJournal();
    // The default scenario without its ring a minute after sign-in, which on a slow machine would
    // come over whichever window the road is on then; the service's own backgrounds' run keeps the
    // scenario it names.
    if (qEnvironmentVariableIsEmpty("RTCSDK_STANDIN_SCENARIO") && ZeScenarioWithoutRing::use().isEmpty())
        return ZeInProgramRun::fail("cannot write the scenario"), 1;
    QDir::setCurrent(home);
    return ZeInProgramRun::runRoad<tst_RoadEffects>(argv[0], ZeInProgramRun::Shutdown::Checked);
}

#include "tst_RoadEffects.moc"
