#include "IMManager.h"

#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "StandinTestClient.h"
#include "ZEQUICKEVENT.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace OrvaSDK;

// Receives the manager's named event as a map.
class PermissionSubscriber : public QObject
{
    Q_OBJECT
public:
    QList<QVariantMap> records;
    QList<int> unread;
public Q_SLOTS:
    void on_sigIMPermissionDidChanged(QVariantMap record) { records << record; }
    void on_sigIMUnreadCountDidChanged(int count) { unread << count; }
};

class tst_IMManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void permissionFollowsTheRecordOfTheMeetingInProgress_data();
    void permissionFollowsTheRecordOfTheMeetingInProgress();
    void recordIsPublishedAsAMap();
    void unreadCountIsPublishedWhenItChanges();
    void exitMeetingLeavesNoPermissionForTheNextMeeting();

private:
    void _connectTo(const QString &meetingId);
    void _deliverPermission(const ZeIMPermission &permission);

    StandinTestClient _standin;
};

void tst_IMManager::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    IMManager::instance();
}

// The bridge learns the meeting id when a call connects.
void tst_IMManager::_connectTo(const QString &meetingId)
{
    QString number, current;
    OrvaSdkAdaptor::getInstance()->getMeetingNumAndMeetingId(number, current);
    if (current == meetingId)
        return;
    const std::string id = meetingId.toStdString();
    QSignalSpy connected(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfStateChanged);
    _standin.inject([id](IOrvaSDKCallbacks *cb) {
        ZeCallStateInfo info;
        info.callState = ZeCallState_Connected;
        info.number = "8000001";
        info.meetingId = id.c_str();
        cb->onCallStateChanged(info);
    });
    // Emitted on the engine's thread, possibly before a wait could start.
    QTRY_VERIFY(!connected.isEmpty());
}

void tst_IMManager::_deliverPermission(const ZeIMPermission &permission)
{
    QSignalSpy changed(IMManager::instance(), &IMManager::sigMeetingConfigChanged);
    _standin.inject([permission](IOrvaSDKCallbacks *cb) { cb->onIMPermissionChanged(permission); });
    QVERIFY(changed.wait());
}

void tst_IMManager::permissionFollowsTheRecordOfTheMeetingInProgress_data()
{
    QTest::addColumn<QString>("connectedId"); // empty: no meeting connected yet
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<QString>("chatSwitch");
    QTest::addColumn<QString>("waiterSwitch");
    QTest::addColumn<bool>("chat");
    QTest::addColumn<bool>("waiterChat");

    QTest::newRow("waiting room, both on") << "" << "m-1" << "on" << "on" << true << true;
    QTest::newRow("waiting room, chat only") << "" << "m-1" << "on" << "off" << true << false;
    QTest::newRow("switches are exact") << "" << "m-1" << "On" << "ON " << false << false;
    QTest::newRow("empty switches") << "" << "m-1" << "" << "" << false << false;
    QTest::newRow("connected, another meeting's record") << "m-3" << "m-1" << "on" << "on" << false << false;
    QTest::newRow("connected, own meeting") << "m-3" << "m-3" << "on" << "on" << true << true;
}

void tst_IMManager::permissionFollowsTheRecordOfTheMeetingInProgress()
{
    QFETCH(QString, connectedId);
    QFETCH(QString, recordId);
    QFETCH(QString, chatSwitch);
    QFETCH(QString, waiterSwitch);
    QFETCH(bool, chat);
    QFETCH(bool, waiterChat);

    if (!connectedId.isEmpty())
        _connectTo(connectedId);
    ZeIMPermission permission;
    const QByteArray id = recordId.toUtf8(), chatText = chatSwitch.toUtf8(), waiterText = waiterSwitch.toUtf8();
    permission.meetingId = id.constData();
    permission.chatSwitch = chatText.constData();
    permission.waiterChatToHost = waiterText.constData();
    _deliverPermission(permission);

    QCOMPARE(IMManager::instance()->enableIM(), chat);
    QCOMPARE(IMManager::instance()->enableWaiterChatToHost(), waiterChat);
    // No chat window exists: nothing unread, nothing shown, and display changes nothing.
    IMManager::instance()->display();
    QCOMPARE(IMManager::instance()->getUnreadCount(), 0);
    QCOMPARE(IMManager::instance()->getDisplayState(), 0);
}

void tst_IMManager::recordIsPublishedAsAMap()
{
    PermissionSubscriber subscriber;
    QuickApplication::subscibeEvent(&subscriber, ZEQUICKEVENT::sigIMPermissionDidChanged.toLatin1());
    ZeIMPermission permission;
    permission.chatSwitch = "on";
    permission.meetingId = "m-9";
    permission.secondChatSwitch = "off";
    permission.waiterChatToHost = "on";
    _deliverPermission(permission);

    QTRY_COMPARE(subscriber.records.size(), 1);
    const QVariantMap expected{{"chatSwitch", "on"}, {"meetingId", "m-9"}, {"secondChatSwitch", "off"},
                               {"waiterChatToHost", "on"}};
    QCOMPARE(subscriber.records.first(), expected);
    QuickApplication::UnsubscribeEvent(&subscriber);
}

void tst_IMManager::unreadCountIsPublishedWhenItChanges()
{
    PermissionSubscriber subscriber;
    QuickApplication::subscibeEvent(&subscriber, ZEQUICKEVENT::sigIMUnreadCountDidChanged.toLatin1());
    IMManager *manager = IMManager::instance();
    for (int count : {3, 3, 150, -2, 0})
        manager->setUnreadCount(count);
    // A repeated count is no change; a negative one reads as none.
    QTRY_COMPARE(subscriber.unread, (QList<int>{3, 150, 0}));
    QCOMPARE(manager->getUnreadCount(), 0);
    manager->setUnreadCount(7);
    QCOMPARE(manager->getUnreadCount(), 7);
    manager->setUnreadCount(0);
    QuickApplication::UnsubscribeEvent(&subscriber);
}

// A meeting's record must not carry over: in the next meeting's waiting room (no meeting id known
// yet) any record counts as the meeting's own.
void tst_IMManager::exitMeetingLeavesNoPermissionForTheNextMeeting()
{
    _connectTo(QStringLiteral("m-5"));
    ZeIMPermission permission;
    permission.chatSwitch = "on";
    permission.meetingId = "m-5";
    permission.waiterChatToHost = "on";
    _deliverPermission(permission);
    QVERIFY(IMManager::instance()->enableIM());

    IMManager::instance()->close(); // no chat window: the record stays
    QVERIFY(IMManager::instance()->enableIM());
    IMManager::instance()->exitMeeting();
    QVERIFY(!IMManager::instance()->enableIM());
    QVERIFY(!IMManager::instance()->enableWaiterChatToHost());
    QCOMPARE(IMManager::instance()->getDisplayState(), 0);
}

ZE_TEST_MAIN(tst_IMManager)
#include "tst_IMManager.moc"
