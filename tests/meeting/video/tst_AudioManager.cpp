#include "AudioManager.h"
#include "DeviceTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoTestSupport.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using OrvaSDK::ZeMediaDevInfo;

namespace {

constexpr OrvaSDK::ZeMediaDevType kMic = OrvaSDK::ZeMediaDevType_Microphone;
constexpr OrvaSDK::ZeMediaDevType kSpeakerAudioManager = OrvaSDK::ZeMediaDevType_Speaker;
const QString kSystemDefault = QStringLiteral("System Default");
const QStringList kAudioRequests{QStringLiteral("chooseDev"), QStringLiteral("startAudioCapture")};

// "name" for an entry, "+name" for a selected one.
QStringList shown(const QList<ZeMediaDevInfo> &list)
{
    QStringList names;
    for (const ZeMediaDevInfo &info : list)
        names << (info.selected ? QStringLiteral("+") : QString()) + QString::fromUtf8(info.name);
    return names;
}

QString stored(OrvaSDK::ZeMediaDevType type)
{
    return ZeCache::instance()->getString(type == kMic ? ZeCacheKey::audioCaptureName() : ZeCacheKey::audioPlayName());
}

} // namespace

// The speakers and microphones: start-up from the stored names, hot-plugging through the
// stand-in's device lists, and the user's choice.
class tst_AudioManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstStartStoresTheSystemDefault();
    void startUp_data();
    void startUp();
    void unpluggedMicrophoneFallsBackToTheDefault();
    void aBurstOfChangesRebuildsOnce();
    void anAddedDeviceKeepsTheChoice();
    void systemDefaultWithoutADefaultDevice();
    void choosingTheStoredEntryDoesNothing();
    void badIndicesAndKindsAreIgnored();
    void theTwoKindsSettleApart();

private:
    /// Replaces a kind's list in the stand-in and waits until its rebuild is announced.
    bool _plug(OrvaSDK::ZeMediaDevType type, const QStringList &entries);
    /// Ends a running settle wait now.
    static void _settleNow(QTimer *timer);

    StandinTestClient _standin;
    JournalReader _journal;
};

void tst_AudioManager::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
}

bool tst_AudioManager::_plug(OrvaSDK::ZeMediaDevType type, const QStringList &entries)
{
    AudioManager *audio = AudioManager::shareInstance();
    QSignalSpy rebuilt(audio, &AudioManager::sigdeviceChanged);
    // Each notification deletes the kind's timer for a new one, which may take its address.
    const QPointer<QTimer> before = audio->settleTimer(type);
    if (!_standin.setDevices(int(type), devicesJson(entries).constData()))
        return false;
    // The notification's settle timer, then its end at once instead of two seconds later.
    QTimer *timer = nullptr;
    if (!QTest::qWaitFor([&] { return (timer = audio->settleTimer(type)) && !before && timer->isActive(); }, 5000))
        return false;
    _settleNow(timer);
    return QTest::qWaitFor([&] { return !rebuilt.isEmpty(); }, 5000);
}

void tst_AudioManager::_settleNow(QTimer *timer)
{
    // Restarted with no interval, the timer fires on the next pass of the event loop, as it would
    // once its wait is over: the test waits for what the change does, not for the wait itself.
    if (timer && timer->isActive())
        timer->start(0);
}

void tst_AudioManager::firstStartStoresTheSystemDefault()
{
    _journal.mark();
    AudioManager *audio = AudioManager::shareInstance();
    QCOMPARE(AudioManager::shareInstance(), audio);
    QCOMPARE(stored(kMic), kSystemDefault);
    QCOMPARE(stored(kSpeakerAudioManager), kSystemDefault);
    QCOMPARE(shown(audio->getDevsList(kSpeakerAudioManager)),
             QStringList({QStringLiteral("+System Default"), QStringLiteral("Built-in Speakers"),
                          QStringLiteral("Headphones")}));
    QCOMPARE(shown(audio->getDevsList(kMic)).first(), QStringLiteral("+System Default"));
    QCOMPARE(QString::fromUtf8(audio->getDevsList(kMic).first().id), QStringLiteral("999"));
    QVERIFY(audio->getDevsList(kMic).at(1).isDefault);
    QVERIFY(audio->getDevsList(OrvaSDK::ZeMediaDevType_Camera).isEmpty());
    QCOMPARE(_journal.since(kAudioRequests), QStringList());
}

void tst_AudioManager::startUp_data()
{
    QTest::addColumn<QStringList>("speakers");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("stored speaker present, another selected")
        << QStringList({QStringLiteral("+spk-0=Built-in Speakers*"), QStringLiteral("spk-1=Headphones")})
        << QStringLiteral("Headphones")
        << QStringList(
               {QStringLiteral("System Default"), QStringLiteral("Built-in Speakers"), QStringLiteral("+Headphones")})
        << QStringList({QStringLiteral("chooseDev:2:spk-1:0")});
    QTest::newRow("stored speaker selected already")
        << QStringList({QStringLiteral("spk-0=Built-in Speakers*"), QStringLiteral("+spk-1=Headphones")})
        << QStringLiteral("Headphones")
        << QStringList(
               {QStringLiteral("System Default"), QStringLiteral("Built-in Speakers"), QStringLiteral("+Headphones")})
        << QStringList();
    QTest::newRow("two devices of the stored name: the later counts")
        << QStringList({QStringLiteral("+d1=Dock"), QStringLiteral("d2=Dock"), QStringLiteral("x=Other*")})
        << QStringLiteral("Dock")
        << QStringList({QStringLiteral("System Default"), QStringLiteral("Dock"), QStringLiteral("+Dock"),
                        QStringLiteral("Other")})
        << QStringList({QStringLiteral("chooseDev:2:d2:0")});
    QTest::newRow("stored speaker absent: the system decides")
        << QStringList({QStringLiteral("+spk-0=Built-in Speakers*")}) << QStringLiteral("Headphones")
        << QStringList({QStringLiteral("+System Default"), QStringLiteral("Built-in Speakers")}) << QStringList();
    QTest::newRow("system default stored")
        << QStringList({QStringLiteral("+spk-0=Built-in Speakers*"), QStringLiteral("spk-1=Headphones")})
        << kSystemDefault
        << QStringList(
               {QStringLiteral("+System Default"), QStringLiteral("Built-in Speakers"), QStringLiteral("Headphones")})
        << QStringList();
}

void tst_AudioManager::startUp()
{
    QFETCH(QStringList, speakers);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, requests);
    AudioManager *audio = AudioManager::shareInstance();
    QVERIFY(_plug(kSpeakerAudioManager, speakers));
    ZeCache::instance()->set(stored, ZeCacheKey::audioPlayName());
    _journal.mark();
    // The start-up rules once more, as a start with these stored names would run them.
    audio->_initDevsList();
    QCOMPARE(::shown(audio->getDevsList(kSpeakerAudioManager)), shown);
    QCOMPARE(_journal.since(kAudioRequests), requests);
    QCOMPARE(::stored(kSpeakerAudioManager), stored == QLatin1String("Headphones") && !speakers.join(QString()).contains(stored)
                                     ? kSystemDefault
                                     : stored);
}

void tst_AudioManager::unpluggedMicrophoneFallsBackToTheDefault()
{
    AudioManager *audio = AudioManager::shareInstance();
    QVERIFY(_plug(kMic, {QStringLiteral("+mic-0=Built-in Microphone*"), QStringLiteral("mic-1=Headset Microphone"),
                         QStringLiteral("mic-2=Desk Microphone*")}));
    audio->chooseDev(kMic, 2);
    QCOMPARE(stored(kMic), QStringLiteral("Headset Microphone"));

    QStringList order;
    connect(audio, &AudioManager::sigDeviceChangedForMeeting, this,
            [&](const OrvaSDK::ZeMediaDevType &, const ZeMediaDevInfo &info, OrvaSDK::ZeArray<ZeMediaDevInfo> &devs) {
                order << QStringLiteral("meeting:%1:%2").arg(QString::fromUtf8(info.id)).arg(devs.size());
            });
    connect(audio, &AudioManager::sigdeviceChanged, this,
            [&](const OrvaSDK::ZeMediaDevType &type, QList<ZeMediaDevInfo> &devs) {
                order << QStringLiteral("list:%1:%2").arg(int(type)).arg(devs.size());
            });
    _journal.mark();
    // The headset goes; of the two default devices the later counts.
    QVERIFY(_standin.setDevices(int(kMic), devicesJson({QStringLiteral("+mic-0=Built-in Microphone*"),
                                                        QStringLiteral("mic-2=Desk Microphone*")})));
    QTRY_VERIFY(audio->settleTimer(kMic) && audio->settleTimer(kMic)->isActive());
    QCOMPARE(audio->settleTimer(kMic)->interval(), 2000);
    QCOMPARE(order, QStringList());
    _settleNow(audio->settleTimer(kMic));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 5000);
    QCOMPARE(order, QStringList({QStringLiteral("meeting:mic-2:2"), QStringLiteral("list:1:3")}));
    QCOMPARE(_journal.since(kAudioRequests),
             QStringList({QStringLiteral("chooseDev:1:mic-2:0"), QStringLiteral("startAudioCapture")}));
    QCOMPARE(stored(kMic), kSystemDefault);
    QCOMPARE(shown(audio->getDevsList(kMic)),
             QStringList({QStringLiteral("+System Default"), QStringLiteral("Built-in Microphone"),
                          QStringLiteral("Desk Microphone")}));

    // Plugged back in, the headset does not win the choice back: the system's default stays in use.
    order.clear();
    _journal.mark();
    QVERIFY(_plug(kMic, {QStringLiteral("+mic-0=Built-in Microphone*"), QStringLiteral("mic-1=Headset Microphone")}));
    QCOMPARE(_journal.since(kAudioRequests),
             QStringList({QStringLiteral("chooseDev:1:mic-0:0"), QStringLiteral("startAudioCapture")}));
    QCOMPARE(stored(kMic), kSystemDefault);
    disconnect(audio, nullptr, this, nullptr);
}

void tst_AudioManager::aBurstOfChangesRebuildsOnce()
{
    AudioManager *audio = AudioManager::shareInstance();
    QSignalSpy rebuilt(audio, &AudioManager::sigdeviceChanged);
    const int lists = _standin.requestCount(84);
    // A timer left by an earlier test, or none.
    QPointer<QTimer> last = audio->settleTimer(kSpeakerAudioManager);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(_standin.setDevices(int(kSpeakerAudioManager), devicesJson({QStringLiteral("+spk-0=Built-in Speakers*"),
                                                                QStringLiteral("spk-%1=Plugged %1").arg(i + 1)})));
        // Each notification replaces the running timer with a new one: the one before is gone (its
        // successor may well get the same address, so the pointers are not compared).
        QTRY_VERIFY(audio->settleTimer(kSpeakerAudioManager) && last.isNull());
        last = audio->settleTimer(kSpeakerAudioManager);
    }
    QCOMPARE(rebuilt.count(), 0);
    _settleNow(last);
    QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, 5000);
    QVERIFY(!audio->settleTimer(kSpeakerAudioManager)->isActive());
    QCOMPARE(_standin.requestCount(84), lists + 1);
    QCOMPARE(shown(audio->getDevsList(kSpeakerAudioManager)).last(), QStringLiteral("Plugged 5"));
}

void tst_AudioManager::anAddedDeviceKeepsTheChoice()
{
    AudioManager *audio = AudioManager::shareInstance();
    QVERIFY(_plug(kSpeakerAudioManager, {QStringLiteral("+spk-0=Built-in Speakers*"), QStringLiteral("spk-1=Headphones")}));
    audio->chooseDev(kSpeakerAudioManager, 2);
    QCOMPARE(stored(kSpeakerAudioManager), QStringLiteral("Headphones"));
    QSignalSpy meeting(audio, &AudioManager::sigDeviceChangedForMeeting);
    _journal.mark();
    QVERIFY(_plug(kSpeakerAudioManager, {QStringLiteral("+spk-0=Built-in Speakers*"), QStringLiteral("spk-1=Headphones"),
                             QStringLiteral("spk-2=Monitor Speakers")}));
    QCOMPARE(shown(audio->getDevsList(kSpeakerAudioManager)),
             QStringList({QStringLiteral("System Default"), QStringLiteral("Built-in Speakers"),
                          QStringLiteral("+Headphones"), QStringLiteral("Monitor Speakers")}));
    QCOMPARE(_journal.since(kAudioRequests), QStringList());
    QCOMPARE(meeting.count(), 0);
}

void tst_AudioManager::systemDefaultWithoutADefaultDevice()
{
    AudioManager *audio = AudioManager::shareInstance();
    QVERIFY(_plug(kSpeakerAudioManager, {QStringLiteral("+spk-0=Built-in Speakers"), QStringLiteral("spk-1=Headphones")}));
    audio->chooseDev(kSpeakerAudioManager, 1);
    _journal.mark();
    audio->chooseDev(kSpeakerAudioManager, 0);
    QCOMPARE(_journal.since(kAudioRequests), QStringList({QStringLiteral("chooseDev:2::0")}));
    QCOMPARE(stored(kSpeakerAudioManager), kSystemDefault);
    QCOMPARE(shown(audio->getDevsList(kSpeakerAudioManager)).first(), QStringLiteral("+System Default"));

    // For microphones the choice is passed with the flag set and capture restarts.
    QVERIFY(_plug(kMic, {QStringLiteral("+mic-0=Built-in Microphone*"), QStringLiteral("mic-1=Headset Microphone")}));
    _journal.mark();
    audio->chooseDev(kMic, 2);
    QCOMPARE(_journal.since(kAudioRequests),
             QStringList({QStringLiteral("chooseDev:1:mic-1:1"), QStringLiteral("startAudioCapture")}));
    _journal.mark();
    audio->chooseDev(kMic, 0);
    QCOMPARE(_journal.since(kAudioRequests),
             QStringList({QStringLiteral("chooseDev:1:mic-0:1"), QStringLiteral("startAudioCapture")}));
}

void tst_AudioManager::choosingTheStoredEntryDoesNothing()
{
    AudioManager *audio = AudioManager::shareInstance();
    QVERIFY(_plug(kSpeakerAudioManager, {QStringLiteral("+spk-0=Built-in Speakers*"), QStringLiteral("spk-1=Headphones")}));
    audio->chooseDev(kSpeakerAudioManager, 2);
    ZeCache::instance()->set(QStringLiteral("Headphones"), ZeCacheKey::audioPlayName());
    _journal.mark();
    audio->chooseDev(kSpeakerAudioManager, 2);
    QCOMPARE(_journal.since(kAudioRequests), QStringList());
}

void tst_AudioManager::badIndicesAndKindsAreIgnored()
{
    AudioManager *audio = AudioManager::shareInstance();
    const QStringList before = shown(audio->getDevsList(kSpeakerAudioManager));
    _journal.mark();
    audio->chooseDev(kSpeakerAudioManager, -1);
    audio->chooseDev(kSpeakerAudioManager, before.size());
    audio->chooseDev(OrvaSDK::ZeMediaDevType_Camera, 1);
    QCOMPARE(_journal.since(kAudioRequests), QStringList());
    QCOMPARE(shown(audio->getDevsList(kSpeakerAudioManager)), before);
    // A change of camera is not the audio service's.
    QVERIFY(_standin.setDevices(0, devicesJson({QStringLiteral("+cam=Camera")})));
    _standin.flush();
    QCoreApplication::processEvents();
    QVERIFY(!audio->settleTimer(OrvaSDK::ZeMediaDevType_Camera));
    // An engine list without devices changes nothing.
    QVERIFY(_standin.setDevices(int(kSpeakerAudioManager), "[]"));
    QTRY_VERIFY(audio->settleTimer(kSpeakerAudioManager) && audio->settleTimer(kSpeakerAudioManager)->isActive());
    _settleNow(audio->settleTimer(kSpeakerAudioManager));
    QTRY_VERIFY_WITH_TIMEOUT(!audio->settleTimer(kSpeakerAudioManager)->isActive(), 5000);
    QCOMPARE(shown(audio->getDevsList(kSpeakerAudioManager)), before);
    QVERIFY(!_standin.setDevices(7, "[]"));
    QVERIFY(!_standin.setDevices(1, "{not json"));
}

void tst_AudioManager::theTwoKindsSettleApart()
{
    AudioManager *audio = AudioManager::shareInstance();
    QVERIFY(_plug(kMic, {QStringLiteral("+mic-0=Built-in Microphone*")}));
    audio->chooseDev(kMic, 0);
    QVERIFY(_plug(kSpeakerAudioManager, {QStringLiteral("+spk-0=Built-in Speakers*"), QStringLiteral("spk-1=Headphones")}));
    audio->chooseDev(kSpeakerAudioManager, 2);
    QCOMPARE(shown(audio->getDevsList(kMic)).first(), QStringLiteral("+System Default"));
    QCOMPARE(shown(audio->getDevsList(kSpeakerAudioManager)).first(), QStringLiteral("System Default"));

    QList<int> kinds;
    connect(audio, &AudioManager::sigdeviceChanged, this,
            [&](const OrvaSDK::ZeMediaDevType &type, QList<ZeMediaDevInfo> &) { kinds << int(type); });
    QVERIFY(_standin.setDevices(int(kMic), devicesJson({QStringLiteral("+mic-0=Built-in Microphone*"),
                                                        QStringLiteral("mic-3=Webcam Microphone")})));
    QTRY_VERIFY(audio->settleTimer(kMic) && audio->settleTimer(kMic)->isActive());
    QTimer *mic = audio->settleTimer(kMic);
    const QPointer<QTimer> speakerBefore = audio->settleTimer(kSpeakerAudioManager);
    QVERIFY(_standin.setDevices(
        int(kSpeakerAudioManager), devicesJson({QStringLiteral("+spk-0=Built-in Speakers*"), QStringLiteral("spk-1=Headphones"),
                                    QStringLiteral("spk-4=Webcam Speaker")})));
    QTimer *speaker = nullptr;
    QTRY_VERIFY((speaker = audio->settleTimer(kSpeakerAudioManager)) && !speakerBefore && speaker->isActive());
    // The speaker's notification does not restart the microphone's wait: the same timer runs on,
    // due before the speaker's.
    QCOMPARE(audio->settleTimer(kMic), mic);
    QVERIFY(mic->isActive());
    QVERIFY(mic->remainingTime() <= speaker->remainingTime());
    QCOMPARE(kinds, QList<int>());
    _settleNow(mic);
    QTRY_COMPARE_WITH_TIMEOUT(kinds.size(), 1, 6000);
    QVERIFY(speaker->isActive());
    _settleNow(speaker);
    QTRY_COMPARE_WITH_TIMEOUT(kinds.size(), 2, 6000);
    QCOMPARE(kinds, QList<int>({1, 2}));
    disconnect(audio, nullptr, this, nullptr);
}

ZE_TEST_MAIN(tst_AudioManager)
#include "tst_AudioManager.moc"
