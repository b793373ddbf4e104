#include "CommonSettingsPage.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "OrvaSdkAdaptor.h"
#include "StartMeetingPage.h"
#include "Ui_HomeWidget.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace OrvaSDK;

namespace {

// The cloud keys the home window follows, as it subscribes to them.
const QStringList kWatchedKeys = {
    "showVirtualBackground", "enableLive",      "showMineAbout",           "showFeedBack",   "showFolder",
    "showContact",           "showHostMeeting", "showInviteMeeting",       "showMineCourse", "showCalendar",
    "showContentOnly",       "showShareConfig", "showNotificationBellIcon"};

// Records the changes the presenter delivers after construction.
class RecordingHome : public HomeWidget
{
public:
    RecordingHome()
        : HomeWidget(nullptr)
    {}
    void onCloudConfigChanged(QMap<QString, QString> changed) override
    {
        delivered << changed;
        HomeWidget::onCloudConfigChanged(changed);
    }
    QList<QMap<QString, QString>> delivered;
};

// Delivers cloud values as the engine's cloud configuration does.
void setCloudHomeConfiguration(const QMap<QString, QString> &values)
{
    QJsonObject group;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        group.insert(it.key(), it.value());
    const QByteArray json = QJsonDocument(QJsonObject{{"meeting", group}}).toJson(QJsonDocument::Compact);
    ZeCloudConfigResult result;
    result.text = ZeString(json.constData(), json.size());
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(result);
}

// A client configuration whose meeting switches are all `on`, with an optional "course" entry.
ZeClientConfigResult clientConfig(bool on, int code = 0, int courseEnabled = -1,
                                  const char *courseUrl = "https://learn.vemora.test/c")
{
    ZeClientConfigResult result;
    result.code = code;
    ZeUICustomizationInfo &c = result.customization;
    c.showInviteMeeting() = on;
    c.showHostMeeting() = on;
    c.showJoinMeeting() = on;
    c.showScheduleMeeting() = on;
    c.showLive() = on;
    c.enableChangeName() = true;
    if (courseEnabled >= 0) {
        result.entries.resize(2);
        result.entries[0].name = "other";
        result.entries[0].enabled = false;
        result.entries[1].name = "course";
        result.entries[1].enabled = courseEnabled == 1;
        result.entries[1].value = courseUrl;
    }
    return result;
}

} // namespace

// Takes the addresses the window hands to the desktop instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// Which entries the home window offers: the cloud keys it follows (with and without the cloud's
// priority), the client configuration by signal and by named event, and the training entry.
class tst_HomeConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void followsItsThirteenKeys();
    void cloudKeysShowAndHideEntries_data();
    void cloudKeysShowAndHideEntries();
    void shareScreenNeedsBothKeys();
    void clientConfigurationBySignal_data();
    void clientConfigurationBySignal();
    void nameLock_data();
    void nameLock();
    void namedEventIgnoresCodeAndPriority();
    void trainingEntryNeedsTheCourseAndTheCloud();
    void trainingLinkOpensOnlyHttps();
    void managementEntryFollowsTheRight_data();
    void managementEntryFollowsTheRight();
    void accountWithoutARoomOfItsOwn();

private:
    bool _shown(const char *name) const;
    HomeTestSession _session;
    QPointer<HomeWidget> _home;
};

void tst_HomeConfiguration::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_HomeConfiguration::cleanupTestCase()
{
    _session.finish();
}

void tst_HomeConfiguration::init()
{
    QMap<QString, QString> on;
    for (const QString &key : kWatchedKeys)
        on.insert(key, QStringLiteral("true"));
    on.insert(QStringLiteral("priorityCloudControlConfig"), QStringLiteral("false"));
    setCloudHomeConfiguration(on);
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    _session.settle();
}

void tst_HomeConfiguration::cleanup()
{
    delete _home;
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

bool tst_HomeConfiguration::_shown(const char *name) const
{
    // The settings pages' forms reuse generic names such as "widget_3": look at the window's own.
    QWidget *widget = nullptr;
    for (QWidget *candidate : _home->findChildren<QWidget *>(QLatin1String(name))) {
        if (!_home->form()->setStackedWidget->isAncestorOf(candidate)) {
            widget = candidate;
            break;
        }
    }
    if (!widget) {
        qWarning("no widget %s", name);
        return false;
    }
    return !widget->isHidden();
}

void tst_HomeConfiguration::followsItsThirteenKeys()
{
    RecordingHome home;
    _session.settle();
    QMap<QString, QString> changed;
    for (const QString &key : kWatchedKeys)
        changed.insert(key, QStringLiteral("false"));
    changed.insert(QStringLiteral("showChat"), QStringLiteral("false"));
    setCloudHomeConfiguration(changed);
    QCOMPARE(home.delivered.size(), 1);
    QStringList keys = home.delivered.first().keys();
    QStringList expected = kWatchedKeys;
    expected.sort();
    QCOMPARE(keys, expected);
    // Every one of them reached its entry (priority off: the meeting entries stay as they were).
    Ui_HomeWidget *ui = home.form();
    for (QWidget *entry : std::initializer_list<QWidget *>{ui->ckbt_set_ai, ui->ckbt_set_about, ui->ckbt_set_feedback,
                                                           ui->ckbt_folder, ui->ckbt_adress, ui->ckbt_conf_sharescreen})
        QVERIFY2(entry->isHidden(), qPrintable(entry->objectName()));
}

void tst_HomeConfiguration::cloudKeysShowAndHideEntries_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("priority");
    QTest::addColumn<bool>("follows");
    const struct
    {
        const char *key;
        const char *entry;
        bool needsPriority;
    } rows[] = {{"showVirtualBackground", "ckbt_set_ai", false}, {"showMineAbout", "ckbt_set_about", false},
                {"showFeedBack", "ckbt_set_feedback", false},    {"showFolder", "ckbt_folder", false},
                {"showContact", "ckbt_adress", false},           {"enableLive", "widget_3", true},
                {"showHostMeeting", "ckbt_conf_host", true},     {"showInviteMeeting", "ckbt_conf_sponsor", true},
                {"showCalendar", "ckbt_conf_me", true},          {"showNotificationBellIcon", "ckbt_notice", true}};
    for (const auto &row : rows) {
        for (bool priority : {false, true})
            QTest::addRow("%s, %s", row.key, priority ? "cloud priority" : "no priority")
                << row.key << row.entry << priority << (priority || !row.needsPriority);
    }
}

void tst_HomeConfiguration::cloudKeysShowAndHideEntries()
{
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(bool, priority);
    QFETCH(bool, follows);
    setCloudHomeConfiguration({{QStringLiteral("priorityCloudControlConfig"), priority ? "true" : "false"}});
    QCOMPARE(ZeCloudConfigPresenter::shareInstance()->isPriorityCloudControlConfig(), priority);
    const QByteArray name = entry.toLatin1();
    QVERIFY(_shown(name.constData()));
    // Only "true" is on: other spellings switch the entry off.
    setCloudHomeConfiguration({{key, QStringLiteral("True")}});
    QCOMPARE(_shown(name.constData()), !follows);
    setCloudHomeConfiguration({{key, QStringLiteral("true")}});
    QVERIFY(_shown(name.constData()));
}

void tst_HomeConfiguration::shareScreenNeedsBothKeys()
{
    setCloudHomeConfiguration({{QStringLiteral("showContentOnly"), "true"}, {QStringLiteral("showShareConfig"), "false"}});
    QVERIFY(!_shown("ckbt_conf_sharescreen"));
    setCloudHomeConfiguration({{QStringLiteral("showShareConfig"), "true"}});
    QVERIFY(_shown("ckbt_conf_sharescreen"));
    setCloudHomeConfiguration({{QStringLiteral("showContentOnly"), "false"}});
    QVERIFY(!_shown("ckbt_conf_sharescreen"));
}

void tst_HomeConfiguration::clientConfigurationBySignal_data()
{
    QTest::addColumn<bool>("priority");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("applied");
    QTest::newRow("no priority") << false << 0 << true;
    QTest::newRow("cloud priority") << true << 0 << false;
    QTest::newRow("an error") << false << 3 << false;
}

void tst_HomeConfiguration::clientConfigurationBySignal()
{
    QFETCH(bool, priority);
    QFETCH(int, code);
    QFETCH(bool, applied);
    setCloudHomeConfiguration({{QStringLiteral("priorityCloudControlConfig"), priority ? "true" : "false"}});
    _home->onSigClientConfigResult(clientConfig(false, code));
    for (const char *entry : {"ckbt_conf_sponsor", "ckbt_conf_host", "ckbt_conf_join", "ckbt_conf_me", "widget_3"})
        QVERIFY2(_shown(entry) == !applied, entry);
    // The name lock follows the signal unless the result is an error.
    ZeClientConfigResult locked = clientConfig(true, code);
    locked.customization.displayNameLocked() = true;
    _home->onSigClientConfigResult(locked);
    QCOMPARE(_home->commonSettingsPage()->findChild<QWidget *>(QStringLiteral("et_name"))->isEnabled(), code != 0);
}

void tst_HomeConfiguration::nameLock_data()
{
    QTest::addColumn<bool>("lockFlag");
    QTest::addColumn<bool>("changeAllowed");
    QTest::addColumn<bool>("editable");
    QTest::newRow("free") << false << true << true;
    QTest::newRow("locked by the administrator") << true << true << false;
    QTest::newRow("changing not allowed") << false << false << false;
}

void tst_HomeConfiguration::nameLock()
{
    QFETCH(bool, lockFlag);
    QFETCH(bool, changeAllowed);
    QFETCH(bool, editable);
    QWidget *name = _home->commonSettingsPage()->findChild<QWidget *>(QStringLiteral("et_name"));
    for (bool byEvent : {false, true}) {
        ZeClientConfigResult result = clientConfig(true);
        result.customization.displayNameLocked() = lockFlag;
        result.customization.enableChangeName() = changeAllowed;
        if (byEvent)
            _home->on_sigClientConfigResult(result);
        else
            _home->onSigClientConfigResult(result);
        QCOMPARE(name->isEnabled(), editable);
    }
}

void tst_HomeConfiguration::namedEventIgnoresCodeAndPriority()
{
    setCloudHomeConfiguration({{QStringLiteral("priorityCloudControlConfig"), "true"}});
    _home->on_sigClientConfigResult(clientConfig(false, 3));
    QVERIFY(!_shown("ckbt_conf_sponsor"));
    QVERIFY(!_shown("ckbt_conf_host"));
    // The other meeting entries are the signal's alone.
    QVERIFY(_shown("ckbt_conf_join"));
    QVERIFY(_shown("ckbt_conf_me"));
}

void tst_HomeConfiguration::trainingEntryNeedsTheCourseAndTheCloud()
{
    setCloudHomeConfiguration({{QStringLiteral("showMineCourse"), "true"}});
    QVERIFY(!_shown("ckbt_conf_edu"));
    _home->onSigClientConfigResult(clientConfig(true, 0, 0));
    QVERIFY(!_shown("ckbt_conf_edu"));
    QVERIFY(!_home->trainingAllowed());
    _home->onSigClientConfigResult(clientConfig(true, 0, 1));
    QVERIFY(_shown("ckbt_conf_edu"));
    QCOMPARE(_home->trainingUrl(), QStringLiteral("https://learn.vemora.test/c"));
    // With the cloud's priority the cloud key decides, still only with the course allowed.
    setCloudHomeConfiguration({{QStringLiteral("priorityCloudControlConfig"), "true"}, {QStringLiteral("showMineCourse"), "false"}});
    QVERIFY(!_shown("ckbt_conf_edu"));
    setCloudHomeConfiguration({{QStringLiteral("showMineCourse"), "true"}});
    QVERIFY(_shown("ckbt_conf_edu"));
    // A result without a course entry changes nothing.
    _home->onSigClientConfigResult(clientConfig(true, 0));
    QVERIFY(_shown("ckbt_conf_edu"));
}

void tst_HomeConfiguration::trainingLinkOpensOnlyHttps()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    setCloudHomeConfiguration({{QStringLiteral("showMineCourse"), "true"}});
    _home->onSigClientConfigResult(clientConfig(true, 0, 1, "https://learn.vemora.test/c"));
    QTest::mouseClick(_home->form()->ckbt_conf_edu, Qt::LeftButton);
    QTRY_COMPARE(catcher.opened.size(), 1);
    const QUrl url = catcher.opened.first();
    QCOMPARE(url.host(), QStringLiteral("learn.vemora.test"));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("platformCode")), QStringLiteral("900001"));
    QVERIFY(QUrlQuery(url).hasQueryItem(QStringLiteral("ticket")));
    // Another scheme opens nothing.
    _home->onSigClientConfigResult(clientConfig(true, 0, 1, "http://learn.vemora.test/c"));
    QTest::mouseClick(_home->form()->ckbt_conf_edu, Qt::LeftButton);
    _session.settle();
    QCOMPARE(catcher.opened.size(), 1);
}

void tst_HomeConfiguration::managementEntryFollowsTheRight_data()
{
    QTest::addColumn<bool>("canManage");
    QTest::addColumn<bool>("strongPassword");
    QTest::newRow("the right") << true << false;
    QTest::newRow("a strong-password policy only") << false << true;
}

void tst_HomeConfiguration::managementEntryFollowsTheRight()
{
    QFETCH(bool, canManage);
    QFETCH(bool, strongPassword);
    // The login window writes the right to account field 11 and the policy to field 13.
    UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
    const UserInfo saved = user;
    user.accountFlag11 = canManage;
    user.accountFlag13 = strongPassword;
    HomeWidget home(nullptr);
    user = saved;
    QCOMPARE(!home.form()->ckbt_set_manager->isHidden(), canManage);
}

// A single sign-on account without a room of its own: the service answers the room request with no
// room, and the start page says so instead of loading for good; nothing asks about an empty room.
void tst_HomeConfiguration::accountWithoutARoomOfItsOwn()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const auto demoAgain = qScopeGuard([this] { QVERIFY(_session.signIn()); });
    QVERIFY(_session.signInAs("sso.user@acme.vemora.test", "Acme@2024", false));
    QTRY_VERIFY(bridge->userInfo.meetingRoomNumber.isEmpty());
    const int instantRequests = _session.requests(HomeTestSlots::getMeetingRoomInfoForInstant);

    HomeWidget home(nullptr);
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    StartMeetingPage *page = home.startPage();
    QTRY_VERIFY(page->hasNoOwnRoom());
    QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("bt_start_meeting"))->isEnabled());
    _session.settle();
    QCOMPARE(_session.requests(HomeTestSlots::getMeetingRoomInfoForInstant), instantRequests);
    QVERIFY(home.ownRoomNumber().isEmpty());
    QTest::mouseClick(home.form()->ckbt_conf_sponsor, Qt::LeftButton);
    QTRY_VERIFY(page->isVisible());
    ZeWidgetShot::saveFromScreen(&home, QStringLiteral("home_start_page_no_own_room"));
}

ZE_TEST_MAIN(tst_HomeConfiguration)
#include "tst_HomeConfiguration.moc"
