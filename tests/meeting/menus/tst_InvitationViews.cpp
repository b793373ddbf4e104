#include "InfoShow.h"
#include "InviteLink.h"
#include "OrvaSdkAdaptor.h"
#include "ZeApplicationObserver.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResource>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace OrvaSDK;

namespace {

const QString kInvAllSections =
    QStringLiteral("showMeetingCopyUrl,showMeetingOrvaInviteUrl,showMeetingPhoneInviteUrl");

// Each configuration the service sends is complete: the keys not named keep their last value.
void invSetCloud(const QMap<QString, QString> &values)
{
    static QMap<QString, QString> current;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        current.insert(it.key(), it.value());
    QJsonObject meeting;
    for (auto it = current.cbegin(); it != current.cend(); ++it)
        meeting.insert(it.key(), it.value());
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("meeting"), meeting}}).toJson();
    ZeCloudConfigResult config;
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
}

void invSetJoinSetting(const QString &value)
{
    invSetCloud({{QStringLiteral("joinMeetingSetting"), value}});
}

void invSetInvitationPage(const QString &address)
{
    ZeServerConfig config;
    config.text14 = address.toUtf8().constData();
    OrvaSdkAdaptor::getInstance()->onServerConfigChanged(config);
}

QString invToast()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

InviteInfo invRecord()
{
    InviteInfo info;
    info.inviteTitle = QStringLiteral("Board meeting");
    info.inviteLink = QStringLiteral("https://meeting.vemora.test/j/8000002");
    info.inviteDetail = QStringLiteral("2468");
    info.inviteExtra1 = QStringLiteral("+86-10-5555-0100,,8000002#");
    info.inviteExtra2 = QStringLiteral("8000002#");
    info.inviteExtra3 = QStringLiteral("+86-10-5555-0101,,8000002#");
    info.inviteNumber = QStringLiteral("8000002");
    return info;
}

} // namespace

// The invitation text, the invitation window and the meeting information card: which sections
// and rows the service's switches give, the window's and the card's sizes, the copies with their
// toasts, the invitation page's address and which addresses are loaded at all.
class tst_InvitationViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void invitationText_data();
    void invitationText();
    void invitationTextInEnglish();
    void windowCopiesAndToasts();
    void linkBlockAndItsHeight();
    void shownTextsAreLiteralAndElided();
    void recordGivenToAShownWindow();
    void pageAddress_data();
    void pageAddress();
    void pageLoadedOnlyWhenAdmitted_data();
    void pageLoadedOnlyWhenAdmitted();
    void windowShots();
    void cardHeights_data();
    void cardHeights();
    void singleLineCard();
    void cardHidesThroughTheStripAbove_data();
    void cardHidesThroughTheStripAbove();
    void cardArrowFollowsTheOffset();
    void cardCopies();
    void cardEnglishCaptions();

private:
    InviteLink *_window(const InviteInfo &info);
    std::unique_ptr<InviteLink> _invite;
};

void tst_InvitationViews::initTestCase()
{
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), false);
}

void tst_InvitationViews::init()
{
    invSetCloud({{QStringLiteral("joinMeetingSetting"), kInvAllSections},
                 {QStringLiteral("enableMeetingShare"), QStringLiteral("true")},
                 {QStringLiteral("meetingShareMode"), QStringLiteral("enableShareMeetingByCOPY")}});
    invSetInvitationPage(QString());
}

void tst_InvitationViews::cleanup()
{
    _invite.reset();
}

InviteLink *tst_InvitationViews::_window(const InviteInfo &info)
{
    _invite = std::make_unique<InviteLink>();
    _invite->setConfig(info);
    return _invite.get();
}

// ---- Invitation text --------------------------------------------------------------------------

void tst_InvitationViews::invitationText_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("withPassword");
    QTest::addColumn<QString>("expected");
    const QString title = QStringLiteral("Board meeting的云会议室 邀请您参加视频会议\n\n");
    const QString link = QStringLiteral("客户端入会链接：\nhttps://meeting.vemora.test/j/8000002\n\n");
    const QString terminal = QStringLiteral("硬件终端入会：\n拨打云会议室号：8000002");
    const QString password = QStringLiteral("\n入会密码：2468");
    const QString phone = QStringLiteral("\n\n电话语音入会：\n点击拨打号码：+86-10-5555-0100,,8000002#\n"
                                         "或拨打：+86-10-5555-0101,,8000002#\n按语音提示输入：8000002#\n");
    QTest::newRow("all three, with password") << kInvAllSections << true << title + link + terminal + password + phone;
    QTest::newRow("client link alone") << "showMeetingCopyUrl" << true << title + link;
    QTest::newRow("terminal without password") << "showMeetingOrvaInviteUrl" << false << title + terminal;
    QTest::newRow("link and phone: three empty lines between")
        << "showMeetingCopyUrl,showMeetingPhoneInviteUrl" << true << title + link + phone;
    QTest::newRow("terminal and phone: one empty line between")
        << "showMeetingOrvaInviteUrl,showMeetingPhoneInviteUrl" << true << title + terminal + password + phone;
    QTest::newRow("word inside a longer word counts") << "xshowMeetingCopyUrlx" << true << title + link;
    QTest::newRow("other letter case does not") << "showmeetingcopyurl" << true << title;
    QTest::newRow("no setting") << "" << true << title;
}

void tst_InvitationViews::invitationText()
{
    QFETCH(QString, setting);
    QFETCH(bool, withPassword);
    QFETCH(QString, expected);
    InviteInfo info = invRecord();
    if (!withPassword)
        info.inviteDetail.clear();
    const QString text = InviteLink::invitationText(info, setting);
    QCOMPARE(text, expected);
    QVERIFY(!text.contains(QLatin1Char('\r')));
    if (setting == kInvAllSections)
        QCOMPARE(text.split(QLatin1Char('\n')).size(), 14); // 13 lines and the final line feed
}

// English writes a blank between each caption and its value, where Chinese writes none.
void tst_InvitationViews::invitationTextInEnglish()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    auto restore =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QCOMPARE(InviteLink::invitationText(invRecord(), kInvAllSections),
             QStringLiteral("Board meeting's cloud conference is inviting you to a video meeting\n\n"
                            "Client inbound links:\nhttps://meeting.vemora.test/j/8000002\n\n"
                            "Using hardware terminal to join the meeting\nCall cloud conference number: 8000002\n"
                            "Call Password: 2468\n\n"
                            "Join meeting by phone:\nClick the link to call the number: +86-10-5555-0100,,8000002#\n"
                            "Or call: +86-10-5555-0101,,8000002#\nFollow voice instructions: 8000002#\n"));
}

void tst_InvitationViews::windowCopiesAndToasts()
{
    InviteInfo info = invRecord();
    info.inviteTitle = QStringLiteral("<img src=file:///etc/passwd>");
    info.inviteExtra1.clear();
    InviteLink *window = _window(info);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QClipboard *clipboard = QApplication::clipboard();

    window->findChild<QPushButton *>(QStringLiteral("btn_copy"))->click();
    const QString text = clipboard->text(QClipboard::Clipboard);
    QVERIFY(text.startsWith(QStringLiteral("<img src=file:///etc/passwd>的云会议室 邀请您参加视频会议\n\n")));
    // An empty value still gives its label.
    QVERIFY(text.contains(QStringLiteral("\n点击拨打号码：\n")));
    QCOMPARE(invToast(), QStringLiteral("邀请信息已复制到剪切板中"));
    // The setting is read again at each copy.
    invSetJoinSetting(QStringLiteral("showMeetingCopyUrl"));
    window->findChild<QPushButton *>(QStringLiteral("btn_copy"))->click();
    QVERIFY(!clipboard->text(QClipboard::Clipboard).contains(QStringLiteral("硬件终端入会：")));

    window->findChild<QPushButton *>(QStringLiteral("btn_copy_link1"))->click();
    QCOMPARE(clipboard->text(QClipboard::Clipboard), info.inviteLink);
    QCOMPARE(invToast(), QStringLiteral("入会链接已复制到剪切板中"));
    window->findChild<QPushButton *>(QStringLiteral("btn_copy_link2"))->click();
    QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("8000002"));
    QCOMPARE(invToast(), QStringLiteral("云会议室号已复制到剪切板中"));

    // Cancel and close only hide; the page's close request too.
    window->findChild<QPushButton *>(QStringLiteral("btn_cancel"))->click();
    QVERIFY(window->isHidden());
    window->setConfig(info);
    QVERIFY(window->isVisible());
    Q_EMIT window->webView()->sigCloseWindow();
    QVERIFY(window->isHidden());
}

void tst_InvitationViews::linkBlockAndItsHeight()
{
    InviteInfo info = invRecord();
    info.showLink = false;
    InviteLink *window = _window(info);
    QWidget *block = window->findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(block->isHidden());
    const int reduced = window->height();
    window->setConfig(info);
    window->setConfig(info);
    QCOMPARE(window->height(), reduced);
    // Shown again, the block gets its height back once.
    info.showLink = true;
    window->setConfig(info);
    QVERIFY(block->isVisible());
    QCOMPARE(window->height(), reduced + 18);
    window->setConfig(info);
    QCOMPARE(window->height(), reduced + 18);

    // A setting without the client link hides the block at construction; a record that allows
    // the link shows it again, an empty link leaves it as it was.
    invSetJoinSetting(QStringLiteral("showMeetingOrvaInviteUrl"));
    InviteInfo noLink = invRecord();
    noLink.inviteLink.clear();
    window = _window(noLink);
    block = window->findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(block->isHidden());
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("widget_2"))->isHidden());
    window->setConfig(invRecord());
    QVERIFY(block->isVisible());
}

void tst_InvitationViews::shownTextsAreLiteralAndElided()
{
    InviteInfo info = invRecord();
    info.inviteTitle = QStringLiteral("<b>x</b>");
    info.inviteLink = QStringLiteral("https://meeting.vemora.test/j/") + QString(10000, QLatin1Char('a'));
    info.inviteDetail.clear();
    InviteLink *window = _window(info);
    auto *name = window->findChild<QLabel *>(QStringLiteral("lb_name"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->text(), QStringLiteral("<b>x</b> 邀请您参加视频会议"));
    auto *link = window->findChild<QLabel *>(QStringLiteral("lb_shareurl"));
    QVERIFY(link->text().endsWith(QChar(0x2026)));
    QVERIFY(ZeTools::horizontalAdvance(link->fontMetrics(), link->text()) <= 550);
    QCOMPARE(link->width(), ZeTools::horizontalAdvance(link->fontMetrics(), link->text()));
    auto *number = window->findChild<QLabel *>(QStringLiteral("lb_meetnum"));
    QCOMPARE(number->text(), QStringLiteral("拨打云会议室号：8000002"));
    QCOMPARE(number->width(), ZeTools::horizontalAdvance(number->fontMetrics(), number->text()));
    // Without a password the terminal block shows no password line.
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("lb_passward"))->isHidden());
    info.inviteDetail = QStringLiteral("2468");
    window->hide();
    window->setConfig(info);
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("lb_passward"))->isVisible());
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lb_voice"))->text(), QStringLiteral("按语音提示输入：8000002#"));
}

// The meeting's invitation record may come after the window was opened: the user's next click on
// "Invite" hands the window the full record while it is still on screen.
void tst_InvitationViews::recordGivenToAShownWindow()
{
    InviteInfo early;
    early.inviteTitle = QStringLiteral("Board meeting");
    early.inviteNumber = QStringLiteral("8000002");
    InviteLink *window = _window(early);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *link = window->findChild<QLabel *>(QStringLiteral("lb_shareurl"));
    QVERIFY(link->text().isEmpty());

    window->setConfig(invRecord());
    QVERIFY(window->isVisible());
    QCOMPARE(link->text(), invRecord().inviteLink);
    QCOMPARE(link->width(), ZeTools::horizontalAdvance(link->fontMetrics(), link->text()));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lb_link_number"))->text(),
             QStringLiteral("点击拨打号码：+86-10-5555-0100,,8000002#"));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("lb_passward"))->isVisible());
}

// ---- Invitation page --------------------------------------------------------------------------

void tst_InvitationViews::pageAddress_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<QString>("enterprise");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("everything known") << "8000002" << "m-8000002" << "ent-7" << "zh_CN"
                                      << QStringList{"conferenceNo=8000002", "meetingId=m-8000002",
                                                     "enterpriseId=ent-7", "locale=zh-CN", "isCommon=true"};
    QTest::newRow("empty items are left out") << "" << "" << "" << "en_US"
                                              << QStringList{"locale=en-US", "isCommon=true"};
}

void tst_InvitationViews::pageAddress()
{
    QFETCH(QString, number);
    QFETCH(QString, meetingId);
    QFETCH(QString, enterprise);
    QFETCH(QString, language);
    QFETCH(QStringList, items);
    const QUrl url(InviteLink::meetingInviteUrl(QStringLiteral("https://meeting.vemora.test/invite.html"), number,
                                                meetingId, enterprise, language));
    QCOMPARE(url.host(), QStringLiteral("meeting.vemora.test"));
    QStringList shown;
    for (const auto &item : QUrlQuery(url).queryItems())
        shown << item.first + QLatin1Char('=') + item.second;
    QCOMPARE(shown, items);
    // The page is never shown to the user: no key travels in its address.
    QVERIFY(!url.toString().contains(QStringLiteral("securityKey")));
}

void tst_InvitationViews::pageLoadedOnlyWhenAdmitted_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("the service's page") << "https://meeting.vemora.test:1/invite.html" << true;
    QTest::newRow("a local file") << "file:///etc/passwd" << false;
    QTest::newRow("a script address") << "javascript:alert(1)" << false;
    QTest::newRow("plain http") << "http://meeting.vemora.test/invite.html" << false;
    QTest::newRow("none") << "" << false;
}

void tst_InvitationViews::pageLoadedOnlyWhenAdmitted()
{
    QFETCH(QString, address);
    QFETCH(bool, loaded);
    invSetInvitationPage(address);
    InviteLink *window = _window(invRecord());
    QCOMPARE(window->pageLoaded(), loaded);
    QVERIFY(window->pageAddress().endsWith(QStringLiteral("isCommon=true")));
    if (!loaded)
        QVERIFY(window->webView()->url().isEmpty() || window->webView()->url().scheme() != QLatin1String("file"));
}

void tst_InvitationViews::windowShots()
{
    InviteLink *window = _window(invRecord());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ZeWidgetShot::save(window, QStringLiteral("InviteLink_all_blocks"));

    invSetJoinSetting(QStringLiteral("showMeetingCopyUrl"));
    window = _window(invRecord());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ZeWidgetShot::save(window, QStringLiteral("InviteLink_link_only"));

    invSetJoinSetting(kInvAllSections);
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    auto restore = qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    window = _window(invRecord());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lb_meetnum"))->text(),
             QStringLiteral("Call cloud conference number: 8000002"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lb_pstn"))->text(),
             QStringLiteral("Or call: +86-10-5555-0101,,8000002#"));
    ZeWidgetShot::save(window, QStringLiteral("InviteLink_english"));
}

// ---- Information card -------------------------------------------------------------------------

void tst_InvitationViews::cardHeights_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("share");
    QTest::addColumn<int>("height");
    QTest::newRow("password and link") << true << true << "true" << 150;
    QTest::newRow("password, no link") << true << false << "true" << 132;
    QTest::newRow("link, no password") << false << true << "true" << 135;
    QTest::newRow("neither") << false << false << "true" << 117;
    QTest::newRow("sharing switch in other case hides the link") << true << true << "True" << 132;
}

void tst_InvitationViews::cardHeights()
{
    QFETCH(bool, password);
    QFETCH(bool, link);
    QFETCH(QString, share);
    QFETCH(int, height);
    invSetCloud({{QStringLiteral("enableMeetingShare"), share}});
    QWidget parent;
    parent.resize(600, 400);
    auto *card = new InfoShow(&parent);
    InviteInfo info = invRecord();
    info.inviteTitle = QStringLiteral("<img src=file:///etc/passwd>");
    if (!password)
        info.inviteDetail.clear();
    if (!link)
        info.inviteLink.clear();
    parent.show();
    card->show();
    card->setLinkVisible(info.showLink);
    card->setInviteInfo(info, false);
    QCOMPARE(card->size(), QSize(360, height));
    QCOMPARE(card->findChild<QWidget *>(QStringLiteral("linkWidget"))->isVisible(), link && share == "true");
    auto *title = card->findChild<QLabel *>(QStringLiteral("label_MeetingDisplay"));
    QCOMPARE(title->text(), QStringLiteral("<img src=file:///etc/passwd>"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    ZeWidgetShot::save(card, QStringLiteral("InfoShow_%1").arg(height));
}

void tst_InvitationViews::singleLineCard()
{
    QWidget parent;
    auto *card = new InfoShow(&parent);
    parent.show();
    card->show();
    card->setLinkVisible(false);
    card->setSingleInfo(QStringLiteral("  Call with Bob  "));
    QCOMPARE(card->height(), 80);
    QCOMPARE(card->findChild<QLabel *>(QStringLiteral("label_MeetingDisplay"))->text(), QStringLiteral("Call with Bob"));
    // Reused after hiding itself, the card keeps its size.
    card->hide();
    card->show();
    card->setLinkVisible(false);
    card->setSingleInfo(QStringLiteral("Call with Bob"));
    QCOMPARE(card->height(), 80);
    ZeWidgetShot::save(card, QStringLiteral("InfoShow_80"));
}

void tst_InvitationViews::cardHidesThroughTheStripAbove_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("over the arrow") << 7 << 25 << false;
    QTest::newRow("beside the arrow") << 27 << 25 << true;
    QTest::newRow("the panel's top edge") << 27 << 30 << false;
    QTest::newRow("inside the panel") << 27 << 80 << false;
}

void tst_InvitationViews::cardHidesThroughTheStripAbove()
{
    QFETCH(int, dx);
    QFETCH(int, y);
    QFETCH(bool, hidden);
    QWidget parent;
    auto *card = new InfoShow(&parent);
    parent.show();
    card->show();
    card->setInviteInfo(invRecord(), false);
    const QPoint point(card->arrowLeft() + dx, y);
    QMouseEvent move(QEvent::MouseMove, point, card->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(card, &move);
    QCOMPARE(card->isHidden(), hidden);
}

void tst_InvitationViews::cardArrowFollowsTheOffset()
{
    QWidget parent;
    auto *card = new InfoShow(&parent);
    card->setOffest(-20);
    parent.show();
    card->show();
    card->setInviteInfo(invRecord(), false);
    QCOMPARE(card->arrowLeft(), (360 - 15) / 2 - 20);
    // The arrow is painted there: opaque at its apex, transparent beside it.
    const QImage image = card->grab().toImage();
    const int apex = card->arrowLeft() + 7;
    QVERIFY(qAlpha(image.pixel(apex, 26)) > 0);
    QCOMPARE(qAlpha(image.pixel(apex + 30, 26)), 0);
}

void tst_InvitationViews::cardCopies()
{
    QWidget parent;
    parent.resize(600, 400);
    auto *card = new InfoShow(&parent);
    parent.show();
    card->show();
    InviteInfo info = invRecord();
    info.inviteLink = QStringLiteral("https://meeting.vemora.test/j/8000002?mt=1");
    card->setInviteInfo(info, false);
    QSignalSpy copied(card, &InfoShow::sigCopyFinished);
    QClipboard *clipboard = QApplication::clipboard();

    QTest::mousePress(card->findChild<QPushButton *>(QStringLiteral("pushButton_CopyNum")), Qt::LeftButton);
    QVERIFY(card->isHidden());
    QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("8000002"));
    QCOMPARE(invToast(), QStringLiteral("云会议号已复制到剪切板中"));
    QCOMPARE(copied.count(), 1);
    QCOMPARE(copied.last(), (QList<QVariant>{QStringLiteral("8000002"), QStringLiteral("number")}));

    card->show();
    QTest::mousePress(card->findChild<QPushButton *>(QStringLiteral("pushButton_Copylink")), Qt::LeftButton);
    QCOMPARE(clipboard->text(QClipboard::Clipboard), OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(info.inviteLink, true));
    QCOMPARE(clipboard->text(QClipboard::Clipboard).count(QLatin1Char('?')), 1);
    QCOMPARE(invToast(), QStringLiteral("入会链接已复制到剪切板中"));
    QCOMPARE(copied.last().at(1).toString(), QStringLiteral("link"));
}

void tst_InvitationViews::cardEnglishCaptions()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    auto restore = qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QWidget parent;
    parent.resize(600, 400);
    auto *card = new InfoShow(&parent);
    parent.show();
    card->show();
    card->setInviteInfo(invRecord(), false);
    for (const char *name : {"label_MeetingNum", "label_Codenum", "label_MeetingLink"}) {
        auto *caption = card->findChild<QLabel *>(QLatin1String(name));
        QCOMPARE(caption->width(), ZeTools::horizontalAdvance(caption->fontMetrics(), caption->text()) + 4);
    }
    // The number follows in a label of its own, straight after the caption.
    QCOMPARE(card->findChild<QLabel *>(QStringLiteral("label_MeetingNum"))->text(), QStringLiteral("Meeting Number: "));
    ZeWidgetShot::save(card, QStringLiteral("InfoShow_english"));
}

ZE_TEST_MAIN(tst_InvitationViews)
#include "tst_InvitationViews.moc"
