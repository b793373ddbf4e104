#include "ConferenceSettingsPage.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "MeetingRoomConfigUpdate.h"
#include "OrvaSdkAdaptor.h"
#include "RecordSettingsPage.h"
#include "SettingsTestSupport.h"
#include "Ui_ConferenceSettingsPage.h"
#include "Ui_HomeWidget.h"
#include "Ui_RecordSettingsPage.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeComboBox.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace OrvaSDK;

namespace {

constexpr int kRoomsRoomSlot = 41;
constexpr int kRoomsUpdateSlot = 42;
constexpr int kRoomsChargeSlot = 43;
constexpr int kRoomsCapacitySlot = 45;

void roomsFire(QTimer *timer)
{
    QVERIFY(timer);
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

// The settings of the last update as the stand-in stored it.
QJsonObject roomsSent(const HomeTestSession &session)
{
    const QJsonObject args = session.lastArguments(kRoomsUpdateSlot);
    const QJsonObject body = QJsonDocument::fromJson(args.value(QStringLiteral("configs")).toString().toUtf8()).object();
    QJsonObject flat = body.value(QStringLiteral("configs")).toObject();
    for (const char *key : {"displayName", "password", "meetingControlPassword", "autoMute"})
        flat.insert(QLatin1String(key), body.value(QLatin1String(key)));
    return flat;
}

void roomsSetCloud(const QString &key, const QString &value)
{
    const QByteArray json = QJsonDocument(QJsonObject{{"meeting", QJsonObject{{key, value}}}}).toJson(QJsonDocument::Compact);
    ZeCloudConfigResult result;
    result.text = ZeString(json.constData(), json.size());
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(result);
}

void roomsFocusOut(QWidget *widget)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(widget, &out);
}

// A recording page of an edition whose users sign in through their own company's system.
class RoomsOvikRecordPage : public RecordSettingsPage
{
protected:
    QString loginType() const override { return QStringLiteral("ovik"); }
};

} // namespace

class tst_RoomSettingsPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // the cloud meeting room page
    void roomShowsTheServicesRoomAndSavesAChange();
    void appearancesAskInOrder();
    void answerForAnotherPageIsIgnored();
    void controlsWaitForTheScheduledCallAnswer();
    void passwords_data();
    void passwords();
    void choicesFollowTheRecord();
    void sameMuteModeIsNoChange();
    void encryptionChangeRecordsOnce();
    void contentBoxes();
    void approvalHoldsTheScheduledCallSwitch();
    void ownerInviteNeedsItsAbility();
    void upgradeButton_data();
    void upgradeButton();
    void tipsAndWheel();
    void languageChangeKeepsChoices();
    void failedUpdateToastsAndReloads();
    void failedUpdateOfAHiddenPageOnlyLogs();

    // the recording page
    void resolution_data();
    void resolution();
    void choosing1080PSendsItsTwoKeys();
    void separateRecordingsExcludeEachOther();
    void recordAnswerWhileHiddenIsIgnored();
    void recordChangeSurvivesAReload();
    void recordFailedUpdateRestores();
    void ovikEditionHidesTheResolution();

private:
    ConferenceSettingsPage *_openRoomPage();
    RecordSettingsPage *_openRecordPage();
    void _answerRoom(const std::function<void(ZeCloudMeetingRoomResult &)> &change);

    HomeTestSession _session;
    HomeWidget *_home = nullptr;
};

void tst_RoomSettingsPages::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    roomsSetCloud(QStringLiteral("showMineCmrUpgrade"), QStringLiteral("true"));
}

void tst_RoomSettingsPages::cleanupTestCase()
{
    _session.finish();
}

void tst_RoomSettingsPages::init()
{
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    _session.settle();
    HomeTestSession::clearLog();
}

void tst_RoomSettingsPages::cleanup()
{
    for (int slot : {kRoomsUpdateSlot, kRoomsChargeSlot, kRoomsCapacitySlot, 44})
        _session.standin.clearAnswer(slot);
    delete _home;
    _home = nullptr;
    QTRY_COMPARE(MeetingRoomConfigUpdate::instance()->outstanding(), 0);
    _session.settle();
}

ConferenceSettingsPage *tst_RoomSettingsPages::_openRoomPage()
{
    QTest::mouseClick(_home->form()->ckbt_set, Qt::LeftButton);
    QTest::mouseClick(_home->form()->ckbt_set_meeting, Qt::LeftButton);
    auto *page = _home->findChild<ConferenceSettingsPage *>();
    if (page) {
        _session.settle();
        _session.settle();
    }
    return page;
}

RecordSettingsPage *tst_RoomSettingsPages::_openRecordPage()
{
    QTest::mouseClick(_home->form()->ckbt_set, Qt::LeftButton);
    QTest::mouseClick(_home->form()->ckbt_set_record, Qt::LeftButton);
    auto *page = _home->findChild<RecordSettingsPage *>();
    _session.settle();
    return page;
}

void tst_RoomSettingsPages::_answerRoom(const std::function<void(ZeCloudMeetingRoomResult &)> &change)
{
    ZeCloudMeetingRoomResult room = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    change(room);
    _session.inject([room](IOrvaSDKCallbacks *cb) { cb->onMeetingRoomConfigResult(room); });
    _session.settle();
}

// ---------------------------------------------------------------------------------------------
// The cloud meeting room page

void tst_RoomSettingsPages::roomShowsTheServicesRoomAndSavesAChange()
{
    ConferenceSettingsPage *page = _openRoomPage();
    QVERIFY(page && page->isVisible());
    Ui_ConferenceSettingsPage *ui = page->form();
    QTRY_VERIFY(page->editingEnabled());
    QCOMPARE(ui->lb_meetingNum->text(), QStringLiteral("6000001"));
    QCOMPARE(ui->le_controlPW->text(), QStringLiteral("135790"));
    QCOMPARE(ui->lb_allowMaxContentNum->text(), QStringLiteral("100方"));
    QVERIFY(ui->rb_encryptAuto->isChecked());
    QCOMPARE(ui->cbb_allowCallScope->currentIndex(), 0);

    const QString name = QStringLiteral("Demo 周会");
    ui->le_name->setText(name);
    roomsFocusOut(ui->le_name);
    QTimer *batch = MeetingRoomConfigUpdate::instance()->batchTimer(page);
    QVERIFY(batch && batch->isActive());
    roomsFire(batch);
    QTRY_COMPARE(QString::fromUtf8(OrvaSdkAdaptor::getInstance()->meetingRoomConfig().roomName.c_str()), name);
    QCOMPARE(roomsSent(_session).value("displayName").toString(), name);

    // Leaving and coming back shows what the service stored.
    QTest::mouseClick(_home->form()->ckbt_set_vedio, Qt::LeftButton);
    QTest::mouseClick(_home->form()->ckbt_set_meeting, Qt::LeftButton);
    _session.settle();
    QTRY_VERIFY(page->editingEnabled());
    QCOMPARE(ui->le_name->text(), name);
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_room_page"));
    SettingsTestSupport::switchLanguage(QStringLiteral("en_US"));
    QCOMPARE(ui->label_8->text(), QStringLiteral("Silent Mode for Joining a Conference"));
    // The upgrade button, sized to its Chinese text when first shown, fits its English text too.
    QCOMPARE(ui->bt_ContentUpdate->text(), QStringLiteral("Upgrade Now"));
    QVERIFY2(ui->bt_ContentUpdate->width()
                 > ui->bt_ContentUpdate->fontMetrics().horizontalAdvance(ui->bt_ContentUpdate->text()),
             qPrintable(QString::number(ui->bt_ContentUpdate->width())));
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_room_page_en_US"));
    SettingsTestSupport::switchLanguage(QStringLiteral("zh_CN"));
    // The name goes back to the scenario's for the other tests.
    ui->le_name->setText(QStringLiteral("Demo User's room"));
    page->pageWillDisappear();
    QTRY_COMPARE(MeetingRoomConfigUpdate::instance()->outstanding(), 0);
}

void tst_RoomSettingsPages::appearancesAskInOrder()
{
    const int rooms = _session.requests(kRoomsRoomSlot);
    const int charge = _session.requests(kRoomsChargeSlot);
    const int capacity = _session.requests(kRoomsCapacitySlot);
    // Until the answer is applied the page's copy has no number: only the room is asked for.
    _session.standin.setAnswer(kRoomsRoomSlot, 0, StandinCallback());
    ConferenceSettingsPage *page = _openRoomPage();
    QCOMPARE(_session.requests(kRoomsRoomSlot), rooms + 1);
    QCOMPARE(_session.requests(kRoomsChargeSlot), charge);
    _session.standin.clearAnswer(kRoomsRoomSlot);
    page->pageWillAppear();
    _session.settle();
    _session.settle();
    QCOMPARE(_session.requests(kRoomsChargeSlot), charge + 1);
    QCOMPARE(_session.requests(kRoomsCapacitySlot), capacity + 1);
    // Later appearances know the number and ask for the scheduled calls at once as well.
    page->pageWillAppear();
    QCOMPARE(_session.requests(kRoomsChargeSlot), charge + 2);
}

void tst_RoomSettingsPages::answerForAnotherPageIsIgnored()
{
    ConferenceSettingsPage *page = _home->findChild<ConferenceSettingsPage *>();
    QVERIFY(page && page->isHidden());
    _answerRoom([](ZeCloudMeetingRoomResult &room) { room.roomName = "Elsewhere"; });
    QVERIFY(page->form()->le_name->text() != QLatin1String("Elsewhere"));
    QCOMPARE(QString::fromUtf8(page->roomCopy().roomName.c_str()), QString());
}

void tst_RoomSettingsPages::controlsWaitForTheScheduledCallAnswer()
{
    _session.standin.setAnswer(kRoomsChargeSlot, 0, StandinCallback());
    ConferenceSettingsPage *page = _openRoomPage();
    Ui_ConferenceSettingsPage *ui = page->form();
    QVERIFY(!page->editingEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{ui->le_name, ui->le_controlPW, ui->cbb_autoMute,
                                                        ui->box_enableWaitingRoom, ui->rb_encryptSM4})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    ui->le_name->setText(QStringLiteral("Not recorded"));
    QVERIFY(MeetingRoomConfigUpdate::instance()->pending(page).isEmpty());
    _session.standin.clearAnswer(kRoomsChargeSlot);
    page->pageWillAppear();
    QTRY_VERIFY(page->editingEnabled());
    QVERIFY(ui->le_name->isEnabled());
}

void tst_RoomSettingsPages::passwords_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QVariant>("pending");
    QTest::addColumn<QString>("warning");
    QTest::newRow("join: 3 digits") << false << QStringList{"123"} << QVariant() << QStringLiteral("仅支持6位数字的密码");
    QTest::newRow("join: 6 digits") << false << QStringList{"123456"} << QVariant(QStringLiteral("123456")) << QString();
    QTest::newRow("join: cleared") << false << QStringList{"123456", ""} << QVariant(QString("")) << QString();
    QTest::newRow("host: empty") << true << QStringList{""} << QVariant() << QStringLiteral("主持密码不能为空");
    QTest::newRow("host: 3 digits") << true << QStringList{"123"} << QVariant() << QStringLiteral("仅支持6位数字密码");
    QTest::newRow("host: 6 digits") << true << QStringList{"246810"} << QVariant(QStringLiteral("246810")) << QString();
}

void tst_RoomSettingsPages::passwords()
{
    QFETCH(bool, host);
    QFETCH(QStringList, typed);
    QFETCH(QVariant, pending);
    QFETCH(QString, warning);
    ConferenceSettingsPage *page = _openRoomPage();
    QTRY_VERIFY(page->editingEnabled());
    Ui_ConferenceSettingsPage *ui = page->form();
    QLineEdit *field = host ? ui->le_controlPW : ui->le_meetingPW;
    QLabel *label = host ? ui->lb_controlPWWarning : ui->lb_meetingPWWarning;
    const QString key = host ? QStringLiteral("meetingControlPassword") : QStringLiteral("password");
    for (const QString &text : typed)
        field->setText(text);
    roomsFocusOut(field);
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page).value(key), pending);
    QCOMPARE(label->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(label->text(), warning);
    MeetingRoomConfigUpdate::instance()->drop(page);
}

void tst_RoomSettingsPages::choicesFollowTheRecord()
{
    ConferenceSettingsPage *page = _openRoomPage();
    QTRY_VERIFY(page->editingEnabled());
    // The demo account is outside an enterprise: no address-book entry, scope 3 is the second.
    _answerRoom([](ZeCloudMeetingRoomResult &room) {
        room.autoMute = 2;
        room.allowCallScope = 3;
        room.watermark = 3;
    });
    Ui_ConferenceSettingsPage *ui = page->form();
    QCOMPARE(ui->cbb_allowCallScope->count(), 2);
    QCOMPARE(ui->cbb_autoMute->currentIndex(), 2);
    QCOMPARE(ui->cbb_allowCallScope->currentIndex(), 1);
    QVERIFY(ui->box_watermark->isChecked());
    QVERIFY(ui->box_invisibleWatermark->isChecked());
    QVERIFY(MeetingRoomConfigUpdate::instance()->pending(page).isEmpty());
    _answerRoom([](ZeCloudMeetingRoomResult &room) {
        room.autoMute = 0;
        room.allowCallScope = 1;
        room.watermark = 0;
    });
    QTRY_VERIFY(page->editingEnabled());
    // The visible watermark: 0 → 1 → 0.
    ui->box_watermark->click();
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page).value("watermark"), QVariant(1));
    ui->box_watermark->click();
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page).value("watermark"), QVariant(0));
    MeetingRoomConfigUpdate::instance()->drop(page);
}

void tst_RoomSettingsPages::sameMuteModeIsNoChange()
{
    ConferenceSettingsPage *page = _openRoomPage();
    QTRY_VERIFY(page->editingEnabled());
    ZeComboBox *box = page->form()->cbb_autoMute;
    box->setCurrentIndex(1);
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page).value("autoMute"), QVariant(1));
    // The box reports the mode the page's copy holds already (picked again): no change.
    Q_EMIT box->currentTextChanged(box->currentText());
    QVERIFY(!MeetingRoomConfigUpdate::instance()->pending(page).contains("autoMute"));
    QVERIFY(MeetingRoomConfigUpdate::instance()->batchTimer(page)->isActive());
}

void tst_RoomSettingsPages::encryptionChangeRecordsOnce()
{
    ConferenceSettingsPage *page = _openRoomPage();
    QTRY_VERIFY(page->editingEnabled());
    page->form()->rb_encryptSM4->click();
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page), (QVariantMap{{"mediaEncrypt", "SM4"}}));
    QVERIFY(page->form()->rb_encryptSM4->isChecked() && !page->form()->rb_encryptAuto->isChecked());
    MeetingRoomConfigUpdate::instance()->drop(page);
}

void tst_RoomSettingsPages::contentBoxes()
{
    ConferenceSettingsPage *page = _openRoomPage();
    Ui_ConferenceSettingsPage *ui = page->form();
    QTRY_VERIFY(page->editingEnabled());
    // The client configuration allows several contents; the room has both switches on.
    ZeCloudMeetingRoomResult room = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    room.enableContentLive = true;
    room.enableContentLiveOnHold = true;
    OrvaSdkAdaptor::getInstance()->setMeetingRoomConfig(room);
    _session.inject([](IOrvaSDKCallbacks *cb) {
        ZeClientConfigResult config;
        config.multiContentAllowed() = true;
        cb->onClientConfigResult(config);
    });
    QVERIFY(ui->widget_content_live->isVisible());
    QVERIFY(ui->box_content_on_hold->isVisible() && ui->box_content_on_hold->isChecked());
    ui->box_content_live->click();
    QVERIFY(!ui->box_content_on_hold->isVisible());
    QVERIFY(!ui->box_content_on_hold->isChecked());
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page),
             (QVariantMap{{"enableContentLive", false}, {"enableContentLiveOnHold", false}}));
    MeetingRoomConfigUpdate::instance()->drop(page);
    _session.inject([](IOrvaSDKCallbacks *cb) { cb->onClientConfigResult(ZeClientConfigResult()); });
    QVERIFY(!ui->widget_content_live->isVisible());
}

void tst_RoomSettingsPages::approvalHoldsTheScheduledCallSwitch()
{
    _session.standin.setAnswer(kRoomsChargeSlot, 0, [](IOrvaSDKCallbacks *cb) {
        ZeOnlySchemeMeetingInfo info;
        info.onlyScheduledCall = "1";
        info.approval = "TRUE";
        cb->onGetConfConfigAboutScheduledCallResult(info);
    });
    ConferenceSettingsPage *page = _openRoomPage();
    Ui_ConferenceSettingsPage *ui = page->form();
    QTRY_VERIFY(page->editingEnabled());
    QVERIFY(ui->box_onlyScheduledCall->isChecked());
    QVERIFY(!ui->box_onlyScheduledCall->isEnabled());
    QVERIFY(ui->onlyScheduleCall_tips_btn->isVisible());
    QVERIFY(ui->box_onlyScheduledCall->styleSheet().contains(QLatin1String("select-disable1.png")));
    page->tipsHoverEnter(ConferenceSettingsPage::TipOnlyScheduledCall);
    QVERIFY(page->bubble(ConferenceSettingsPage::TipOnlyScheduledCall));
    ui->scrollArea->ensureWidgetVisible(ui->box_onlyScheduledCall);
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_room_page_approval"));
    page->tipsHoverLeave(ConferenceSettingsPage::TipOnlyScheduledCall);
}

void tst_RoomSettingsPages::ownerInviteNeedsItsAbility()
{
    // The stand-in's capabilities lack the one that restricts invitations to the host.
    ConferenceSettingsPage *page = _openRoomPage();
    QVERIFY(!page->form()->widget_4->isVisible());
}

void tst_RoomSettingsPages::upgradeButton_data()
{
    QTest::addColumn<QString>("cloud");
    QTest::addColumn<int>("allowed");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    const QString page = QStringLiteral("https://meeting.vemora.test/upgrade");
    QTest::newRow("allowed, https") << "true" << 1 << page << true;
    QTest::newRow("cloud switch off") << "false" << 1 << page << false;
    QTest::newRow("not allowed") << "true" << 0 << page << false;
    QTest::newRow("no address") << "true" << 1 << QString() << false;
    QTest::newRow("a local file") << "true" << 1 << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("plain http") << "true" << 1 << QStringLiteral("http://meeting.vemora.test/upgrade") << false;
    QTest::newRow("https without host") << "true" << 1 << QStringLiteral("https:///upgrade") << false;
}

void tst_RoomSettingsPages::upgradeButton()
{
    QFETCH(QString, cloud);
    QFETCH(int, allowed);
    QFETCH(QString, address);
    QFETCH(bool, shown);
    ConferenceSettingsPage *page = _openRoomPage();
    roomsSetCloud(QStringLiteral("showMineCmrUpgrade"), cloud);
    const QByteArray url = address.toUtf8();
    _session.inject([allowed, url](IOrvaSDKCallbacks *cb) {
        ZeMeetingCapacityInfo info;
        info.upgradeAllowed = allowed;
        info.upgradeUrl = url.constData();
        info.capacityZhCN = "200方";
        info.capacityEn = "200 participants";
        cb->onGetConfCapacityResult(info);
    });
    QCOMPARE(page->form()->bt_ContentUpdate->isVisible(), shown);
    QCOMPARE(page->form()->lb_allowMaxContentNum->text(), QStringLiteral("200方"));
    roomsSetCloud(QStringLiteral("showMineCmrUpgrade"), QStringLiteral("true"));
    // A failed answer changes nothing.
    _session.inject([](IOrvaSDKCallbacks *cb) {
        ZeMeetingCapacityInfo info;
        info.code = 500;
        cb->onGetConfCapacityResult(info);
    });
    QCOMPARE(page->form()->lb_allowMaxContentNum->text(), QStringLiteral("200方"));
}

void tst_RoomSettingsPages::tipsAndWheel()
{
    ConferenceSettingsPage *page = _openRoomPage();
    QTRY_VERIFY(page->editingEnabled());
    for (int i = 0; i < 2; ++i) {
        page->tipsHoverEnter(ConferenceSettingsPage::TipWaitingRoom);
        QPointer<ZeBubbleWidget> bubble = page->bubble(ConferenceSettingsPage::TipWaitingRoom);
        QVERIFY(bubble && bubble->isVisible());
        QVERIFY(bubble->geometry().bottom() <= page->form()->waitcomment_btn->mapToGlobal(QPoint(0, 4)).y());
        page->tipsHoverLeave(ConferenceSettingsPage::TipWaitingRoom);
        QVERIFY(!page->bubble(ConferenceSettingsPage::TipWaitingRoom));
        QTRY_VERIFY(!bubble);
    }
    ZeComboBox *box = page->form()->cbb_autoMute;
    box->clearFocus();
    QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &wheel);
    QCOMPARE(box->currentIndex(), 0);
}

void tst_RoomSettingsPages::languageChangeKeepsChoices()
{
    ConferenceSettingsPage *page = _openRoomPage();
    QTRY_VERIFY(page->editingEnabled());
    page->form()->cbb_autoMute->setCurrentIndex(2);
    MeetingRoomConfigUpdate::instance()->drop(page);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
    QCOMPARE(page->form()->cbb_autoMute->currentIndex(), 2);
    QCOMPARE(page->form()->cbb_autoMute->itemText(2), QStringLiteral("不静音"));
    QCOMPARE(page->form()->cbb_allowCallScope->count(), 2);
    QVERIFY(MeetingRoomConfigUpdate::instance()->pending(page).isEmpty());
}

void tst_RoomSettingsPages::failedUpdateToastsAndReloads()
{
    _session.standin.setAnswer(kRoomsUpdateSlot, 0, [](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = 8005;
        cb->onUpdateConfConfigResult(result);
    });
    ConferenceSettingsPage *page = _openRoomPage();
    Ui_ConferenceSettingsPage *ui = page->form();
    QTRY_VERIFY(page->editingEnabled());
    ui->box_enableWaitingRoom->click();
    roomsFire(MeetingRoomConfigUpdate::instance()->batchTimer(page));
    const int charge = _session.requests(kRoomsChargeSlot);
    ui->box_displayConfNo->click(); // made while the failing update is under way
    QTRY_VERIFY(ZeToast::instance()->currentToast());
    QCOMPARE(ZeToast::instance()->currentToast()->textLabel()->text(), QStringLiteral("无效的请求"));
    QVERIFY(!ui->box_enableWaitingRoom->isChecked());
    QVERIFY(!ui->box_displayConfNo->isChecked());
    QVERIFY(MeetingRoomConfigUpdate::instance()->pending(page).isEmpty());
    QVERIFY(!OrvaSdkAdaptor::getInstance()->meetingRoomConfig().enableWaitingRoom);
    // Editing comes back with the scheduled-call answer it asks for.
    QTRY_VERIFY(page->editingEnabled());
    QCOMPARE(_session.requests(kRoomsChargeSlot), charge + 1);
}

void tst_RoomSettingsPages::failedUpdateOfAHiddenPageOnlyLogs()
{
    _session.standin.setAnswer(kRoomsUpdateSlot, 0, [](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = 8005;
        cb->onUpdateConfConfigResult(result);
    });
    ConferenceSettingsPage *page = _openRoomPage();
    QTRY_VERIFY(page->editingEnabled());
    page->form()->box_inoutReminder->click();
    QTest::mouseClick(_home->form()->ckbt_set_vedio, Qt::LeftButton); // leaving sends at once
    QVERIFY(ZeToast::instance()->currentToast() == nullptr || !ZeToast::instance()->currentToast()->isVisible());
    QTRY_COMPARE(MeetingRoomConfigUpdate::instance()->outstanding(), 0);
    QVERIFY(!ZeToast::instance()->currentToast() || !ZeToast::instance()->currentToast()->isVisible());
    QVERIFY(HomeTestSession::logged(QStringLiteral("failed, code 8005")));
}

// ---------------------------------------------------------------------------------------------
// The recording page

void tst_RoomSettingsPages::resolution_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("ceiling");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("hrRecord");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shown");
    const QStringList both{"1080P", "720P"};
    QTest::newRow("limit 720P") << "720P" << "" << "" << false << QStringList{"720P"} << "720P";
    QTest::newRow("limit 4K") << "4K" << "" << "" << false << both << "720P";
    QTest::newRow("4K without ceiling") << "4K" << "" << "4K" << false << both << "4K";
    QTest::newRow("4K under ceiling 1080P") << "4K" << "1080P" << "4K" << false << both << "1080P";
    QTest::newRow("none chosen, hrRecord, ceiling 720P") << "1080P" << "720P" << "" << true << both << "720P";
    QTest::newRow("none chosen, hrRecord") << "1080P" << "" << "" << true << both << "1080P";
    QTest::newRow("an unknown 16K") << "1080P" << "" << "16K" << false << both << "720P";
}

void tst_RoomSettingsPages::resolution()
{
    QFETCH(QString, limit);
    QFETCH(QString, ceiling);
    QFETCH(QString, chosen);
    QFETCH(bool, hrRecord);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    RecordSettingsPage *page = _openRecordPage();
    QVERIFY(page && page->isVisible());
    const QByteArray l = limit.toUtf8(), c = ceiling.toUtf8(), r = chosen.toUtf8();
    _answerRoom([&](ZeCloudMeetingRoomResult &room) {
        room.resolutionLimit = l.constData();
        room.resolutionCeiling = c.constData();
        room.recordingResolution = r.constData();
        room.hrRecord = hrRecord;
    });
    ZeComboBox *box = page->form()->cbBox_recordresolutions;
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemText(i);
    QCOMPARE(offered, entries);
    QCOMPARE(box->currentText(), shown);
    QVERIFY(MeetingRoomConfigUpdate::instance()->pending(page).isEmpty());
    if (shown == QLatin1String("4K"))
        ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_record_page_4k"));
}

void tst_RoomSettingsPages::choosing1080PSendsItsTwoKeys()
{
    RecordSettingsPage *page = _openRecordPage();
    QTRY_COMPARE(page->form()->cbBox_recordresolutions->currentText(), QStringLiteral("720P"));
    page->form()->cbBox_recordresolutions->setCurrentIndex(0);
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page),
             (QVariantMap{{"hrRecord", true}, {"recordingResolution", "1080P"}}));
    roomsFire(MeetingRoomConfigUpdate::instance()->batchTimer(page));
    _session.settle();
    const QJsonObject args = _session.lastArguments(kRoomsUpdateSlot);
    const QJsonObject body = QJsonDocument::fromJson(args.value("configs").toString().toUtf8()).object();
    QCOMPARE(body.value("configs").toObject(), (QJsonObject{{"hrRecord", true}, {"recordingResolution", "1080P"}}));
    QTRY_COMPARE(QString::fromUtf8(OrvaSdkAdaptor::getInstance()->meetingRoomConfig().recordingResolution.c_str()),
                 QStringLiteral("1080P"));
    // Back to the scenario's resolution.
    page->form()->cbBox_recordresolutions->setCurrentIndex(1);
    page->pageWillDisappear();
}

void tst_RoomSettingsPages::separateRecordingsExcludeEachOther()
{
    RecordSettingsPage *page = _openRecordPage();
    Ui_RecordSettingsPage *ui = page->form();
    QTRY_VERIFY(ui->box_allowSeparateRecord->isVisible());
    ui->box_allowSeparateRecord->click();
    MeetingRoomConfigUpdate::instance()->drop(page);
    ui->box_separateRecordAudio->click();
    QVERIFY(ui->box_separateRecordAudio->isChecked());
    QVERIFY(!ui->box_allowSeparateRecord->isChecked());
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page),
             (QVariantMap{{"allowSeparateRecord", 0}, {"separateRecordAudio", 1}}));
    // Unchecking one leaves the other alone.
    ui->box_separateRecordAudio->click();
    QVERIFY(!ui->box_allowSeparateRecord->isChecked());
    MeetingRoomConfigUpdate::instance()->drop(page);
}

void tst_RoomSettingsPages::recordAnswerWhileHiddenIsIgnored()
{
    RecordSettingsPage *page = _home->findChild<RecordSettingsPage *>();
    _answerRoom([](ZeCloudMeetingRoomResult &room) { room.forceRecord = true; });
    QVERIFY(!page->form()->box_forceRecord->isChecked());
    QCOMPARE(page->form()->cbBox_recordresolutions->count(), 0);
}

void tst_RoomSettingsPages::recordChangeSurvivesAReload()
{
    RecordSettingsPage *page = _openRecordPage();
    Ui_RecordSettingsPage *ui = page->form();
    QTRY_VERIFY(ui->box_forceRecord->isVisible());
    ui->box_forceRecord->click();
    _answerRoom([](ZeCloudMeetingRoomResult &room) { room.addDeviceName = true; });
    QVERIFY(ui->box_forceRecord->isChecked());
    QVERIFY(ui->box_addDeviceName->isChecked());
    QCOMPARE(MeetingRoomConfigUpdate::instance()->pending(page), (QVariantMap{{"forceRecord", 1}}));
    MeetingRoomConfigUpdate::instance()->drop(page);
}

void tst_RoomSettingsPages::recordFailedUpdateRestores()
{
    _session.standin.setAnswer(kRoomsUpdateSlot, 0, [](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = 8005;
        cb->onUpdateConfConfigResult(result);
    });
    RecordSettingsPage *page = _openRecordPage();
    Ui_RecordSettingsPage *ui = page->form();
    QTRY_VERIFY(ui->box_onlyMainImage->isVisible());
    ui->box_onlyMainImage->click();
    roomsFire(MeetingRoomConfigUpdate::instance()->batchTimer(page));
    QTRY_VERIFY(!ui->box_onlyMainImage->isChecked());
    QTRY_VERIFY(ZeToast::instance()->currentToast());
    QVERIFY(MeetingRoomConfigUpdate::instance()->pending(page).isEmpty());
}

void tst_RoomSettingsPages::ovikEditionHidesTheResolution()
{
    RoomsOvikRecordPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.pageWillAppear();
    _session.settle();
    QTRY_VERIFY(page.form()->box_onlyMainImage->isEnabled() && !page.form()->cbBox_recordresolutions->isVisible());
    QCOMPARE(page.form()->cbBox_recordresolutions->count(), 0);
    QVERIFY(page.form()->label->isVisible());
    QVERIFY(MeetingRoomConfigUpdate::instance()->pending(&page).isEmpty());
}

ZE_TEST_MAIN(tst_RoomSettingsPages)
#include "tst_RoomSettingsPages.moc"
