#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZeRenderManager.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

constexpr int kRenderResources = 60;
constexpr int kRenderConfig = 61;

ZeRenderGetOrigin origin(int value)
{
    return static_cast<ZeRenderGetOrigin>(value);
}

QVector<quint64> idsOf(const QVector<ZeVideoCell *> &cells)
{
    QVector<quint64> ids;
    for (ZeVideoCell *cell : cells)
        ids.append(cell->videoRenderId());
    return ids;
}

QVector<quint64> handlesIn(const QByteArray &arguments)
{
    QVector<quint64> ids;
    const QJsonArray handles = QJsonDocument::fromJson(arguments).object().value(QStringLiteral("handles")).toArray();
    for (const QJsonValue &value : handles)
        ids.append(quint64(value.toDouble()));
    return ids;
}

} // namespace

// The cell pool: built once with one render configuration, sized from the engine's remote count,
// and the lookups windows use.
class tst_ZeRenderManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void constructionSendsOneRenderConfiguration();
    void lookupsByOrigin_data();
    void lookupsByOrigin();
    void lookupsByRenderId();
    void remoteCounts_data();
    void remoteCounts();
    void countChangeWhileCellsAreShown();
    void deviceConfigurationFromTheEngineResizes();

private:
    StandinTestClient _standin;
};

void tst_ZeRenderManager::initTestCase()
{
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
}

void tst_ZeRenderManager::constructionSendsOneRenderConfiguration()
{
    QCOMPARE(_standin.requestCount(kRenderConfig), 0);
    ZeRenderManager *pool = ZeRenderManager::instance();
    QCOMPARE(ZeRenderManager::instance(), pool);
    QCOMPARE(_standin.requestCount(kRenderConfig), 1);
    const QJsonObject config = QJsonDocument::fromJson(_standin.lastArguments(kRenderConfig)).object();
    QCOMPARE(config.value(QStringLiteral("flag")).toBool(), false);
    const QVector<quint64> local = handlesIn(_standin.lastArguments(kRenderConfig));
    QCOMPARE(local.size(), 5);
    const int origins[5] = {0, 1, 3, 2, 5};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(local.at(i), pool->localRenderId(origin(origins[i])));
    QCOMPARE(quint64(config.value(QStringLiteral("contentHandle")).toDouble()), pool->localContentCell()->videoRenderId());
    // The stand-in's device configuration names no remote count: 20 cells.
    QCOMPARE(pool->remoteRenderCount(), 20);
    QCOMPARE(handlesIn(_standin.lastArguments(kRenderResources)), idsOf(pool->remoteCells()));
    // Lookups never send the configuration again.
    pool->getZeVideoCell(0, origin(0));
    pool->localRenderId(origin(2));
    QCOMPARE(_standin.requestCount(kRenderConfig), 1);
}

void tst_ZeRenderManager::lookupsByOrigin_data()
{
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("sameAs"); // the origin whose cell it shares
    QTest::newRow("0 main window") << 0 << 0;
    QTest::newRow("1 share window") << 1 << 1;
    QTest::newRow("3 dual screen") << 3 << 3;
    QTest::newRow("2 video settings") << 2 << 2;
    QTest::newRow("5 effects settings") << 5 << 5;
    QTest::newRow("4 no window: cell 0") << 4 << 0;
    QTest::newRow("7: cell 0") << 7 << 0;
}

void tst_ZeRenderManager::lookupsByOrigin()
{
    QFETCH(int, origin);
    QFETCH(int, sameAs);
    ZeRenderManager *pool = ZeRenderManager::instance();
    const quint64 id = pool->localRenderId(::origin(origin));
    QVERIFY(id != 0);
    QCOMPARE(id, pool->localRenderId(::origin(sameAs)));
    auto *cell = static_cast<VideoCell *>(pool->getZeVideoCell(0, ::origin(origin)));
    QVERIFY(cell);
    QCOMPARE(cell->videoRenderId(), id);
    QVERIFY(!cell->isRecycled());
    QCOMPARE(pool->videoCell(id), cell);
    // A local cell is not a remote one, whatever the origin.
    QCOMPARE(pool->getZeVideoCell(id, ::origin(origin)), nullptr);
}

void tst_ZeRenderManager::lookupsByRenderId()
{
    ZeRenderManager *pool = ZeRenderManager::instance();
    auto *content = static_cast<VideoCell *>(pool->localContentCell());
    QCOMPARE(pool->localRenderId(origin(6)), content->videoRenderId());
    // The media player borrows the content cell without taking it out of the pool.
    content->setRecycle(true);
    QCOMPARE(pool->getZeVideoCell(0, origin(6)), content);
    QVERIFY(content->isRecycled());
    QCOMPARE(pool->videoCell(content->videoRenderId()), content);

    auto *remote = static_cast<VideoCell *>(pool->remoteCells().at(3));
    remote->setRecycle(true);
    QCOMPARE(pool->getZeVideoCell(remote->videoRenderId(), origin(0)), remote);
    QVERIFY(!remote->isRecycled());
    QCOMPARE(pool->videoCell(remote->videoRenderId()), remote);
    QCOMPARE(pool->videoCell(0), nullptr);
    QCOMPARE(pool->videoCell(12345), nullptr);
    QCOMPARE(pool->getZeVideoCell(12345, origin(0)), nullptr);
}

void tst_ZeRenderManager::remoteCounts_data()
{
    // Rows run in order on the one pool: each says whether a new list went to the engine.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("sent");
    QTest::newRow("0") << 0 << 20 << false;
    QTest::newRow("1") << 1 << 20 << false;
    QTest::newRow("20") << 20 << 20 << false;
    QTest::newRow("-3") << -3 << 20 << false;
    QTest::newRow("21") << 21 << 25 << true;
    QTest::newRow("30") << 30 << 34 << true;
    QTest::newRow("30 again") << 30 << 34 << false;
    QTest::newRow("back to 5") << 5 << 20 << true;
}

void tst_ZeRenderManager::remoteCounts()
{
    QFETCH(int, count);
    QFETCH(int, cells);
    QFETCH(bool, sent);
    ZeRenderManager *pool = ZeRenderManager::instance();
    const int before = _standin.requestCount(kRenderResources);
    const QVector<quint64> oldIds = idsOf(pool->remoteCells());
    pool->setRemoteRenderCount(count);
    QCOMPARE(pool->remoteRenderCount(), cells);
    QCOMPARE(pool->remoteCells().size(), cells);
    QCOMPARE(_standin.requestCount(kRenderResources), before + (sent ? 1 : 0));
    const QVector<quint64> ids = idsOf(pool->remoteCells());
    if (sent) {
        QCOMPARE(handlesIn(_standin.lastArguments(kRenderResources)), ids);
        for (quint64 id : ids)
            QVERIFY(!oldIds.contains(id) || id == 0);
    } else {
        QCOMPARE(ids, oldIds);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ZeRenderManager::countChangeWhileCellsAreShown()
{
    ZeRenderManager *pool = ZeRenderManager::instance();
    QWidget window;
    window.resize(640, 360);
    auto *layout = new QVBoxLayout(&window);
    QList<QPointer<ZeVideoCell>> shown;
    for (int i = 0; i < 3; ++i) {
        ZeVideoCell *cell = pool->getZeVideoCell(pool->remoteCells().at(i)->videoRenderId(), origin(0));
        static_cast<VideoCell *>(cell)->setVideoInfo(VideoTestSupport::stream(QStringLiteral("p%1@x").arg(i), 5));
        layout->addWidget(cell);
        shown.append(cell);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pool->setRemoteRenderCount(40);
    // Handed back at once (out of the layout), deleted once the event loop runs.
    QCOMPARE(layout->count(), 0);
    for (const QPointer<ZeVideoCell> &cell : shown) {
        QVERIFY(cell);
        QVERIFY(!cell->parentWidget());
    }
    window.resize(800, 450);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<ZeVideoCell> &cell : shown)
        QVERIFY(!cell);
    QCOMPARE(pool->remoteCells().size(), 44);
    QCOMPARE(handlesIn(_standin.lastArguments(kRenderResources)), idsOf(pool->remoteCells()));
}

void tst_ZeRenderManager::deviceConfigurationFromTheEngineResizes()
{
    ZeRenderManager *pool = ZeRenderManager::instance();
    OrvaSDK::ZeDeviceConfigResult result;
    result.number3 = 24;
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigDeviceConfig(result);
    QTRY_COMPARE(pool->remoteRenderCount(), 28);
}

ZE_TEST_MAIN(tst_ZeRenderManager)
#include "tst_ZeRenderManager.moc"
