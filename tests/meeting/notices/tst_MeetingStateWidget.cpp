#include "MeetingStateWidget.h"

#include "AvatorRotataAnimationWidget.h"
#include "NoticeTestSupport.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeImageView.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace NoticeTestSupport;

namespace {

const QString kWrong = QStringLiteral("密码输入有误，请重新输入");
const QString kTooMany = QStringLiteral("密码输入错误次数过多，请1分钟后再试");

template <typename T> T *part(const MeetingStateWidget &panel, const char *name)
{
    T *found = panel.findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

int currentPage(const MeetingStateWidget &panel)
{
    return part<QStackedWidget>(panel, "stackedWidget")->currentIndex();
}

// Lets every running password tip timer expire.
void expireTips(MeetingStateWidget &panel)
{
    for (QTimer *timer : panel.findChildren<QTimer *>(QStringLiteral("passwordTipTimer")))
        fireTimers(timer);
}

// A top-level window that hosts the panel, as the meeting window does.
struct HostMeetingStateWidget
{
    QWidget window;
    MeetingStateWidget *panel;
    HostMeetingStateWidget() : panel(new MeetingStateWidget(&window))
    {
        window.resize(676, 613);
        panel->resize(676, 613);
        window.show();
    }
};

} // namespace

// The call state panel's outgoing, incoming and password pages: the state switch and the password
// cycle, confirm only from the password page, the hang-up, and the rings around the avatars.
class tst_MeetingStateWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stateSelectsPageAndTip_data();
    void stateSelectsPageAndTip();
    void tipGivesWayToConfirm();
    void typingHidesTheTip();
    void confirmOnlyFromThePasswordPage_data();
    void confirmOnlyFromThePasswordPage();
    void confirmUnderWaylandLeavesThePage_data();
    void confirmUnderWaylandLeavesThePage();
    void passwordFieldTakesSixHiddenCharacters();
    void hangUpRemovesTheMeetingKeysFirst_data();
    void hangUpRemovesTheMeetingKeysFirst();
    void inviteButtonsAreReported();
    void ringShowsOnceTheAvatarHasLoaded_data();
    void ringShowsOnceTheAvatarHasLoaded();
    void namesAreShownAsTyped();
    void pagesLookRight();
};

void tst_MeetingStateWidget::initTestCase()
{
    ZeCache::instance()->initWithUserId(4242);
    QVERIFY(registerMeetingKit());
}

void tst_MeetingStateWidget::stateSelectsPageAndTip_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("tipVisible");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("confirmVisible");

    QTest::newRow("first prompt: no tip") << QList<int>{2} << 2 << true << false << kWrong << true;
    QTest::newRow("second prompt: wrong password") << QList<int>{2, 2} << 2 << true << true << kWrong << false;
    QTest::newRow("third prompt") << QList<int>{2, 2, 2} << 2 << true << true << kWrong << false;
    QTest::newRow("too many tries first") << QList<int>{6} << 2 << true << true << kTooMany << false;
    QTest::newRow("too many after a prompt") << QList<int>{2, 6} << 2 << true << true << kTooMany << false;
    QTest::newRow("prompt after too many") << QList<int>{6, 2} << 2 << true << true << kWrong << false;
    QTest::newRow("outgoing") << QList<int>{0} << 0 << true << false << kWrong << true;
    QTest::newRow("incoming") << QList<int>{1} << 1 << true << false << kWrong << true;
    QTest::newRow("waiting room") << QList<int>{4} << 4 << true << false << kWrong << true;
    QTest::newRow("none keeps the page") << QList<int>{3, 5} << 3 << false << false << kWrong << true;
    QTest::newRow("none after a prompt") << QList<int>{2, 2, 5} << 2 << false << true << kWrong << false;
}

void tst_MeetingStateWidget::stateSelectsPageAndTip()
{
    QFETCH(QList<int>, states);
    QFETCH(int, page);
    QFETCH(bool, visible);
    QFETCH(bool, tipVisible);
    QFETCH(QString, tip);
    QFETCH(bool, confirmVisible);

    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    QVERIFY(!panel.isVisible()); // the panel starts hidden
    for (int state : states)
        panel.setMeetingState(MeetingStateWidget::MeetingState(state));
    QCOMPARE(currentPage(panel), page);
    QCOMPARE(panel.isVisible(), visible);
    auto *tipLabel = part<QLabel>(panel, "tv_password_tips");
    auto *confirm = part<QPushButton>(panel, "bt_password_confirm");
    // Shown or hidden on its page, whichever page is current.
    QCOMPARE(!tipLabel->isHidden(), tipVisible);
    QCOMPARE(!confirm->isHidden(), confirmVisible);
    if (states.contains(2) || states.contains(6)) {
        QCOMPARE(tipLabel->text(), tip);
        QVERIFY(confirm->isEnabled());
        QCOMPARE(part<QLineEdit>(panel, "et_password")->text(), QString());
        // The tip is as wide as its text, plus a line's spacing of air.
        const QFontMetrics metrics(tipLabel->font());
        QCOMPARE(tipLabel->width(), metrics.horizontalAdvance(tip) + metrics.lineSpacing());
    }
}

void tst_MeetingStateWidget::tipGivesWayToConfirm()
{
    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    panel.setMeetingState(MeetingStateWidget::Password);
    panel.setMeetingState(MeetingStateWidget::Password);
    panel.setMeetingState(MeetingStateWidget::PasswordTooManyTries);
    auto *tipLabel = part<QLabel>(panel, "tv_password_tips");
    auto *confirm = part<QPushButton>(panel, "bt_password_confirm");
    QVERIFY(tipLabel->isVisible());
    // Each prompt started its own 2500 ms timer; none cancels another.
    const QList<QTimer *> timers = panel.findChildren<QTimer *>(QStringLiteral("passwordTipTimer"));
    QCOMPARE(timers.size(), 3);
    for (QTimer *timer : timers) {
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2500);
    }
    fireTimers(timers.first());
    QVERIFY(!tipLabel->isVisible());
    QVERIFY(confirm->isVisible());
    QVERIFY(confirm->isEnabled());
    expireTips(panel);
    QVERIFY(!tipLabel->isVisible());
    QTRY_VERIFY(panel.findChildren<QTimer *>(QStringLiteral("passwordTipTimer")).isEmpty());
}

void tst_MeetingStateWidget::typingHidesTheTip()
{
    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    panel.setMeetingState(MeetingStateWidget::Password);
    panel.setMeetingState(MeetingStateWidget::Password);
    auto *tipLabel = part<QLabel>(panel, "tv_password_tips");
    auto *confirm = part<QPushButton>(panel, "bt_password_confirm");
    auto *field = part<QLineEdit>(panel, "et_password");
    QVERIFY(tipLabel->isVisible());
    QTest::keyClicks(field, QStringLiteral("2"));
    QVERIFY(!tipLabel->isVisible());
    QVERIFY(confirm->isVisible());
    // The next prompt clears the field: the emptied text brings no change back.
    panel.setMeetingState(MeetingStateWidget::Password);
    QVERIFY(tipLabel->isVisible());
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(tipLabel->isVisible());
    QVERIFY(!confirm->isVisible());
}

void tst_MeetingStateWidget::confirmOnlyFromThePasswordPage_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<bool>("sent");
    QTest::newRow("password page, confirm") << 2 << false << true;
    QTest::newRow("password page, Return") << 2 << true << true;
    QTest::newRow("too many tries page, Return") << 6 << true << true;
    QTest::newRow("outgoing page, confirm") << 0 << false << false;
    QTest::newRow("outgoing page, Return") << 0 << true << false;
    QTest::newRow("waiting room, Return") << 4 << true << false;
}

void tst_MeetingStateWidget::confirmOnlyFromThePasswordPage()
{
    QFETCH(int, state);
    QFETCH(bool, byReturn);
    QFETCH(bool, sent);
    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    panel.setMeetingState(MeetingStateWidget::Password);
    auto *field = part<QLineEdit>(panel, "et_password");
    auto *confirm = part<QPushButton>(panel, "bt_password_confirm");
    QSignalSpy confirmed(&panel, &MeetingStateWidget::sigPasswordConfirm);
    panel.setMeetingState(MeetingStateWidget::MeetingState(state));
    expireTips(panel);
    field->setText(QStringLiteral("2468"));
    if (byReturn)
        QTest::keyClick(field, Qt::Key_Return);
    else
        confirm->click();
    QCOMPARE(confirmed.size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(confirmed.at(0).at(0).toString(), QStringLiteral("2468"));
        QVERIFY(!confirm->isEnabled()); // until the next prompt or tip timer
        QCOMPARE(currentPage(panel), 2);
    }
}

void tst_MeetingStateWidget::confirmUnderWaylandLeavesThePage_data()
{
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<int>("pageAtSignal");
    QTest::newRow("X11") << QByteArray("x11") << 2;
    QTest::newRow("Wayland") << QByteArray("wayland") << 0;
}

void tst_MeetingStateWidget::confirmUnderWaylandLeavesThePage()
{
    QFETCH(QByteArray, sessionType);
    QFETCH(int, pageAtSignal);
    const QByteArray before = qgetenv("XDG_SESSION_TYPE");
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", sessionType);
    qunsetenv("WAYLAND_DISPLAY");
    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    panel.setMeetingState(MeetingStateWidget::Password);
    int seenPage = -1;
    connect(&panel, &MeetingStateWidget::sigPasswordConfirm, &panel, [&] { seenPage = currentPage(panel); });
    QTest::keyClick(part<QLineEdit>(panel, "et_password"), Qt::Key_Enter);
    qputenv("XDG_SESSION_TYPE", before);
    qputenv("WAYLAND_DISPLAY", display);
    QCOMPARE(seenPage, pageAtSignal);
}

void tst_MeetingStateWidget::passwordFieldTakesSixHiddenCharacters()
{
    HostMeetingStateWidget host;
    host.panel->setMeetingState(MeetingStateWidget::Password);
    auto *field = part<QLineEdit>(*host.panel, "et_password");
    QTest::keyClicks(field, QStringLiteral("12345678"));
    QCOMPARE(field->text(), QStringLiteral("123456"));
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QVERIFY(field->hasFocus() || !QApplication::focusWindow());
}

void tst_MeetingStateWidget::hangUpRemovesTheMeetingKeysFirst_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("keys stored") << true;
    QTest::newRow("keys absent") << false;
}

void tst_MeetingStateWidget::hangUpRemovesTheMeetingKeysFirst()
{
    QFETCH(bool, stored);
    ZeCache *cache = ZeCache::instance();
    if (stored) {
        cache->set(QStringLiteral("8000001"), ZeCacheKey::currentConfNumber());
        cache->set(qint64(1700000000), ZeCacheKey::currentConfTimestamp());
        QVERIFY(cache->containsKey(ZeCacheKey::currentConfNumber()));
    }
    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    panel.setMeetingState(MeetingStateWidget::Outgoing);
    QStringList leftAtSignal{"not emitted"};
    connect(&panel, &MeetingStateWidget::sigOutgoingHangup, &panel, [&] {
        leftAtSignal.clear();
        for (const QString &key : {ZeCacheKey::currentConfNumber(), ZeCacheKey::currentConfTimestamp()}) {
            if (cache->containsKey(key))
                leftAtSignal << key;
        }
    });
    QTest::mouseClick(part<QPushButton>(panel, "bt_outgoing_drop"), Qt::LeftButton);
    QCOMPARE(leftAtSignal, QStringList());
}

void tst_MeetingStateWidget::inviteButtonsAreReported()
{
    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    panel.setMeetingState(MeetingStateWidget::Incoming);
    QSignalSpy accepted(&panel, &MeetingStateWidget::sigInviateAccept);
    QSignalSpy refused(&panel, &MeetingStateWidget::sigInviateRefuse);
    QTest::mouseClick(part<QPushButton>(panel, "bt_invite_accept"), Qt::LeftButton);
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(refused.size(), 0);
    QTest::mouseClick(part<QPushButton>(panel, "bt_invite_drop"), Qt::LeftButton);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(accepted.size(), 1);
}

void tst_MeetingStateWidget::ringShowsOnceTheAvatarHasLoaded_data()
{
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("shown");
    const QString picture = QStringLiteral(":/res/meeting/contact_big.png");
    QTest::newRow("outgoing, picture") << false << picture << true;
    QTest::newRow("outgoing, missing file uses the fallback") << false << "/no/such/avatar.png" << true;
    QTest::newRow("outgoing, download never ends") << false << "https://avatars.vemora.test/a.png" << false;
    QTest::newRow("incoming, picture") << true << picture << true;
    QTest::newRow("incoming, download never ends") << true << "https://avatars.vemora.test/b.png" << false;
}

void tst_MeetingStateWidget::ringShowsOnceTheAvatarHasLoaded()
{
    QFETCH(bool, incoming);
    QFETCH(QString, url);
    QFETCH(bool, shown);
    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    panel.setMeetingState(incoming ? MeetingStateWidget::Incoming : MeetingStateWidget::Outgoing);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    AvatorRotataAnimationWidget *ring = incoming ? panel.incomingRing() : panel.outgoingRing();
    auto *avatar = part<ZeImageView>(panel, incoming ? "incoming_avatar" : "iv_outgoing_call");
    QVERIFY(!ring->isVisible());
    QString fallback = QStringLiteral(":/res/meeting/contact_big.png");
    if (incoming) {
        panel.setIncomingFailureAvatar(fallback);
        panel.setIncomingAvatar(url, QStringLiteral("Alice Wang"));
    } else {
        panel.setOnCallingFailureAvatar(fallback);
        panel.setOnCallingAvatar(url, QStringLiteral("Alice Wang"));
    }
    host.window.resize(800, 700);
    panel.resize(800, 700);
    QTRY_COMPARE(panel.size(), QSize(800, 700));
    QCOMPARE(ring->isVisible(), shown);
    QCOMPARE(ring->isRunning(), shown);
    if (shown) {
        // Ten pixels larger than the avatar and centred on it, also after the resize.
        const QRect around(avatar->mapTo(ring->parentWidget(), QPoint(0, 0)) - QPoint(5, 5),
                           avatar->size() + QSize(10, 10));
        QCOMPARE(ring->geometry(), around);
        QCOMPARE(ring->size(), QSize(90, 90));
    }
}

void tst_MeetingStateWidget::namesAreShownAsTyped()
{
    HostMeetingStateWidget host;
    host.panel->setInviteName(QStringLiteral("<b>Bob</b> 邀请您加入会议"));
    auto *name = part<QLabel>(*host.panel, "tv_invite_name");
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(part<QLabel>(*host.panel, "tv_outgoing_name")->textFormat(), Qt::PlainText);
    QCOMPARE(part<QLabel>(*host.panel, "lb_meeting_topic")->textFormat(), Qt::PlainText);
}

void tst_MeetingStateWidget::pagesLookRight()
{
    HostMeetingStateWidget host;
    MeetingStateWidget &panel = *host.panel;
    QString picture = QStringLiteral(":/res/meeting/contact_big.png");
    panel.setOnCallingAvatar(picture, QString());
    panel.setIncomingAvatar(picture, QString());
    panel.setInviteName(QStringLiteral("Alice Wang 邀请您加入会议"));
    part<QLabel>(panel, "tv_outgoing_name")->setText(QStringLiteral("正在呼叫 Weekly product review"));
    const struct {
        MeetingStateWidget::MeetingState state;
        const char *name;
    } pages[] = {{MeetingStateWidget::Outgoing, "outgoing"},
                 {MeetingStateWidget::Incoming, "incoming"},
                 {MeetingStateWidget::Password, "password"},
                 {MeetingStateWidget::Password, "password_wrong"},
                 {MeetingStateWidget::PasswordTooManyTries, "password_too_many"}};
    for (const auto &page : pages) {
        panel.setMeetingState(page.state);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QVERIFY(!ZeWidgetShot::save(&panel, QStringLiteral("MeetingStateWidget_%1").arg(page.name)).isEmpty());
    }
    // The tip fits its text.
    auto *tipLabel = part<QLabel>(panel, "tv_password_tips");
    QVERIFY(tipLabel->fontMetrics().horizontalAdvance(tipLabel->text()) < tipLabel->width());
}

ZE_TEST_MAIN(tst_MeetingStateWidget)
#include "tst_MeetingStateWidget.moc"
