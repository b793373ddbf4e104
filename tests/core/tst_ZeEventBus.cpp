#include "ZeEvent.h"
#include "ZeEventBus.h"
#include "ZeTestMain.h"

#include <QCoreApplication>
#include <QObject>
#include <QVector>

#include <memory>

namespace {

constexpr int kRequestType = 1002;
constexpr int kLanguageType = 1003;

// An event carrying a value, counting how many of its kind are alive, so leaks and early frees show.
class ValueEvent : public ZeEvent
{
public:
    ValueEvent(int type, int value)
        : ZeEvent(static_cast<QEvent::Type>(type))
        , value(value)
    {
        ++alive;
    }
    ~ValueEvent() override { --alive; }
    ValueEvent *copy() const override { return new ValueEvent(type(), value); }

    const int value;
    static int alive;
};
int ValueEvent::alive = 0;

struct Delivery
{
    QObject *receiver;
    const QEvent *event;
    int type;
    int value;
};

QVector<Delivery> g_deliveries; // every delivery to any recorder, in delivery order

class Recorder : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() < QEvent::User)
            return QObject::event(event);
        const auto *value = dynamic_cast<const ValueEvent *>(event);
        g_deliveries.append({this, event, static_cast<int>(event->type()), value ? value->value : -1});
        return true;
    }

    QVector<int> values() const
    {
        QVector<int> result;
        for (const Delivery &d : g_deliveries) {
            if (d.receiver == this)
                result << d.value;
        }
        return result;
    }
};

void deliverPosted()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace

class tst_ZeEventBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void storedRequestReachesEveryLaterWindowUntilCleared();
    void registerWithEventGetsNoReplay();
    void postEventReachesSubscribersInOrderWithOwnCopies();
    void duplicateRegistrationGivesOneCopy();
    void laterPendingEventReplacesAndFreesEarlier();
    void requestPendingRegistersForAllTypes();
    void unRegisterStopsLaterPostsOnly();
    void ignoresNullAndForeignEvents();

private:
    ZeEventBus *_bus = nullptr;
    std::vector<std::unique_ptr<Recorder>> _recorders;
    Recorder *_newRecorder()
    {
        _recorders.push_back(std::make_unique<Recorder>());
        return _recorders.back().get();
    }
};

void tst_ZeEventBus::init()
{
    _bus = ZeEventBus::instance();
    QCOMPARE(ZeEventBus::instance(), _bus);
    g_deliveries.clear();
}

void tst_ZeEventBus::cleanup()
{
    for (const auto &recorder : _recorders)
        _bus->unRegister(recorder.get());
    deliverPosted();
    _recorders.clear();
    _bus->clearPendingEvent(kRequestType);
    _bus->clearPendingEvent(kLanguageType);
    QCOMPARE(ValueEvent::alive, 0);
}

void tst_ZeEventBus::storedRequestReachesEveryLaterWindowUntilCleared()
{
    {
        ValueEvent request(kRequestType, 7);
        _bus->pendingEvent(&request); // nobody listens yet: only stored
        QCOMPARE(ValueEvent::alive, 2);
    }
    Recorder *login = _newRecorder();
    _bus->requestPending(login, {kRequestType});
    Recorder *home = _newRecorder();
    _bus->requestPending(home, {kRequestType});
    deliverPosted();
    QCOMPARE(login->values(), QVector<int>{7});
    QCOMPARE(home->values(), QVector<int>{7});

    _bus->clearPendingEvent(kRequestType);
    QCOMPARE(ValueEvent::alive, 0);
    Recorder *later = _newRecorder();
    _bus->requestPending(later, {kRequestType});
    deliverPosted();
    QVERIFY(later->values().isEmpty());
    _bus->clearPendingEvent(kRequestType); // nothing stored: no-op
}

void tst_ZeEventBus::registerWithEventGetsNoReplay()
{
    ValueEvent first(kRequestType, 1);
    _bus->pendingEvent(&first);
    Recorder *meeting = _newRecorder();
    _bus->registerWithEvent(meeting, kRequestType);
    deliverPosted();
    QVERIFY(meeting->values().isEmpty());

    ValueEvent second(kRequestType, 2);
    _bus->pendingEvent(&second);
    deliverPosted();
    QCOMPARE(meeting->values(), QVector<int>{2});
}

void tst_ZeEventBus::postEventReachesSubscribersInOrderWithOwnCopies()
{
    Recorder *first = _newRecorder();
    Recorder *second = _newRecorder();
    Recorder *third = _newRecorder();
    _bus->registerWithEvents(first, {kRequestType});
    _bus->registerWithEvent(second, kRequestType);
    _bus->registerWithEvent(third, kRequestType);

    ValueEvent event(kRequestType, 5);
    _bus->postEvent(&event);
    QCOMPARE(ValueEvent::alive, 4); // the producer's event and three queued copies; nothing stored
    deliverPosted();
    QCOMPARE(ValueEvent::alive, 1);

    QCOMPARE(g_deliveries.size(), 3);
    QCOMPARE(g_deliveries.at(0).receiver, first);
    QCOMPARE(g_deliveries.at(1).receiver, second);
    QCOMPARE(g_deliveries.at(2).receiver, third);
    for (const Delivery &d : qAsConst(g_deliveries)) {
        QCOMPARE(d.value, 5);
        QVERIFY(d.event != &event);
    }
    QVERIFY(g_deliveries.at(0).event != g_deliveries.at(1).event);
    QCOMPARE(event.value, 5);

    // A plain post stores nothing for windows that come later.
    Recorder *late = _newRecorder();
    _bus->requestPending(late, {kRequestType});
    deliverPosted();
    QVERIFY(late->values().isEmpty());
}

void tst_ZeEventBus::duplicateRegistrationGivesOneCopy()
{
    Recorder *window = _newRecorder();
    _bus->requestPending(window, {kRequestType});
    _bus->registerWithEvents(window, {kRequestType, kRequestType});
    _bus->registerWithEvent(window, kRequestType);
    ValueEvent event(kRequestType, 3);
    _bus->postEvent(&event);
    deliverPosted();
    QCOMPARE(window->values(), QVector<int>{3});
}

void tst_ZeEventBus::laterPendingEventReplacesAndFreesEarlier()
{
    {
        ValueEvent first(kRequestType, 1);
        ValueEvent second(kRequestType, 2);
        _bus->pendingEvent(&first);
        _bus->pendingEvent(&second);
        QCOMPARE(ValueEvent::alive, 3); // two producer events and one stored copy
    }
    Recorder *window = _newRecorder();
    _bus->requestPending(window, {kRequestType});
    deliverPosted();
    QCOMPARE(window->values(), QVector<int>{2});
}

void tst_ZeEventBus::requestPendingRegistersForAllTypes()
{
    ValueEvent request(kRequestType, 9);
    _bus->pendingEvent(&request);
    Recorder *window = _newRecorder();
    _bus->requestPending(window, {kRequestType, kLanguageType});
    deliverPosted();
    QCOMPARE(window->values(), QVector<int>{9});

    ValueEvent language(kLanguageType, 4);
    _bus->postEvent(&language);
    deliverPosted();
    QCOMPARE(window->values(), (QVector<int>{9, 4}));
    QCOMPARE(g_deliveries.last().type, kLanguageType);
}

void tst_ZeEventBus::unRegisterStopsLaterPostsOnly()
{
    Recorder *window = _newRecorder();
    _bus->registerWithEvents(window, {kRequestType, kLanguageType});
    ValueEvent queued(kRequestType, 1);
    _bus->postEvent(&queued);
    _bus->unRegister(window);
    ValueEvent later(kLanguageType, 2);
    _bus->postEvent(&later);
    deliverPosted();
    QCOMPARE(window->values(), QVector<int>{1});

    // A receiver destroyed with a copy still queued: the event queue drops the copy.
    Recorder *gone = _newRecorder();
    _bus->registerWithEvent(gone, kRequestType);
    _bus->postEvent(&queued);
    _bus->unRegister(gone);
    _recorders.pop_back();
    deliverPosted();
    QCOMPARE(ValueEvent::alive, 2);

    _bus->unRegister(window); // not registered any more: no-op
}

void tst_ZeEventBus::ignoresNullAndForeignEvents()
{
    Recorder *window = _newRecorder();
    _bus->registerWithEvent(window, QEvent::User);
    _bus->pendingEvent(nullptr);
    _bus->postEvent(nullptr);
    QEvent foreign(QEvent::User);
    _bus->pendingEvent(&foreign);
    _bus->postEvent(&foreign);
    deliverPosted();
    QVERIFY(window->values().isEmpty());
    _bus->requestPending(_newRecorder(), {QEvent::User});
    deliverPosted();
    QVERIFY(g_deliveries.isEmpty());
}

ZE_TEST_MAIN(tst_ZeEventBus)
#include "tst_ZeEventBus.moc"
