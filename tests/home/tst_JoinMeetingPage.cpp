#include "CallRecordItem.h"
#include "HomeTestSession.h"
#include "JoinMeetingPage.h"
#include "OrvaSdkAdaptor.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCallRecord.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeDialog.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtMath>

#include <memory>
#include <string>
#include <vector>

using namespace OrvaSDK;

namespace {

// How far the text of `button` keeps from its left and right border, in pixels of its own
// painting: the first and last columns inside the 1 px border that hold the text's ink.
QPair<int, int> textClearance(QPushButton *button)
{
    const QImage picture = button->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRgb paper = picture.pixel(picture.width() / 2, qRound(2 * ratio));
    const int border = qCeil(ratio);
    int first = -1;
    int last = -1;
    for (int x = border + 1; x < picture.width() - border - 1; ++x) {
        for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y) {
            if (qAbs(qGray(picture.pixel(x, y)) - qGray(paper)) > 40) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    if (first < 0)
        return {-1, -1};
    return {qFloor(first / ratio) - 1, qFloor((picture.width() - 1 - last) / ratio) - 1};
}

ZeCallRecord recordJoinMeetingPage(const QString &name, const QString &number)
{
    ZeCallRecord result;
    result.displayName = name;
    result.number = number;
    result.timeText = QStringLiteral("10:00");
    return result;
}

void setCloudJoinMeetingPage(const QString &key, const QString &value)
{
    const QByteArray json =
        QJsonDocument(QJsonObject{{"meeting", QJsonObject{{key, value}}}}).toJson(QJsonDocument::Compact);
    ZeCloudConfigResult result;
    result.text = ZeString(json.constData(), json.size());
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(result);
}

qint64 ms(const QString &localTime)
{
    return QDateTime::fromString(localTime, QStringLiteral("yyyy-MM-dd HH:mm")).toMSecsSinceEpoch();
}

} // namespace

// The join page against the stand-in engine with the demo account (own room 6000001) signed in:
// joining from the field and from rows, the recent-call list and its filter, the defaults prompt
// and the next-meeting strip.
class tst_JoinMeetingPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void joinFromTheField_data();
    void joinFromTheField();
    void ownRoomFirstAndOnce();
    void ownRoomMadeWhenTheHistoryLacksIt();
    void serviceNumberLeftOut();
    void filterMatchesTheTypedTextAsItIs_data();
    void filterMatchesTheTypedTextAsItIs();
    void newHistoryShowsAllRowsAgain();
    void filterFindsTheOldestOfALongHistory();
    void rowsPickAndJoin();
    void defaultsPrompt_data();
    void defaultsPrompt();
    void promptNotOfferedWhenDefaultsSetOrSwitchesMatch_data();
    void promptNotOfferedWhenDefaultsSetOrSwitchesMatch();
    void promptFromARowJoinsWithTheRow();
    void scheduleChangesAskOnceAfterABurst();
    void nextMeetingStrip();
    void displayDuring_data();
    void displayDuring();
    void languageChangeKeepsTheStrip();

private:
    QStringList _numbers() const;
    void _feed(const QList<ZeCallRecord> &records);
    QTreeView *_view() const { return _page->findChild<QTreeView *>(QStringLiteral("tvw_cdr")); }
    QLineEdit *_field() const { return _page->findChild<QLineEdit *>(QStringLiteral("et_meeting_number")); }
    QCheckBox *_box(const char *name) const { return _page->findChild<QCheckBox *>(QLatin1String(name)); }
    ZeDialog *_prompt() const;
    void _clickRow(int row, bool onButton);

    HomeTestSession _session;
    std::unique_ptr<JoinMeetingPage> _page;
};

void tst_JoinMeetingPage::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfoCopy().meetingRoomNumber, QStringLiteral("6000001"));
}

void tst_JoinMeetingPage::init()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(false, ZeCacheKey::cameraMuteDefault());
    cache->set(false, ZeCacheKey::micMuteDefault());
    cache->set(true, ZeCacheKey::cameraMicSettingDisplayed());
    setCloudJoinMeetingPage(QStringLiteral("showService188"), QStringLiteral("false"));
    _page = std::make_unique<JoinMeetingPage>(nullptr);
    _page->resize(954, 692);
    _page->show();
    QVERIFY(QTest::qWaitForWindowExposed(_page.get()));
    // The page asks for the call history as it is made; the answer must not replace a history a
    // test feeds later.
    _session.settle();
}

void tst_JoinMeetingPage::cleanup()
{
    _page.reset();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<ZeDialog *>(widget))
            delete widget;
    }
}

QStringList tst_JoinMeetingPage::_numbers() const
{
    QStringList numbers;
    QAbstractItemModel *model = _view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        numbers << model->index(row, 0).data(CallRecordItem::RecordRole).value<ZeCallRecord>().number;
    return numbers;
}

void tst_JoinMeetingPage::_feed(const QList<ZeCallRecord> &records)
{
    QVERIFY(QMetaObject::invokeMethod(_page.get(), "onCallHistoryCallback", Q_ARG(QList<ZeCallRecord>, records)));
}

ZeDialog *tst_JoinMeetingPage::_prompt() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("avDefaultPrompt") && widget->isVisible())
            return qobject_cast<ZeDialog *>(widget);
    }
    return nullptr;
}

void tst_JoinMeetingPage::_clickRow(int row, bool onButton)
{
    QTreeView *view = _view();
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    auto *delegate = qobject_cast<CallRecordItem *>(view->itemDelegate());
    const QPoint point =
        onButton ? delegate->buttonRect(rect, false).center() : QPoint(rect.left() + 60, rect.center().y());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

void tst_JoinMeetingPage::joinFromTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<bool>("joins");
    QTest::newRow("empty, join button") << QString() << false << false;
    QTest::newRow("empty, Return") << QString() << true << false;
    QTest::newRow("a number, join button") << QStringLiteral("8000001") << false << true;
    QTest::newRow("a number, Return") << QStringLiteral("8000001") << true << true;
    QTest::newRow("blanks are not empty") << QStringLiteral("  ") << false << true;
    QTest::newRow("blanks around a number stay") << QStringLiteral(" 8000001 ") << true << true;
}

void tst_JoinMeetingPage::joinFromTheField()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(bool, joins);
    QSignalSpy starts(_page.get(), &JoinMeetingPage::sigMeetingStart);
    _field()->setText(typed);
    if (byReturn)
        QTest::keyClick(_field(), Qt::Key_Return);
    else
        QTest::mouseClick(_page->findChild<QPushButton *>(QStringLiteral("bt_join_meeting")), Qt::LeftButton);
    QCOMPARE(starts.count(), joins ? 1 : 0);
    if (joins) {
        QCOMPARE(starts.at(0).at(0).toString(), typed);
        QVERIFY(starts.at(0).at(1).toString().isNull());
        QVERIFY(!ZeCache::instance()->getBool(ZeCacheKey::useMicCameraMuteDefault(), true));
    } else {
        ZeToastDialog *toast = ZeToast::instance()->currentToast();
        QVERIFY(toast);
        QVERIFY(toast->findChild<QLabel *>()->text() == QStringLiteral("请输入云会议号或终端号"));
        ZeWidgetShot::saveFromScreen(_page.get(), QStringLiteral("join_page_empty_number_toast"));
    }
}

void tst_JoinMeetingPage::ownRoomFirstAndOnce()
{
    _feed({recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("111")),
           recordJoinMeetingPage(QStringLiteral("Demo User's room"), QStringLiteral("6000001")),
           recordJoinMeetingPage(QStringLiteral("Bob"), QStringLiteral("222")),
           recordJoinMeetingPage(QStringLiteral("Demo User's room again"), QStringLiteral("6000001")),
           recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("111"))});
    QCOMPARE(_numbers(), (QStringList{"6000001", "111", "222", "111"}));
    // The last of the own room's records stays.
    QCOMPARE(_view()->model()->index(0, 0).data().toString(), QStringLiteral("Demo User's room again6000001"));
}

void tst_JoinMeetingPage::ownRoomMadeWhenTheHistoryLacksIt()
{
    _feed({recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("111"))});
    _page->userMeetingNumber(QStringLiteral("6000001"));
    QCOMPARE(_numbers(), (QStringList{"6000001", "111"}));
    const ZeCallRecord own = _view()->model()->index(0, 0).data(CallRecordItem::RecordRole).value<ZeCallRecord>();
    QCOMPARE(own.displayName, QStringLiteral("Demo User's room"));
    QCOMPARE(own.callType, 3);
    QVERIFY(own.isOwnRoomEntry);
    QCOMPARE(own.deviceType, QStringLiteral("CONFERENCE"));
    // A second call replaces the row instead of adding one.
    _page->userMeetingNumber(QStringLiteral("6000001"));
    QCOMPARE(_numbers(), (QStringList{"6000001", "111"}));
    ZeWidgetShot::saveFromScreen(_page.get(), QStringLiteral("join_page_history"));
}

void tst_JoinMeetingPage::serviceNumberLeftOut()
{
    const QString service = ZeConfig::preSaleCustomerService();
    const QList<ZeCallRecord> history{recordJoinMeetingPage(QStringLiteral("Experience"), service),
                                      recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("111"))};
    _feed(history);
    QCOMPARE(_numbers(), (QStringList{service, "111"}));
    // A change of the key removes the row at once.
    setCloudJoinMeetingPage(QStringLiteral("showService188"), QStringLiteral("true"));
    QCOMPARE(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showService188")),
             QStringLiteral("true"));
    QCOMPARE(_numbers(), (QStringList{"111"}));
    // And later deliveries leave it out.
    _feed(history);
    QCOMPARE(_numbers(), (QStringList{"111"}));
}

void tst_JoinMeetingPage::filterMatchesTheTypedTextAsItIs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("12 in names and numbers") << QStringLiteral("12") << QStringList{"812", "555"};
    QTest::newRow("blanks are trimmed") << QStringLiteral(" 12 ") << QStringList{"812", "555"};
    QTest::newRow("an asterisk is itself") << QStringLiteral("*") << QStringList{"*99"};
    QTest::newRow("a full stop is itself") << QStringLiteral(".") << QStringList{"1.2"};
    QTest::newRow("case matters") << QStringLiteral("alice") << QStringList{};
    QTest::newRow("nothing typed") << QString() << QStringList{"812", "555", "*99", "1.2", "777"};
}

void tst_JoinMeetingPage::filterMatchesTheTypedTextAsItIs()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    _feed({recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("812")),
           recordJoinMeetingPage(QStringLiteral("Room 12"), QStringLiteral("555")),
           recordJoinMeetingPage(QStringLiteral("Star"), QStringLiteral("*99")), recordJoinMeetingPage(QStringLiteral("Dot"), QStringLiteral("1.2")),
           recordJoinMeetingPage(QStringLiteral("Bob"), QStringLiteral("777"))});
    QTest::keyClicks(_field(), typed);
    QCOMPARE(_numbers(), shown);
}

void tst_JoinMeetingPage::newHistoryShowsAllRowsAgain()
{
    _feed(
        {recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("812")), recordJoinMeetingPage(QStringLiteral("Bob"), QStringLiteral("777"))});
    QTest::keyClicks(_field(), QStringLiteral("81"));
    QCOMPARE(_numbers(), QStringList{"812"});
    _feed(
        {recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("812")), recordJoinMeetingPage(QStringLiteral("Bob"), QStringLiteral("777"))});
    QCOMPARE(_numbers(), (QStringList{"812", "777"}));
    QCOMPARE(_field()->text(), QStringLiteral("81"));
}

// The engine's whole history reaches the page, so the filter finds a call however long ago it
// was: 250 calls, the oldest last.
void tst_JoinMeetingPage::filterFindsTheOldestOfALongHistory()
{
    constexpr int kCalls = 250;
    _session.inject([](IOrvaSDKCallbacks *cb) {
        std::vector<std::string> numbers;
        for (int i = 0; i < kCalls; ++i)
            numbers.push_back(std::to_string(7100000 + i));
        ZeCallHistoryResult result;
        result.entries.resize(kCalls);
        for (int i = 0; i < kCalls; ++i) {
            result.entries[i].name = "Caller";
            result.entries[i].number = numbers[i].c_str();
            result.entries[i].time = "1700000000000";
        }
        cb->onGetCallHistoryResult(result);
    });
    // Every call, below the own room's row.
    QTRY_COMPARE(_numbers().size(), kCalls + 1);
    QCOMPARE(_numbers().first(), QStringLiteral("6000001"));
    QCOMPARE(_numbers().last(), QStringLiteral("7100249"));
    QTest::keyClicks(_field(), QStringLiteral("7100249"));
    QCOMPARE(_numbers(), QStringList{"7100249"});
    _field()->clear();
    QTest::keyClicks(_field(), QStringLiteral("71001"));
    QCOMPARE(_numbers().size(), 100);
}

void tst_JoinMeetingPage::rowsPickAndJoin()
{
    _feed(
        {recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("812")), recordJoinMeetingPage(QStringLiteral("Bob"), QStringLiteral("777"))});
    QSignalSpy starts(_page.get(), &JoinMeetingPage::sigMeetingStart);
    // A click on the row picks it: the number goes into the field, the list is not filtered.
    _clickRow(1, false);
    QCOMPARE(_field()->text(), QStringLiteral("777"));
    QCOMPARE(_numbers(), (QStringList{"812", "777"}));
    QCOMPARE(starts.count(), 0);
    // Joining from the field now names the picked row.
    QTest::keyClick(_field(), Qt::Key_Return);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0).at(2).toString(), QStringLiteral("Bob"));
    // The row's call button joins with the row and leaves the field alone.
    _clickRow(0, true);
    QCOMPARE(starts.count(), 2);
    QCOMPARE(starts.at(1).at(0).toString(), QStringLiteral("812"));
    QCOMPARE(starts.at(1).at(2).toString(), QStringLiteral("Alice"));
    QCOMPARE(_field()->text(), QStringLiteral("777"));
    // A double click away from the button joins once: click, double click, release.
    QTreeView *view = _view();
    const QPoint middle(view->visualRect(view->model()->index(0, 0)).left() + 60,
                        view->visualRect(view->model()->index(0, 0)).center().y());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(starts.count(), 3);
    QCOMPARE(starts.at(2).at(0).toString(), QStringLiteral("812"));
    QCOMPARE(_field()->text(), QStringLiteral("812"));
}

void tst_JoinMeetingPage::defaultsPrompt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("joins");
    QTest::addColumn<bool>("stored");
    QTest::newRow("confirm stores and joins") << QStringLiteral("confirm") << true << true;
    QTest::newRow("not now joins without storing") << QStringLiteral("not now") << true << false;
    QTest::newRow("close neither stores nor joins") << QStringLiteral("close") << false << false;
}

void tst_JoinMeetingPage::defaultsPrompt()
{
    QFETCH(QString, answer);
    QFETCH(bool, joins);
    QFETCH(bool, stored);
    ZeCache *cache = ZeCache::instance();
    cache->set(false, ZeCacheKey::cameraMicSettingDisplayed());
    cache->set(true, ZeCacheKey::useMicCameraMuteDefault());
    QSignalSpy starts(_page.get(), &JoinMeetingPage::sigMeetingStart);
    _box("cb_camera")->setChecked(true);
    _field()->setText(QStringLiteral("8000001"));
    QTest::keyClick(_field(), Qt::Key_Return);
    QCOMPARE(starts.count(), 0);
    QTRY_VERIFY(_prompt());
    ZeDialog *prompt = _prompt();
    QVERIFY(cache->getBool(ZeCacheKey::cameraMicSettingDisplayed(), false));
    ZeWidgetShot::saveFromScreen(prompt, QStringLiteral("join_page_defaults_prompt"));
    // The prompt's boxes start from the page's switches and move them.
    auto *promptCamera = prompt->findChild<QCheckBox *>(QStringLiteral("cb_camera_p4"));
    auto *promptMute = prompt->findChild<QCheckBox *>(QStringLiteral("cb_mute_p4"));
    QVERIFY(promptCamera && promptMute);
    QVERIFY(promptCamera->isChecked());
    QVERIFY(!promptMute->isChecked());
    QTest::mouseClick(promptMute, Qt::LeftButton, Qt::NoModifier, QPoint(6, promptMute->height() / 2));
    QVERIFY(_box("cb_mic")->isChecked());

    if (answer == QLatin1String("close"))
        Q_EMIT prompt->sigCloseAction();
    else
        Q_EMIT prompt->clickedButton(answer == QLatin1String("confirm") ? 1 : 0);
    QTRY_VERIFY(!_prompt());
    QCOMPARE(starts.count(), joins ? 1 : 0);
    if (joins) {
        QCOMPARE(starts.at(0).at(0).toString(), QStringLiteral("8000001"));
        QVERIFY(!cache->getBool(ZeCacheKey::useMicCameraMuteDefault(), true));
    }
    QCOMPARE(cache->getBool(ZeCacheKey::cameraMuteDefault(), false), stored);
    QCOMPARE(cache->getBool(ZeCacheKey::micMuteDefault(), false), stored);

    // Never again: the next join with differing switches goes straight through.
    starts.clear();
    _box("cb_camera")->setChecked(!stored);
    QTest::keyClick(_field(), Qt::Key_Return);
    QCOMPARE(starts.count(), 1);
    QVERIFY(!_prompt());
}

void tst_JoinMeetingPage::promptNotOfferedWhenDefaultsSetOrSwitchesMatch_data()
{
    QTest::addColumn<bool>("cameraDefault");
    QTest::addColumn<bool>("micDefault");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("mic");
    QTest::newRow("switches match unset defaults") << false << false << false << false;
    QTest::newRow("camera default set") << true << false << false << true;
    QTest::newRow("mic default set") << false << true << true << false;
}

void tst_JoinMeetingPage::promptNotOfferedWhenDefaultsSetOrSwitchesMatch()
{
    QFETCH(bool, cameraDefault);
    QFETCH(bool, micDefault);
    QFETCH(bool, camera);
    QFETCH(bool, mic);
    ZeCache *cache = ZeCache::instance();
    cache->set(false, ZeCacheKey::cameraMicSettingDisplayed());
    cache->set(cameraDefault, ZeCacheKey::cameraMuteDefault());
    cache->set(micDefault, ZeCacheKey::micMuteDefault());
    _page->loadAVDefaultSetting();
    QCOMPARE(_box("cb_camera")->isChecked(), cameraDefault);
    QCOMPARE(_box("cb_mic")->isChecked(), micDefault);
    _box("cb_camera")->setChecked(camera);
    _box("cb_mic")->setChecked(mic);
    QSignalSpy starts(_page.get(), &JoinMeetingPage::sigMeetingStart);
    _field()->setText(QStringLiteral("8000001"));
    QTest::keyClick(_field(), Qt::Key_Return);
    QCOMPARE(starts.count(), 1);
    QVERIFY(!_prompt());
    QVERIFY(!cache->getBool(ZeCacheKey::cameraMicSettingDisplayed(), false));
}

void tst_JoinMeetingPage::promptFromARowJoinsWithTheRow()
{
    ZeCache::instance()->set(false, ZeCacheKey::cameraMicSettingDisplayed());
    _feed({recordJoinMeetingPage(QStringLiteral("Alice"), QStringLiteral("812"))});
    QSignalSpy starts(_page.get(), &JoinMeetingPage::sigMeetingStart);
    _box("cb_mic")->setChecked(true);
    _clickRow(0, true);
    QCOMPARE(starts.count(), 0);
    QTRY_VERIFY(_prompt());
    Q_EMIT _prompt()->clickedButton(0);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0).at(0).toString(), QStringLiteral("812"));
    QVERIFY(_field()->text().isEmpty());
}

void tst_JoinMeetingPage::scheduleChangesAskOnceAfterABurst()
{
    constexpr int latestMeetingSlot = 56;
    auto *timer = _page->findChild<QTimer *>(QStringLiteral("latestMeetingTimer"));
    QVERIFY(timer);
    _session.settle();
    const int before = _session.requests(latestMeetingSlot);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    for (int i = 0; i < 3; ++i)
        Q_EMIT bridge->sigScheduledEvent(ZeScheduleEvent_None, false);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    _session.settle();
    QCOMPARE(_session.requests(latestMeetingSlot), before);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    _session.settle();
    QCOMPARE(_session.requests(latestMeetingSlot), before + 1);
    // The next report starts a new wait.
    Q_EMIT bridge->sigScheduledEvent(ZeScheduleEvent_None, false);
    QVERIFY(timer->isActive());
}

void tst_JoinMeetingPage::nextMeetingStrip()
{
    QWidget *strip = _page->findChild<QWidget *>(QStringLiteral("scheduleView"));
    auto *enter = _page->findChild<QPushButton *>(QStringLiteral("confEnterBtn"));
    QVERIFY(!strip->isVisible());
    QSignalSpy starts(_page.get(), &JoinMeetingPage::sigMeetingStart);
    // Nothing announced: the strip's button (forced visible) emits nothing.
    QMetaObject::invokeMethod(_page.get(), "on_confEnterBtn_clicked");
    QCOMPARE(starts.count(), 0);

    ZeTheLatestMeetingResult next;
    next.code = 0;
    next.title = "周会 Weekly review";
    next.number = "8000001";
    next.scheduleEventId = "s-8000001";
    next.startTime = ms(QStringLiteral("2024-03-01 23:00"));
    next.endTime = ms(QStringLiteral("2024-03-02 01:00"));
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigLatestMeeting(next);
    QTRY_VERIFY(strip->isVisible());
    QCOMPARE(_page->findChild<QLabel *>(QStringLiteral("confNameLabel"))->text(), QStringLiteral("周会 Weekly review"));
    QCOMPARE(_page->findChild<QLabel *>(QStringLiteral("confDuringLabel"))->text(),
             QStringLiteral("2024-03-01 23:00 ~ 01:00+1"));
    ZeWidgetShot::saveFromScreen(_page.get(), QStringLiteral("join_page_next_meeting"));
    QTest::mouseClick(enter, Qt::LeftButton);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0).at(0).toString(), QStringLiteral("8000001"));
    QCOMPARE(starts.at(0).at(1).toString(), QStringLiteral("s-8000001"));

    // No meeting, or one without a title, hides the strip.
    ZeTheLatestMeetingResult none;
    none.code = 1;
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigLatestMeeting(none);
    QTRY_VERIFY(!strip->isVisible());
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigLatestMeeting(next);
    QTRY_VERIFY(strip->isVisible());
    ZeTheLatestMeetingResult untitled = next;
    untitled.title = "";
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigLatestMeeting(untitled);
    QTRY_VERIFY(!strip->isVisible());
}

void tst_JoinMeetingPage::displayDuring_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("shown");
    QTest::newRow("same day") << "2024-03-01 10:00"
                              << "2024-03-01 11:00"
                              << "2024-03-01 10:00 ~ 11:00";
    QTest::newRow("past midnight") << "2024-03-01 23:00"
                                   << "2024-03-02 01:00"
                                   << "2024-03-01 23:00 ~ 01:00+1";
    QTest::newRow("two days") << "2024-03-01 23:00"
                              << "2024-03-03 01:00"
                              << "2024-03-01 23:00 ~ 01:00+2";
    QTest::newRow("24-hour clock") << "2024-03-01 13:05"
                                   << "2024-03-01 14:30"
                                   << "2024-03-01 13:05 ~ 14:30";
}

void tst_JoinMeetingPage::displayDuring()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, shown);
    QCOMPARE(JoinMeetingPage::_getDisplayDuring(ms(start), ms(end)), shown);
}

void tst_JoinMeetingPage::languageChangeKeepsTheStrip()
{
    ZeTheLatestMeetingResult next;
    next.code = 0;
    next.title = "Weekly review";
    next.number = "8000001";
    next.startTime = ms(QStringLiteral("2024-03-01 10:00"));
    next.endTime = ms(QStringLiteral("2024-03-01 11:00"));
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigLatestMeeting(next);
    _field()->setText(QStringLiteral("8000001"));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QApplication::installTranslator(&english);
    auto *title = _page->findChild<QLabel *>(QStringLiteral("tv_title"));
    QTRY_COMPARE(title->text(), QStringLiteral("Join a Meeting"));
    QVERIFY(_field()->text().isEmpty());
    QCOMPARE(_page->findChild<QLabel *>(QStringLiteral("confNameLabel"))->text(), QStringLiteral("Weekly review"));
    QCOMPARE(_page->findChild<QLabel *>(QStringLiteral("confDuringLabel"))->text(),
             QStringLiteral("2024-03-01 10:00 ~ 11:00"));
    // The next meeting's button grows by what its English needs: the words clear of its border.
    auto *enter = _page->findChild<QPushButton *>(QStringLiteral("confEnterBtn"));
    QCOMPARE(enter->text(), QStringLiteral("Join meeting"));
    QPair<int, int> clear = textClearance(enter);
    QVERIFY2(clear.first >= 6 && clear.second >= 6, qPrintable(QStringLiteral("%1 and %2 px").arg(clear.first).arg(clear.second)));
    QCOMPARE(enter->height(), 28);
    ZeWidgetShot::saveFromScreen(_page.get(), QStringLiteral("join_page_en_US"));
    QApplication::removeTranslator(&english);
    QTRY_COMPARE(title->text(), QStringLiteral("加入会议"));
    // In Chinese it has the form's 80 px, its text clear as well.
    QCOMPARE(enter->width(), 80);
    clear = textClearance(enter);
    QVERIFY2(clear.first >= 6 && clear.second >= 6, qPrintable(QStringLiteral("%1 and %2 px").arg(clear.first).arg(clear.second)));
}

ZE_TEST_MAIN(tst_JoinMeetingPage)
#include "tst_JoinMeetingPage.moc"
