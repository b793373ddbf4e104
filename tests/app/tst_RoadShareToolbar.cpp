#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ShareMoreWidget.h"
#include "ShareToolbar.h"
#include "ShareToolbarInfoWidget.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

// The road of a screen share through the program's own start-up in this process under a window
// manager: the toolbar's share button opens the picker, the screen is shared, the share toolbar
// comes at the top of the screen with the meeting number, pause and resume reach the engine, the
// stop button ends the share and brings the meeting window back, and the bar's more menu hangs up.
class tst_RoadShareToolbar : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInAndJoin();
    void shareTheScreenFromThePicker();
    void pauseResumeAndStop();
    void hangUpFromTheBarsMoreMenu();

private:
    bool _shareScreen();

    std::unique_ptr<ZeTestWindowManager> _wm;
    QPointer<MeetingWindow> _meeting;
};

bool tst_RoadShareToolbar::quitChosen = false;

void tst_RoadShareToolbar::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadShareToolbar::signInAndJoin()
{
    QVERIFY(signInAsDemo());
    _meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(_meeting);
    auto *title = findIn<QLabel>(_meeting, "tv_meeting_number");
    QVERIFY(title);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("Weekly product review(8000001)"), 30000);
}

bool tst_RoadShareToolbar::_shareScreen()
{
    QPushButton *shareButton = chooseTheScreen(_meeting, QStringLiteral("road_share_01_picker"));
    if (!shareButton)
        return false;
    QTest::mouseClick(shareButton, Qt::LeftButton);
    if (!QTest::qWaitFor([this] { return _meeting->shareToolbar() && _meeting->shareToolbar()->isVisible(); }, 20000))
        return false;
    return pointAtTheShareBar(_meeting->shareToolbar());
}

void tst_RoadShareToolbar::shareTheScreenFromThePicker()
{
    QVERIFY(_meeting);
    QVERIFY(_shareScreen());
    ShareToolbar *bar = _meeting->shareToolbar();
    QTRY_VERIFY(_meeting->isMinimized());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(bar->x(), area.left() + area.width() / 2 - bar->width() / 2);
    QVERIFY(bar->y() <= area.top() + 10);
    QTRY_VERIFY(bar->infoWidget()->meetingNumberLabel()->text().remove(QLatin1Char(' ')).contains(
        QStringLiteral("8000001")));
    ZeWidgetShot::saveFromScreen(bar, QStringLiteral("road_share_02_bar"));
    if (!bar->isWidgetComposition())
        ZeWidgetShot::saveFromScreen(bar->infoWidget(), QStringLiteral("road_share_02_strip"));
    // It folds once the mouse has left it and its timer ran out.
    bar->hideTimer()->start(0);
    QTRY_VERIFY(!bar->isExpanded() || (bar->foldAnimation() && bar->foldAnimation()->state() == QAbstractAnimation::Running));
}

void tst_RoadShareToolbar::pauseResumeAndStop()
{
    QVERIFY(_meeting && _meeting->shareToolbar());
    QPointer<ShareToolbar> bar = _meeting->shareToolbar();
    ShareToolbarInfoWidget *strip = bar->infoWidget();
    const int pauses = ZeInProgramRun::journalCount(QStringLiteral("pauseContentCapture"));
    QTest::mousePress(strip->pauseButton(), Qt::LeftButton);
    QTRY_VERIFY(ZeInProgramRun::journalCount(QStringLiteral("pauseContentCapture")) > pauses);
    QCOMPARE(strip->meetingNumberLabel()->text(), roadText(QStringLiteral("您的屏幕共享已暂停")));
    ZeWidgetShot::saveFromScreen(bar->isWidgetComposition() ? static_cast<QWidget *>(bar) : strip,
                                 QStringLiteral("road_share_03_paused"));
    const int resumes = ZeInProgramRun::journalCount(QStringLiteral("resumeContentCapture"));
    QTest::mousePress(strip->pauseButton(), Qt::LeftButton);
    QTRY_VERIFY(ZeInProgramRun::journalCount(QStringLiteral("resumeContentCapture")) > resumes);
    QTest::mousePress(strip->stopButton(), Qt::LeftButton);
    QTRY_VERIFY(!bar);
    QTRY_VERIFY(!_meeting->isMinimized());
    QTRY_VERIFY(_meeting->isVisible());
}

void tst_RoadShareToolbar::hangUpFromTheBarsMoreMenu()
{
    QVERIFY(_meeting);
    QVERIFY(_shareScreen());
    ShareToolbar *bar = _meeting->shareToolbar();
    QTest::mouseClick(bar->button(0), Qt::LeftButton);
    ShareMoreWidget *menu = bar->moreWidget();
    QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
    ZeWidgetShot::saveFromScreen(menu, QStringLiteral("road_share_04_more"));
    const std::shared_ptr<ModalSeen> chooser =
        answerModal(roadText(QStringLiteral("离开会议")), QStringLiteral("share_05_leave"));
    QTest::mouseClick(menu->findChild<QPushButton *>(QStringLiteral("button_11")), Qt::LeftButton);
    QVERIFY(gone(_meeting));
    QVERIFY(waitForHome());
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    return ZeInProgramRun::runRoad<tst_RoadShareToolbar>(argv[0], ZeInProgramRun::Shutdown::Unchecked);
}

#include "tst_RoadShareToolbar.moc"
