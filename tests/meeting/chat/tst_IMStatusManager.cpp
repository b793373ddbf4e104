#include "IMCommandHandler.h"
#include "IMStatusManager.h"
#include "ZeTestMain.h"

#include <QTest>

// The chat's address, commands and status tracker: what the page is asked to load, and how the
// display state and the unread count move (and in which order the tracker says so).
class tst_IMStatusManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadAddress_data();
    void loadAddress();
    void commandCodes_data();
    void commandCodes();
    void transitions_data();
    void transitions();
    void counting_data();
    void counting();
};

namespace {

const QString kStatusBase = QStringLiteral("https://im.vemora.localhost:4443/chat?h=https://im&securityKey=sk-1&hideFile=false&hideImage=true");

QVariantMap statusConfig(const QVariantMap &changes)
{
    QVariantMap map{{"url", kStatusBase},         {"isHost", "false"},       {"isHold", "true"},
                    {"id", "windows:123456"},     {"meetingNumber", "8000001"}, {"meetingId", "m-8000001"},
                    {"mpvc", "mpvc-8000001"},     {"version", "3.2.1.45"}};
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it.value().isNull())
            map.remove(it.key());
        else
            map.insert(it.key(), it.value());
    }
    return map;
}

// The tracker's order in the order they came.
struct StatusTrace
{
    explicit StatusTrace(IMStatusManager &tracker)
    {
        QObject::connect(&tracker, &IMStatusManager::sigIMUnreadCountDidChanged, &tracker, [this] { order << "count"; });
        QObject::connect(&tracker, &IMStatusManager::sigIMStatusDidChanged, &tracker, [this] { order << "status"; });
    }
    QStringList order;
};

void statusApply(IMStatusManager &tracker, const QString &steps)
{
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("load"))
            tracker.updateStatus(IMCommand(IMCommandLoad));
        else if (step == QLatin1String("show"))
            tracker.updateStatus(IMCommand(IMCommandShow));
        else if (step == QLatin1String("hide"))
            tracker.updateStatus(IMCommand(IMCommandHide));
        else if (step == QLatin1String("minimize"))
            tracker.updateStatus(IMCommand(IMCommandMinimize));
        else if (step == QLatin1String("close"))
            tracker.updateStatus(IMCommand(IMCommandClose));
        else if (step == QLatin1String("add"))
            tracker.addUnreadCount();
        else if (step == QLatin1String("reduce"))
            tracker.reduceUnreadCount();
        else
            QFAIL(qPrintable(step));
    }
}

} // namespace

void tst_IMStatusManager::loadAddress_data()
{
    QTest::addColumn<QVariant>("config");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("address");

    const QString tail = QStringLiteral(
        "&isHost=false&id=windows:123456&meetingNumber=8000001&meetingId=m-8000001&platform=windows&locale=zh_CN"
        "&isHold=true&version=3.2.1.45&mpvc=mpvc-8000001");
    QTest::newRow("no map") << QVariant(QStringLiteral("{\"url\":\"https://im\"}")) << "zh_CN" << QString();
    QTest::newRow("no url") << QVariant(statusConfig({{"url", QVariant()}})) << "zh_CN" << QString();
    QTest::newRow("empty url") << QVariant(statusConfig({{"url", ""}})) << "zh_CN" << QString();
    QTest::newRow("only url") << QVariant(QVariantMap{{"url", kStatusBase}}) << "zh_CN"
                              << kStatusBase
                                     + "&isHost=&id=&meetingNumber=&meetingId=&platform=windows&locale=zh_CN&isHold="
                                       "&version=";
    QTest::newRow("everything, plain values unchanged") << QVariant(statusConfig({})) << "zh_CN" << kStatusBase + tail;
    QTest::newRow("no mpvc") << QVariant(statusConfig({{"mpvc", ""}})) << "en_US"
                             << kStatusBase
                                    + "&isHost=false&id=windows:123456&meetingNumber=8000001&meetingId=m-8000001"
                                      "&platform=windows&locale=en_US&isHold=true&version=3.2.1.45";
    QTest::newRow("a dash in the language") << QVariant(statusConfig({{"mpvc", ""}})) << "zh-Hant-TW"
                                            << kStatusBase
                                                   + "&isHost=false&id=windows:123456&meetingNumber=8000001"
                                                     "&meetingId=m-8000001&platform=windows&locale=zh_Hant_TW"
                                                     "&isHold=true&version=3.2.1.45";
    // A value cannot add or override a parameter, nor end the query.
    QTest::newRow("a value with & and =")
        << QVariant(statusConfig({{"meetingNumber", "8000001&securityKey=stolen"}})) << "zh_CN"
        << QString(kStatusBase + tail).replace("meetingNumber=8000001", "meetingNumber=8000001%26securityKey%3Dstolen");
    QTest::newRow("a value with #, +, % and blanks")
        << QVariant(statusConfig({{"mpvc", "a#b+c d%41"}})) << "zh_CN"
        << QString(kStatusBase + tail).replace("mpvc=mpvc-8000001", "mpvc=a%23b%2Bc%20d%2541");
    QTest::newRow("a marker in a value is not filled")
        << QVariant(statusConfig({{"isHost", "%2"}})) << "zh_CN"
        << QString(kStatusBase + tail).replace("isHost=false", "isHost=%252");
    QTest::newRow("control characters") << QVariant(statusConfig({{"version", "1\n2"}})) << "zh_CN"
                                        << QString(kStatusBase + tail).replace("version=3.2.1.45", "version=1%0A2");
}

void tst_IMStatusManager::loadAddress()
{
    QFETCH(QVariant, config);
    QFETCH(QString, language);
    QFETCH(QString, address);
    QCOMPARE(IMCommandHandler::makeLoadURL(config, language), address);
    // The load command carries it; the other commands carry nothing whatever they are given.
    QCOMPARE(IMCommandHandler::commandFrom(IMCommandShow, config).getContent(), QString());
}

void tst_IMStatusManager::commandCodes_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("load") << uint(IMCommandLoad) << QByteArray("imlo");
    QTest::newRow("show") << uint(IMCommandShow) << QByteArray("imsh");
    QTest::newRow("hide") << uint(IMCommandHide) << QByteArray("imhi");
    QTest::newRow("minimise") << uint(IMCommandMinimize) << QByteArray("immi");
    QTest::newRow("close") << uint(IMCommandClose) << QByteArray("imcl");
}

void tst_IMStatusManager::commandCodes()
{
    QFETCH(uint, key);
    QFETCH(QByteArray, code);
    const uint packed = uint(uchar(code[0])) << 24 | uint(uchar(code[1])) << 16 | uint(uchar(code[2])) << 8
                        | uint(uchar(code[3]));
    QCOMPARE(key, packed);
}

void tst_IMStatusManager::transitions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("running");
    QTest::addColumn<uint>("unread");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("load") << "" << "load" << true << 0u << 1 << QStringList{"status"};
    QTest::newRow("load again keeps the state, clears the count") << "load add add" << "load" << true << 0u << 1
                                                                   << QStringList{};
    QTest::newRow("show clears the count first") << "load add add" << "show" << true << 0u << 2
                                                 << QStringList{"count", "status"};
    QTest::newRow("show with nothing unread still says so") << "load" << "show" << true << 0u << 2
                                                            << QStringList{"count", "status"};
    QTest::newRow("show while not running") << "" << "show" << false << 0u << 2 << QStringList{"status"};
    QTest::newRow("hide") << "load show" << "hide" << true << 0u << 1 << QStringList{"status"};
    QTest::newRow("hide keeps the count") << "load add" << "hide" << true << 1u << 1 << QStringList{};
    QTest::newRow("minimise") << "load add" << "minimize" << true << 1u << 3 << QStringList{"status"};
    QTest::newRow("close clears without a count signal") << "load add" << "close" << false << 0u << 0
                                                         << QStringList{"status"};
}

void tst_IMStatusManager::transitions()
{
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(bool, running);
    QFETCH(uint, unread);
    QFETCH(int, state);
    QFETCH(QStringList, order);
    IMStatusManager tracker;
    statusApply(tracker, before);
    StatusTrace trace(tracker);
    statusApply(tracker, command);
    QCOMPARE(tracker.isRunning(), running);
    QCOMPARE(tracker.getUnreadCount(), unread);
    QCOMPARE(int(tracker.getDisplayState()), state);
    QCOMPARE(trace.order, order);
}

void tst_IMStatusManager::counting_data()
{
    QTest::addColumn<QString>("reach"); // the commands that lead to the state
    QTest::addColumn<int>("state");
    QTest::addColumn<uint>("afterTwo");     // after two messages
    QTest::addColumn<uint>("afterThreeOff"); // then three withdrawals
    QTest::newRow("0 closed") << "" << 0 << 0u << 0u;
    QTest::newRow("0 closed after running") << "load add close" << 0 << 0u << 0u;
    QTest::newRow("1 loaded") << "load" << 1 << 2u << 0u;
    QTest::newRow("2 shown") << "load show" << 2 << 0u << 0u;
    QTest::newRow("3 minimised") << "load minimize" << 3 << 2u << 0u;
}

void tst_IMStatusManager::counting()
{
    QFETCH(QString, reach);
    QFETCH(int, state);
    QFETCH(uint, afterTwo);
    QFETCH(uint, afterThreeOff);
    IMStatusManager tracker;
    statusApply(tracker, reach);
    QCOMPARE(int(tracker.getDisplayState()), state);
    StatusTrace trace(tracker);
    statusApply(tracker, "add add");
    QCOMPARE(tracker.getUnreadCount(), afterTwo);
    statusApply(tracker, "reduce reduce reduce");
    QCOMPARE(tracker.getUnreadCount(), afterThreeOff);
    // One signal per real change: up twice and down twice, never for a withdrawal at 0.
    QCOMPARE(trace.order.size(), int(afterTwo) * 2);
    QVERIFY(!trace.order.contains("status"));
}

ZE_TEST_MAIN(tst_IMStatusManager)
#include "tst_IMStatusManager.moc"
