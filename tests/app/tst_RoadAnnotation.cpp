#include "AnnotationHandler.h"
#include "Annotation_ToolBar.h"
#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ShareToolbar.h"
#include "ShareToolbarButton.h"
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
#include "paint_toolbar_color.h"
#include "paint_toolbar_notice.h"
#include "whiteboard.h"
#include "whiteboard_tool.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHoverEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

// The road of drawing through the program's own start-up in this process under a window manager:
// a participant's whiteboard opens by itself with its tool bar, the user draws on it, picks a pen
// colour and clears it after the question; then the user shares the screen, turns annotation on
// from the share bar, stops the share and leaves.
class tst_RoadAnnotation : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInAndJoinTheWhiteboardMeeting();
    void drawPickAColourAndClear();
    void annotateTheSharedScreen();
    void stopTheShareLeaveAndQuit();

private:
    bool _shareScreen();

    std::unique_ptr<ZeTestWindowManager> _wm;
    QPointer<MeetingWindow> _meeting;
    QPointer<whiteboard> _board;
};

bool tst_RoadAnnotation::quitChosen = false;

void tst_RoadAnnotation::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadAnnotation::signInAndJoinTheWhiteboardMeeting()
{
    QVERIFY(signInAsDemo());
    _meeting = joinFromHome(QStringLiteral("8000043"));
    QVERIFY(_meeting);
    auto *title = findIn<QLabel>(_meeting, "tv_meeting_number");
    QVERIFY(title);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("Whiteboard review(8000043)"), 30000);
    // Evan's board opens by itself a few seconds after the call connects, its tool bar beside it.
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->whiteboardWindow(), 20000);
    _board = _meeting->whiteboardWindow();
    QVERIFY(QTest::qWaitForWindowExposed(_board));
    QVERIFY(_board->tool() && QTest::qWaitForWindowExposed(_board->tool()));
    // His strokes arrive.
    QTRY_VERIFY_WITH_TIMEOUT(!_board->storedPoints().isEmpty(), 20000);
    ZeWidgetShot::saveFromScreen(_board, QStringLiteral("road_annotation_01_board"));
    ZeWidgetShot::saveFromScreen(_board->tool(), QStringLiteral("road_annotation_01_board_tool"));
}

void tst_RoadAnnotation::drawPickAColourAndClear()
{
    QVERIFY(_board);
    whiteboard_tool *tool = _board->tool();
    // A stroke of the user's own with the mouse, across the middle of the canvas.
    const QPoint origin = _board->canvasOrigin();
    const QPoint from = origin + QPoint(200, 300);
    const int sent = ZeInProgramRun::journalCount(QStringLiteral("sendWhiteboardLine"));
    QTest::mousePress(_board, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(_board, from + QPoint(step * 60, step * 10));
    QTest::mouseRelease(_board, Qt::LeftButton, Qt::NoModifier, from + QPoint(360, 60));
    QTRY_VERIFY_WITH_TIMEOUT(ZeInProgramRun::journalCount(QStringLiteral("sendWhiteboardLine")) > sent, 10000);
    ZeWidgetShot::saveFromScreen(_board, QStringLiteral("road_annotation_02_own_stroke"));

    // The colour button's popup comes when the mouse goes over it; red is picked from it.
    auto *colour = tool->findChild<QToolButton *>(QStringLiteral("bt_color"));
    QVERIFY(colour);
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4));
    QApplication::sendEvent(colour, &hover);
    QTRY_VERIFY(tool->colorPopup() && tool->colorPopup()->isVisible());
    paint_toolbar_color *popup = tool->colorPopup();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    ZeWidgetShot::saveFromScreen(popup, QStringLiteral("road_annotation_03_colours"));
    auto *red = popup->findChild<QToolButton *>(QStringLiteral("bt_red"));
    QVERIFY(red);
    QTest::mouseClick(red, Qt::LeftButton);
    QTRY_COMPARE(_board->toolColor(), QStringLiteral("#ff6666"));

    // Clear asks first; OK clears the board for everybody.
    auto *clear = tool->findChild<QToolButton *>(QStringLiteral("bt_clear"));
    QVERIFY(clear);
    const int cleans = ZeInProgramRun::journalCount(QStringLiteral("cleanWhiteboard"));
    QTest::mouseClick(clear, Qt::LeftButton);
    QTRY_VERIFY(tool->clearNotice() && tool->clearNotice()->isVisible());
    paint_toolbar_notice *notice = tool->clearNotice();
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QCOMPARE(notice->mode(), int(paint_toolbar_notice::ClearWhiteboard));
    ZeWidgetShot::saveFromScreen(notice, QStringLiteral("road_annotation_04_clear_question"));
    QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    QTRY_VERIFY(!notice->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(ZeInProgramRun::journalCount(QStringLiteral("cleanWhiteboard")) > cleans, 10000);
}

bool tst_RoadAnnotation::_shareScreen()
{
    if (_meeting->isMinimized())
        _meeting->showNormal();
    QPushButton *shareButton = chooseTheScreen(_meeting, QStringLiteral("road_annotation_05_picker"));
    if (!shareButton)
        return false;
    // Evan's board is still shared: the picker asks before replacing it, and the user goes on.
    const std::shared_ptr<ModalSeen> replace = answerModal(roadText(QStringLiteral("确定"), "ZeShareSelectionWidget"),
                                                           QStringLiteral("annotation_05_replace"));
    QTest::mouseClick(shareButton, Qt::LeftButton);
    if (!replace->answered)
        return false;
    return QTest::qWaitFor([this] {
        return _meeting->shareToolbar() && _meeting->shareToolbar()->isVisible();
    }, 20000);
}

void tst_RoadAnnotation::annotateTheSharedScreen()
{
    QVERIFY(_meeting);
    QVERIFY(_shareScreen());
    ShareToolbar *bar = _meeting->shareToolbar();
    QVERIFY(pointAtTheShareBar(bar));
    // The bar's "标注" shows at the meeting window's next clock tick.
    ShareToolbarButton *annotate = bar->button(1);
    QVERIFY(annotate);
    QTRY_VERIFY_WITH_TIMEOUT(annotate->isVisible(), 10000);
    ZeWidgetShot::saveFromScreen(bar, QStringLiteral("road_annotation_06_share_bar"));
    const int starts = ZeInProgramRun::journalCount(QStringLiteral("startAnnotation"));
    QTest::mouseClick(annotate, Qt::LeftButton);
    QTRY_VERIFY(_meeting->isAnnotationActive());
    QTRY_VERIFY(ZeInProgramRun::journalCount(QStringLiteral("startAnnotation")) > starts);
    Annotation_ToolBar *tools = AnnotationHandler::getInstance()->getAnnotattationToolbarPtr();
    QVERIFY(tools);
    QTRY_VERIFY(tools->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(tools));
    ZeWidgetShot::saveFromScreen(tools, QStringLiteral("road_annotation_07_tool_bar"));

    QVERIFY(_meeting->isAnnotationActive());
}

void tst_RoadAnnotation::stopTheShareLeaveAndQuit()
{
    QVERIFY(_meeting && _meeting->shareToolbar());
    QPointer<ShareToolbar> bar = _meeting->shareToolbar();
    const int stops = ZeInProgramRun::journalCount(QStringLiteral("stopContentCapture"));
    QTest::mousePress(bar->infoWidget()->stopButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(ZeInProgramRun::journalCount(QStringLiteral("stopContentCapture")) > stops, 10000);
    QTRY_VERIFY(!_meeting->isAnnotationActive());
    QTRY_VERIFY(!_meeting->isMinimized());
    QTRY_VERIFY(_meeting->isVisible());
    QVERIFY(hangUp(_meeting));
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    return ZeInProgramRun::runRoad<tst_RoadAnnotation>(argv[0], ZeInProgramRun::Shutdown::Unchecked);
}

#include "tst_RoadAnnotation.moc"
