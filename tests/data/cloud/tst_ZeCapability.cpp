#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeCapability.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kReportCapabilitySlot = 188;

OrvaSDK::ZeCapabilityResult result(int code, const QVector<int> &types)
{
    OrvaSDK::ZeCapabilityResult r;
    r.code = code;
    r.text = "answer";
    if (!types.isEmpty()) {
        OrvaSDK::ZeArray<OrvaSDK::ZeAbilityType> array;
        array.data = new OrvaSDK::ZeAbilityType[types.size()];
        array.count = types.size();
        for (int i = 0; i < types.size(); ++i)
            array.data[i] = static_cast<OrvaSDK::ZeAbilityType>(types.at(i));
        r.abilities = array;
    }
    return r;
}

QVector<qint64> words()
{
    QVector<qint64> out;
    ZeCapability::instance()->getMixedCapabilityArray(out);
    return out;
}

} // namespace

class tst_ZeCapability : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void beforeAnyAnswer();
    void localListIsReportedAsItStands();
    void answerReplacesTheMixedList();
    void answerWithoutAbilitiesKeepsTheList();
    void bitWords_data();
    void bitWords();
    void bitWordsAreAppended();
    void engineAnswerArrivesOnTheGuiThread();

private:
    StandinTestClient _standin;
};

void tst_ZeCapability::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
}

void tst_ZeCapability::beforeAnyAnswer()
{
    ZeCapability *capability = ZeCapability::instance();
    QVERIFY(capability->isValid());
    for (int type = 0; type < 64; ++type)
        QVERIFY(!capability->checkCapabilityState(static_cast<OrvaSDK::ZeAbilityType>(type)));
    QCOMPARE(words(), (QVector<qint64>{0, 0}));
}

void tst_ZeCapability::localListIsReportedAsItStands()
{
    const QVector<int> expected{2, 18, 21, 10, 6, 13, 1, 7, 15, 16, 27, 29, 30, 31, 32, 29};
    QVector<int> local;
    for (OrvaSDK::ZeAbilityType type : ZeCapability::instance()->localCapability())
        local.append(int(type));
    QCOMPARE(local, expected);

    const int before = _standin.requestCount(kReportCapabilitySlot);
    _standin.setAnswer(kReportCapabilitySlot, 0, {}); // no answer: only the request is checked here
    ZeCapability::instance()->updateCapability();
    QVERIFY(_standin.waitForRequest(kReportCapabilitySlot, before + 1, 5000));
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kReportCapabilitySlot)).object();
    QJsonArray reported;
    for (int type : expected)
        reported.append(type);
    QCOMPARE(args.value("abilities").toArray(), reported);
    _standin.clearAnswer(kReportCapabilitySlot);
}

void tst_ZeCapability::answerReplacesTheMixedList()
{
    ZeCapability *capability = ZeCapability::instance();
    QSignalSpy updated(capability, &ZeCapability::sigCapabilityUpdated);
    capability->onReportCapabilityResult(result(0, {15, 29}));
    QCOMPARE(updated.count(), 1);
    for (int type = 0; type < 64; ++type)
        QCOMPARE(capability->checkCapabilityState(static_cast<OrvaSDK::ZeAbilityType>(type)), type == 15 || type == 29);

    // A failed answer with abilities still replaces the list, and isValid tells the failure.
    capability->onReportCapabilityResult(result(7, {18}));
    QCOMPARE(updated.count(), 2);
    QVERIFY(!capability->isValid());
    QVERIFY(capability->checkCapabilityState(OrvaSDK::ZeAbilityDynamicErrorCode));
    QVERIFY(!capability->checkCapabilityState(OrvaSDK::ZeAbilityPublicServer));
}

void tst_ZeCapability::answerWithoutAbilitiesKeepsTheList()
{
    ZeCapability *capability = ZeCapability::instance();
    capability->onReportCapabilityResult(result(3, {15, 29}));
    QSignalSpy updated(capability, &ZeCapability::sigCapabilityUpdated);

    capability->onReportCapabilityResult(result(0, {}));
    QCOMPARE(updated.count(), 0);
    QVERIFY(capability->isValid()); // follows the new answer's code
    QVERIFY(capability->checkCapabilityState(OrvaSDK::ZeAbilityPublicServer));
    QVERIFY(capability->checkCapabilityState(static_cast<OrvaSDK::ZeAbilityType>(29)));

    OrvaSDK::ZeCapabilityResult negative = result(5, {});
    negative.abilities.count = -1;
    capability->onReportCapabilityResult(negative);
    QCOMPARE(updated.count(), 0);
    QVERIFY(!capability->isValid());
    QVERIFY(capability->checkCapabilityState(OrvaSDK::ZeAbilityPublicServer));
}

void tst_ZeCapability::bitWords_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");

    QTest::newRow("0, 30, 31") << QVector<int>{0, 30, 31} << qint64((1LL << 30) + 1) << qint64(1);
    QTest::newRow("duplicates") << QVector<int>{29, 29, 2} << qint64((1LL << 29) | 4) << qint64(0);
    QTest::newRow("61 is bit 30 of the second word") << QVector<int>{61} << qint64(0) << qint64(1LL << 30);
    QTest::newRow("62 sets bit 31 and, widened, 32 to 63")
        << QVector<int>{62} << qint64(0) << qint64(static_cast<qint64>(0xFFFFFFFF80000000ULL));
    QTest::newRow("63 wraps to bit 0") << QVector<int>{63} << qint64(0) << qint64(1);
    QTest::newRow("the local list") << QVector<int>{2, 18, 21, 10, 6, 13, 1, 7, 15, 16, 27, 29, 30, 31, 32, 29}
                                    << qint64((1 << 1) | (1 << 2) | (1 << 6) | (1 << 7) | (1 << 10) | (1 << 13)
                                              | (1 << 15) | (1 << 16) | (1 << 18) | (1 << 21) | (1 << 27) | (1 << 29)
                                              | (1 << 30))
                                    << qint64(3);
}

void tst_ZeCapability::bitWords()
{
    QFETCH(QVector<int>, types);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    ZeCapability::instance()->onReportCapabilityResult(result(0, types));
    QCOMPARE(words(), (QVector<qint64>{first, second}));
}

void tst_ZeCapability::bitWordsAreAppended()
{
    ZeCapability::instance()->onReportCapabilityResult(result(0, {3, 33}));
    QVector<qint64> out{11, 12};
    ZeCapability::instance()->getMixedCapabilityArray(out);
    QCOMPARE(out, (QVector<qint64>{11, 12, 8, 4}));
}

void tst_ZeCapability::engineAnswerArrivesOnTheGuiThread()
{
    ZeCapability *capability = ZeCapability::instance();
    capability->onReportCapabilityResult(result(0, {1}));
    QSignalSpy updated(capability, &ZeCapability::sigCapabilityUpdated);
    _standin.setAnswer(kReportCapabilitySlot, 0, [](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        callbacks->onReportCapabilityResult(result(0, {16, 21}));
    });
    capability->updateCapability();
    QVERIFY(updated.wait(20000));
    QCOMPARE(updated.count(), 1);
    QVERIFY(capability->checkCapabilityState(OrvaSDK::ZeAbilityPrivateServerV6));
    QVERIFY(capability->checkCapabilityState(OrvaSDK::ZeAbilityMeetingControlVideo));
    QVERIFY(!capability->checkCapabilityState(OrvaSDK::ZeAbilitySingleEmailFindPwd));
    _standin.clearAnswer(kReportCapabilitySlot);
}

ZE_TEST_MAIN(tst_ZeCapability)
#include "tst_ZeCapability.moc"
