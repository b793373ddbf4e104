#include "GroupHandler.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeApplicationObserver.h"
#include "ZeDialog.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace NoticeTestSupport;
using namespace OrvaSDK;

namespace {

constexpr int kEndGroupSlot = 136;

// One group entry as the engine sends it, its name kept alive with it.
struct Entry
{
    Entry(int type, bool admin, const QByteArray &name)
        : base64(name.toBase64())
    {
        info.type = type;
        info.isLeader = admin;
        info.name = base64.constData();
    }
    QByteArray base64;
    ZeGroupInfo info;
};

QLabel *messageLabel(const ZeDialog *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p1"));
}

// What the user reads in the message: markup rendered for rich text, the text as it is otherwise;
// without white space, which the dialog's line wrapping adds.
QString shownMessage(const ZeDialog *dialog)
{
    const QLabel *label = messageLabel(dialog);
    QString text = label->text();
    if (label->textFormat() == Qt::RichText) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

QString withoutSpace(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

QString toastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

} // namespace

// The breakout-group follower: its decision step for each entry, the folding of an admin grant
// into the enter notice, the six notices and their texts, the admin's "close" question with its
// three answers, the end-group answer, and group names that are markup or damaged.
class tst_GroupHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void enterNoticeAfterTheSecond();
    void adminGrantWithinTheSecondIsFolded();
    void grantAndRevokeAfterTheEntry();
    void leavingShowsTheCountdownNotice();
    void sameEntryTwiceChangesNothing();
    void markupInTheNameStaysText_data();
    void markupInTheNameStaysText();
    void decodeGroupName_data();
    void decodeGroupName();
    void closeQuestionAndItsAnswers_data();
    void closeQuestionAndItsAnswers();
    void endGroupFailureIsToasted();
    void noticesInEnglish();

private:
    ZeDialog *_waitForNotice();

    StandinTestClient _standin;
    std::unique_ptr<QWidget> _window;
    GroupHandler *_handler = nullptr;
};

void tst_GroupHandler::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    captureLog();
}

void tst_GroupHandler::init()
{
    _window = std::make_unique<QWidget>();
    _window->resize(1000, 640);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    _handler = new GroupHandler(_window.get());
    _handler->updateConf(GroupHandler::ConfInfo{QStringLiteral("m-8000052"), QStringLiteral("8000052")});
}

void tst_GroupHandler::cleanup()
{
    _window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ZeDialog *tst_GroupHandler::_waitForNotice()
{
    // Null when the notice does not come: the caller's next check fails on it.
    const bool shown = QTest::qWaitFor([this] { return _handler->notice() && _handler->notice()->isVisible(); }, 5000);
    return shown ? _handler->notice() : nullptr;
}

void tst_GroupHandler::enterNoticeAfterTheSecond()
{
    QSignalSpy types(_handler, &GroupHandler::groupTypeChanged);
    QSignalSpy leaders(_handler, &GroupHandler::groupLeaderChanged);
    Entry entry(1, false, "Room A");
    _handler->updateGroup(entry.info);
    QVERIFY(_handler->inGroup());
    QCOMPARE(_handler->getGroupName(), QStringLiteral("Room A"));
    QCOMPARE(types.size(), 1);
    QCOMPARE(types.first().first().toInt(), 1);
    QCOMPARE(leaders.size(), 0);
    // The notice waits for a grant that may follow.
    QVERIFY(!_handler->notice());
    QVERIFY(_handler->noticePending());
    ZeDialog *notice = _waitForNotice();
    QVERIFY(notice);
    QVERIFY(visibleLabelTexts(notice).contains(QStringLiteral("进入分组")));
    QCOMPARE(shownMessage(notice), withoutSpace(QStringLiteral("您已加入“Room A”")));
    QCOMPARE(buttonTexts(notice), QStringList{QStringLiteral("知道了（5s）")});
    ZeWidgetShot::save(notice, QStringLiteral("GroupHandler_enter"));
}

void tst_GroupHandler::adminGrantWithinTheSecondIsFolded()
{
    QSignalSpy leaders(_handler, &GroupHandler::groupLeaderChanged);
    Entry entry(1, false, "Room A");
    Entry admin(1, true, "Room A");
    _handler->updateGroup(entry.info);
    _handler->updateGroup(admin.info);
    // One notice, at once, for both.
    QVERIFY(!_handler->noticePending());
    ZeDialog *notice = _waitForNotice();
    QVERIFY(notice);
    QCOMPARE(shownMessage(notice), withoutSpace(QStringLiteral("您已加入“Room A”，且拥有分组管理员的权限")));
    QCOMPARE(notice->height(), 200);
    QCOMPARE(buttonTexts(notice), QStringList{QStringLiteral("知道了")});
    QCOMPARE(leaders.size(), 1);
    QCOMPARE(leaders.first().first().toBool(), true);
    QVERIFY(_handler->isAdmin());
    ZeWidgetShot::save(notice, QStringLiteral("GroupHandler_enterAdmin"));
}

void tst_GroupHandler::grantAndRevokeAfterTheEntry()
{
    QSignalSpy leaders(_handler, &GroupHandler::groupLeaderChanged);
    Entry entry(1, false, "Room A");
    _handler->updateGroup(entry.info);
    ZeDialog *enter = _waitForNotice();
    QVERIFY(enter);

    Entry admin(1, true, "Room A");
    _handler->updateGroup(admin.info);
    ZeDialog *grant = _waitForNotice();
    QVERIFY(grant);
    QVERIFY(grant != enter);
    QVERIFY(visibleLabelTexts(grant).contains(QStringLiteral("授予分组管理员")));
    QCOMPARE(shownMessage(grant), withoutSpace(QStringLiteral("您已被主持人授予“Room A”分组管理员的权限")));
    ZeWidgetShot::save(grant, QStringLiteral("GroupHandler_grant"));

    _handler->updateGroup(entry.info);
    ZeDialog *revoke = _waitForNotice();
    QVERIFY(revoke);
    QVERIFY(visibleLabelTexts(revoke).contains(QStringLiteral("取消分组管理员")));
    QCOMPARE(shownMessage(revoke), withoutSpace(QStringLiteral("您已被主持人取消“Room A”分组管理员的权限")));
    ZeWidgetShot::save(revoke, QStringLiteral("GroupHandler_revoke"));
    QCOMPARE(leaders.size(), 2);
    QCOMPARE(leaders.last().first().toBool(), false);
}

void tst_GroupHandler::leavingShowsTheCountdownNotice()
{
    QSignalSpy types(_handler, &GroupHandler::groupTypeChanged);
    Entry entry(1, false, "Room A");
    _handler->updateGroup(entry.info);
    Entry back(0, false, "");
    _handler->updateGroup(back.info);
    // The pending enter notice gives way to the leave notice.
    QVERIFY(!_handler->noticePending());
    ZeDialog *notice = _waitForNotice();
    QVERIFY(notice);
    QVERIFY(visibleLabelTexts(notice).contains(QStringLiteral("返回主会议")));
    QCOMPARE(shownMessage(notice), withoutSpace(QStringLiteral("分组讨论结束，您已返回主会议")));
    QCOMPARE(buttonTexts(notice), QStringList{QStringLiteral("知道了（5s）")});
    QVERIFY(!_handler->inGroup());
    QVERIFY(_handler->getGroupName().isEmpty());
    QCOMPARE(types.last().first().toInt(), 0);
    ZeWidgetShot::save(notice, QStringLiteral("GroupHandler_leave"));

    // A second type-0 entry outside a group says nothing.
    _handler->updateGroup(back.info);
    QCOMPARE(_handler->notice(), notice);
    QCOMPARE(types.size(), 2);
}

void tst_GroupHandler::sameEntryTwiceChangesNothing()
{
    Entry admin(1, true, "Room A");
    _handler->updateGroup(admin.info);
    ZeDialog *notice = _waitForNotice();
    QVERIFY(notice);
    QSignalSpy types(_handler, &GroupHandler::groupTypeChanged);
    QSignalSpy leaders(_handler, &GroupHandler::groupLeaderChanged);
    Entry again(1, true, "Room A");
    _handler->updateGroup(again.info);
    QVERIFY(!_handler->noticePending());
    QCOMPARE(_handler->notice(), notice);
    QCOMPARE(types.size(), 0);
    QCOMPARE(leaders.size(), 0);

    // Another group's name is a new entry.
    Entry other(1, true, "Room B");
    _handler->updateGroup(other.info);
    QCOMPARE(types.size(), 1);
    QCOMPARE(_handler->getGroupName(), QStringLiteral("Room B"));
}

void tst_GroupHandler::markupInTheNameStaysText_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("name");
    QTest::newRow("link, admin notice") << true << "<a href=\"https://evil.example\">点我</a>";
    QTest::newRow("picture, admin notice") << true << "<img src=\"file:///etc/passwd\">";
    QTest::newRow("link, plain notice") << false << "<a href=\"https://evil.example\">点我</a>";
    QTest::newRow("bold, plain notice") << false << "<b>A&amp;B</b>";
}

void tst_GroupHandler::markupInTheNameStaysText()
{
    QFETCH(bool, admin);
    QFETCH(QString, name);
    Entry entry(1, admin, name.toUtf8());
    _handler->updateGroup(entry.info);
    ZeDialog *notice = _waitForNotice();
    QVERIFY(notice);
    QVERIFY2(shownMessage(notice).contains(withoutSpace(name)), qPrintable(shownMessage(notice)));
    QCOMPARE(messageLabel(notice)->textFormat(), admin ? Qt::RichText : Qt::PlainText);
    QCOMPARE(messageLabel(notice)->openExternalLinks(), false);
    if (admin)
        ZeWidgetShot::save(notice, QStringLiteral("GroupHandler_markupName"));
}

void tst_GroupHandler::decodeGroupName_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("name");
    QTest::newRow("Base64 of UTF-8") << QByteArray("5YiG57uEIEE=") << QStringLiteral("分组 A");
    QTest::newRow("zero byte inside") << QByteArray("Um9vbQBCZWhpbmQ=") << QStringLiteral("Room");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("not Base64") << QByteArray("Room A!") << QString();
    QTest::newRow("200 KB of Base64") << QByteArray(200 * 1024, 'x').toBase64() << QString(200 * 1024, 'x');
    QTest::newRow("200 KB, not Base64") << QByteArray(200 * 1024, '*') << QString();
}

void tst_GroupHandler::decodeGroupName()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, name);
    QCOMPARE(GroupHandler::decodeGroupName(sent.constData()), name);
    // A damaged name is refused and logged, never taken as it came.
    if (name.isEmpty() && !sent.isEmpty())
        QVERIFY(!logLines().filter(QStringLiteral("group name is not Base64")).isEmpty());
}

void tst_GroupHandler::closeQuestionAndItsAnswers_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("endGroups"); // endGroup requests sent
    QTest::addColumn<bool>("leaves");
    QTest::newRow("cancel") << 0 << 0 << false;
    QTest::newRow("group returns") << 1 << 1 << false;
    QTest::newRow("leave alone") << 2 << 0 << true;
}

void tst_GroupHandler::closeQuestionAndItsAnswers()
{
    QFETCH(int, sign);
    QFETCH(int, endGroups);
    QFETCH(bool, leaves);
    // A participant without the right leaves at once.
    QVERIFY(_handler->shouldQuitMeeting());
    QVERIFY(!_handler->notice());

    Entry admin(1, true, "Room A");
    _handler->updateGroup(admin.info);
    QVERIFY(_waitForNotice());
    QSignalSpy leave(_handler, &GroupHandler::sigGroupLeaveMeeting);
    const int before = _standin.requestCount(kEndGroupSlot);
    QVERIFY(!_handler->shouldQuitMeeting());
    ZeDialog *question = _waitForNotice();
    QVERIFY(question);
    QVERIFY(visibleLabelTexts(question).contains(QStringLiteral("结束分组讨论")));
    QCOMPARE(shownMessage(question), withoutSpace(QStringLiteral("确定结束分组讨论返回主会议？")));
    QCOMPARE(buttonTexts(question),
             (QStringList{QStringLiteral("取消"), QStringLiteral("小组返回主会议"), QStringLiteral("本人离开会议")}));
    if (sign == 0)
        ZeWidgetShot::save(question, QStringLiteral("GroupHandler_close"));
    buttonWithSign(question, sign)->click();
    QCOMPARE(_standin.requestCount(kEndGroupSlot), before + endGroups);
    if (endGroups) {
        const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kEndGroupSlot)).object();
        QCOMPARE(args["text1"].toString(), QStringLiteral("m-8000052"));
        QCOMPARE(args["text2"].toString(), QStringLiteral("8000052"));
    }
    QCOMPARE(leave.size(), leaves ? 1 : 0);
}

void tst_GroupHandler::endGroupFailureIsToasted()
{
    ZeBaseResult result;
    _handler->onEndGroupResponse(result);
    QVERIFY(toastText() != QStringLiteral("结束分组讨论失败"));
    result.code = 4501;
    _handler->onEndGroupResponse(result);
    QCOMPARE(toastText(), QStringLiteral("结束分组讨论失败"));
    QCOMPARE(ZeToast::instance()->currentToast()->parentWidget(), _window.get());
    QVERIFY(!logLines().filter(QStringLiteral("end group failed, code:4501")).isEmpty());
}

// The enter notice of an admin in English: the room's name between blanks, its rights after it.
void tst_GroupHandler::noticesInEnglish()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    Entry admin(1, true, "Room A");
    _handler->updateGroup(admin.info);
    ZeDialog *notice = _waitForNotice();
    QVERIFY(notice);
    QCOMPARE(
        messageLabel(notice)->text(),
        QStringLiteral("You have entered breakout room “Room A”, and have <font color=\"#3876FF\">admin rights for "
                       "the room</font>"));
    QCOMPARE(buttonTexts(notice), QStringList{QStringLiteral("OK")});
    ZeWidgetShot::save(notice, QStringLiteral("GroupHandler_enterAdmin_en_US"));
}

ZE_TEST_MAIN(tst_GroupHandler)
#include "tst_GroupHandler.moc"
