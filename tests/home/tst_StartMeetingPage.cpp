#include "ConfJoinLinkDialog.h"
#include "ConfJoinTextDialog.h"
#include "ConfJoinWechatDialog.h"
#include "HomeTestSession.h"
#include "OrvaSdkAdaptor.h"
#include "StartMeetingPage.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeTextFit.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <zbar.h>

#include <memory>

using namespace zbar; // its C++ header wraps the C interface in this namespace

namespace {

// What zbar reads from a picture, raw bytes; empty when it finds no QR symbol. The symbol is drawn
// without a quiet zone, so the picture is laid on a white border first, as it is on the screen.
QByteArray decodeQr(const QImage &picture)
{
    const int border = qMax(40, picture.width() / 5);
    QImage framed(picture.width() + 2 * border, picture.height() + 2 * border, QImage::Format_Grayscale8);
    framed.fill(Qt::white);
    {
        QPainter painter(&framed);
        painter.drawImage(border, border, picture);
    }
    QByteArray luma;
    for (int y = 0; y < framed.height(); ++y)
        luma.append(reinterpret_cast<const char *>(framed.constScanLine(y)), framed.width());

    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t *image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(framed.width()), static_cast<unsigned>(framed.height()));
    zbar_image_set_data(image, luma.constData(), static_cast<unsigned long>(luma.size()), nullptr);
    QByteArray text;
    if (zbar_scan_image(scanner, image) > 0) {
        const zbar_symbol_t *symbol = zbar_image_first_symbol(image);
        text = QByteArray(zbar_symbol_get_data(symbol), static_cast<int>(zbar_symbol_get_data_length(symbol)));
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return text;
}

OrvaSDK::ZeCloudConfigResult cloudResult(const QByteArray &json)
{
    OrvaSDK::ZeCloudConfigResult result;
    result.code = 0;
    result.text = OrvaSDK::ZeString(json.constData(), static_cast<uint64_t>(json.size()));
    return result;
}

void setCloudStartMeetingPage(const QByteArray &membersJson)
{
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(cloudResult("{\"g\":{" + membersJson + "}}"));
}

const QByteArray kCloudDefaults = R"("priorityCloudControlConfig":"false","enableMeetingShare":"true",)"
                                  R"("meetingShareMode":"enableShareMeetingByCOPY,enableShareMeetingByQRCode",)"
                                  R"("joinMeetingSetting":"showMeetingCopyUrl,showMeetingOrvaInviteUrl,)"
                                  R"(showMeetingPhoneInviteUrl")";

void setCachedRoomPassword(const char *password)
{
    OrvaSDK::ZeCloudMeetingRoomResult room;
    room.code = 0;
    room.roomNumber = "6000001";
    room.roomName = "Demo User's room";
    room.roomPassword = password;
    OrvaSdkAdaptor::getInstance()->onMeetingRoomConfigResult(room);
}

template <typename T> T *childStartMeetingPage(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

} // namespace

// The start page and its three invitation dialogs, against the stand-in engine with the demo
// account signed in.
class tst_StartMeetingPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void loadsUntilTheNumberComes();
    void withoutAnOwnRoomSaysSo_data();
    void withoutAnOwnRoomSaysSo();
    void startEmitsTheShownNumberWithMuteDefaults();
    void shareLinkDropsTheTrackingTail_data();
    void shareLinkDropsTheTrackingTail();
    void eachLinkCopyIsReportedOnce();
    void linkShowsWholeInItsBox_data();
    void linkShowsWholeInItsBox();
    void passwordLabelFollowsTheCachedRoom();
    void inviteSwitches_data();
    void inviteSwitches();
    void storedSwitchesApplyWithoutCloudPriority();
    void roomUpdateRequestsTheConfigurationOnlyWhenShown_data();
    void roomUpdateRequestsTheConfigurationOnlyWhenShown();
    void invitationText_data();
    void invitationText();
    void closeDialogMakesFreshDialogs();
    void qrCodeDecodesToTheLink_data();
    void qrCodeDecodesToTheLink();
    void qrDialogShowsTheCurrentLink();
    void languageChangeKeepsTheRoomData();
    void shots();

private:
    void _makePage();

    HomeTestSession _session;
    std::unique_ptr<QWidget> _window;
    StartMeetingPage *_page = nullptr;
};

void tst_StartMeetingPage::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_StartMeetingPage::init()
{
    setCloudStartMeetingPage(kCloudDefaults);
    QCOMPARE(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("priorityCloudControlConfig")),
             QStringLiteral("false"));
    ZeCache::instance()->remove(ZeCacheKey::uiconfigStartMeetingInvite());
    ZeCache::instance()->remove(ZeCacheKey::uiconfigStartMeetingWx());
    setCachedRoomPassword("");
    _makePage();
}

void tst_StartMeetingPage::_makePage()
{
    _window = std::make_unique<QWidget>();
    _window->resize(760, 560);
    auto *layout = new QVBoxLayout(_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    _page = new StartMeetingPage(nullptr);
    layout->addWidget(_page);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
}

void tst_StartMeetingPage::cleanup()
{
    _window.reset();
    _page = nullptr;
}

void tst_StartMeetingPage::loadsUntilTheNumberComes()
{
    // The loader is placed for the form's size when the page is made, and stays there.
    QLabel *loader = nullptr;
    for (QLabel *label : _page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->movie())
            loader = label;
    QVERIFY(loader);
    QCOMPARE(loader->geometry(), QRect(332, 222, 40, 40));
    QVERIFY(loader->movie()->isValid());
    QCOMPARE(loader->movie()->state(), QMovie::Running);
    QPointer<QLabel> watched(loader);

    auto *start = childStartMeetingPage<QPushButton>(_page, "bt_start_meeting");
    auto *copyLink = childStartMeetingPage<QPushButton>(_page, "bt_copy_join");
    auto *copyText = childStartMeetingPage<QPushButton>(_page, "bt_copy_text");
    QVERIFY(!start->isEnabled() && !copyLink->isEnabled() && !copyText->isEnabled());
    QVERIFY(childStartMeetingPage<QPushButton>(_page, "shareByWechatBtn")->isEnabled());
    QSignalSpy started(_page, &StartMeetingPage::sigMeetingStart);
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(started.count(), 0);

    _page->setMeetingNum(QStringLiteral("6000001"));
    QVERIFY(start->isEnabled() && copyLink->isEnabled() && copyText->isEnabled());
    QCOMPARE(childStartMeetingPage<QLabel>(_page, "tv_meeting_number")->text(), QStringLiteral("6000001"));
    QTRY_VERIFY(watched.isNull());

    _page->setMeetingNum(QStringLiteral("6000002"));
    QCOMPARE(childStartMeetingPage<QLabel>(_page, "tv_meeting_number")->text(), QStringLiteral("6000002"));
    QVERIFY(start->isEnabled());
}

void tst_StartMeetingPage::withoutAnOwnRoomSaysSo_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("zh_CN") << QString() << QStringLiteral("该账号没有个人专属会议室，无法发起会议");
    QTest::newRow("en_US") << QStringLiteral(":/translations/en_US.qm")
                           << QStringLiteral("This account has no personal meeting room and cannot start a meeting.");
}

// An account without a room of its own: the spinner gives way to a notice, and nothing can be
// started or shared; a room that comes later makes the page ready.
void tst_StartMeetingPage::withoutAnOwnRoomSaysSo()
{
    QFETCH(QString, translation);
    QFETCH(QString, notice);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const auto restore = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QPointer<QLabel> loader;
    for (QLabel *label : _page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->movie())
            loader = label;
    QVERIFY(loader);

    _page->setNoOwnRoom();
    QVERIFY(_page->hasNoOwnRoom());
    QTRY_VERIFY(loader.isNull());
    auto *tips = childStartMeetingPage<QLabel>(_page, "tv_start_meeting_tips");
    QTRY_COMPARE(tips->text(), notice);
    QVERIFY(childStartMeetingPage<QLabel>(_page, "tv_meeting_number")->isHidden());
    QVERIFY(childStartMeetingPage<QLabel>(_page, "lb_password")->isHidden());
    QSignalSpy started(_page, &StartMeetingPage::sigMeetingStart);
    for (const char *name : {"bt_start_meeting", "bt_copy_join", "bt_copy_text", "shareByWechatBtn"}) {
        auto *button = childStartMeetingPage<QPushButton>(_page, name);
        QVERIFY2(!button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(started.count(), 0);
    QVERIFY(_window->findChildren<QDialog *>().isEmpty());
    // The notice fits its line, in either language.
    QVERIFY(tips->fontMetrics().horizontalAdvance(tips->text()) <= tips->contentsRect().width());
    ZeWidgetShot::save(_page, QStringLiteral("StartMeetingPage-no-own-room-")
                                  + (translation.isEmpty() ? QStringLiteral("zh_CN") : QStringLiteral("en_US")));

    _page->setMeetingNum(QStringLiteral("6000001"));
    QVERIFY(!_page->hasNoOwnRoom());
    QVERIFY(childStartMeetingPage<QPushButton>(_page, "bt_start_meeting")->isEnabled());
    QVERIFY(!childStartMeetingPage<QLabel>(_page, "tv_meeting_number")->isHidden());
    QCOMPARE(childStartMeetingPage<QLabel>(_page, "tv_meeting_number")->text(), QStringLiteral("6000001"));
    QVERIFY(tips->text() != notice);
}

void tst_StartMeetingPage::startEmitsTheShownNumberWithMuteDefaults()
{
    ZeCache::instance()->set(false, ZeCacheKey::useMicCameraMuteDefault());
    _page->setMeetingNum(QStringLiteral("6000001"));
    QSignalSpy started(_page, &StartMeetingPage::sigMeetingStart);
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_start_meeting"), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("6000001"));
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::useMicCameraMuteDefault(), false));
}

void tst_StartMeetingPage::shareLinkDropsTheTrackingTail_data()
{
    QTest::addColumn<QString>("joinLink");
    QTest::addColumn<QString>("shareLink");
    QTest::newRow("no tail") << "https://meeting.vemora.test/j/6000001"
                             << "https://meeting.vemora.test/j/6000001";
    QTest::newRow("tail") << "https://meeting.vemora.test/j/6000001?mt=abc&x=1"
                          << "https://meeting.vemora.test/j/6000001";
    QTest::newRow("only the first tail counts") << "https://m.test/a?mt=1?mt=2"
                                                << "https://m.test/a";
    QTest::newRow("a look-alike is kept") << "https://m.test/a?mtx=1"
                                          << "https://m.test/a?mtx=1";
}

void tst_StartMeetingPage::shareLinkDropsTheTrackingTail()
{
    QFETCH(QString, joinLink);
    QFETCH(QString, shareLink);
    _page->setConfConfig(QStringLiteral("Demo User"), QString(), joinLink, QStringLiteral("6000001"), QString(),
                         QString(), QString(), QString());
    _page->setMeetingNum(QStringLiteral("6000001"));
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_copy_join"), Qt::LeftButton);
    auto *dialog = _window->findChild<ConfJoinLinkDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(childStartMeetingPage<QLabel>(dialog, "lb_link")->text().remove(QChar(0x200B)),
             OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(shareLink, false));
}

void tst_StartMeetingPage::linkShowsWholeInItsBox_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("grows");
    QTest::newRow("one line") << "https://m.vemora.test/j/6000001" << false;
    QTest::newRow("two lines") << "https://meeting.vemora.example.localhost:39763/j/6000001" << false;
    QTest::newRow("more than the box holds")
        << "https://meeting.vemora.example.localhost:39763/j/6000001/a-rather-long-path/"
           "with.several.parts/and/more.of.them/still/going/on"
        << true;
}

void tst_StartMeetingPage::linkShowsWholeInItsBox()
{
    QFETCH(QString, link);
    QFETCH(bool, grows);
    _page->setConfConfig(QStringLiteral("Demo User"), QString(), link, QStringLiteral("6000001"), QString(), QString(),
                         QString(), QString());
    _page->setMeetingNum(QStringLiteral("6000001"));
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_copy_join"), Qt::LeftButton);
    auto *dialog = _window->findChild<ConfJoinLinkDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QLabel *label = childStartMeetingPage<QLabel>(dialog, "lb_link");
    QTRY_VERIFY(ZeTextFit::measure(label).measured);
    // Whole, with no tooltip standing in for it, and broken only at the link's marks.
    const ZeTextFit::Measure fit = ZeTextFit::measure(label);
    QVERIFY2(!fit.cut(), qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                        .arg(fit.text)
                                        .arg(fit.needed.width())
                                        .arg(fit.needed.height())
                                        .arg(fit.room.width())
                                        .arg(fit.room.height())));
    QCOMPARE(label->text().remove(QChar(0x200B)), OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(link, false));
    QVERIFY(label->toolTip().isEmpty());
    QCOMPARE(childStartMeetingPage<QWidget>(dialog, "widget_link")->height() > 49, grows);
    ZeWidgetShot::save(dialog,
                       QStringLiteral("ConfJoinLinkDialog-")
                           + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
}

void tst_StartMeetingPage::eachLinkCopyIsReportedOnce()
{
    const QString link = QStringLiteral("https://meeting.vemora.test/j/6000001");
    _page->setConfConfig(QStringLiteral("Demo User"), QString(), link + QStringLiteral("?mt=1"),
                         QStringLiteral("6000001"), QString(), QString(), QString(), QString());
    _page->setMeetingNum(QStringLiteral("6000001"));
    QSignalSpy copied(_page, &StartMeetingPage::sigJoinLink);
    ConfJoinLinkDialog *first = nullptr;
    for (int round = 1; round <= 3; ++round) {
        QApplication::clipboard()->clear();
        QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_copy_join"), Qt::LeftButton);
        auto *dialog = _window->findChild<ConfJoinLinkDialog *>();
        QVERIFY(dialog);
        if (!first)
            first = dialog;
        QCOMPARE(dialog, first); // made once, reused
        QTRY_VERIFY(dialog->isVisible());
        QTest::mouseClick(childStartMeetingPage<QPushButton>(dialog, "bt_copy"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(copied.count(), round);
        QCOMPARE(copied.last().at(0).toString(), OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(link, false));
        QCOMPARE(QApplication::clipboard()->text(), copied.last().at(0).toString());
    }
}

void tst_StartMeetingPage::passwordLabelFollowsTheCachedRoom()
{
    auto *label = childStartMeetingPage<QLabel>(_page, "lb_password");
    // The room data handed over carries a password, but the cached room has none: the cache wins.
    _page->setConfConfig(QStringLiteral("Demo User"), QString(), QString(), QStringLiteral("6000001"),
                         QStringLiteral("1234"), QString(), QString(), QString());
    _page->hide();
    _page->show();
    QCOMPARE(label->text(), QStringLiteral("未设置入会密码"));

    setCachedRoomPassword("4321");
    QCOMPARE(label->text(), QStringLiteral("未设置入会密码")); // read at each show, not pushed
    _page->hide();
    _page->show();
    QCOMPARE(label->text(), QStringLiteral("已设置入会密码"));
}

void tst_StartMeetingPage::inviteSwitches_data()
{
    QTest::addColumn<QByteArray>("cloud");
    QTest::addColumn<bool>("inviteShown");
    QTest::addColumn<bool>("copyLinkShown");
    QTest::newRow("priority, share on") << QByteArray(R"("enableMeetingShare":"true")") << true << true;
    QTest::newRow("priority, share True in other case")
        << QByteArray(R"("enableMeetingShare":"True")") << false << true;
    QTest::newRow("priority, share false") << QByteArray(R"("enableMeetingShare":"false")") << false << true;
    QTest::newRow("priority, no copy mode")
        << QByteArray(R"("meetingShareMode":"enableShareMeetingByQRCode")") << true << false;
    QTest::newRow("priority, copy mode within a list")
        << QByteArray(R"("meetingShareMode":"x,enableShareMeetingByCOPY")") << true << true;
}

void tst_StartMeetingPage::inviteSwitches()
{
    QFETCH(QByteArray, cloud);
    QFETCH(bool, inviteShown);
    QFETCH(bool, copyLinkShown);
    auto *invite = childStartMeetingPage<QWidget>(_page, "inviteView");
    auto *copyLink = childStartMeetingPage<QPushButton>(_page, "bt_copy_join");
    auto *copyText = childStartMeetingPage<QPushButton>(_page, "bt_copy_text");
    auto *wechat = childStartMeetingPage<QPushButton>(_page, "shareByWechatBtn");
    const bool wechatShown = wechat->isVisible();

    setCloudStartMeetingPage(R"("priorityCloudControlConfig":"true",)" + cloud);
    QCOMPARE(invite->isVisible(), inviteShown);
    QCOMPARE(copyLink->isVisibleTo(invite), copyLinkShown);
    QVERIFY(copyText->isVisibleTo(invite));
    QCOMPARE(wechat->isVisibleTo(invite), wechatShown);

    // Without cloud priority the same keys change nothing.
    setCloudStartMeetingPage(kCloudDefaults);
    _window.reset();
    _makePage();
    invite = childStartMeetingPage<QWidget>(_page, "inviteView");
    setCloudStartMeetingPage(cloud);
    QVERIFY(invite->isVisible());
    QVERIFY(childStartMeetingPage<QPushButton>(_page, "bt_copy_join")->isVisible());
}

void tst_StartMeetingPage::storedSwitchesApplyWithoutCloudPriority()
{
    auto *invite = childStartMeetingPage<QWidget>(_page, "inviteView");
    auto *wechat = childStartMeetingPage<QPushButton>(_page, "shareByWechatBtn");
    QVERIFY(invite->isVisible());
    QVERIFY(wechat->isVisible());

    ZeCache::instance()->set(false, ZeCacheKey::uiconfigStartMeetingWx());
    QMetaObject::invokeMethod(_page, "onRefreshUIConfigs");
    QVERIFY(invite->isVisible());
    QVERIFY(!wechat->isVisible());

    ZeCache::instance()->set(true, ZeCacheKey::uiconfigStartMeetingWx());
    ZeCache::instance()->set(false, ZeCacheKey::uiconfigStartMeetingInvite());
    _page->onRefreshUIConfigs();
    QVERIFY(!invite->isVisible());

    // A page made now takes the stored switches at once.
    _window.reset();
    _makePage();
    QVERIFY(!childStartMeetingPage<QWidget>(_page, "inviteView")->isVisible());

    // With cloud priority the stored switches are not consulted.
    setCloudStartMeetingPage(R"("priorityCloudControlConfig":"true")");
    _window.reset();
    _makePage();
    QVERIFY(childStartMeetingPage<QWidget>(_page, "inviteView")->isVisible());
    _page->onRefreshUIConfigs();
    QVERIFY(childStartMeetingPage<QWidget>(_page, "inviteView")->isVisible());
}

void tst_StartMeetingPage::roomUpdateRequestsTheConfigurationOnlyWhenShown_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("requests");
    QTest::newRow("shown, success") << true << 0 << 1;
    QTest::newRow("shown, failure") << true << 1 << 0;
    QTest::newRow("hidden, success") << false << 0 << 0;
}

void tst_StartMeetingPage::roomUpdateRequestsTheConfigurationOnlyWhenShown()
{
    QFETCH(bool, shown);
    QFETCH(int, code);
    QFETCH(int, requests);
    _page->setVisible(shown);
    _session.settle();
    const int before = _session.requests(HomeTestSlots::getMeetingRoomConfig);
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigUpdateConfConfigJson(code);
    _session.settle();
    QCOMPARE(_session.requests(HomeTestSlots::getMeetingRoomConfig) - before, requests);
}

void tst_StartMeetingPage::invitationText_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QByteArray>("cachedPassword");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("Demo User 邀请您参加视频会议\n\n");
    const QString client = QStringLiteral("客户端入会链接：\nhttps://meeting.vemora.test/j/6000001\n\n");
    const QString terminal = QStringLiteral("硬件终端入会：\n拨打云会议室号：6000001");
    const QString phone = QStringLiteral("\n\n电话语音入会：\n点击拨打号码：tel:+861058001,6000001#\n"
                                         "按语音提示输入：6000001#\n或拨打：+861058002\n");
    QTest::newRow("all blocks, password")
        << QByteArray("showMeetingCopyUrl,showMeetingOrvaInviteUrl,"
                      "showMeetingPhoneInviteUrl")
        << QByteArray("1234") << head + client + terminal + QStringLiteral("\n入会密码：1234") + phone;
    QTest::newRow("all blocks, no password") << QByteArray("showMeetingPhoneInviteUrl,showMeetingCopyUrl,"
                                                           "showMeetingOrvaInviteUrl")
                                             << QByteArray() << head + client + terminal + phone;
    QTest::newRow("client only") << QByteArray("showMeetingCopyUrl") << QByteArray("1234") << head + client;
    QTest::newRow("words inside other text") << QByteArray("xshowMeetingOrvaInviteUrlx") << QByteArray("1")
                                             << head + terminal + QStringLiteral("\n入会密码：1");
    QTest::newRow("none") << QByteArray("") << QByteArray("1") << head;
}

void tst_StartMeetingPage::invitationText()
{
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, cachedPassword);
    QFETCH(QString, text);
    setCloudStartMeetingPage(R"("joinMeetingSetting":")" + setting + "\"");
    setCachedRoomPassword(cachedPassword.constData());
    // The page hands the dialog the cached password, not the one it was given.
    _page->setConfConfig(QStringLiteral("Demo User"), QString(),
                         QStringLiteral("https://meeting.vemora.test/j/6000001?mt=9"), QStringLiteral("6000001"),
                         QStringLiteral("stale"), QStringLiteral("tel:+861058001,6000001#"), QStringLiteral("6000001#"),
                         QStringLiteral("+861058002"));
    _page->setMeetingNum(QStringLiteral("6000001"));
    QSignalSpy copied(_page, &StartMeetingPage::sigJoinText);
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_copy_text"), Qt::LeftButton);
    auto *dialog = _window->findChild<ConfJoinTextDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(childStartMeetingPage<QLabel>(dialog, "lb_22")->isVisible(), setting.contains("OrvaInvite") && !cachedPassword.isEmpty());
    QCOMPARE(childStartMeetingPage<QLabel>(dialog, "lb_pstn")->isVisible(), setting.contains("PhoneInvite"));
    QTest::mouseClick(childStartMeetingPage<QPushButton>(dialog, "bt_copy"), Qt::LeftButton);
    QCOMPARE(copied.count(), 1);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void tst_StartMeetingPage::closeDialogMakesFreshDialogs()
{
    _page->setMeetingNum(QStringLiteral("6000001"));
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_copy_join"), Qt::LeftButton);
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_copy_text"), Qt::LeftButton);
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "shareByWechatBtn"), Qt::LeftButton);
    QPointer<ConfJoinLinkDialog> link = _window->findChild<ConfJoinLinkDialog *>();
    QPointer<ConfJoinTextDialog> text = _window->findChild<ConfJoinTextDialog *>();
    QPointer<ConfJoinWechatDialog> qr = _window->findChild<ConfJoinWechatDialog *>();
    QVERIFY(link && text && qr);
    _page->closeDialog();
    QTRY_VERIFY(link.isNull() && text.isNull() && qr.isNull());

    QSignalSpy copied(_page, &StartMeetingPage::sigJoinLink);
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_copy_join"), Qt::LeftButton);
    link = _window->findChild<ConfJoinLinkDialog *>();
    QVERIFY(link);
    link->onCopyClicked();
    QCOMPARE(copied.count(), 1);

    // The page's window outlives the page; the page takes its dialogs along.
    delete _page;
    _page = nullptr;
    QVERIFY(link.isNull());
}

void tst_StartMeetingPage::qrCodeDecodesToTheLink_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modules");
    // Each version past 2 adds 4 modules a side.
    QTest::newRow("short: version 2") << "https://m.test/1" << 25;
    QTest::newRow("22 bytes: version 3") << "https://m.test/6000001" << 29;
    QTest::newRow("74 bytes: version 6") << "https://meeting.vemora.test/j/6000001?customizedkey=vemora&from=invitation"
                                         << 41;
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("https://m.test/会议/6000001") << 29;
}

void tst_StartMeetingPage::qrCodeDecodesToTheLink()
{
    QFETCH(QString, text);
    QFETCH(int, modules);
    QPixmap picture;
    ConfJoinWechatDialog::GernerateQRCode(text, picture, 10);
    QCOMPARE(picture.size(), QSize(modules * 10, modules * 10));
    QCOMPARE((modules - 17) % 4, 0);
    const QImage image = picture.toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black)); // the finder pattern starts at the edge: no margin
    QCOMPARE(decodeQr(image), text.toUtf8());
}

void tst_StartMeetingPage::qrDialogShowsTheCurrentLink()
{
    QPixmap untouched(7, 7);
    ConfJoinWechatDialog::GernerateQRCode(QString(), untouched, 10);
    QCOMPARE(untouched.size(), QSize(7, 7));
    ConfJoinWechatDialog::GernerateQRCode(QString(8000, QLatin1Char('x')), untouched, 10); // beyond any symbol
    QCOMPARE(untouched.size(), QSize(7, 7));

    _page->setConfConfig(QStringLiteral("Demo User"), QString(), QStringLiteral("https://m.vemora.test/j/6000001"),
                         QStringLiteral("6000001"), QString(), QString(), QString(), QString());
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "shareByWechatBtn"), Qt::LeftButton);
    auto *dialog = _window->findChild<ConfJoinWechatDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto *label = childStartMeetingPage<QLabel>(dialog, "label_2");
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(120, 120));
    QCOMPARE(decodeQr(label->pixmap(Qt::ReturnByValue).toImage()),
             OrvaSdkAdaptor::getInstance()
                 ->convertUrlToCustomWithCK(QStringLiteral("https://m.vemora.test/j/6000001"), false)
                 .toUtf8());

    // Closed with its button, it is kept and shows the next link.
    QTest::mouseClick(childStartMeetingPage<QPushButton>(dialog, "bt_close"), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    _page->setConfConfig(QStringLiteral("Demo User"), QString(), QStringLiteral("https://m.vemora.test/j/6000002"),
                         QStringLiteral("6000002"), QString(), QString(), QString(), QString());
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "shareByWechatBtn"), Qt::LeftButton);
    QCOMPARE(_window->findChild<ConfJoinWechatDialog *>(), dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(decodeQr(label->pixmap(Qt::ReturnByValue).toImage()).contains("6000002"));

    dialog->setUrl(QString());
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
}

void tst_StartMeetingPage::languageChangeKeepsTheRoomData()
{
    _page->setMeetingNum(QStringLiteral("6000001"));
    setCachedRoomPassword("1234");
    _page->setConfConfig(QStringLiteral("Demo User"), QString(), QStringLiteral("https://m.vemora.test/j/6000001"),
                         QStringLiteral("6000001"), QString(), QString(), QString(), QString());
    QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, "bt_copy_join"), Qt::LeftButton);
    auto *linkDialog = _window->findChild<ConfJoinLinkDialog *>();
    QVERIFY(linkDialog);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    QTRY_COMPARE(childStartMeetingPage<QLabel>(_page, "tv_title")->text(), QStringLiteral("Instant Meeting"));
    QCOMPARE(childStartMeetingPage<QLabel>(_page, "tv_meeting_number")->text(), QStringLiteral("6000001"));
    QCOMPARE(childStartMeetingPage<QLabel>(_page, "lb_password")->text(), QStringLiteral("A meeting password has been set"));
    QCOMPARE(childStartMeetingPage<QPushButton>(_page, "bt_start_meeting")->text(), QStringLiteral("Start a Meeting"));
    QTRY_COMPARE(childStartMeetingPage<QLabel>(linkDialog, "lb_title")->text(), QStringLiteral("Link invitation"));
    QVERIFY(childStartMeetingPage<QLabel>(linkDialog, "lb_link")->text().remove(QChar(0x200B)).startsWith(QLatin1String("https://m.vemora.test/j/6000001")));
    linkDialog->close();
    ZeWidgetShot::save(_page, QStringLiteral("StartMeetingPage-en_US"));
    for (const char *button : {"bt_copy_text", "shareByWechatBtn"}) {
        QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, button), Qt::LeftButton);
        for (QDialog *dialog : _window->findChildren<QDialog *>()) {
            if (dialog->isVisible()) {
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                ZeWidgetShot::save(dialog, QLatin1String(dialog->metaObject()->className()) + QLatin1String("-en_US"));
                dialog->close();
            }
        }
    }
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(childStartMeetingPage<QLabel>(_page, "tv_title")->text(), QStringLiteral("发起会议"));
}

void tst_StartMeetingPage::shots()
{
    ZeWidgetShot::save(_page, QStringLiteral("StartMeetingPage-loading"));
    setCachedRoomPassword("1234");
    _page->setConfConfig(QStringLiteral("Demo User"), QString(),
                         QStringLiteral("https://meeting.vemora.test/j/6000001?mt=1"), QStringLiteral("6000001"),
                         QString(), QStringLiteral("tel:+861058001,6000001#"), QStringLiteral("6000001#"),
                         QStringLiteral("+861058002"));
    _page->setMeetingNum(QStringLiteral("6000001"));
    _page->hide();
    _page->show();
    ZeWidgetShot::save(_page, QStringLiteral("StartMeetingPage"));

    const std::pair<const char *, const char *> dialogs[] = {{"bt_copy_join", "ConfJoinLinkDialog"},
                                                             {"bt_copy_text", "ConfJoinTextDialog"},
                                                             {"shareByWechatBtn", "ConfJoinWechatDialog"}};
    for (const auto &entry : dialogs) {
        QTest::mouseClick(childStartMeetingPage<QPushButton>(_page, entry.first), Qt::LeftButton);
        QWidget *dialog = nullptr;
        for (QWidget *candidate : _window->findChildren<QDialog *>())
            if (QLatin1String(candidate->metaObject()->className()) == QLatin1String(entry.second))
                dialog = candidate;
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(!ZeWidgetShot::save(dialog, QLatin1String(entry.second)).isEmpty());
        dialog->close();
    }
}

ZE_TEST_MAIN(tst_StartMeetingPage)
#include "tst_StartMeetingPage.moc"
