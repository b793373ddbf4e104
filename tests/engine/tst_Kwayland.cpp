#include "Kwayland.h"
#include "RecordingVideoSink.h"
#include "WaylandFrameFiles.h"
#include "ZeTestMain.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <memory>

// The capturer's frame handling, fed with shared-memory files as the compositor would send them:
// the record handed to the engine, the capture region, the log cadence, pausing and the checks on
// what the compositor announces.
class tst_Kwayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void recordCarriesTheCopiedFrame();
    void regionReachesTheRecord_data();
    void regionReachesTheRecord();
    void framesAreLoggedFirstTenThenEvery300();
    void pausedFrameLeavesNoMappingBehind();
    void replacedFrameIsUnmappedAndClosed();
    void damagedBufferIsRefused_data();
    void damagedBufferIsRefused();
    void queuedFramesStopWithTheCapturer();
    void startWithoutCompositorLeavesNothingBehind();

private:
    std::unique_ptr<RecordingVideoSink> _sink;
    std::unique_ptr<Kwayland> _capturer;
};

void tst_Kwayland::initTestCase()
{
    // No compositor listens here.
    qputenv("WAYLAND_DISPLAY", "ze-no-compositor");
}

void tst_Kwayland::init()
{
    _sink = std::make_unique<RecordingVideoSink>();
    _capturer = std::make_unique<Kwayland>(nullptr, _sink.get());
}

void tst_Kwayland::cleanup()
{
    _capturer.reset();
    QThreadPool::globalInstance()->waitForDone();
    _sink.reset();
}

void tst_Kwayland::recordCarriesTheCopiedFrame()
{
    // Rows of 8 pixels padded to 40 bytes, as compositors align their strides.
    const int fd = frameFile("ze-frame", 4 * 40, 3);
    QVERIFY(fd > 0);
    _capturer->processBuffer(fd, 8, 4, 40);

    QTRY_COMPARE(_sink->frameCount(), 1);
    const RecordingVideoSink::Frame frame = _sink->frames().first();
    QCOMPARE(frame.record.number1, 1);
    QCOMPARE(frame.record.width, 8);
    QCOMPARE(frame.record.height, 4);
    QCOMPARE(frame.record.stride, 40);
    QCOMPARE(frame.record.format, 2);
    QCOMPARE(frame.record.value7, int64_t(0));
    QCOMPARE(frame.record.x, 0);
    QCOMPARE(frame.record.y, 0);
    QCOMPARE(frame.record.regionWidth, 0);
    QCOMPARE(frame.record.regionHeight, 0);
    QCOMPARE(frame.bytes, frameBytes(4 * 40, 3));

    // A larger frame grows the copy; a smaller one after it is copied in full as well.
    _capturer->processBuffer(frameFile("ze-frame", 16 * 64, 5), 16, 16, 64);
    _capturer->processBuffer(frameFile("ze-frame", 2 * 8, 9), 2, 2, 8);
    QTRY_COMPARE(_sink->frameCount(), 3);
    // Pool tasks send whatever frame is newest when they run, so only the last one is certain.
    const RecordingVideoSink::Frame last = _sink->frames().last();
    QCOMPARE(last.record.width, 2);
    QCOMPARE(last.record.stride, 8);
    QCOMPARE(last.bytes, frameBytes(2 * 8, 9));
}

void tst_Kwayland::regionReachesTheRecord_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QVector<int>>("expected"); // x, y, width, height

    // Every row starts from the region top 5, bottom 15, left 5, right 25.
    QTest::newRow("left 10 top 20 right 110 bottom 220") << 20 << 220 << 10 << 110 << QVector<int>{10, 20, 100, 200};
    QTest::newRow("all 0 is the whole output") << 0 << 0 << 0 << 0 << QVector<int>{0, 0, 0, 0};
    QTest::newRow("one pixel column") << 0 << 1080 << 100 << 101 << QVector<int>{100, 0, 1, 1080};
    QTest::newRow("right before left is refused") << 0 << 100 << 50 << 10 << QVector<int>{5, 5, 20, 10};
    QTest::newRow("bottom above top is refused") << 100 << 0 << 0 << 10 << QVector<int>{5, 5, 20, 10};
}

void tst_Kwayland::regionReachesTheRecord()
{
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QVector<int>, expected);

    _capturer->updateContentCaptureRegion(5, 15, 5, 25);
    _capturer->updateContentCaptureRegion(top, bottom, left, right);
    _capturer->processBuffer(frameFile("ze-frame", 4 * 4), 1, 4, 4);

    QTRY_COMPARE(_sink->frameCount(), 1);
    const OrvaSDK::ZeVideoData record = _sink->frames().first().record;
    QCOMPARE((QVector<int>{record.x, record.y, record.regionWidth, record.regionHeight}), expected);
    const bool refused = expected == QVector<int>{5, 5, 20, 10};
    QCOMPARE(_sink->lines.filter(QStringLiteral("region refused")).size(), refused ? 1 : 0);
}

void tst_Kwayland::framesAreLoggedFirstTenThenEvery300()
{
    for (int frame = 1; frame <= 600; ++frame) {
        // Frames 4 and 5 arrive while paused: they count, but are neither copied nor logged.
        if (frame == 4)
            _capturer->pauseContentCapture();
        if (frame == 6)
            _capturer->restartContentCapture();
        const quint32 width = quint32(frame);
        _capturer->processBuffer(frameFile("ze-frame", int(width) * 4), width, 1, width * 4);
    }

    QStringList expected;
    for (int frame : {1, 2, 3, 6, 7, 8, 9, 10})
        expected << QStringLiteral("wayland processBuffer first frame to 10 _width = %1 _height = 1 bufLen = %2")
                        .arg(frame)
                        .arg(frame * 4);
    expected << QStringLiteral("wayland processBuffer _width = 300 _height = 1 bufLen = 1200")
             << QStringLiteral("wayland processBuffer _width = 600 _height = 1 bufLen = 2400");
    QCOMPARE(_sink->lines, expected);
    QTRY_VERIFY(_sink->frameCount() >= 1);
}

void tst_Kwayland::pausedFrameLeavesNoMappingBehind()
{
    _capturer->pauseContentCapture();
    const int paused = frameFile("ze-paused-frame", 64);
    _capturer->processBuffer(paused, 4, 4, 16);
    QVERIFY(!isMapped("ze-paused-frame"));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(_sink->frameCount(), 0);

    _capturer->restartContentCapture();
    const int live = frameFile("ze-live-frame", 64);
    _capturer->processBuffer(live, 4, 4, 16);
    QVERIFY(!isOpen("ze-paused-frame"));
    QTRY_COMPARE(_sink->frameCount(), 1);
}

void tst_Kwayland::replacedFrameIsUnmappedAndClosed()
{
    const int first = frameFile("ze-first-frame", 64);
    const int second = frameFile("ze-second-frame", 64);
    _capturer->processBuffer(first, 4, 4, 16);
    // The current frame stays mapped until the next one replaces it.
    QVERIFY(isMapped("ze-first-frame"));
    QVERIFY(isOpen("ze-first-frame"));

    _capturer->processBuffer(second, 4, 4, 16);
    QVERIFY(!isMapped("ze-first-frame"));
    QVERIFY(!isOpen("ze-first-frame"));
    QVERIFY(isMapped("ze-second-frame"));

    // The capturer's end releases the last frame too.
    _capturer.reset();
    QVERIFY(!isMapped("ze-second-frame"));
    QVERIFY(!isOpen("ze-second-frame"));
}

void tst_Kwayland::damagedBufferIsRefused_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<quint32>("width");
    QTest::addColumn<quint32>("height");
    QTest::addColumn<quint32>("stride");
    QTest::addColumn<bool>("logged");

    QTest::newRow("file shorter than the frame") << 100 << 8u << 4u << 40u << true;
    QTest::newRow("stride shorter than a row") << 4096 << 16u << 4u << 40u << true;
    QTest::newRow("no rows") << 64 << 4u << 0u << 16u << true;
    QTest::newRow("no file descriptor") << 0 << 4u << 4u << 16u << false;
}

void tst_Kwayland::damagedBufferIsRefused()
{
    QFETCH(int, fileSize);
    QFETCH(quint32, width);
    QFETCH(quint32, height);
    QFETCH(quint32, stride);
    QFETCH(bool, logged);

    const QString standardInput = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/0"));
    const int fd = fileSize > 0 ? frameFile("ze-damaged-frame", fileSize) : 0;
    QVERIFY(fd >= 0);
    _capturer->processBuffer(fd, width, height, stride);
    QVERIFY(!isMapped("ze-damaged-frame"));
    QCOMPARE(_sink->lines.filter(QStringLiteral("refused")).size(), logged ? 1 : 0);
    // Standard input is never taken for a frame's file.
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/0")), standardInput);

    // The next good frame goes through.
    _capturer->processBuffer(frameFile("ze-frame", 64, 1), 4, 4, 16);
    QTRY_COMPARE(_sink->frameCount(), 1);
    QCOMPARE(_sink->frames().first().bytes, frameBytes(64, 1));
    // The refused frame's file went with it.
    QVERIFY(!isOpen("ze-damaged-frame"));
}

void tst_Kwayland::queuedFramesStopWithTheCapturer()
{
    // Keep every pool thread busy, so that the frames' tasks wait in the queue.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    QSemaphore running;
    QSemaphore gate;
    for (int i = 0; i < threads; ++i)
        pool->start([&running, &gate] {
            running.release();
            gate.acquire();
        });
    running.acquire(threads);

    for (int frame = 0; frame < 10; ++frame)
        _capturer->processBuffer(frameFile("ze-frame", 64), 4, 4, 16);
    _capturer.reset();
    gate.release(threads);
    pool->waitForDone();
    // Tasks still queued when the capturer went must not reach the sink any more.
    QCOMPARE(_sink->frameCount(), 0);
}

void tst_Kwayland::startWithoutCompositorLeavesNothingBehind()
{
    const int threads = threadCount();
    for (int share = 1; share <= 3; ++share) {
        _capturer->updateContentCaptureRegion(20, 220, 10, 110);
        _capturer->startContentCapture();
        QTRY_COMPARE(_sink->lines.filter(QStringLiteral("wayland connection failed")).size(), share);
        _capturer->stopContentCapture();
        // Threads of the process that are not the capturer's (an idle pool thread, the session
        // bus) may end meanwhile; the capturer's own must all be gone.
        QTRY_VERIFY(threadCount() <= threads);
    }
    // The stop forgot the region.
    _capturer->processBuffer(frameFile("ze-frame", 64), 4, 4, 16);
    QTRY_COMPARE(_sink->frameCount(), 1);
    const OrvaSDK::ZeVideoData record = _sink->frames().first().record;
    QCOMPARE((QVector<int>{record.x, record.y, record.regionWidth, record.regionHeight}), (QVector<int>{0, 0, 0, 0}));
}

ZE_TEST_MAIN(tst_Kwayland)
#include "tst_Kwayland.moc"
