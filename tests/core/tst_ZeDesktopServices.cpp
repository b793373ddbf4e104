// The keep-awake and window-effect calls over the real session bus, against stand-in desktop
// services that this test registers on a connection of its own. Run under dbus-run-session.

#include "ZePlatform.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <utility>

namespace {

const QString kPowerService = QStringLiteral("com.deepin.daemon.Power");
const QString kEffectsService = QStringLiteral("org.ukui.KWin");

// Every call a stand-in service received, in order; written on the service thread.
class CallLog
{
public:
    void add(const QString &text)
    {
        QMutexLocker lock(&_mutex);
        _texts.append(text);
    }
    QStringList take()
    {
        QMutexLocker lock(&_mutex);
        return std::exchange(_texts, {});
    }

private:
    QMutex _mutex;
    QStringList _texts;
};

} // namespace

// The UOS power service: six delay properties read and written through the properties interface,
// which QtDBus answers only for a "Set" whose value travels as a variant.
class FakePowerService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.deepin.daemon.Power")
    Q_PROPERTY(int LinePowerScreenBlackDelay READ getLinePowerScreenBlackDelay WRITE setLinePowerScreenBlackDelay)
    Q_PROPERTY(int LinePowerSleepDelay READ getLinePowerSleepDelay WRITE setLinePowerSleepDelay)
    Q_PROPERTY(int LinePowerLockDelay READ getLinePowerLockDelay WRITE setLinePowerLockDelay)
    Q_PROPERTY(int BatteryScreenBlackDelay READ getBatteryScreenBlackDelay WRITE setBatteryScreenBlackDelay)
    Q_PROPERTY(int BatterySleepDelay READ getBatterySleepDelay WRITE setBatterySleepDelay)
    Q_PROPERTY(int BatteryLockDelay READ getBatteryLockDelay WRITE setBatteryLockDelay)
public:
    explicit FakePowerService(CallLog *log)
        : _log(log)
    {
    }
    int getLinePowerScreenBlackDelay() const { return _get("LinePowerScreenBlackDelay", _linePowerScreenBlackDelay); }
    void setLinePowerScreenBlackDelay(int value) { _set("LinePowerScreenBlackDelay", &_linePowerScreenBlackDelay, value); }
    int getLinePowerSleepDelay() const { return _get("LinePowerSleepDelay", _linePowerSleepDelay); }
    void setLinePowerSleepDelay(int value) { _set("LinePowerSleepDelay", &_linePowerSleepDelay, value); }
    int getLinePowerLockDelay() const { return _get("LinePowerLockDelay", _linePowerLockDelay); }
    void setLinePowerLockDelay(int value) { _set("LinePowerLockDelay", &_linePowerLockDelay, value); }
    int getBatteryScreenBlackDelay() const { return _get("BatteryScreenBlackDelay", _batteryScreenBlackDelay); }
    void setBatteryScreenBlackDelay(int value) { _set("BatteryScreenBlackDelay", &_batteryScreenBlackDelay, value); }
    int getBatterySleepDelay() const { return _get("BatterySleepDelay", _batterySleepDelay); }
    void setBatterySleepDelay(int value) { _set("BatterySleepDelay", &_batterySleepDelay, value); }
    int getBatteryLockDelay() const { return _get("BatteryLockDelay", _batteryLockDelay); }
    void setBatteryLockDelay(int value) { _set("BatteryLockDelay", &_batteryLockDelay, value); }

private:
    int _get(const char *name, int value) const
    {
        _log->add(QStringLiteral("get ") + QLatin1String(name));
        return value;
    }
    void _set(const char *name, int *field, int value)
    {
        _log->add(QStringLiteral("set %1 %2").arg(QLatin1String(name)).arg(value));
        *field = value;
    }

    CallLog *_log;
    int _linePowerScreenBlackDelay = 300;
    int _linePowerSleepDelay = 600;
    int _linePowerLockDelay = 900;
    int _batteryScreenBlackDelay = 120;
    int _batterySleepDelay = 240;
    int _batteryLockDelay = 360;
};

// The UKUI window manager's effects interface.
class FakeEffectsService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.ukui.kwin.Effects")
public:
    explicit FakeEffectsService(CallLog *log)
        : _log(log)
    {
    }
public Q_SLOTS:
    void loadEffect(const QString &name) { _log->add(QStringLiteral("loadEffect ") + name); }
    void unloadEffect(const QString &name) { _log->add(QStringLiteral("unloadEffect ") + name); }

private:
    CallLog *_log;
};

class tst_ZeDesktopServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void keepAwakeHoldsAndRestoresTheDelays();
    void kwinEffect_data();
    void kwinEffect();
    void absentPowerServiceGetsNoCall();

private:
    QThread _serviceThread;
    QDBusConnection _serviceBus{QString()};
    CallLog _log;
    FakePowerService *_power = nullptr;
    FakeEffectsService *_effects = nullptr;
};

void tst_ZeDesktopServices::initTestCase()
{
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus; run under dbus-run-session");
    // The services answer from their own connection and thread, as a desktop service would, while
    // the client's blocking calls wait on the GUI thread.
    _serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("ze-fake-desktop"));
    QVERIFY(_serviceBus.isConnected());
    _serviceThread.start();
    _power = new FakePowerService(&_log);
    _effects = new FakeEffectsService(&_log);
    _power->moveToThread(&_serviceThread);
    _effects->moveToThread(&_serviceThread);
    QVERIFY(_serviceBus.registerObject(QStringLiteral("/com/deepin/daemon/Power"), _power,
                                       QDBusConnection::ExportAllProperties));
    QVERIFY(_serviceBus.registerObject(QStringLiteral("/Effects"), _effects, QDBusConnection::ExportAllSlots));
    QVERIFY(_serviceBus.registerService(kPowerService));
    QVERIFY(_serviceBus.registerService(kEffectsService));

    ZeSystemInfo::setProbeSource([](const QString &commandLine) {
        return commandLine.contains(QLatin1String("/etc/issue")) ? QByteArray("UnionTech OS Desktop 20\n")
                                                                  : QByteArray();
    });
    ZePlatform::setDesktopBus(nullptr); // the real session bus
}

void tst_ZeDesktopServices::cleanupTestCase()
{
    if (_serviceBus.isConnected()) {
        _serviceBus.unregisterService(kPowerService);
        _serviceBus.unregisterService(kEffectsService);
        _serviceBus.unregisterObject(QStringLiteral("/com/deepin/daemon/Power"));
        _serviceBus.unregisterObject(QStringLiteral("/Effects"));
        QDBusConnection::disconnectFromBus(QStringLiteral("ze-fake-desktop"));
    }
    _serviceThread.quit();
    _serviceThread.wait();
    delete _power;
    delete _effects;
    ZeSystemInfo::setProbeSource({});
}

void tst_ZeDesktopServices::keepAwakeHoldsAndRestoresTheDelays()
{
    const QStringList names = {QStringLiteral("LinePowerScreenBlackDelay"), QStringLiteral("LinePowerSleepDelay"),
                               QStringLiteral("LinePowerLockDelay"),        QStringLiteral("BatteryScreenBlackDelay"),
                               QStringLiteral("BatterySleepDelay"),         QStringLiteral("BatteryLockDelay")};
    QStringList expected;
    for (const QString &name : names)
        expected.append(QStringLiteral("get ") + name);
    for (const QString &name : names)
        expected.append(QStringLiteral("set %1 0").arg(name));
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::ApplicationRequired | ZeSystemInfo::MeetingRequired);
    QCOMPARE(_log.take(), expected);

    // Still required: the desktop already holds our zeros; they are not read back as the user's.
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::ApplicationRequired);
    QVERIFY(!_log.take().join(QLatin1Char('\n')).contains(QStringLiteral("get ")));

    ZeSystemInfo::setSystemRequiredFlags({});
    QCOMPARE(_log.take(), (QStringList{QStringLiteral("set LinePowerScreenBlackDelay 300"),
                                       QStringLiteral("set LinePowerSleepDelay 600"),
                                       QStringLiteral("set LinePowerLockDelay 900"),
                                       QStringLiteral("set BatteryScreenBlackDelay 120"),
                                       QStringLiteral("set BatterySleepDelay 240"),
                                       QStringLiteral("set BatteryLockDelay 360")}));
}

void tst_ZeDesktopServices::kwinEffect_data()
{
    QTest::addColumn<bool>("disable");
    QTest::addColumn<QString>("call");
    QTest::newRow("disable") << true << QStringLiteral("unloadEffect ubr");
    QTest::newRow("enable") << false << QStringLiteral("loadEffect ubr");
}

void tst_ZeDesktopServices::kwinEffect()
{
    QFETCH(bool, disable);
    QFETCH(QString, call);
    ZeSystemInfo::disable2017Effect(disable);
    QCOMPARE(_log.take(), QStringList{call});
}

void tst_ZeDesktopServices::absentPowerServiceGetsNoCall()
{
    QVERIFY(_serviceBus.unregisterService(kPowerService));
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kPowerService).value());
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::MeetingRequired);
    ZeSystemInfo::setSystemRequiredFlags({});
    QVERIFY(_log.take().isEmpty());
    QVERIFY(_serviceBus.registerService(kPowerService));
}

ZE_TEST_MAIN(tst_ZeDesktopServices)
#include "tst_ZeDesktopServices.moc"
