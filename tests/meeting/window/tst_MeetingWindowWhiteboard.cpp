#include "IOrvaSDKCallbacks.h"
#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "ShareToolbar.h"
#include "ShareToolbarInfoWidget.h"
#include "TestLayoutWindow.h"
#include "ZeMeetingDataProvider.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "paint_toolbar_notice.h"
#include "whiteboard.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kMwbStartWhiteboard = 111;
constexpr int kMwbStopWhiteboard = 112;
constexpr int kMwbChangeLayout = 135;

} // namespace

// The whiteboard share of the main meeting window against the stand-in: a participant's board
// that opens by itself, the user's own from the share picker, and their ends (the share bar's stop
// with the whiteboard's question, and the engine's stop).
class tst_MeetingWindowWhiteboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void remoteBoardOpensAndTheEngineEndsIt();
    void ownBoardFromThePickerStoppedFromTheShareBar();

private:
    MeetingShareFixture _fixture;
};

void tst_MeetingWindowWhiteboard::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowWhiteboard::cleanupTestCase()
{
    _fixture.stop();
}

void tst_MeetingWindowWhiteboard::cleanup()
{
    _fixture.close();
}

void tst_MeetingWindowWhiteboard::remoteBoardOpensAndTheEngineEndsIt()
{
    // Evan starts a board five seconds after the call connects and draws on it.
    QVERIFY(_fixture.join(QStringLiteral("8000043")));
    MeetingWindow *window = _fixture.window();
    QTRY_VERIFY_WITH_TIMEOUT(window->whiteboardWindow(), 15000);
    QPointer<whiteboard> board = window->whiteboardWindow();
    QVERIFY(QTest::qWaitForWindowExposed(board));
    QCOMPARE(board->titleLabel()->text(), QStringLiteral("Evan Sun 正在分享白板"));
    QCOMPARE(_fixture.kind(), 1);
    QVERIFY(!_fixture.session.data()->shareInfo()->shareFlag);
    QTRY_VERIFY(window->shareToolbar() && window->shareToolbar()->isVisible());
    QCOMPARE(_fixture.session.requests(kMwbStartWhiteboard), 0);
    // His first stroke arrives in chunks after the board asked for what exists.
    QTRY_VERIFY_WITH_TIMEOUT(!board->storedPoints().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(board->storedPoints().size() >= 2, 10000);
    ZeWidgetShot::save(board, QStringLiteral("meeting_whiteboard_remote"));
    // The meeting's save folder reaches the open board.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(_fixture.session.facade()->setWhiteBoardSavePath(folder.path()));
    QCOMPARE(QDir::cleanPath(board->savePicturePath()), QDir::cleanPath(folder.path()));

    // The engine ends it: the window goes, the share ends for the window and the layout follows.
    const int layouts = _fixture.session.requests(kMwbChangeLayout);
    TestLayoutWindow::journal.clear();
    _fixture.session.standin.inject([](OrvaSDK::IOrvaSDKCallbacks *callbacks) { callbacks->onWhiteboardStop(); });
    QTRY_VERIFY(!board);
    QVERIFY(!window->whiteboardWindow());
    QCOMPARE(_fixture.kind(), 0);
    QCOMPARE(_fixture.session.data()->shareInfo()->lastShareKind, 0);
    QVERIFY(_fixture.logged(QStringLiteral("sharetool hide 7")));
    QVERIFY(!window->shareToolbar());
    // The share state goes to the main window and the second display, not the floating window.
    QVERIFY(TestLayoutWindow::journal.contains(QStringLiteral("dual:state:18")));
    QVERIFY(!TestLayoutWindow::journal.contains(QStringLiteral("float:state:18")));
    QTRY_VERIFY(_fixture.session.requests(kMwbChangeLayout) > layouts);
}

void tst_MeetingWindowWhiteboard::ownBoardFromThePickerStoppedFromTheShareBar()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    QVERIFY(_fixture.openPicker());
    QVERIFY(_fixture.choose(ShareSourceType_Whiteboard));
    QVERIFY(!window->sharePicker());
    QPointer<whiteboard> board = window->whiteboardWindow();
    QVERIFY(board);
    QCOMPARE(_fixture.kind(), 1);
    QCOMPARE(_fixture.session.requests(kMwbStartWhiteboard), 1);
    // The engine's answer names the user; the board is the user's own.
    QTRY_COMPARE(board->titleLabel()->text(), QStringLiteral("Demo User 正在分享白板"));
    QTRY_VERIFY(_fixture.session.data()->shareInfo()->shareFlag);
    QVERIFY(QTest::qWaitForWindowExposed(board));
    QTRY_VERIFY(window->shareToolbar() && window->shareToolbar()->isVisible());
    ShareToolbar *bar = window->shareToolbar();
    QVERIFY(QTest::qWaitForWindowExposed(bar));

    // The share bar's stop asks first, as the whiteboard's own close does.
    QTest::mousePress(bar->infoWidget()->stopButton(), Qt::LeftButton);
    QTRY_VERIFY(board->closeNotice() && board->closeNotice()->isVisible());
    QCOMPARE(_fixture.session.requests(kMwbStopWhiteboard), 0);
    board->closeNotice()->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QTRY_COMPARE(_fixture.session.requests(kMwbStopWhiteboard), 1);
    // The confirmed close ends the share at once; the window goes with the engine's report.
    QCOMPARE(_fixture.kind(), 0);
    QTRY_VERIFY(!board);
    QVERIFY(!window->whiteboardWindow());
}

ZE_TEST_MAIN(tst_MeetingWindowWhiteboard)

#include "tst_MeetingWindowWhiteboard.moc"
