#include "H5LoadWidget.h"
#include "HomeTestSession.h"
#include "OrvaSdkAdaptor.h"
#include "ScheduleMeetingDialog.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

using namespace OrvaSDK;

namespace {

constexpr int kLogSlot = 140;

ZeScheduleMeetingInfo meeting(const char *id, const QString &from, const QString &to)
{
    ZeScheduleMeetingInfo info;
    info.title = "周会 Weekly product review";
    info.number = "8000001";
    info.scheduleId = id;
    info.hostName = "Alice Wang";
    info.startTime = QDateTime::fromString(from, QStringLiteral("yyyy-MM-dd HH:mm")).toMSecsSinceEpoch();
    info.endTime = QDateTime::fromString(to, QStringLiteral("yyyy-MM-dd HH:mm")).toMSecsSinceEpoch();
    return info;
}

// Runs `action` once the modal reminder is on the screen.
void whenShownScheduleMeetingDialog(QWidget *dialog, const std::function<void()> &action)
{
    auto *poll = new QTimer(dialog);
    QObject::connect(poll, &QTimer::timeout, dialog, [poll, dialog, action] {
        if (!dialog->isVisible())
            return;
        poll->stop();
        action();
    });
    poll->start(5);
}

} // namespace

// The scheduled-meeting reminder against the stand-in with the demo account signed in (security
// key "sk-demo-10001", details page "/schedule/detail" on the service host): its labels, the
// join request, the details page address and its refresh, closing for good.
class tst_ScheduleMeetingDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labels();
    void joinButtonWidthByLanguage_data();
    void joinButtonWidthByLanguage();
    void joinAsksAndStaysOpen();
    void detailsAddress_data();
    void detailsAddress();
    void detailsWindowAndRefresh();
    void closingForGood();

private:
    HomeTestSession _session;
};

void tst_ScheduleMeetingDialog::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    QTRY_VERIFY(!OrvaSdkAdaptor::getInstance()->getSecurityKey().isEmpty());
}

void tst_ScheduleMeetingDialog::labels()
{
    QWidget home;
    home.resize(1000, 640);
    home.show();
    auto *reminder = new ScheduleMeetingDialog(meeting("s-1", "2024-03-01 23:30", "2024-03-02 00:30"), &home);
    QCOMPARE(reminder->findChild<QLabel *>(QStringLiteral("time_label"))->text(), QStringLiteral("23:30-00:30"));
    QCOMPARE(reminder->findChild<QLabel *>(QStringLiteral("title_label"))->text(),
             QStringLiteral("周会 Weekly product review"));
    QCOMPARE(reminder->findChild<QLabel *>(QStringLiteral("host_label"))->text(), QStringLiteral("发起人:Alice Wang"));
    QCOMPARE(reminder->windowTitle(), QStringLiteral("会议提醒"));
    whenShownScheduleMeetingDialog(reminder, [reminder] {
        ZeWidgetShot::saveFromScreen(reminder->window(), QStringLiteral("schedule_reminder"));
        reminder->closeDialog();
    });
    reminder->showParentWidget(&home);
    QTRY_VERIFY(home.findChildren<ScheduleMeetingDialog *>().isEmpty());
}

void tst_ScheduleMeetingDialog::joinButtonWidthByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::newRow("en_US: exactly 100") << "en_US" << 100;
    QTest::newRow("zh_CN: the form's minimum") << "zh_CN" << 88;
}

void tst_ScheduleMeetingDialog::joinButtonWidthByLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, false);
    ScheduleMeetingDialog reminder(meeting("s-1", "2024-03-01 10:30", "2024-03-01 12:30"), nullptr);
    auto *join = reminder.findChild<QPushButton *>(QStringLiteral("join_button"));
    if (language == QLatin1String("en_US")) {
        QCOMPARE(join->minimumWidth(), width);
        QCOMPARE(join->maximumWidth(), width);
        reminder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reminder));
        QCOMPARE(join->width(), width);
        ZeWidgetShot::saveFromScreen(&reminder, QStringLiteral("schedule_reminder_en_US"));
    } else {
        QCOMPARE(join->minimumWidth(), width);
        QVERIFY(join->maximumWidth() > width);
    }
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), false);
}

void tst_ScheduleMeetingDialog::joinAsksAndStaysOpen()
{
    ScheduleMeetingDialog reminder(meeting("s-42", "2024-03-01 10:30", "2024-03-01 12:30"), nullptr);
    QSignalSpy starts(&reminder, &ScheduleMeetingDialog::sigmeetingStart);
    reminder.show();
    QTest::mouseClick(reminder.findChild<QPushButton *>(QStringLiteral("join_button")), Qt::LeftButton);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0).at(0).toString(), QStringLiteral("8000001"));
    QCOMPARE(starts.at(0).at(1).toString(), QStringLiteral("s-42"));
    QVERIFY(reminder.isVisible());
}

void tst_ScheduleMeetingDialog::detailsAddress_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("opened");
    QTest::newRow("plain values") << "https://meeting.vemora.test/schedule/detail"
                                  << "sk-1"
                                  << "s-1" << true;
    QTest::newRow("reserved characters in the values") << "https://meeting.vemora.test/schedule/detail"
                                                       << "a&b=c+d #e"
                                                       << "id&x=1" << true;
    QTest::newRow("per-cent and digits in the key") << "https://meeting.vemora.test/schedule/detail"
                                                    << "k%20ey"
                                                    << "s-1" << true;
    QTest::newRow("per-cent and digits in the page") << "https://meeting.vemora.test/sch%20edule"
                                                     << "sk-1"
                                                     << "s-1" << true;
    QTest::newRow("http page gets no key") << "http://meeting.vemora.test/schedule/detail"
                                           << "sk-1"
                                           << "s-1" << false;
    QTest::newRow("no page") << ""
                             << "sk-1"
                             << "s-1" << false;
}

void tst_ScheduleMeetingDialog::detailsAddress()
{
    QFETCH(QString, page);
    QFETCH(QString, key);
    QFETCH(QString, id);
    QFETCH(bool, opened);
    const QUrl address = ScheduleMeetingDialog::detailsAddress(page, true, key, 1234, QStringLiteral("zh_CN"), id);
    QCOMPARE(!address.isEmpty(), opened);
    if (!opened)
        return;
    // The page is kept as given, and each value comes back exactly.
    QVERIFY(address.toString(QUrl::FullyEncoded).startsWith(page + QLatin1Char('?')));
    const QUrlQuery query(address);
    QCOMPARE(query.queryItemValue(QStringLiteral("userInEnterprise")), QStringLiteral("true"));
    QCOMPARE(query.queryItemValue(QStringLiteral("version")), QStringLiteral("3.3.0"));
    QCOMPARE(query.queryItemValue(QStringLiteral("securityKey"), QUrl::FullyDecoded), key);
    QCOMPARE(query.queryItemValue(QStringLiteral("random")), QStringLiteral("1234"));
    QCOMPARE(query.queryItemValue(QStringLiteral("locale")), QStringLiteral("zh_CN"));
    QCOMPARE(query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded), id);
    QCOMPARE(query.queryItems().size(), 6);
}

void tst_ScheduleMeetingDialog::detailsWindowAndRefresh()
{
    QWidget home;
    home.resize(1000, 640);
    home.show();
    auto *reminder = new ScheduleMeetingDialog(meeting("s-1", "2024-03-01 10:30", "2024-03-01 12:30"), &home);
    QPointer<ScheduleMeetingDialog> guard = reminder;
    QSignalSpy closed(reminder, &ScheduleMeetingDialog::sigScheduleDialogClose);
    _session.settle();
    const int logs = _session.requests(kLogSlot);
    QString line;
    whenShownScheduleMeetingDialog(reminder, [this, reminder, &line] {
        QTest::mouseClick(reminder->findChild<QPushButton *>(QStringLiteral("detail_button")), Qt::LeftButton);
        // The engine log's last line is the reminder's, written as the click's last step.
        line = _session.lastArguments(kLogSlot).value("line").toString();
    });
    // The details hide the reminder, which ends its modal run.
    reminder->showParentWidget(&home);
    QVERIFY(!reminder->isVisible());
    QVERIFY(reminder->isShowDetaill());
    auto *details = home.findChild<H5LoadWidget *>();
    QVERIFY(details && details->isVisible());
    QVERIFY(details->closesWhenScheduleFinishes());
    QUrlQuery query(details->url());
    const QString serviceHost =
        QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().serviceHost.c_str());
    QCOMPARE(details->url().toString(QUrl::RemoveQuery), serviceHost + QStringLiteral("/schedule/detail"));
    QCOMPARE(query.queryItemValue(QStringLiteral("securityKey")), QStringLiteral("sk-demo-10001"));
    QCOMPARE(query.queryItemValue(QStringLiteral("id")), QStringLiteral("s-1"));
    const int random = query.queryItemValue(QStringLiteral("random")).toInt();
    QVERIFY(random >= 1000 && random <= 10998);
    ZeWidgetShot::saveFromScreen(details, QStringLiteral("schedule_details_window"));
    // The engine's log has the address without the key.
    QVERIFY(_session.requests(kLogSlot) > logs);
    QVERIFY2(line.startsWith(QStringLiteral("ScheduleMeetingDialog::on_detail_button_clicked")), qPrintable(line));
    QVERIFY(line.contains(QStringLiteral("id=s-1")));
    QVERIFY(!line.contains(QStringLiteral("sk-demo-10001")));
    QVERIFY(!line.contains(QStringLiteral("securityKey")));

    // A second announcement reloads the details with its id; the reminder keeps the first labels.
    reminder->refreshDetail(meeting("s-2", "2024-03-01 14:00", "2024-03-01 15:00"));
    QCOMPARE(QUrlQuery(details->url()).queryItemValue(QStringLiteral("id")), QStringLiteral("s-2"));
    QCOMPARE(reminder->findChild<QLabel *>(QStringLiteral("time_label"))->text(), QStringLiteral("10:30-12:30"));

    // Closing the details ends the reminder for good.
    QTest::mouseClick(details->cornerCloseButton(), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(!guard);
    QTRY_VERIFY(home.findChildren<H5LoadWidget *>().isEmpty());
}

void tst_ScheduleMeetingDialog::closingForGood()
{
    auto *reminder = new ScheduleMeetingDialog(meeting("s-1", "2024-03-01 10:30", "2024-03-01 12:30"), nullptr);
    QPointer<ScheduleMeetingDialog> guard = reminder;
    QSignalSpy closed(reminder, &ScheduleMeetingDialog::sigScheduleDialogClose);
    whenShownScheduleMeetingDialog(reminder, [reminder] {
        QTest::mouseClick(reminder->findChild<QPushButton *>(QStringLiteral("close_button")), Qt::LeftButton);
    });
    reminder->showParentWidget(nullptr);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(!guard);
}

ZE_TEST_MAIN(tst_ScheduleMeetingDialog)
#include "tst_ScheduleMeetingDialog.moc"
