#include "ShareOperationButton.h"
#include "ShareOperationButtonClickResponseDelegate.h"
#include "ShareToolbarInfoWidget.h"
#include "ZeApplicationObserver.h"
#include "ZeHDPIScaling.h"
#include "ZeResourceManager.h"
#include "ZeTestMain.h"
#include "ZeTextFit.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

class StripDelegate : public ShareOperationButtonClickResponseDelegate
{
public:
    bool accept = true;
    int asked = 0;
    bool didShareOperationButtonShouldBeClicked() override
    {
        ++asked;
        return accept;
    }
};

int stripTitleWidth(const ShareOperationButton *button, const QString &title)
{
    return ZeTools::horizontalAdvance(button->titleLabel()->fontMetrics(), title) + 67;
}

} // namespace

// The share toolbar's strip: its operation buttons' looks, widths and presses, the delegate, the
// corner lines, the sharing and paused looks, the meeting number, hiding the pause button and the
// placement under an anchor. Xvfb has no compositing manager here, so the corner lines are absent;
// the bar's test runs the strip with one.
class tst_ShareToolbarInfoWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void operationLooks_data();
    void operationLooks();
    void unknownOperationKeepsTheLook();
    void pauseAlternates();
    void refusingDelegateSwallowsThePress();
    void sharingAndPausedLooks();
    void meetingNumber();
    void pausedNoticeShowsWhole_data();
    void pausedNoticeShowsWhole();
    void hidePauseButton();
    void showAnchor();
};

void tst_ShareToolbarInfoWidget::initTestCase()
{
    QVERIFY(ZeResourceManager::registerResource(QStringLiteral("ZeShareToolbar.rcc")));
}

void tst_ShareToolbarInfoWidget::operationLooks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::newRow("stop") << 0 << "停止共享" << ":/icons/stopShare.png";
    QTest::newRow("pause") << 1 << "暂停共享" << ":/icons/pauseShare.png";
    QTest::newRow("resume") << 2 << "继续共享" << ":/icons/resumeShare.png";
}

void tst_ShareToolbarInfoWidget::operationLooks()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    ShareOperationButton button;
    button.updateOperationType(OperationType(type));
    button.updateOperationType(OperationType(type));
    QCOMPARE(button.titleLabel()->text(), title);
    QCOMPARE(button.iconPath(), icon);
    QVERIFY(!button.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(button.iconLabel()->size(), QSize(12, 12));
    QCOMPARE(button.width(), stripTitleWidth(&button, title));
    // Without a compositing manager no corner line is appended, however often the look is set.
    QCOMPARE(ZeHDPIScaling::isWMCompositionEnable(), false);
    QVERIFY(button.contentWidget()->styleSheet().isEmpty());
}

void tst_ShareToolbarInfoWidget::unknownOperationKeepsTheLook()
{
    ShareOperationButton button;
    button.updateOperationType(OperationType_Stop);
    const int width = button.width();
    button.updateOperationType(OperationType(7));
    QCOMPARE(int(button.operationType()), 7);
    QCOMPARE(button.titleLabel()->text(), QStringLiteral("停止共享"));
    QCOMPARE(button.width(), width);
    QSignalSpy clicks(&button, &ShareOperationButton::click);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(int(button.operationType()), 7);
}

void tst_ShareToolbarInfoWidget::pauseAlternates()
{
    ShareToolbarInfoWidget strip;
    strip.updatePauseBtnOperationType(OperationType_Pause);
    strip.updateStopBtnOperationType(OperationType_Stop);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy pauses(&strip, &ShareToolbarInfoWidget::pauseBtnClicked);
    QSignalSpy stops(&strip, &ShareToolbarInfoWidget::stopBtnClicked);
    ShareOperationButton *pause = strip.pauseButton();
    QTest::mousePress(pause, Qt::LeftButton);
    QCOMPARE(pauses.takeFirst().at(0).value<OperationType>(), OperationType_Pause);
    QCOMPARE(pause->titleLabel()->text(), QStringLiteral("继续共享"));
    QTest::mousePress(pause, Qt::LeftButton);
    QCOMPARE(pauses.takeFirst().at(0).value<OperationType>(), OperationType_Resume);
    QCOMPARE(pause->titleLabel()->text(), QStringLiteral("暂停共享"));
    QTest::mousePress(strip.stopButton(), Qt::LeftButton);
    QCOMPARE(stops.takeFirst().at(0).value<OperationType>(), OperationType_Stop);
    QCOMPARE(strip.stopButton()->operationType(), OperationType_Stop);
}

void tst_ShareToolbarInfoWidget::refusingDelegateSwallowsThePress()
{
    ShareToolbarInfoWidget strip;
    StripDelegate delegate;
    strip.addPauseDelegate(&delegate);
    strip.updatePauseBtnOperationType(OperationType_Pause);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy pauses(&strip, &ShareToolbarInfoWidget::pauseBtnClicked);
    delegate.accept = false;
    QTest::mousePress(strip.pauseButton(), Qt::LeftButton);
    QCOMPARE(delegate.asked, 1);
    QCOMPARE(pauses.count(), 0);
    QCOMPARE(strip.pauseButton()->operationType(), OperationType_Pause);
    delegate.accept = true;
    QTest::mousePress(strip.pauseButton(), Qt::LeftButton);
    QCOMPARE(pauses.count(), 1);
    QCOMPARE(strip.pauseButton()->operationType(), OperationType_Resume);
}

void tst_ShareToolbarInfoWidget::sharingAndPausedLooks()
{
    ShareToolbarInfoWidget strip;
    strip.updatePauseBtnOperationType(OperationType_Pause);
    strip.updateStopBtnOperationType(OperationType_Stop);
    strip.updateNetworkLevel(QStringLiteral(":/icons/contentbar_net_3.png"));
    strip.updateMeetingNumber(QStringLiteral("800 0001"));
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QVERIFY(!strip.networkInfoLevel()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!strip.securityInfoLabel()->pixmap(Qt::ReturnByValue).isNull());
    ZeWidgetShot::save(&strip, QStringLiteral("ShareToolbarInfoWidget_sharing"));
    strip.updateShareStateChanged(true);
    QCOMPARE(strip.meetingNumberLabel()->text(), QStringLiteral("您的屏幕共享已暂停"));
    QCOMPARE(strip.meetingInfoContainer()->styleSheet(), QStringLiteral("background-color: #FFAD52;"));
    ZeWidgetShot::save(&strip, QStringLiteral("ShareToolbarInfoWidget_paused"));
    strip.updateShareStateChanged(false);
    QCOMPARE(strip.meetingNumberLabel()->text(), QStringLiteral("800 0001"));
    QCOMPARE(strip.meetingInfoContainer()->styleSheet(), QStringLiteral("background-color: #2394DC;"));
}

void tst_ShareToolbarInfoWidget::meetingNumber()
{
    ShareToolbarInfoWidget strip;
    strip.updateMeetingNumber(QStringLiteral("8000001"));
    strip.updateShareStateChanged(true);
    strip.updateMeetingNumber(QStringLiteral("8000001"));
    QCOMPARE(strip.meetingNumberLabel()->text(), QStringLiteral("您的屏幕共享已暂停"));
    // Markup from the service stays text.
    strip.updateMeetingNumber(QStringLiteral("<b>8000002</b>"));
    QCOMPARE(strip.meetingNumberLabel()->text(), QStringLiteral("<b>8000002</b>"));
    QCOMPARE(strip.meetingNumberLabel()->textFormat(), Qt::PlainText);
}

void tst_ShareToolbarInfoWidget::pausedNoticeShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << QStringLiteral("zh_CN");
    QTest::newRow("en") << QStringLiteral("en_US");
}

void tst_ShareToolbarInfoWidget::pausedNoticeShowsWhole()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto restore =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    ShareToolbarInfoWidget strip;
    strip.updatePauseBtnOperationType(OperationType_Pause);
    strip.updateStopBtnOperationType(OperationType_Stop);
    strip.updateMeetingNumber(QStringLiteral("8000001"));
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    const int sharing = strip.width();
    const int centre = strip.geometry().center().x();
    // The notice under the stop button shows whole: the strip grows about its centre to hold it,
    // and gives the room back when the share resumes.
    strip.updateShareStateChanged(true);
    QCOMPARE(strip.meetingNumberLabel()->text(),
             QCoreApplication::translate("ShareToolbarInfoWidget", "您的屏幕共享已暂停"));
    QTRY_VERIFY(strip.meetingNumberLabel()->isVisible());
    const ZeTextFit::Measure paused = ZeTextFit::measure(strip.meetingNumberLabel());
    QVERIFY2(paused.measured && !paused.cut(), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                              .arg(paused.needed.width())
                                                              .arg(paused.needed.height())
                                                              .arg(paused.room.width())
                                                              .arg(paused.room.height())));
    QVERIFY(qAbs(strip.geometry().center().x() - centre) <= 1);
    ZeWidgetShot::save(&strip, QStringLiteral("ShareToolbarInfoWidget_paused_") + language);
    strip.updateShareStateChanged(false);
    QCOMPARE(strip.width(), sharing);
}

void tst_ShareToolbarInfoWidget::hidePauseButton()
{
    ShareToolbarInfoWidget strip;
    strip.updatePauseBtnOperationType(OperationType_Pause);
    strip.updateStopBtnOperationType(OperationType_Stop);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    const int width = strip.width();
    const int pauseWidth = strip.pauseButton()->width();
    strip.hidePauseBtn(true);
    QVERIFY(strip.pauseButton()->isHidden());
    QCOMPARE(strip.width(), width - pauseWidth);
    strip.hidePauseBtn(false);
    QVERIFY(!strip.pauseButton()->isHidden());
    QCOMPARE(strip.width(), width);
}

void tst_ShareToolbarInfoWidget::showAnchor()
{
    QWidget anchor;
    anchor.setGeometry(300, 10, 500, 56);
    ShareToolbarInfoWidget strip;
    strip.updatePauseBtnOperationType(OperationType_Pause);
    strip.updateStopBtnOperationType(OperationType_Stop);
    strip.adjustSize();
    strip.showAnchor(&anchor);
    QVERIFY(strip.isVisible());
    QCOMPARE(strip.pos(), QPoint(300 + 500 / 2 - strip.width() / 2, 10 + 56));
    QVERIFY(strip.windowFlags() & Qt::X11BypassWindowManagerHint);
    QVERIFY(strip.windowFlags() & Qt::WindowStaysOnTopHint);
    strip.showAnchor(nullptr);
    QCOMPARE(strip.pos(), QPoint(300 + 500 / 2 - strip.width() / 2, 10 + 56));
}

ZE_TEST_MAIN(tst_ShareToolbarInfoWidget)
#include "tst_ShareToolbarInfoWidget.moc"
