#include "BaseWidget.h"
#include "ErrorCodeHelper.h"
#include "LoginMenu.h"
#include "OrvaSdkAdaptor.h"
#include "RegisterWithPhone.h"
#include "StandinTestClient.h"
#include "ZeApplicationObserver.h"
#include "ZeAwakeEvent.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeDialog.h"
#include "ZeEventBus.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "joinmeetingwithurl.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace OrvaSDK;

namespace {

constexpr int kLoginWithExtIdSlot = 16;
constexpr int kAnonymousLoginSlot = 18;
constexpr int kTokenLoginSlot = 19;

} // namespace

// The join-without-account window against the stand-in engine: what a link puts into it, the
// sign-in its join makes, and what the sign-in's result does to it.
class tst_joinmeetingwithurl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void linkFillsTheFormAndItsOptionsApplyAtOnce();
    void formIsCentredStyledAndMovable_data();
    void formIsCentredStyledAndMovable();
    void typedNumberBecomesTheRequest();
    void joinSignsInAsTheLinkAsks_data();
    void joinSignsInAsTheLinkAsks();
    void signInResult();
    void titleRowAndRegisterButton();
    void registrationRoundTrip_data();
    void registrationRoundTrip();

private:
    // A window (automatic join off) that has received `url` as the pending link.
    joinmeetingwithurl *_windowWith(const QString &url);
    void _settle();
    QJsonObject _lastArguments(int slot) const;
    // The link the event bus keeps for the windows that ask for it; null when none.
    std::unique_ptr<ZeAwakeEvent> _pendingLink();

    StandinTestClient _standin;
    std::unique_ptr<joinmeetingwithurl> _window;
};

void tst_joinmeetingwithurl::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

void tst_joinmeetingwithurl::init()
{
    _standin.reset();
    OrvaSdkAdaptor::getInstance()->setMicMute(false, true);
    OrvaSdkAdaptor::getInstance()->setVideoMute(false);
    _settle();
}

void tst_joinmeetingwithurl::cleanup()
{
    _window.reset();
    ZeEventBus::instance()->clearPendingEvent(ZeAwakeEvent::EventType);
    _settle();
}

void tst_joinmeetingwithurl::_settle()
{
    _standin.flush();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

QJsonObject tst_joinmeetingwithurl::_lastArguments(int slot) const
{
    return QJsonDocument::fromJson(_standin.lastArguments(slot)).object();
}

joinmeetingwithurl *tst_joinmeetingwithurl::_windowWith(const QString &url)
{
    ZeAwakeEvent request(url, ZeAwakeJoinMeeting);
    ZeEventBus::instance()->pendingEvent(&request);
    _window = std::make_unique<joinmeetingwithurl>(nullptr, false, false);
    _window->show();
    _settle();
    return _window.get();
}

void tst_joinmeetingwithurl::linkFillsTheFormAndItsOptionsApplyAtOnce()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    joinmeetingwithurl *window =
        _windowWith(QStringLiteral("vemora://joinmeeting?number=8000001&autoAudioMute=1&autoVideoMute=1"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->setDisplayName(QStringLiteral("访客 Guest"));
    window->setDisplayName(QString()); // an empty name keeps the one there
    ZeWidgetShot::save(window, QStringLiteral("joinmeetingwithurl"));
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("meetingNumberlineEdit"))->text(),
             QStringLiteral("8000001"));
    QCOMPARE(window->displayName(), QStringLiteral("访客 Guest"));
    QVERIFY(window->findChild<QCheckBox *>(QStringLiteral("camera_checkBox"))->isChecked());
    QVERIFY(window->findChild<QCheckBox *>(QStringLiteral("mute_checkBox"))->isChecked());
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("joinMeetingButton"))->isEnabled());
    // The link's choices reach the engine before any call; closing the window puts back the
    // states it found.
    QVERIFY(bridge->isMicMuted());
    QVERIFY(bridge->isVideoMuted());
    _window.reset();
    QVERIFY(!bridge->isMicMuted());
    QVERIFY(!bridge->isVideoMuted());

    // Without a number there is nothing to join.
    window = _windowWith(QStringLiteral("vemora://joinmeeting?displayName=Guest"));
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("joinMeetingButton"))->isEnabled());
}

std::unique_ptr<ZeAwakeEvent> tst_joinmeetingwithurl::_pendingLink()
{
    struct Probe : QObject
    {
        std::unique_ptr<ZeAwakeEvent> seen;
        bool event(QEvent *e) override
        {
            if (int(e->type()) == ZeAwakeEvent::EventType)
                seen.reset(static_cast<ZeAwakeEvent *>(e)->copy());
            return QObject::event(e);
        }
    } probe;
    ZeEventBus::instance()->requestPending(&probe, {ZeAwakeEvent::EventType});
    QCoreApplication::sendPostedEvents(&probe);
    ZeEventBus::instance()->unRegister(&probe);
    return std::move(probe.seen);
}

namespace {

// Whether a colour is the blue of the window's buttons rather than a grey of the toolkit's own.
bool isBlue(const QColor &colour)
{
    return colour.blue() > colour.red() + 60 && colour.blue() > colour.green() + 30;
}

} // namespace

void tst_joinmeetingwithurl::formIsCentredStyledAndMovable_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_joinmeetingwithurl::formIsCentredStyledAndMovable()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    joinmeetingwithurl *window = _windowWith(QStringLiteral("vemora://joinmeeting?number=8000001"));
    window->setDisplayName(QStringLiteral("Guest"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The frameless base that drags and centres, at the form's fixed size.
    QVERIFY(qobject_cast<BaseWidget *>(window));
    QCOMPARE(window->minimumSize(), QSize(324, 424));
    QCOMPARE(window->maximumSize(), QSize(324, 424));
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("frame"))->size(), QSize(320, 420));
    const QPoint screenCentre = window->screen()->geometry().center();
    QVERIFY2((window->geometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("at %1,%2").arg(window->x()).arg(window->y())));
    // A window list names it.
    QCOMPARE(window->windowTitle(), window->findChild<QLabel *>(QStringLiteral("label"))->text());
    QVERIFY(!window->windowTitle().isEmpty());
    // Its style sheet paints the join button blue and the title buttons as pictures on the white
    // frame, where the toolkit's own buttons are grey.
    auto *join = window->findChild<QPushButton *>(QStringLiteral("joinMeetingButton"));
    QVERIFY(join->isEnabled());
    const QImage joinPicture = join->grab().toImage();
    QVERIFY(isBlue(joinPicture.pixelColor(4, joinPicture.height() / 2)));
    for (const char *name : {"more_button", "minimum_button", "close_button"}) {
        auto *button = window->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button->text().isEmpty());
        const QImage picture = window->grab(QRect(button->mapTo(window, QPoint(0, 0)), button->size())).toImage();
        QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));
    }
    ZeWidgetShot::save(window, QStringLiteral("joinmeetingwithurl_%1").arg(language));

    // Dragged by any free point of the form.
    const QPoint before = window->pos();
    const QPoint grip(160, 40);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent drag(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                     QPointF(window->mapToGlobal(grip) + QPoint(30, 20)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drag);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, grip + QPoint(30, 20));
    QTRY_COMPARE(window->pos(), before + QPoint(30, 20));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

void tst_joinmeetingwithurl::typedNumberBecomesTheRequest()
{
    const int signIns = _standin.requestCount(kAnonymousLoginSlot);
    joinmeetingwithurl *window = _windowWith(QStringLiteral("vemora://joinmeeting?number=8000001"));
    window->setDisplayName(QStringLiteral("访客 Guest"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *number = window->findChild<QLineEdit *>(QStringLiteral("meetingNumberlineEdit"));
    auto *join = window->findChild<QPushButton *>(QStringLiteral("joinMeetingButton"));
    number->selectAll();
    QTest::keyClick(number, Qt::Key_Backspace);
    QVERIFY(!join->isEnabled());
    QTest::keyClicks(number, QStringLiteral("8000003"));
    QVERIFY(join->isEnabled());
    window->findChild<QCheckBox *>(QStringLiteral("camera_checkBox"))->setChecked(true);

    // The typed number goes to the login window as a join request of its own, with the name and
    // the options of the form; nothing signs in for the link's number.
    QTest::mouseClick(join, Qt::LeftButton);
    _settle();
    QCOMPARE(_standin.requestCount(kAnonymousLoginSlot), signIns);
    const std::unique_ptr<ZeAwakeEvent> pending = _pendingLink();
    QVERIFY(pending);
    QCOMPARE(pending->number(), QStringLiteral("8000003"));
    QCOMPARE(pending->displayName(), QStringLiteral("访客 Guest"));
    QVERIFY(pending->autoVideoValid() && pending->autoVideoMute());
    QVERIFY(pending->autoAudioValid() && !pending->autoAudioMute());
    QCOMPARE(number->text(), QStringLiteral("8000003"));

    // With that request the join is the guest's sign-in.
    QTest::mouseClick(join, Qt::LeftButton);
    _settle();
    QCOMPARE(_standin.requestCount(kAnonymousLoginSlot), signIns + 1);
    QCOMPARE(_lastArguments(kAnonymousLoginSlot).value(QStringLiteral("displayName")).toString(),
             QStringLiteral("访客 Guest"));

    // A window that holds no link joins a number typed into it the same way.
    _window.reset();
    ZeEventBus::instance()->clearPendingEvent(ZeAwakeEvent::EventType);
    _window = std::make_unique<joinmeetingwithurl>(nullptr, false, false);
    _window->show();
    _settle();
    join = _window->findChild<QPushButton *>(QStringLiteral("joinMeetingButton"));
    QVERIFY(!join->isEnabled());
    QTest::keyClicks(_window->findChild<QLineEdit *>(QStringLiteral("meetingNumberlineEdit")),
                     QStringLiteral("8000001"));
    QTest::mouseClick(join, Qt::LeftButton);
    _settle();
    const std::unique_ptr<ZeAwakeEvent> fresh = _pendingLink();
    QVERIFY(fresh);
    QCOMPARE(fresh->number(), QStringLiteral("8000001"));
}

void tst_joinmeetingwithurl::joinSignsInAsTheLinkAsks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("answer"); // the answer to the sign-in question; -1: no question expected
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("value");
    const QString token =
        QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest&loginPath=/sso&loginToken=tk9");
    QTest::newRow("anonymous, under the form's name")
        << "vemora://joinmeeting?number=8000001&displayName=Guest" << -1 << kAnonymousLoginSlot << "displayName"
        << "Guest";
    QTest::newRow("token, confirmed") << token << 1 << kTokenLoginSlot << "userName"
                                      << "Guest";
    QTest::newRow("token, declined") << token << 0 << -1 << ""
                                     << "";
    QTest::newRow("path without a token is anonymous")
        << "vemora://joinmeeting?number=8000001&displayName=Guest&loginPath=/sso" << -1 << kAnonymousLoginSlot
        << "displayName"
        << "Guest";
    // The external user id signs in by itself: the link asks first, like a token.
    const QString external =
        QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest&externalId=e1&externalUserId=u1");
    QTest::newRow("external identity, confirmed") << external << 1 << kLoginWithExtIdSlot << "text2"
                                                  << "u1";
    QTest::newRow("external identity, declined") << external << 0 << -1 << ""
                                                 << "";
    QTest::newRow("external identity without a name signs in to nothing")
        << "vemora://joinmeeting?number=8000001&externalId=e1&externalUserId=u1" << -1 << -1 << ""
        << "";
}

void tst_joinmeetingwithurl::joinSignsInAsTheLinkAsks()
{
    QFETCH(QString, url);
    QFETCH(int, answer);
    QFETCH(int, slot);
    QFETCH(QString, argument);
    QFETCH(QString, value);
    const QList<int> slots{kLoginWithExtIdSlot, kAnonymousLoginSlot, kTokenLoginSlot};
    QList<int> before;
    for (int s : slots)
        before << _standin.requestCount(s);
    joinmeetingwithurl *window = _windowWith(url);
    window->setDisplayName(QStringLiteral("Guest")); // as the login window does with the link's name

    // The question runs its own event loop inside the click: a timer answers it once it shows.
    QString asked;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<ZeDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            poll.stop();
            asked = dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p5"))->text();
            ZeWidgetShot::save(dialog, QStringLiteral("joinmeetingwithurl_token_question"));
            Q_EMIT dialog->clickedButton(answer);
            return;
        }
    });
    if (answer >= 0)
        poll.start(20);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("joinMeetingButton")), Qt::LeftButton);
    QCOMPARE(asked.isEmpty(), answer < 0);
    if (answer >= 0)
        QCOMPARE(asked, QStringLiteral("链接请求以 Guest 的身份登录，是否继续？"));
    // A declined sign-in brings the form back; every other join hides it until the result.
    QCOMPARE(window->isVisible(), answer == 0);
    _settle();
    for (int i = 0; i < slots.size(); ++i)
        QCOMPARE(_standin.requestCount(slots.at(i)), before.at(i) + (slots.at(i) == slot ? 1 : 0));
    if (slot >= 0)
        QCOMPARE(_lastArguments(slot).value(argument).toString(), value);
}

void tst_joinmeetingwithurl::signInResult()
{
    joinmeetingwithurl *window = _windowWith(QStringLiteral("vemora://joinmeeting?number=8000001"));
    QSignalSpy ended(window, &joinmeetingwithurl::joinWithUrlEnd);
    auto *error = window->findChild<QLabel *>(QStringLiteral("error_label"));
    QVERIFY(error);

    // A refused sign-in brings the window back with the reason under the fields.
    window->hide();
    _standin.inject(
        [](IOrvaSDKCallbacks *cb) { cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(4104), ZeAccountInfo()); });
    QTRY_VERIFY(window->isVisible());
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), ErrorCodeHelper::instance()->apiResponseDescription(4104));
    QCOMPARE(ended.count(), 0);

    // A successful one hands the link back to the login window, which places the call.
    _standin.inject(
        [](IOrvaSDKCallbacks *cb) { cb->onLoginStateChanged(ZeLoginState_LoggedIn, ZeError(0), ZeAccountInfo()); });
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(1).toBool(), true);
}

namespace {

void joinWindowCloud(const QString &allowRegister)
{
    const QJsonObject values{{QStringLiteral("allowRegisterAccount"), allowRegister}};
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("meeting"), values}}).toJson();
    ZeCloudConfigResult config;
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
}

} // namespace

void tst_joinmeetingwithurl::titleRowAndRegisterButton()
{
    joinWindowCloud(QStringLiteral("false"));
    joinmeetingwithurl *window = _windowWith(QStringLiteral("vemora://call?number=8000001"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (const char *name : {"more_button", "minimum_button", "close_button"})
        QCOMPARE(window->findChild<QPushButton *>(QLatin1String(name))->size(), QSize(24, 24));
    auto *more = window->findChild<QPushButton *>(QStringLiteral("more_button"));
    QVERIFY(more->menu());
    QCOMPARE(window->findChildren<LoginMenu *>().size(), 1);
    auto *registerButton = window->findChild<QPushButton *>(QStringLiteral("registerPushButton"));
    QVERIFY(registerButton->isHidden());
    joinWindowCloud(QStringLiteral("true"));
    QVERIFY(!registerButton->isHidden());
    QVERIFY(!ZeWidgetShot::save(window, QStringLiteral("joinmeetingwithurl-title")).isEmpty());
    joinWindowCloud(QStringLiteral("True"));
    QVERIFY(registerButton->isHidden());
}

void tst_joinmeetingwithurl::registrationRoundTrip_data()
{
    QTest::addColumn<bool>("toLogin");
    QTest::newRow("back") << false;
    QTest::newRow("login link") << true;
}

void tst_joinmeetingwithurl::registrationRoundTrip()
{
    QFETCH(bool, toLogin);
    joinWindowCloud(QStringLiteral("true"));
    joinmeetingwithurl *window = _windowWith(QStringLiteral("vemora://call?number=8000001"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy ended(window, &joinmeetingwithurl::joinWithUrlEnd);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("registerPushButton")), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(window->hasResiterWithPhone());
    QPointer<RegisterWithPhone> registration = window->registerWindow();
    QVERIFY(registration && registration->isVisible());
    window->setResiterWithPhoneHidden(true);
    QVERIFY(!registration->isVisible());
    window->setResiterWithPhoneHidden(false);
    QVERIFY(registration->isVisible());
    Q_EMIT registration->gotoLogin(toLogin, QPoint(120, 80), toLogin);
    QVERIFY(!window->hasResiterWithPhone());
    QTRY_VERIFY(registration.isNull());
    QCOMPARE(ended.count(), toLogin ? 1 : 0);
    QCOMPARE(window->isVisible(), !toLogin);
}

ZE_TEST_MAIN(tst_joinmeetingwithurl)
#include "tst_joinmeetingwithurl.moc"
