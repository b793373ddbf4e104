#include "UILogImpl.h"
#include "ZeTcpMessageFramer.h"
#include "ZeTestMain.h"

#include <QObject>

namespace {

QStringList g_logZeTcpMessageFramer;

void captureLineZeTcpMessageFramer(const char *line)
{
    g_logZeTcpMessageFramer << QString::fromUtf8(line);
}

// Feeds the stream in pieces of `piece` bytes (0: all at once) and returns every message.
QList<QByteArray> frame(ZeTcpMessageFramer &framer, const QByteArray &stream, int piece)
{
    QList<QByteArray> messages;
    const int step = piece > 0 ? piece : qMax(1, stream.size());
    for (int at = 0; at < stream.size(); at += step)
        messages += framer.feed(stream.mid(at, step));
    return messages;
}

QList<QByteArray> valuesOnly(const QList<QByteArray> &messages)
{
    QList<QByteArray> values;
    for (const QByteArray &message : messages) {
        if (message.startsWith('{') || message.startsWith('['))
            values << message;
    }
    return values;
}

const QList<int> &pieceSizes()
{
    static const QList<int> sizes{0, 1, 2, 7, 512, 64 * 1024};
    return sizes;
}

} // namespace

class tst_ZeTcpMessageFramer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void framesTheSameHoweverSplit_data();
    void framesTheSameHoweverSplit();
    void dropsAnEndlessValueWhole_data();
    void dropsAnEndlessValueWhole();
    void costGrowsWithTheStream_data();
    void costGrowsWithTheStream();
    void resetForgetsTheUnfinished();
    void longTextBetweenValuesComesInPieces();
};

void tst_ZeTcpMessageFramer::initTestCase()
{
    ZeLogSink::install(&captureLineZeTcpMessageFramer);
}

void tst_ZeTcpMessageFramer::init()
{
    g_logZeTcpMessageFramer.clear();
}

void tst_ZeTcpMessageFramer::framesTheSameHoweverSplit_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("expected"); // fed at once
    QTest::addColumn<int>("pending");                // bytes left of an unfinished value

    QTest::newRow("joined, nested, strings") << QByteArray(R"({"a":1}[{"b":"]}\"\\"},[2]]  {"c":{}})")
                                             << QList<QByteArray>{R"({"a":1})", R"([{"b":"]}\"\\"},[2]])",
                                                                  R"({"c":{}})"}
                                             << 0;
    QTest::newRow("text between values") << QByteArray("hi {\"a\":1} there [1]")
                                         << QList<QByteArray>{"hi ", R"({"a":1})", "there ", "[1]"} << 0;
    QTest::newRow("zero bytes end and separate") << QByteArray("\0{\"a\"\0[1]\0\0", 12)
                                                 << QList<QByteArray>{R"({"a")", "[1]"} << 0;
    QTest::newRow("mismatch breaks the value") << QByteArray(R"({"a":[1}]{"b":2})")
                                               << QList<QByteArray>{R"({"a":[1})", "]", R"({"b":2})"} << 0;
    QTest::newRow("unfinished value is held") << QByteArray(R"({"a":1}{"b":"}")")
                                              << QList<QByteArray>{R"({"a":1})"} << 8;
    const int depth = ZeTcpMessageFramer::maxDepth();
    QTest::newRow("nesting too deep breaks the value")
        << QByteArray(depth + 5, '[') << QList<QByteArray>{QByteArray(depth + 1, '[')} << 4;
}

void tst_ZeTcpMessageFramer::framesTheSameHoweverSplit()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(int, pending);

    for (int piece : pieceSizes()) {
        ZeTcpMessageFramer framer;
        const QList<QByteArray> messages = frame(framer, stream, piece);
        if (piece == 0)
            QCOMPARE(messages, expected);
        // Text between values may come in pieces of its own; the values never do.
        QVERIFY2(valuesOnly(messages) == valuesOnly(expected), qPrintable(QStringLiteral("pieces of %1").arg(piece)));
        QCOMPARE(framer.pendingBytes(), pending);
    }
}

void tst_ZeTcpMessageFramer::dropsAnEndlessValueWhole_data()
{
    QTest::addColumn<int>("piece");
    for (int piece : pieceSizes()) {
        if (piece != 1 && piece != 2) // a byte at a time over a megabyte is slow under a debugger build
            QTest::newRow(qPrintable(QStringLiteral("pieces of %1").arg(piece))) << piece;
    }
    QTest::newRow("limit plus three") << ZeTcpMessageFramer::defaultMaxMessageBytes() + 3;
}

void tst_ZeTcpMessageFramer::dropsAnEndlessValueWhole()
{
    QFETCH(int, piece);
    // Past the limit the string still holds text that looks like messages, an escaped quote among it.
    const QByteArray stream = R"({"x":")" + QByteArray(ZeTcpMessageFramer::defaultMaxMessageBytes() + 100, 'a')
        + R"( {"type":1} \" [1,2] ] } "}   {"ok":1})";
    ZeTcpMessageFramer framer;
    QList<QByteArray> messages;
    const int step = piece > 0 ? piece : stream.size();
    for (int at = 0; at < stream.size(); at += step) {
        messages += framer.feed(stream.mid(at, step));
        QVERIFY(framer.pendingBytes() <= ZeTcpMessageFramer::defaultMaxMessageBytes());
    }
    QCOMPARE(messages, QList<QByteArray>{R"({"ok":1})"});
    QCOMPARE(framer.pendingBytes(), 0);
    QVERIFY(g_logZeTcpMessageFramer.filter(QStringLiteral("without a message end")).size() == 1);
    QVERIFY(g_logZeTcpMessageFramer.filter(QStringLiteral("more bytes of the dropped message")).size() == 1);
}

void tst_ZeTcpMessageFramer::costGrowsWithTheStream_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("piece");
    // An unfinished value in small pieces was scanned again from its first byte on every read.
    QTest::newRow("one big value in small pieces")
        << (R"({"x":")" + QByteArray(900 * 1024, 'a') + R"("})") << 512;
    // Joined messages were taken off the front one by one, each with a copy of the rest.
    QByteArray flood;
    for (int i = 0; i < 200000; ++i)
        flood += R"({"n":1})";
    QTest::newRow("flood of small messages in big reads") << flood << 64 * 1024;
}

void tst_ZeTcpMessageFramer::costGrowsWithTheStream()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, piece);
    ZeTcpMessageFramer framer;
    const QList<QByteArray> messages = frame(framer, stream, piece);
    QVERIFY(!messages.isEmpty());
    QCOMPARE(framer.pendingBytes(), 0);
    // Each byte is scanned once and moved at most once per read that it waits through.
    QVERIFY2(framer.work() <= 3 * stream.size(),
             qPrintable(QStringLiteral("work %1 for %2 bytes").arg(framer.work()).arg(stream.size())));
}

void tst_ZeTcpMessageFramer::resetForgetsTheUnfinished()
{
    ZeTcpMessageFramer framer;
    QVERIFY(framer.feed(R"({"a":"un)").isEmpty());
    QCOMPARE(framer.reset(), 8);
    // A quote left open by the old stream must not swallow the new one.
    QCOMPARE(framer.feed(R"({"b":2})"), QList<QByteArray>{R"({"b":2})"});

    // Bytes of a dropped value do not count as held ones.
    QVERIFY(framer.feed("[" + QByteArray(ZeTcpMessageFramer::defaultMaxMessageBytes(), '1')).isEmpty());
    QCOMPARE(framer.reset(), 0);
    QCOMPARE(framer.feed("[3]"), QList<QByteArray>{"[3]"});
}

void tst_ZeTcpMessageFramer::longTextBetweenValuesComesInPieces()
{
    ZeTcpMessageFramer framer(8);
    QCOMPARE(framer.feed("abcdefghijkl{}"), (QList<QByteArray>{"abcdefgh", "ijkl", "{}"}));
    // The same small limit drops a value of nine bytes and keeps one of eight.
    QCOMPARE(framer.feed(R"({"a":123} {"a":12})"), QList<QByteArray>{R"({"a":12})"});
}

ZE_TEST_MAIN(tst_ZeTcpMessageFramer)
#include "tst_ZeTcpMessageFramer.moc"
