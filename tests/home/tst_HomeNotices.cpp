#include "H5Manager.h"
#include "HomeAvaterWidget.h"
#include "HomeNoticeHelpers.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "ImageButton.h"
#include "JoinMeetingNotice.h"
#include "NoticeCenterWeb.h"
#include "OrvaSdkAdaptor.h"
#include "StartMeetingPage.h"
#include "Ui_HomeWidget.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

using namespace HomeNoticeHelpers;

// The home window's copy notices, pushed notices and announcements with the notice badge, the
// notice detail windows and the recordings' near-expiry reminder, with the demo account signed in
// to the stand-in engine.
class tst_HomeNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bellIsLitWhileTheCentreIsOpen();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void copyNotices_data();
    void copyNotices();
    void replacedNoticeIsDeletedLater();
    void bellOffKeepsNoticesAway();
    void ordinaryNotice_data();
    void ordinaryNotice();
    void announcementOutsideAMeeting_data();
    void announcementOutsideAMeeting();
    void announcementWaitsForTheMeetingsEnd_data();
    void announcementWaitsForTheMeetingsEnd();
    void firstUnreadCountShowsItsNoticeOnce();
    void badNoticesGoToTheBadge_data();
    void badNoticesGoToTheBadge();
    void noticeButtonAndPageLinkOpenTheCentre();
    void detailWindowsLiveUntilShortlyAfterClosing();
    void nearExpiryTexts();
    void nearExpiryAnswers_data();
    void nearExpiryAnswers();
    void nearExpiryCloseKeepsTheDialog();
    void nearExpiryAnswersStartAfreshWithANewDialog();

private:
    QString badge() const { return _home->form()->ckbt_notice->icon(); }
    void _answerUnread(int count, const QString &json);

    HomeTestSession _session;
    QPointer<HomeWidget> _home;
};

namespace {

constexpr int kUnreadCountSlot = 34;
constexpr int kNearExpireSlot = 166;

const QString kUnreadBadge = QStringLiteral(":/res/SettingsPage/menu_notice_unread.png");
const QString kNormalBadge = QStringLiteral(":/res/SettingsPage/menu_notice_normal.png");

QString ordinaryJson()
{
    return QStringLiteral(R"({"msgType":13,"msgTitle":"Maintenance","extra":"{}"})");
}

QString announcementJson()
{
    return QStringLiteral(R"({"msgType":15,"msgTitle":"New rooms","extra":"{\"showType\":\"1\"}"})");
}

} // namespace

void tst_HomeNotices::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_HomeNotices::cleanupTestCase()
{
    _session.finish();
}

void tst_HomeNotices::init()
{
    setCloud({{QStringLiteral("showNotificationBellIcon"), QStringLiteral("true")}});
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    _session.settle();
    // The construction's own unread-count answer and near-expiry request have been handled;
    // their delayed steps are dropped so that every test starts from a quiet window.
    for (const char *name : {"announcementUpdate", "nearExpiredReminder"})
        qDeleteAll(timers(_home, name));
    HomeTestSession::clearLog();
}

void tst_HomeNotices::cleanup()
{
    if (_home && _home->meetingWindow())
        _home->onMeetingEnd(QString());
    delete _home;
    _session.settle();
}

void tst_HomeNotices::_answerUnread(int count, const QString &json)
{
    _home->onUnreadNotificationMsgsCountResponse(count, json);
}

void tst_HomeNotices::copyNotices_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("centred");
    QTest::newRow("link copied") << 0 << QStringLiteral("链接已复制到剪切板中") << 178 << false;
    QTest::newRow("invitation copied") << 1 << QStringLiteral("邀请信息已复制到剪切板中") << 206 << false;
    QTest::newRow("picture rejected") << 2 << QStringLiteral("图片格式不正确，请重新选择") << 206 << true;
}

void tst_HomeNotices::copyNotices()
{
    QFETCH(int, source);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, centred);
    if (source == 0)
        Q_EMIT _home->startPage()->sigJoinLink(QStringLiteral("https://meeting.vemora.test/j/6000001"));
    else if (source == 1)
        Q_EMIT _home->startPage()->sigJoinText();
    else
        Q_EMIT _home->form()->widget_head->onEditedUserPhotoError();
    JoinMeetingNotice *notice = _home->noticePopup();
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(!notice->parentWidget());
    // The popup is given its size, then its layout fits it around the text.
    QVERIFY2(notice->width() >= width && notice->height() >= 32,
             qPrintable(QStringLiteral("%1x%2").arg(notice->width()).arg(notice->height())));
    auto *label = notice->findChild<QLabel *>(QStringLiteral("lb_title"));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    const int x = centred ? (_home->width() - notice->width()) / 2 : _home->width() / 2;
    QCOMPARE(notice->pos(), _home->mapToGlobal(QPoint(x, 28)));
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("home-notice-%1").arg(source));

    // It hides itself after three seconds; the test runs its timer out at once.
    QTimer *hide = notice->findChild<QTimer *>();
    QVERIFY(hide);
    QVERIFY(hide->isActive());
    QCOMPARE(hide->interval(), 3000);
    QVERIFY(hide->isSingleShot());
    hide->start(0);
    QTRY_VERIFY(!notice->isVisible());
}

void tst_HomeNotices::replacedNoticeIsDeletedLater()
{
    _home->showJoinLinkDialog(QString());
    QPointer<JoinMeetingNotice> first = _home->noticePopup();
    _home->showJoinTextDialog();
    QPointer<JoinMeetingNotice> second = _home->noticePopup();
    QVERIFY(second);
    QVERIFY(first != second);
    QVERIFY(!first || !first->isVisible());
    QTRY_VERIFY(!first);
    QVERIFY(second->isVisible());
}

void tst_HomeNotices::bellOffKeepsNoticesAway()
{
    // Only exactly "true" counts as on.
    for (const QString &value : {QStringLiteral("false"), QStringLiteral("True")}) {
        setCloud({{QStringLiteral("showNotificationBellIcon"), value}});
        const int requests = _session.requests(kUnreadCountSlot);
        _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
            cb->onReceiveNotificationMsg(R"({"msgType":13,"extra":"{}"})");
            cb->onReceiveNotificationMsg(R"({"msgType":15,"extra":"{\"showType\":\"1\"}"})");
        });
        QCOMPARE(badge(), kNormalBadge);
        QCOMPARE(_session.requests(kUnreadCountSlot), requests);
        QVERIFY(timers(_home, "noticeHandOver").isEmpty());
    }
}

void tst_HomeNotices::ordinaryNotice_data()
{
    QTest::addColumn<bool>("centreVisible");
    QTest::addColumn<bool>("windowVisible");
    QTest::newRow("centre hidden") << false << true;
    QTest::newRow("centre visible") << true << true;
    QTest::newRow("window in the tray") << false << false;
}

void tst_HomeNotices::ordinaryNotice()
{
    QFETCH(bool, centreVisible);
    QFETCH(bool, windowVisible);
    NoticeCenterWeb *centre = _home->noticeCenterWindow();
    if (centreVisible)
        centre->show();
    if (!windowVisible)
        _home->hide();
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onReceiveNotificationMsg(R"({"msgType":13,"msgTitle":"Maintenance","extra":"{}"})");
    });
    if (centreVisible) {
        // The open list takes the notice after a while; the badge stays as it was.
        QCOMPARE(badge(), kNormalBadge);
        const QList<QTimer *> handOver = timers(_home, "noticeHandOver");
        QCOMPARE(handOver.size(), 1);
        QCOMPARE(handOver.first()->interval(), 2000);
        QVERIFY(centre->lastMessage().isEmpty());
        fire(handOver.first());
        QCOMPARE(centre->lastMessage(), ordinaryJson());
        return;
    }
    QCOMPARE(badge(), kUnreadBadge);
    QVERIFY(centre->lastMessage().isEmpty());
    // An answer without unread notices turns the badge off; showing the window again turns it back
    // on only when the notice came while the window was away.
    _answerUnread(0, QString());
    QCOMPARE(badge(), kNormalBadge);
    _home->hide();
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    QCOMPARE(badge(), windowVisible ? kNormalBadge : kUnreadBadge);
}

void tst_HomeNotices::announcementOutsideAMeeting_data()
{
    QTest::addColumn<int>("unread");
    QTest::addColumn<int>("others");
    QTest::newRow("no unread count") << 0 << 0;
    QTest::newRow("the announcement alone") << 1 << 0;
    QTest::newRow("two more unread") << 3 << 2;
}

void tst_HomeNotices::announcementOutsideAMeeting()
{
    QFETCH(int, unread);
    QFETCH(int, others);
    NoticeCenterWeb *popup = _home->announcementWindow();
    const int requests = _session.requests(kUnreadCountSlot);
    _session.standin.setAnswer(kUnreadCountSlot, 0, [unread](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onGetUnreadNotificationMsgsCountResult(unread, "{}");
    });
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onReceiveNotificationMsg(R"({"msgType":15,"msgTitle":"New rooms","extra":"{\"showType\":\"1\"}"})");
    });
    _session.settle();
    _session.standin.clearAnswer(kUnreadCountSlot);
    // The popup waits for the unread count, which the window asks for now; the badge stays.
    QCOMPARE(_session.requests(kUnreadCountSlot), requests + 1);
    QCOMPARE(badge(), kNormalBadge);
    QTRY_COMPARE(timers(_home, "announcementUpdate").size(), 1);
    const QList<QTimer *> update = timers(_home, "announcementUpdate");
    QCOMPARE(update.first()->interval(), 2000);
    QCOMPARE(update.first()->timerType(), Qt::CoarseTimer);
    fire(update.first());
    QCOMPARE(popup->lastMessage(), announcementJson());
    QCOMPARE(popup->unreadNum(), others);
    QCOMPARE(popup->width(), 420);
    QCOMPARE(popup->height(), NoticeCenterWeb(nullptr).getWidgetHeight(announcementJson(), others));
    QVERIFY(popup->isHidden());

    // The page reports its height: the popup comes up over the home window.
    Q_EMIT H5Manager::getInstance()->sigAnnouncementWebHeight(popup->height());
    QVERIFY(HomeTestSession::logged(QStringLiteral("onAnnouncementWebHeight show %1").arg(popup->height())));
    const QList<QTimer *> bringUp = timers(_home, "announcementBringUp");
    QCOMPARE(bringUp.size(), 1);
    QCOMPARE(bringUp.first()->interval(), 100);
    fire(bringUp.first());
    QVERIFY(popup->isVisible());
    if (unread == 3)
        ZeWidgetShot::saveFromScreen(popup, QStringLiteral("home-announcement"));

    // While the popup is up a further announcement is not queued again.
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onReceiveNotificationMsg(R"({"msgType":13,"extra":"{\"showType\":\"2\"}"})");
    });
    QCOMPARE(_session.requests(kUnreadCountSlot), requests + 1);
    QVERIFY(timers(_home, "noticeHandOver").isEmpty());
}

void tst_HomeNotices::announcementWaitsForTheMeetingsEnd_data()
{
    QTest::addColumn<bool>("centreVisibleAtEnd");
    QTest::newRow("both windows hidden") << false;
    QTest::newRow("notice centre open") << true;
}

void tst_HomeNotices::announcementWaitsForTheMeetingsEnd()
{
    QFETCH(bool, centreVisibleAtEnd);
    _home->onStartMeeting(QStringLiteral("8000001"));
    QVERIFY(_home->meetingWindow());
    const int requests = _session.requests(kUnreadCountSlot);
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onReceiveNotificationMsg(R"({"msgType":15,"msgTitle":"New rooms","extra":"{\"showType\":\"1\"}"})");
        cb->onReceiveNotificationMsg(R"({"msgType":13,"msgTitle":"Maintenance","extra":"{}"})");
    });
    QCOMPARE(_session.requests(kUnreadCountSlot), requests);
    QVERIFY(_home->announcementWindow()->isHidden());
    QCOMPARE(badge(), kUnreadBadge);
    _answerUnread(0, QString());
    QCOMPARE(badge(), kNormalBadge);
    if (centreVisibleAtEnd)
        _home->noticeCenterWindow()->show();
    _session.standin.setAnswer(kUnreadCountSlot, 0, [](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onGetUnreadNotificationMsgsCountResult(2, "{}");
    });
    _home->onMeetingEnd(QString());
    _session.settle();
    _session.standin.clearAnswer(kUnreadCountSlot);
    // The ordinary notice that came during the meeting lights the badge again.
    QCOMPARE(badge(), kUnreadBadge);
    if (centreVisibleAtEnd) {
        QCOMPARE(_session.requests(kUnreadCountSlot), requests);
        return;
    }
    QCOMPARE(_session.requests(kUnreadCountSlot), requests + 1);
    QTRY_COMPARE(timers(_home, "announcementUpdate").size(), 1);
    fire(timers(_home, "announcementUpdate").first());
    QCOMPARE(_home->announcementWindow()->lastMessage(), announcementJson());
    QCOMPARE(_home->announcementWindow()->unreadNum(), 1);
}

void tst_HomeNotices::firstUnreadCountShowsItsNoticeOnce()
{
    // The construction's answer counted as the first one only when it carried a notice: the
    // stand-in pushed none, so the next answer with a notice is still the first.
    _answerUnread(4, announcementJson());
    QCOMPARE(badge(), kUnreadBadge);
    QList<QTimer *> update = timers(_home, "announcementUpdate");
    QCOMPARE(update.size(), 1);
    fire(update.first());
    QCOMPARE(_home->announcementWindow()->lastMessage(), announcementJson());
    QCOMPARE(_home->announcementWindow()->unreadNum(), 3);
    _answerUnread(1, ordinaryJson());
    QVERIFY(timers(_home, "announcementUpdate").isEmpty());
    QCOMPARE(badge(), kUnreadBadge);
    _answerUnread(0, ordinaryJson());
    QCOMPARE(badge(), kNormalBadge);
}

void tst_HomeNotices::badNoticesGoToTheBadge_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("not JSON") << QStringLiteral("<b>maintenance</b>");
    QTest::newRow("no extra") << QStringLiteral(R"({"msgType":13})");
    QTest::newRow("unknown type") << QStringLiteral(R"({"msgType":77,"extra":"{}"})");
    QTest::newRow("extra not JSON") << QStringLiteral(R"({"msgType":13,"extra":"{showType"})");
}

void tst_HomeNotices::badNoticesGoToTheBadge()
{
    // A notice that is not a well-formed announcement counts as an ordinary notice.
    QFETCH(QString, json);
    const int requests = _session.requests(kUnreadCountSlot);
    const QByteArray bytes = json.toUtf8();
    _session.inject([bytes](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onReceiveNotificationMsg(bytes.constData()); });
    QCOMPARE(badge(), kUnreadBadge);
    QCOMPARE(_session.requests(kUnreadCountSlot), requests);
}

void tst_HomeNotices::noticeButtonAndPageLinkOpenTheCentre()
{
    NoticeCenterWeb *centre = _home->noticeCenterWindow();
    _answerUnread(2, QString());
    QCOMPARE(badge(), kUnreadBadge);
    QTest::mouseClick(_home->form()->ckbt_notice, Qt::LeftButton);
    QCOMPARE(badge(), kNormalBadge);
    QCOMPARE(centre->noticeType(), int(NoticeUrlType_List));
    QCOMPARE(centre->windowTitle(), QStringLiteral("消息中心"));
    QList<QTimer *> bringUp = timers(_home, "noticeBringUp");
    QCOMPARE(bringUp.size(), 1);
    QCOMPARE(bringUp.first()->interval(), 100);
    fire(bringUp.first());
    QVERIFY(centre->isVisible());
    ZeWidgetShot::saveFromScreen(centre, QStringLiteral("home-notice-centre"));
    // Its close button only hides it.
    Q_EMIT centre->sigCloseAction();
    QVERIFY(centre->isHidden());

    // A page link asks for the centre: the announcement popup goes, the centre comes.
    _home->announcementWindow()->show();
    _answerUnread(1, QString());
    Q_EMIT H5Manager::getInstance()->sigOpenNotificationCenter();
    QVERIFY(_home->announcementWindow()->isHidden());
    QCOMPARE(badge(), kNormalBadge);
    bringUp = timers(_home, "noticeBringUp");
    QCOMPARE(bringUp.size(), 1);
    fire(bringUp.first());
    QVERIFY(centre->isVisible());
    // Asked again while it is open, it only loads its page again.
    _answerUnread(1, QString());
    Q_EMIT H5Manager::getInstance()->sigOpenNotificationCenter();
    QVERIFY(timers(_home, "noticeBringUp").isEmpty());
    QCOMPARE(badge(), kUnreadBadge);
}

void tst_HomeNotices::bellIsLitWhileTheCentreIsOpen()
{
    NoticeCenterWeb *centre = _home->noticeCenterWindow();
    auto *bell = _home->form()->ckbt_notice;
    QVERIFY(!bell->isChecked());
    QTest::mouseClick(bell, Qt::LeftButton);
    fire(timers(_home, "noticeBringUp").value(0));
    QVERIFY(centre->isVisible());
    QVERIFY(bell->isChecked());
    // A click on the bell while the centre is open leaves it lit.
    QTest::mouseClick(bell, Qt::LeftButton);
    for (QTimer *timer : timers(_home, "noticeBringUp"))
        fire(timer);
    QVERIFY(centre->isVisible());
    QVERIFY(bell->isChecked());
    // The centre's close button puts the light out.
    Q_EMIT centre->sigCloseAction();
    QVERIFY(centre->isHidden());
    QVERIFY(!bell->isChecked());
    ZeWidgetShot::save(_home, QStringLiteral("home-notice-centre-closed"));
}

void tst_HomeNotices::detailWindowsLiveUntilShortlyAfterClosing()
{
    const auto detailWindows = [this] {
        return _home->findChildren<NoticeCenterWeb *>(QStringLiteral("noticeDetail"));
    };
    _home->noticeCenterWindow()->noticeCenter(ordinaryJson());
    _home->announcementWindow()->noticeCenter(announcementJson());
    const QList<NoticeCenterWeb *> details = detailWindows();
    QCOMPARE(details.size(), 2);
    QPointer<NoticeCenterWeb> plain =
        details.at(0)->windowTitle() == QStringLiteral("消息") ? details.at(0) : details.at(1);
    QPointer<NoticeCenterWeb> announced = plain == details.at(0) ? details.at(1) : details.at(0);
    QCOMPARE(plain->windowTitle(), QStringLiteral("消息"));
    QCOMPARE(announced->windowTitle(), QStringLiteral("公告"));
    for (NoticeCenterWeb *detail : details) {
        QCOMPARE(detail->noticeType(), int(NoticeUrlType_Detail));
        QVERIFY(detail->isVisible());
        QVERIFY(detail->lastMessage().isEmpty());
    }
    const QList<QTimer *> handOver = timers(_home, "noticeHandOver");
    QCOMPARE(handOver.size(), 2);
    for (QTimer *timer : handOver)
        fire(timer);
    QCOMPARE(plain->lastMessage(), ordinaryJson());
    QCOMPARE(announced->lastMessage(), announcementJson());

    auto *close = plain->findChild<QAbstractButton *>(QStringLiteral("bt_close"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(plain);
    QVERIFY(!plain->isVisible());
    const QList<QTimer *> removal = timers(_home, "noticeDetailDelete");
    QCOMPARE(removal.size(), 1);
    QCOMPARE(removal.first()->interval(), 2000);
    fire(removal.first());
    QTRY_VERIFY(!plain);
    QVERIFY(announced);
    QVERIFY(announced->isVisible());
}

void tst_HomeNotices::nearExpiryTexts()
{
    _home->onNearExpiredVodNotice(QStringLiteral("周例会"), 3, 7);
    QVERIFY(!_home->nearExpiredDialog());
    const QList<QTimer *> due = timers(_home, "nearExpiredReminder");
    QCOMPARE(due.size(), 1);
    QCOMPARE(due.first()->interval(), 2000);
    fire(due.first());
    ZeDialog *dialog = _home->nearExpiredDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(labelText(dialog, "lb_subTitle_p1"), QStringLiteral("录制文件即将到期提醒"));
    QCOMPARE(labelText(dialog, "lb_msg_p1"),
             QStringLiteral("“周例会”等3个文件将于7天后到期，到期后文件将被删除，若需保留文件请前往下载"));
    QCOMPARE(button(dialog, 0)->text(), QStringLiteral("我知道了"));
    QCOMPARE(button(dialog, 0)->style(), ZeDialogButton::Secondary);
    QCOMPARE(button(dialog, 1)->text(), QStringLiteral("查看详情"));
    QCOMPARE(button(dialog, 1)->style(), ZeDialogButton::Primary);
    auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("cb_3"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("本周不再提醒"));
    ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("home-near-expiry"));
    // Hiding the home window hides the reminder with it.
    _home->hide();
    QVERIFY(!dialog->isVisible());
}

void tst_HomeNotices::nearExpiryAnswers_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<bool>("viewDetails");
    QTest::newRow("ignore") << false << 0 << true << false;
    QTest::newRow("see details") << false << 1 << false << true;
    QTest::newRow("ticked, then ignore") << true << 0 << true << false;
    QTest::newRow("ticked, then see details") << true << 1 << false << true;
}

void tst_HomeNotices::nearExpiryAnswers()
{
    QFETCH(bool, tick);
    QFETCH(int, sign);
    QFETCH(bool, acknowledged);
    QFETCH(bool, viewDetails);
    _home->onNearExpiredVodNotice(QStringLiteral("周例会"), 2, 3);
    fire(timers(_home, "nearExpiredReminder").first());
    QPointer<ZeDialog> dialog = _home->nearExpiredDialog();
    QVERIFY(dialog);
    if (tick)
        QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("cb_3")), Qt::LeftButton);
    const int requests = _session.requests(kNearExpireSlot);
    QTest::mouseClick(button(dialog, sign), Qt::LeftButton);
    QVERIFY(!_home->nearExpiredDialog());
    QTRY_VERIFY(!dialog);
    _session.settle();
    QCOMPARE(_session.requests(kNearExpireSlot), requests + 1);
    // The answers go in the order: acknowledged, don't remind this week, view details.
    const QJsonObject args = _session.lastArguments(kNearExpireSlot);
    QCOMPARE(args.value("flag1").toBool(), acknowledged);
    QCOMPARE(args.value("flag2").toBool(), tick);
    QCOMPARE(args.value("flag3").toBool(), viewDetails);
    QCOMPARE(_home->form()->outStackedWidget->currentIndex(), viewDetails ? 2 : 0);
    QCOMPARE(_home->form()->ckbt_folder->isChecked(), viewDetails);
    QCOMPARE(HomeTestSession::logged(QStringLiteral("FolderPage::updatePage")), viewDetails);
}

void tst_HomeNotices::nearExpiryCloseKeepsTheDialog()
{
    _home->onNearExpiredVodNotice(QStringLiteral("周例会"), 2, 3);
    fire(timers(_home, "nearExpiredReminder").first());
    ZeDialog *dialog = _home->nearExpiredDialog();
    QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("cb_3")), Qt::LeftButton);
    const int requests = _session.requests(kNearExpireSlot);
    auto *close = dialog->findChild<QAbstractButton *>(QStringLiteral("closeBtn"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    _session.settle();
    QCOMPARE(_session.requests(kNearExpireSlot), requests + 1);
    QJsonObject args = _session.lastArguments(kNearExpireSlot);
    QCOMPARE(args.value("flag1").toBool(), false);
    QCOMPARE(args.value("flag2").toBool(), true);
    QCOMPARE(args.value("flag3").toBool(), false);
    QCOMPARE(_home->nearExpiredDialog(), dialog);
    QCOMPARE(_home->form()->outStackedWidget->currentIndex(), 0);

    // A second reminder shows the same dialog with its first message.
    _home->onNearExpiredVodNotice(QStringLiteral("季度总结"), 9, 1);
    fire(timers(_home, "nearExpiredReminder").first());
    QCOMPARE(_home->nearExpiredDialog(), dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(labelText(dialog, "lb_msg_p1").startsWith(QStringLiteral("“周例会”等2个文件")));
}

void tst_HomeNotices::nearExpiryAnswersStartAfreshWithANewDialog()
{
    _home->onNearExpiredVodNotice(QStringLiteral("周例会"), 2, 3);
    fire(timers(_home, "nearExpiredReminder").first());
    QTest::mouseClick(button(_home->nearExpiredDialog(), 1), Qt::LeftButton);
    _home->form()->outStackedWidget->setCurrentIndex(0);
    _home->form()->ckbt_conf->setChecked(true);
    HomeTestSession::clearLog();

    _home->onNearExpiredVodNotice(QStringLiteral("季度总结"), 9, 1);
    fire(timers(_home, "nearExpiredReminder").first());
    QVERIFY(labelText(_home->nearExpiredDialog(), "lb_msg_p1").startsWith(QStringLiteral("“季度总结”等9个文件")));
    QTest::mouseClick(button(_home->nearExpiredDialog(), 0), Qt::LeftButton);
    _session.settle();
    const QJsonObject args = _session.lastArguments(kNearExpireSlot);
    QCOMPARE(args.value("flag1").toBool(), true);
    QCOMPARE(args.value("flag2").toBool(), false);
    QCOMPARE(args.value("flag3").toBool(), false);
    QCOMPARE(_home->form()->outStackedWidget->currentIndex(), 0);
    QVERIFY(!HomeTestSession::logged(QStringLiteral("FolderPage::updatePage")));
}

ZE_TEST_MAIN(tst_HomeNotices)
#include "tst_HomeNotices.moc"
