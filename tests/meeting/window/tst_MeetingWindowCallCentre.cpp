#include "MeetingCallFixture.h"

#include "CallCenterPageView.h"
#include "MeetingStateWidget.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeToolBarController.h"
#include "ZeWidgetShot.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

// A call-centre call on the user's road: joining the stand-in's service desk (4000001) loads its
// call-centre page over HTTPS inside the meeting window, and the page's bridge calls put the
// window into its call-centre presentation and out of it again.
class tst_MeetingWindowCallCentre : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void serviceDeskPageSteersTheWindow();

private:
    MeetingCallFixture _fixture;
};

void tst_MeetingWindowCallCentre::initTestCase()
{
    QString error;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    NoticeTestSupport::captureLog();
}

void tst_MeetingWindowCallCentre::cleanup()
{
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowCallCentre::serviceDeskPageSteersTheWindow()
{
    QVERIFY(_fixture.call(QStringLiteral("4000001")));
    // Connected: the clock runs (the state panel stays up here, it carries the page).
    QTRY_VERIFY_WITH_TIMEOUT(_fixture.clockTimer() && _fixture.clockTimer()->isActive(), 30000);
    MeetingStateWidget *panel = _fixture.stateWidget();
    CallCenterPageView *view = panel->callCenterView();
    QTRY_VERIFY_WITH_TIMEOUT(view->url().toString().startsWith(QLatin1String("https://meeting.vemora.localhost:")),
                             30000);
    QVERIFY(view->url().path() == QLatin1String("/ccc"));
    QVERIFY(view->url().query().contains(QLatin1String("customer_number=4000001")));
    // The page asked to be shown: page 3 and the toolbar's call-centre mode.
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("call-centre|shown"), 30000);
    QTRY_COMPARE(_fixture.statePage(), int(MeetingStateWidget::CallCenter));
    QTRY_VERIFY(view->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(_fixture.window()));
    // The page is painted (the card's dark colour in the middle of the view) before the shot.
    QWidget *top = _fixture.window();
    QVERIFY(QTest::qWaitFor(
        [view, top] {
            const QPoint middle = view->mapTo(top, view->rect().center());
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage();
            return screen.rect().contains(middle) && qGray(screen.pixel(middle)) < 128;
        },
        10000));
    ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("meeting_call_centre"));

    // The page's own button hides it again.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('hide').click();"));
    QTRY_VERIFY(!view->isVisible());
    // The state panel goes with it (its page stays where it was, as for every hidden state).
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(_fixture.toolBar()->isConnectedCCCMode());
}

ZE_TEST_MAIN(tst_MeetingWindowCallCentre)
#include "tst_MeetingWindowCallCentre.moc"
