#include "MeetingCallFixture.h"
#include "MeetingControlManager.h"
#include "MeetingNotifyWidget.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "ZeDialog.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace OrvaSDK;

namespace {

// The scenario's tools follow its own clock, seconds apart: a wait gives each plenty of room.
constexpr int kToolsRoadWaitMs = 40000;

MeetingNotifyWidget *toolsStrip(MeetingWindow *window)
{
    return window->findChild<MeetingNotifyWidget *>();
}

QString toolsHintLabel(MeetingWindow *window)
{
    QWidget *item = toolsStrip(window)->notifyItem(MeetingNotifyWidget::InteractiveToolNotify);
    const QLabel *label = item ? item->findChild<QLabel *>() : nullptr;
    return label ? label->text() : QString();
}

QAbstractButton *toolsHintButton(MeetingWindow *window)
{
    QWidget *item = toolsStrip(window)->notifyItem(MeetingNotifyWidget::InteractiveToolNotify);
    if (!item)
        return nullptr;
    QAbstractButton *button = item->findChild<QAbstractButton *>(QStringLiteral("notifyTextButton"));
    return button && button->isVisibleTo(item) ? button : nullptr;
}

QString toolsToast()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->isVisible() && toast->textLabel() ? toast->textLabel()->text() : QString();
}

} // namespace

// The interactive tools in the running meeting window, in the default scenario's meeting with
// tools: the sign-in it pushes after five seconds, the hint's road through the window to the
// manager, the sign-in's outcome, and the window's end while an alert is open.
class tst_MeetingWindowTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void signInThroughTheWindow();
    void windowEndsWhileAlertIsOpen();

private:
    MeetingCallFixture _fixture;
};

void tst_MeetingWindowTools::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowTools::signInThroughTheWindow()
{
    QVERIFY(_fixture.call(QStringLiteral("8000042")));
    QVERIFY(_fixture.waitConnected());
    MeetingWindow *window = _fixture.window();
    QPointer<MeetingControlManager> manager = window->meetingControlManager();
    QVERIFY(manager);
    const auto alert = [manager]() -> QWidget * { return manager ? manager->alertDialog() : nullptr; };

    // The sign-in comes with its time in blue; its ✕ leaves the hint.
    QString message;
    ZeTestModal::whenVisible(this, alert, [&message](QWidget *dialog) {
        message = dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p1"))->text();
        QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), kToolsRoadWaitMs);
    QVERIFY2(QString(message).remove(QRegularExpression(QStringLiteral("\\s"))).contains(QStringLiteral("<fontcolor=\"#3876FF\">00:")), qPrintable(message));
    QTRY_COMPARE(toolsHintLabel(window), QStringLiteral("签到进行中"));
    // The other meeting's start before it showed nothing and went to the engine's log.
    QCOMPARE(window->findChildren<ZeDialog *>().size(), 0);

    // The hint's button reaches the manager through the window; "签到" signs in.
    bool signedIn = false;
    ZeTestModal::whenVisible(this, alert, [&signedIn](QWidget *dialog) {
        signedIn = true;
        QTest::mouseClick(NoticeTestSupport::buttonWithSign(dialog, 0), Qt::LeftButton);
    });
    QTest::mouseClick(toolsHintButton(window), Qt::LeftButton);
    QTRY_VERIFY(signedIn);
    QTRY_COMPARE_WITH_TIMEOUT(toolsToast(), QStringLiteral("签到成功"), kToolsRoadWaitMs);
    QTRY_COMPARE(toolsHintLabel(window), QStringLiteral("签到进行中 (已签到)"));
    QVERIFY(!toolsHintButton(window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(!ZeWidgetShot::save(window, QStringLiteral("MeetingWindowTools-signed-in")).isEmpty());
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowTools::windowEndsWhileAlertIsOpen()
{
    QVERIFY(_fixture.call(QStringLiteral("8000042")));
    QVERIFY(_fixture.waitConnected());
    QPointer<MeetingControlManager> manager = _fixture.window()->meetingControlManager();
    bool ended = false;
    ZeTestModal::whenVisible(
        this, [manager]() -> QWidget * { return manager ? manager->alertDialog() : nullptr; },
        [&ended](QWidget *) {
            ended = true;
            OrvaSdkAdaptor::getInstance()->dropCall();
        });
    QTRY_VERIFY_WITH_TIMEOUT(ended, kToolsRoadWaitMs);
    QVERIFY(_fixture.finish());
    // The manager went with the window, and with it the alert.
    QTRY_VERIFY(!manager);
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!(qobject_cast<ZeDialog *>(widget) && widget->isVisible()));
}

ZE_TEST_MAIN(tst_MeetingWindowTools)
#include "tst_MeetingWindowTools.moc"
