#include "IMeetingNotifyListener.h"
#include "ZeMeetingNotify.h"
#include "ZeTestMain.h"

#include <QVector>

namespace {

struct RecordingListener : IMeetingNotifyListener
{
    QVector<QPair<int, int>> states;
    QVector<QPair<int, int>> data;
    void onMeetingSateChanged(MeetingState state, ZeMeetingNotifyScopes scope) override
    {
        states.append({int(state), int(scope)});
    }
    void onMeetingDataChanged(MeetingDataType type, ZeMeetingNotifyScopes scope) override
    {
        data.append({int(type), int(scope)});
    }
};

} // namespace

class tst_ZeMeetingNotify : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pendingBits_data();
    void pendingBits();
    void beforeListenerMovesBitsOnly();
    void deliversStateAndScopeUnchanged();
};

void tst_ZeMeetingNotify::pendingBits_data()
{
    QTest::addColumn<QVector<int>>("states");
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("callCentreUp");
    QTest::newRow("start") << QVector<int>{} << false << false;
    QTest::newRow("11 sets minimised") << QVector<int>{11} << true << false;
    QTest::newRow("11 then 12 clears") << QVector<int>{11, 12} << false << false;
    QTest::newRow("11 then 13 keeps") << QVector<int>{11, 13} << true << false;
    QTest::newRow("11 then 20 clears") << QVector<int>{11, 20} << false << false;
    QTest::newRow("11 then 24 clears") << QVector<int>{11, 24} << false << false;
    QTest::newRow("14 sets call centre") << QVector<int>{14} << false << true;
    QTest::newRow("14 then 15 clears") << QVector<int>{14, 15} << false << false;
    QTest::newRow("both, 12 leaves call centre") << QVector<int>{14, 11, 12} << false << true;
    QTest::newRow("other states move nothing") << QVector<int>{1, 2, 8, 18, 25, 26, 27} << false << false;
}

void tst_ZeMeetingNotify::pendingBits()
{
    QFETCH(QVector<int>, states);
    QFETCH(bool, minimized);
    QFETCH(bool, callCentreUp);
    ZeMeetingNotify notify;
    RecordingListener listener;
    notify.setMeetingNotifyListener(&listener);
    for (int state : states)
        notify.setMeetingState(MeetingState(state), ZeMeetingNotifyScope_None);
    QCOMPARE(notify.testPendingState(MPS_MainMinimized), minimized);
    QCOMPARE(notify.testPendingState(MPS_CallCentreViewUp), callCentreUp);
    QVERIFY(notify.testPendingState(MPS_Default));
    QCOMPARE(listener.states.size(), states.size());
}

void tst_ZeMeetingNotify::beforeListenerMovesBitsOnly()
{
    ZeMeetingNotify notify;
    notify.setMeetingState(MS_CallCentreViewUp, ZeMeetingNotifyScope_None);
    notify.setMeetingData(MDT_CallState, ZeMeetingNotifyScope_All);
    QVERIFY(notify.testPendingState(MPS_CallCentreViewUp));
    RecordingListener listener;
    notify.setMeetingNotifyListener(&listener);
    QVERIFY(listener.states.isEmpty());
    QVERIFY(listener.data.isEmpty());
}

void tst_ZeMeetingNotify::deliversStateAndScopeUnchanged()
{
    ZeMeetingNotify notify;
    RecordingListener first;
    RecordingListener second;
    notify.setMeetingNotifyListener(&first);
    notify.setMeetingNotifyListener(&second); // replaces, never adds
    notify.setMeetingState(MS_ShareStateChanged, ZeMeetingNotifyScopes(QFlag(6)));
    notify.setMeetingData(MDT_LocalVideoInfo, ZeMeetingNotifyScopes(QFlag(18)));
    QVERIFY(first.states.isEmpty());
    QCOMPARE(second.states, (QVector<QPair<int, int>>{{18, 6}}));
    QCOMPARE(second.data, (QVector<QPair<int, int>>{{11, 18}}));
}

ZE_TEST_MAIN(tst_ZeMeetingNotify)
#include "tst_ZeMeetingNotify.moc"
