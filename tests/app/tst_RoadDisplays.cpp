#include "AudioPageDialog.h"
#include "DualWindow.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ShareItemFocusWidget.h"
#include "ShareToolbar.h"
#include "ShareToolbarInfoWidget.h"
#include "VideoCell.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadCompleteSteps.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeTestCompositor.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;
using namespace ZeRoadCompleteSteps;

namespace {

// Evan Sun's share in the design review carries a stroke of his own across its middle.
const char kDisplaysMeeting[] = "8000044";
constexpr int kDisplaysStrokeY = 500; // in the engine's 1000 x 1000 space
constexpr int kDisplaysStrokeWidth = 24;

// The sharer's ink keeps the picture's hue but little of its light.
bool displaysDarker(QRgb pixel, int around)
{
    return qGray(pixel) * 2 < around;
}

// The scenario of this road: the default one, with the stroke on Evan's share.
bool displaysWriteScenario(const QString &path)
{
    QFile defaults(ZeTestEnv::sourceDir() + QStringLiteral("/standin/scenario/default.json"));
    if (!defaults.open(QIODevice::ReadOnly))
        return false;
    QJsonObject root = QJsonDocument::fromJson(defaults.readAll()).object();
    QJsonArray meetings = root.value(QStringLiteral("meetings")).toArray();
    for (int i = 0; i < meetings.size(); ++i) {
        QJsonObject meeting = meetings.at(i).toObject();
        if (meeting.value(QStringLiteral("number")).toString() != QLatin1String(kDisplaysMeeting))
            continue;
        QJsonArray people = meeting.value(QStringLiteral("participants")).toArray();
        QJsonObject evan = people.at(0).toObject();
        const QJsonArray stroke{QJsonArray{150, kDisplaysStrokeY}, QJsonArray{500, kDisplaysStrokeY},
                                QJsonArray{850, kDisplaysStrokeY}};
        evan.insert(QStringLiteral("contentStrokes"),
                    QJsonArray{QJsonObject{{QStringLiteral("width"), kDisplaysStrokeWidth},
                                           {QStringLiteral("points"), stroke}}});
        people.replace(0, evan);
        meeting.insert(QStringLiteral("participants"), people);
        meetings.replace(i, meeting);
    }
    root.insert(QStringLiteral("meetings"), meetings);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson()) > 0;
}

} // namespace

// The windows that need more of the display than one plain screen, through the program's own start-up
// in this process: run by tests/app/two-screens.sh on a display of two screens side by side, under a
// window manager and a compositing manager. In one meeting the user sees a participant's share with
// that participant's strokes in the content layout, shares the screen (the frame around it), and
// turns the dual-display mode on (the second display's window).
class tst_RoadDisplays : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }
    using Row = void (tst_RoadDisplays::*)();

private Q_SLOTS:
    void initTestCase();
    void signInAndJoin();
    void displays_data();
    void displays();
    void leaveAndQuit();

private:
    void _participantShareWithStrokes();
    void _sharedScreenFrame();
    void _secondDisplayWindow();
    VideoCell *_contentCell() const;

    std::unique_ptr<ZeTestWindowManager> _wm;
    std::unique_ptr<ZeTestCompositor> _compositor;
    QPointer<MeetingWindow> _meeting;
};

Q_DECLARE_METATYPE(tst_RoadDisplays::Row)

bool tst_RoadDisplays::quitChosen = false;

void tst_RoadDisplays::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    if (!ZeTestCompositor::isInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("xcompmgr is not installed");
    _compositor = std::make_unique<ZeTestCompositor>();
    QVERIFY(_compositor->ensureRunning());
    // The wrapper's display: two screens side by side.
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void tst_RoadDisplays::signInAndJoin()
{
    QVERIFY(signInAsDemo());
    _meeting = joinFromHome(QLatin1String(kDisplaysMeeting));
    QVERIFY(_meeting);
    auto *title = findIn<QLabel>(_meeting, "tv_meeting_number");
    QVERIFY(title);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("Design review(8000044)"), kRoadWaitMs);
}

void tst_RoadDisplays::displays_data()
{
    QTest::addColumn<Row>("row");
    // The rows share the meeting, in this order: the frame replaces Evan's share, and the second
    // display's window comes once the user's share has ended.
    QTest::newRow("participant's share with strokes") << &tst_RoadDisplays::_participantShareWithStrokes;
    QTest::newRow("shared screen frame") << &tst_RoadDisplays::_sharedScreenFrame;
    QTest::newRow("second display window") << &tst_RoadDisplays::_secondDisplayWindow;
}

void tst_RoadDisplays::displays()
{
    QFETCH(Row, row);
    QVERIFY(_meeting);
    (this->*row)();
}

VideoCell *tst_RoadDisplays::_contentCell() const
{
    for (VideoCell *cell : _meeting->findChildren<VideoCell *>()) {
        if (cell->isVisibleTo(_meeting) && cell->dataSourceId().startsWith(QLatin1String("standin-c"))
            && cell->width() > 200)
            return cell;
    }
    return nullptr;
}

void tst_RoadDisplays::_participantShareWithStrokes()
{
    // Evan shares 5 s after the call connects: his share becomes the first view's large picture.
    QTRY_VERIFY_WITH_TIMEOUT(_contentCell(), kRoadWaitMs);
    const QRect firstView = _contentCell()->geometry();
    // The layout button steps on to the layouts made for content: the share on the left, the
    // cameras in a column beside it.
    ZeToolBarButton *layout = toolButton(_meeting, ZeToolBarButton::TypeLayout);
    QVERIFY(layout);
    QTest::mouseClick(layout, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(_contentCell() && _contentCell()->geometry() != firstView, kRoadWaitMs);
    // His stroke crosses the middle of the share's picture, far darker than the picture above it.
    QTRY_VERIFY_WITH_TIMEOUT([this] {
        VideoCell *cell = _contentCell();
        if (!cell)
            return false;
        const QImage picture = cell->grab().toImage();
        const int x = picture.width() / 2;
        const int y = picture.height() / 2;
        const int above = qGray(picture.pixel(x, picture.height() / 4));
        return displaysDarker(picture.pixel(x, y), above) && displaysDarker(picture.pixel(x - picture.width() / 5, y), above)
               && displaysDarker(picture.pixel(x + picture.width() / 5, y), above);
    }(), kRoadWaitMs);
    ZeWidgetShot::saveFromScreen(_meeting, QStringLiteral("road_displays_01_participant_strokes"));
}

void tst_RoadDisplays::_sharedScreenFrame()
{
    ZeToolBarButton *share = toolButton(_meeting, ZeToolBarButton::TypeShare);
    QVERIFY(share);
    QTest::mouseClick(share, Qt::LeftButton);
    ZeShareSelectionWidget *picker = _meeting->sharePicker();
    QVERIFY(picker && QTest::qWaitForWindowExposed(picker));
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isFetchingApps(), kRoadWaitMs);
    // One tile for each screen; the second screen is shared.
    QVERIFY(picker->sources().size() >= 2);
    QCOMPARE(picker->sources().at(1).type, ShareSourceType_Screen);
    QTest::mouseClick(picker->tile(1), Qt::LeftButton);
    // A single click is told from a double click first.
    QTRY_COMPARE(picker->selectedSource().name, picker->sources().at(1).name);
    ZeWidgetShot::saveFromScreen(picker, QStringLiteral("road_displays_02_picker"));
    auto *shareButton = picker->findChild<QPushButton *>(QStringLiteral("shareButton"));
    QVERIFY(shareButton);
    // Evan still shares: the picker asks before replacing his share.
    const std::shared_ptr<ModalSeen> replace = answerModal(roadText(QStringLiteral("确定")), QStringLiteral("displays_02_replace"));
    QTest::mouseClick(shareButton, Qt::LeftButton);
    QVERIFY(replace->answered);
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->shareToolbar() && _meeting->shareToolbar()->isVisible(), kRoadWaitMs);
    // The frame lies around the shared screen.
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->shareFocusWidget() && _meeting->shareFocusWidget()->isVisible(), kRoadWaitMs);
    ShareItemFocusWidget *frame = _meeting->shareFocusWidget();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QTRY_COMPARE(frame->frameGeometry().topLeft(), QGuiApplication::screens().at(1)->geometry().topLeft());
    ZeWidgetShot::saveFromScreen(frame, QStringLiteral("road_displays_03_share_frame"));

    // The share bar's stop ends the share and takes the frame away.
    ShareToolbar *bar = _meeting->shareToolbar();
    QTest::mousePress(bar->infoWidget()->stopButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!frame->isVisible(), kRoadWaitMs);
    QTRY_VERIFY(!_meeting->isMinimized());
    QTRY_VERIFY(_meeting->isVisible());
}

void tst_RoadDisplays::_secondDisplayWindow()
{
    QVERIFY(clickMoreMenuRow(_meeting, "bt_setting"));
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->audioPageDialog() && _meeting->audioPageDialog()->isVisible(), kRoadWaitMs);
    AudioPageDialog *settings = _meeting->audioPageDialog();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    auto *dual = settings->findChild<QCheckBox *>(QStringLiteral("cb_dual_window"));
    QVERIFY(dual && !dual->isChecked());
    QTest::mouseClick(dual, Qt::LeftButton);
    QVERIFY(dual->isChecked());
    settings->close();
    QTRY_VERIFY(!settings->isVisible());
    // The window of the second display shows on the screen that is not the primary one.
    DualWindow *window = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT([&window] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<DualWindow *>(top); found && found->isVisible())
                window = found;
        }
        return window != nullptr;
    }(), kRoadWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->screen(), QGuiApplication::screens().at(1));
    // Its video shows a moment after the window.
    ZeRoadWindowReadiness::awaitPicture(window);
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_displays_04_second_display"));
}

void tst_RoadDisplays::leaveAndQuit()
{
    QVERIFY(_meeting);
    QVERIFY(hangUp(_meeting));
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    const QString scenario = QDir::homePath() + QStringLiteral("/displays-scenario.json");
    if (!displaysWriteScenario(scenario)) {
        std::fprintf(stderr, "FAIL! the road's scenario could not be written\n");
        return 1;
    }
    qputenv("RTCSDK_STANDIN_SCENARIO", QFile::encodeName(scenario));
    return ZeInProgramRun::runRoad<tst_RoadDisplays>(argv[0], ZeInProgramRun::Shutdown::Unchecked);
}

#include "tst_RoadDisplays.moc"
