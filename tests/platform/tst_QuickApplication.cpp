#include "QuickApplication.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVariantMap>

#include <memory>
#include <thread>

namespace qtst {
struct Record
{
    int number = 0;
    QString text;
};
} // namespace qtst
Q_DECLARE_METATYPE(qtst::Record)

using qtst::Record;

// A subscriber that keeps what it received and where.
class Receiver : public QObject
{
    Q_OBJECT
public:
    explicit Receiver(QObject *parent = nullptr)
        : QObject(parent)
    {}
    QStringList received;
    QList<QThread *> threads;

public Q_SLOTS:
    void on_sigNumberText(int number, const QString &text)
    {
        received << QStringLiteral("%1:%2").arg(number).arg(text);
        threads << QThread::currentThread();
        Q_EMIT sigDelivered();
    }
    // Declared with the short registered name of a namespaced type, as receivers of engine records do.
    void on_sigRecord(Record record)
    {
        received << QStringLiteral("record %1 %2").arg(record.number).arg(record.text);
        threads << QThread::currentThread();
        Q_EMIT sigDelivered();
    }
    void on_sigMap(QVariantMap map)
    {
        received << QStringLiteral("map %1").arg(map.value(QStringLiteral("key")).toString());
        threads << QThread::currentThread();
        Q_EMIT sigDelivered();
    }

Q_SIGNALS:
    void sigDelivered();
};

class tst_QuickApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void deliveredLaterOnTheSubscribersThread();
    void valuesAreCopiedWhenPublished();
    void subscribersInOrderWithCopiesOfTheirOwn();
    void publishedFromAnotherThread();
    void subscriberOnAWorkerThread();
    void shortTypeNameOfARecord();
    void destroyedSubscriberReceivesNothing();
    void emptyNameAndUnknownNamePublishNothing();
    void unsubscribeStopsDelivery();
    void mismatchingValuesAreNotDelivered();
};

void tst_QuickApplication::initTestCase()
{
    qRegisterMetaType<Record>("Record");
}

void tst_QuickApplication::deliveredLaterOnTheSubscribersThread()
{
    Receiver receiver;
    QuickApplication::subscibeEvent(&receiver, "sigNumberText");
    QuickApplication::publishEvent("sigNumberText", Qt::DirectConnection, 7, QStringLiteral("seven"));
    QVERIFY(receiver.received.isEmpty()); // never a direct call, even on the same thread
    QTRY_COMPARE(receiver.received, QStringList{"7:seven"});
    QCOMPARE(receiver.threads.first(), QThread::currentThread());
    QuickApplication::UnsubscribeEvent(&receiver);
}

void tst_QuickApplication::valuesAreCopiedWhenPublished()
{
    Receiver receiver;
    QuickApplication::subscibeEvent(&receiver, "sigNumberText");
    QString text = QStringLiteral("before");
    int number = 1;
    QuickApplication::publishEvent("sigNumberText", Qt::AutoConnection, number, text);
    text = QStringLiteral("after");
    number = 2;
    QTRY_COMPARE(receiver.received, QStringList{"1:before"});
    QuickApplication::UnsubscribeEvent(&receiver);
}

void tst_QuickApplication::subscribersInOrderWithCopiesOfTheirOwn()
{
    QStringList order;
    Receiver first, second;
    connect(&first, &Receiver::sigDelivered, this, [&order] { order << QStringLiteral("first"); });
    connect(&second, &Receiver::sigDelivered, this, [&order] { order << QStringLiteral("second"); });
    QuickApplication::subscibeEvent(&first, "sigNumberText");
    QuickApplication::subscibeEvent(&second, "sigNumberText");
    QuickApplication::subscibeEvent(&first, "sigNumberText"); // again: no second delivery
    QuickApplication::publishEvent("sigNumberText", Qt::AutoConnection, 1, QStringLiteral("a"));
    QuickApplication::publishEvent("sigNumberText", Qt::AutoConnection, 2, QStringLiteral("b"));
    QTRY_COMPARE(order.size(), 4);
    QCOMPARE(order, (QStringList{"first", "second", "first", "second"}));
    QCOMPARE(first.received, (QStringList{"1:a", "2:b"}));
    QCOMPARE(second.received, (QStringList{"1:a", "2:b"}));
    QuickApplication::UnsubscribeEvent(&first);
    QuickApplication::UnsubscribeEvent(&second);
}

void tst_QuickApplication::publishedFromAnotherThread()
{
    Receiver receiver;
    QuickApplication::subscibeEvent(&receiver, "sigMap");
    std::thread publisher([] {
        for (int i = 0; i < 50; ++i)
            QuickApplication::publishEvent("sigMap", Qt::AutoConnection,
                                           QVariantMap{{QStringLiteral("key"), QString::number(i)}});
    });
    publisher.join();
    QTRY_COMPARE(receiver.received.size(), 50);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(receiver.received.at(i), QStringLiteral("map %1").arg(i));
    for (QThread *thread : qAsConst(receiver.threads))
        QCOMPARE(thread, QThread::currentThread());
    QuickApplication::UnsubscribeEvent(&receiver);
}

void tst_QuickApplication::subscriberOnAWorkerThread()
{
    QThread worker;
    worker.start();
    auto receiver = std::make_unique<Receiver>();
    receiver->moveToThread(&worker);
    QuickApplication::subscibeEvent(receiver.get(), "sigNumberText");
    QSignalSpy delivered(receiver.get(), &Receiver::sigDelivered);
    QuickApplication::publishEvent("sigNumberText", Qt::AutoConnection, 3, QStringLiteral("worker"));
    QVERIFY(delivered.wait());
    QuickApplication::UnsubscribeEvent(receiver.get());
    worker.quit();
    worker.wait();
    QCOMPARE(receiver->threads.first(), &worker);
    QCOMPARE(receiver->received, QStringList{"3:worker"});
}

void tst_QuickApplication::shortTypeNameOfARecord()
{
    Receiver receiver;
    QuickApplication::subscibeEvent(&receiver, "sigRecord");
    Record record;
    record.number = 5;
    record.text = QStringLiteral("five");
    QuickApplication::publishEvent("sigRecord", Qt::AutoConnection, record);
    QTRY_COMPARE(receiver.received, QStringList{"record 5 five"});
    QuickApplication::UnsubscribeEvent(&receiver);
}

void tst_QuickApplication::destroyedSubscriberReceivesNothing()
{
    QStringList seen;
    {
        Receiver doomed;
        connect(&doomed, &Receiver::sigDelivered, this, [&seen] { seen << QStringLiteral("doomed"); });
        QuickApplication::subscibeEvent(&doomed, "sigNumberText");
        QuickApplication::publishEvent("sigNumberText", Qt::AutoConnection, 1, QStringLiteral("late"));
    }
    Receiver witness;
    QuickApplication::subscibeEvent(&witness, "sigNumberText");
    QuickApplication::publishEvent("sigNumberText", Qt::AutoConnection, 2, QStringLiteral("now"));
    QTRY_COMPARE(witness.received, QStringList{"2:now"});
    QVERIFY(seen.isEmpty());
    QuickApplication::UnsubscribeEvent(&witness);
    QVERIFY(!QuickApplication::hasSubscribers("sigNumberText"));
}

void tst_QuickApplication::emptyNameAndUnknownNamePublishNothing()
{
    Receiver receiver;
    QuickApplication::subscibeEvent(&receiver, QByteArray());
    QVERIFY(!QuickApplication::hasSubscribers(QByteArray()));
    QuickApplication::publishEvent(QByteArray(), Qt::AutoConnection, 1, QStringLiteral("x"));
    QuickApplication::publishEvent("sigNobodyListens", Qt::AutoConnection, 1, QStringLiteral("x"));
    QVERIFY(!QuickApplication::hasSubscribers("sigNobodyListens"));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QVERIFY(receiver.received.isEmpty());
}

void tst_QuickApplication::unsubscribeStopsDelivery()
{
    Receiver receiver;
    QuickApplication::subscibeEvent(&receiver, "sigNumberText");
    QuickApplication::subscibeEvent(&receiver, "sigMap");
    QuickApplication::UnsubscribeEvent(&receiver, "sigNumberText");
    QuickApplication::publishEvent("sigNumberText", Qt::AutoConnection, 1, QStringLiteral("x"));
    QuickApplication::publishEvent("sigMap", Qt::AutoConnection,
                                   QVariantMap{{QStringLiteral("key"), QStringLiteral("m")}});
    QTRY_COMPARE(receiver.received, QStringList{"map m"});
    QuickApplication::UnsubscribeEvent(&receiver);
    QuickApplication::UnsubscribeEvent(&receiver); // again: nothing to do
    QuickApplication::publishEvent("sigMap", Qt::AutoConnection, QVariantMap());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(receiver.received.size(), 1);
}

void tst_QuickApplication::mismatchingValuesAreNotDelivered()
{
    Receiver receiver;
    QuickApplication::subscibeEvent(&receiver, "sigRecord");
    QuickApplication::publishEvent("sigRecord", Qt::AutoConnection, 1, 2); // no method takes two values
    QuickApplication::publishEvent("sigRecord", Qt::AutoConnection, QStringLiteral("text"));
    QCoreApplication::sendPostedEvents();
    QVERIFY(receiver.received.isEmpty());
    QuickApplication::UnsubscribeEvent(&receiver);
}

ZE_TEST_MAIN(tst_QuickApplication)
#include "tst_QuickApplication.moc"
