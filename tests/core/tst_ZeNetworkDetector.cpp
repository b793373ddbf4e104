#include "IZeNetworkStateSource.h"
#include "UILogImpl.h"
#include "ZeNetworkDetector.h"
#include "ZeTestMain.h"

#include <QObject>
#include <QPair>
#include <QSignalSpy>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <memory>

namespace {

// Stands in for the engine bridge: its reports arrive like the bridge's, through a signal.
class FakeNetworkSource : public QObject, public IZeNetworkStateSource
{
    Q_OBJECT
public:
    explicit FakeNetworkSource(bool connected)
        : _connected(connected)
    {}
    bool isConnected() const override { return _connected; }
    QMetaObject::Connection connectReports(QObject *context, std::function<void(bool)> handler) override
    {
        return connect(this, &FakeNetworkSource::sigConnectionChanged, context,
                       [handler](bool connected, const QString &) { handler(connected); });
    }
    void report(bool connected)
    {
        _connected = connected;
        Q_EMIT sigConnectionChanged(connected, QStringLiteral("10.0.0.2"));
    }

Q_SIGNALS:
    void sigConnectionChanged(bool connected, const QString &localIP);

private:
    bool _connected;
};

QStringList g_log;

void captureLine(const char *line)
{
    g_log << QString::fromUtf8(line);
}

int checkLines()
{
    int count = 0;
    for (const QString &line : qAsConst(g_log))
        count += line.contains(QLatin1String("  _isOnline_byWs = ")) ? 1 : 0;
    return count;
}

using Report = QPair<int, bool>; // milliseconds after the start, reported state

} // namespace

Q_DECLARE_METATYPE(QVector<Report>)

class tst_ZeNetworkDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void withoutReportsIsOffline();
    void publishesOnlyChangesThatHold_data();
    void publishesOnlyChangesThatHold();
    void logsReportAndCheck();
    void reportsAfterStopAreHandled();
    void newSourceDropsOldChecks();
};

void tst_ZeNetworkDetector::initTestCase()
{
    ZeLogSink::install(&captureLine);
}

void tst_ZeNetworkDetector::cleanup()
{
    ZeNetworkDetector::setSource(nullptr);
    g_log.clear();
}

void tst_ZeNetworkDetector::withoutReportsIsOffline()
{
    // Built before any source exists, as before the engine's first report.
    QVERIFY(!ZeNetworkDetector::instance()->isOnline());
    QCOMPARE(ZeNetworkDetector::instance(), ZeNetworkDetector::instance());
}

void tst_ZeNetworkDetector::publishesOnlyChangesThatHold_data()
{
    QTest::addColumn<bool>("startOnline");
    QTest::addColumn<QVector<Report>>("reports");
    QTest::addColumn<QVector<bool>>("published");

    QTest::newRow("drop reversed within a second")
        << true << QVector<Report>{{0, false}, {500, true}} << QVector<bool>{};
    QTest::newRow("drop that holds") << true << QVector<Report>{{0, false}} << QVector<bool>{false};
    QTest::newRow("two drop reports publish once")
        << true << QVector<Report>{{0, false}, {300, false}} << QVector<bool>{false};
    QTest::newRow("drop then return") << true << QVector<Report>{{0, false}, {200, false}, {1100, true}}
                                      << QVector<bool>{false, true};
    QTest::newRow("repeated same state publishes nothing")
        << true << QVector<Report>{{0, true}, {100, true}} << QVector<bool>{};
    QTest::newRow("coming online") << false << QVector<Report>{{0, true}} << QVector<bool>{true};
}

void tst_ZeNetworkDetector::publishesOnlyChangesThatHold()
{
    QFETCH(bool, startOnline);
    QFETCH(QVector<Report>, reports);
    QFETCH(QVector<bool>, published);

    FakeNetworkSource source(startOnline);
    ZeNetworkDetector *detector = ZeNetworkDetector::instance();
    ZeNetworkDetector::setSource(&source);
    QCOMPARE(detector->isOnline(), startOnline);
    QSignalSpy spy(detector, &ZeNetworkDetector::sigNetworkStateChanged);

    for (const Report &report : qAsConst(reports)) {
        const bool state = report.second;
        QTimer::singleShot(report.first, &source, [&source, state]() { source.report(state); });
    }
    // Every report gets exactly one check; wait for all of them.
    QTRY_COMPARE_WITH_TIMEOUT(checkLines(), reports.size(), 5000);

    QVector<bool> emitted;
    for (const QList<QVariant> &args : qAsConst(spy))
        emitted << args.at(0).toBool();
    QCOMPARE(emitted, published);
    QCOMPARE(detector->isOnline(), published.isEmpty() ? startOnline : published.last());
}

void tst_ZeNetworkDetector::logsReportAndCheck()
{
    FakeNetworkSource source(true);
    ZeNetworkDetector::setSource(&source);
    QSignalSpy spy(ZeNetworkDetector::instance(), &ZeNetworkDetector::sigNetworkStateChanged);
    source.report(false);
    QCOMPARE(g_log, QStringList{QStringLiteral("UI operator(), _isOnline_byWs_tmp = 0")});
    QVERIFY(spy.wait(20000));
    QCOMPARE(g_log.size(), 2);
    QCOMPARE(g_log.at(1), QStringLiteral("UI operator(), _isOnline_byWs_tmp = 0  _isOnline_byWs = 1"));
}

void tst_ZeNetworkDetector::reportsAfterStopAreHandled()
{
    FakeNetworkSource source(true);
    ZeNetworkDetector::setSource(&source);
    ZeNetworkDetector *detector = ZeNetworkDetector::instance();
    detector->stop();
    QSignalSpy spy(detector, &ZeNetworkDetector::sigNetworkStateChanged);
    source.report(false);
    QVERIFY(spy.wait(20000));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!detector->isOnline());
}

void tst_ZeNetworkDetector::newSourceDropsOldChecks()
{
    ZeNetworkDetector *detector = ZeNetworkDetector::instance();
    QSignalSpy spy(detector, &ZeNetworkDetector::sigNetworkStateChanged);
    {
        FakeNetworkSource old(true);
        ZeNetworkDetector::setSource(&old);
        old.report(false); // its check is pending when the source goes
    }
    FakeNetworkSource current(true);
    ZeNetworkDetector::setSource(&current);
    QVERIFY(detector->isOnline());
    current.report(true);
    QTRY_COMPARE_WITH_TIMEOUT(checkLines(), 1, 3000);
    QCOMPARE(spy.count(), 0);
    QVERIFY(detector->isOnline());
}

ZE_TEST_MAIN(tst_ZeNetworkDetector)
#include "tst_ZeNetworkDetector.moc"
