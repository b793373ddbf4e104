#include "HomeWidget.h"
#include "ImageButton.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "MenuButton.h"
#include "OrvaSdkAdaptor.h"
#include "ShareOtherSourceSelect.h"
#include "ShareOtherSourceVideo.h"
#include "ShareScreen_SuspendedWindow.h"
#include "VideoCell.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeRoadText.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <memory>

using ZeRoadFaultSteps::findIn;
using ZeRoadFaultSteps::visibleWindow;

namespace {

constexpr int kRoadWaitMsFloating = 30000;

int roadFloatingCount(const QString &name)
{
    QFile file(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"));
    int count = 0;
    if (!file.open(QIODevice::ReadOnly))
        return count;
    while (!file.atEnd()) {
        if (QJsonDocument::fromJson(file.readLine()).object().value(QStringLiteral("name")).toString() == name)
            ++count;
    }
    return count;
}

void roadFloatingClick(MenuButton *button)
{
    auto *inner = button->findChild<ImageButton *>(QStringLiteral("button"));
    QTest::mouseClick(inner, Qt::LeftButton, {}, inner->rect().center());
}

} // namespace

// The floating window and the other video source through the program's own start-up, run in this
// process against the stand-in engine: sign in, join 8000001, minimise the meeting window (the
// floating window shows the speaker), switch the camera from it and go back; share the document
// camera from the share picker's "其他视频源" and close its preview, which ends the share and leaves
// the user's camera as it was; leave and quit from the tray. Each step saves a screenshot.
class tst_RoadFloating : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInAndJoin();
    void minimiseShowsTheFloatingWindow();
    void otherVideoSourceFromTheSharePicker();
    void leaveAndQuit();

private:
    std::unique_ptr<ZeTestWindowManager> _wm;
    static QPointer<MeetingWindow> meeting;
};

bool tst_RoadFloating::quitChosen = false;
QPointer<MeetingWindow> tst_RoadFloating::meeting;

void tst_RoadFloating::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadFloating::signInAndJoin()
{
    HomeWidget *home = ZeRoadFaultSteps::signInAsDemo();
    QVERIFY(home);
    auto *meetings = findIn<QAbstractButton>(home, "ckbt_conf");
    QVERIFY(meetings);
    QTest::mouseClick(meetings, Qt::LeftButton);
    if (auto *join = findIn<QAbstractButton>(home, "ckbt_conf_join"))
        QTest::mouseClick(join, Qt::LeftButton);
    meeting = ZeRoadFaultSteps::joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
}

void tst_RoadFloating::minimiseShowsTheFloatingWindow()
{
    QVERIFY(meeting);
    auto *minimise = meeting->findChild<ImageButton *>(QStringLiteral("bt_min"));
    QVERIFY(minimise);
    QTest::mouseClick(minimise, Qt::LeftButton, {}, minimise->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<ShareScreen_SuspendedWindow>(), kRoadWaitMsFloating);
    ShareScreen_SuspendedWindow *floating = visibleWindow<ShareScreen_SuspendedWindow>();
    QCOMPARE(floating->size(), QSize(240, 177));
    // Near the bottom-right corner of its screen, in the screen's own (scaled) pixels.
    const QSize screen = floating->screen()->size();
    QCOMPARE(floating->pos(), QPoint(screen.width() - 260, screen.height() - 277));
    // The local camera stands in until the engine's answer names the speaker.
    QTRY_VERIFY_WITH_TIMEOUT(floating->currentCell() && floating->currentCell()->isVisible()
                                 && QByteArray(floating->currentCell()->getVideoInfo().displayName.c_str())
                                        == QByteArray("Alice Wang"),
                             kRoadWaitMsFloating);
    ZeWidgetShot::saveFromScreen(floating, QStringLiteral("road_floating_01_speaker"));

    // Its camera button switches the camera, as the toolbar does.
    const int starts = roadFloatingCount(QStringLiteral("startCamera"));
    const int stops = roadFloatingCount(QStringLiteral("stopCamera"));
    roadFloatingClick(floating->cameraButton());
    QTRY_VERIFY_WITH_TIMEOUT(roadFloatingCount(QStringLiteral("startCamera")) + roadFloatingCount(QStringLiteral("stopCamera"))
                                 > starts + stops,
                             kRoadWaitMsFloating);
    roadFloatingClick(floating->cameraButton());
    QTRY_VERIFY_WITH_TIMEOUT(roadFloatingCount(QStringLiteral("startCamera")) + roadFloatingCount(QStringLiteral("stopCamera"))
                                 > starts + stops + 1,
                             kRoadWaitMsFloating);

    roadFloatingClick(floating->restoreButton());
    QTRY_VERIFY_WITH_TIMEOUT(meeting->isVisible() && !meeting->isMinimized(), kRoadWaitMsFloating);
    QVERIFY(!floating->isVisible());
    ZeWidgetShot::saveFromScreen(meeting, QStringLiteral("road_floating_02_restored"));
}

void tst_RoadFloating::otherVideoSourceFromTheSharePicker()
{
    QVERIFY(meeting);
    ZeToolBarButton *shareButton = nullptr;
    for (ZeToolBarButton *button : meeting->findChildren<ZeToolBarButton *>()) {
        if (button->type() == ZeToolBarButton::TypeShare && button->isVisibleTo(meeting))
            shareButton = button;
    }
    if (shareButton)
        QTest::mouseClick(shareButton, Qt::LeftButton, {}, shareButton->rect().center());
    else
        meeting->shareButtonClicked(); // the toolbar hid itself: what its share button does
    QTRY_VERIFY_WITH_TIMEOUT(meeting->sharePicker() && meeting->sharePicker()->isVisible(), kRoadWaitMsFloating);
    ZeShareSelectionWidget *picker = meeting->sharePicker();
    int position = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int i = 0; i < picker->sources().size(); ++i) {
                if (picker->sources().at(i).type == ShareSourceType_OtherVideo)
                    position = i;
            }
            return position >= 0 && picker->tile(position);
        }(),
        kRoadWaitMsFloating);
    ZeWidgetShot::saveFromScreen(picker, QStringLiteral("road_floating_03_share_picker"));
    picker->tile(position)->select();
    QMetaObject::invokeMethod(picker, "on_shareButton_clicked", Qt::DirectConnection);

    QTRY_VERIFY_WITH_TIMEOUT(meeting->otherSourcePicker() && meeting->otherSourcePicker()->isVisible(),
                             kRoadWaitMsFloating);
    ShareOtherSourceSelect *sources = meeting->otherSourcePicker();
    QCOMPARE(sources->deviceList()->currentText(), QStringLiteral("Stand-in Document Camera"));
    ZeWidgetShot::saveFromScreen(sources, QStringLiteral("road_floating_04_other_source_picker"));
    QTest::mouseClick(sources->okButton(), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(meeting->otherSourceVideo(), kRoadWaitMsFloating);
    ShareOtherSourceVideo *preview = meeting->otherSourceVideo();
    QPointer<ShareOtherSourceVideo> guard(preview);
    QCOMPARE(preview->titleLabel()->text(), roadText(QStringLiteral("共享视频流")));
    QTRY_VERIFY_WITH_TIMEOUT(preview->framesDrawn() > 3, kRoadWaitMsFloating);
    QTRY_VERIFY_WITH_TIMEOUT(meeting->isMinimized(), kRoadWaitMsFloating);
    ZeRoadWindowReadiness::awaitPicture(preview);
    QVERIFY(guard);
    ZeWidgetShot::saveFromScreen(preview, QStringLiteral("road_floating_05_preview"));

    const int cameraStops = roadFloatingCount(QStringLiteral("stopCamera"));
    QTest::mouseClick(preview->closeButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), kRoadWaitMsFloating);
    QTRY_VERIFY_WITH_TIMEOUT(!OrvaSdkAdaptor::getInstance()->isContentSharing(), kRoadWaitMsFloating);
    QCOMPARE(roadFloatingCount(QStringLiteral("stopCamera")), cameraStops);
    QVERIFY(roadFloatingCount(QStringLiteral("stopContentCapture")) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(meeting->isVisible() && !meeting->isMinimized(), kRoadWaitMsFloating);
}

void tst_RoadFloating::leaveAndQuit()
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
    QDir::setCurrent(home);
    return ZeInProgramRun::runRoad<tst_RoadFloating>(argv[0], ZeInProgramRun::Shutdown::Unchecked);
}

#include "tst_RoadFloating.moc"
