#include "EllipseWave.h"
#include "OpenGLDisplay.h"
#include "ShareOtherSourceVideo.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace {

// An I420 frame of `width` x `height` with a gradient, or a buffer `shortBy` bytes too short.
SDKVideoFrameWrapper previewFrame(int width, int height, int shortBy = 0)
{
    SDKVideoFrameWrapper frame;
    const int luma = width * height;
    const int full = luma * 3 / 2;
    const int size = qMax(0, full - shortBy);
    frame.data = QSharedPointer<uint8_t>(new uint8_t[size_t(qMax(size, 1))], [](uint8_t *p) { delete[] p; });
    for (int y = 0; y < height && y * width < size; ++y) {
        for (int x = 0; x < width && y * width + x < size; ++x)
            frame.data.data()[y * width + x] = uint8_t((x * 255) / qMax(1, width - 1));
    }
    if (size > luma)
        std::memset(frame.data.data() + luma, 90, size_t(size - luma));
    frame.size = quint64(size);
    frame.width = width;
    frame.height = height;
    frame.aspectNumerator = 1;
    frame.aspectDenominator = 1;
    return frame;
}

QString previewMaxIcon(const ShareOtherSourceVideo &preview)
{
    return preview.maximiseButton()->property("iconPath").toString();
}

} // namespace

// The other-source preview: which frames it draws, what its buttons and closes emit, and the
// level indicator kept beside it.
class tst_ShareOtherSourceVideo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawsOnlyThePreviewSource_data();
    void drawsOnlyThePreviewSource();
    void damagedFramesAreNotDrawn_data();
    void damagedFramesAreNotDrawn();
    void buttonsAndCloses();
    void releaseWithoutCellCallsNothing();
    void ellipseWaveRows_data();
    void ellipseWaveRows();
};

void tst_ShareOtherSourceVideo::drawsOnlyThePreviewSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("preview") << QStringLiteral("MediaFileLocalPreviewID") << true;
    QTest::newRow("letter case") << QStringLiteral("mediafileLocalPreviewID") << false;
    QTest::newRow("camera") << QStringLiteral("LocalPreviewID") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_ShareOtherSourceVideo::drawsOnlyThePreviewSource()
{
    QFETCH(QString, source);
    QFETCH(bool, drawn);
    auto *preview = new ShareOtherSourceVideo(videoType_CaptureDevice, nullptr, QString());
    QPointer<ShareOtherSourceVideo> guard(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QCOMPARE(preview->titleLabel()->text(), QStringLiteral("共享视频流"));
    preview->onVideoFrameReady(source, previewFrame(1280, 720));
    QCOMPARE(preview->framesDrawn(), drawn ? 1 : 0);
    if (drawn) {
        QCOMPARE(preview->lastBufferSize(), 1382400);
        QTRY_VERIFY(preview->display()->holdsFrame());
        ZeWidgetShot::save(preview, QStringLiteral("share_other_source_preview"));
    }
    delete preview;
}

void tst_ShareOtherSourceVideo::damagedFramesAreNotDrawn_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shortBy");
    QTest::newRow("short buffer") << 640 << 360 << 1;
    QTest::newRow("zero width") << 0 << 360 << 0;
    QTest::newRow("zero height") << 640 << 0 << 0;
}

void tst_ShareOtherSourceVideo::damagedFramesAreNotDrawn()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, shortBy);
    ShareOtherSourceVideo preview(videoType_NetworkStream, nullptr, QString());
    preview.onVideoFrameReady(QStringLiteral("MediaFileLocalPreviewID"), previewFrame(width, height, shortBy));
    preview.onVideoFrameReady(QStringLiteral("MediaFileLocalPreviewID"), previewFrame(width, height, shortBy));
    QCOMPARE(preview.framesDrawn(), 0);
    // A good frame after damaged ones is drawn.
    preview.onVideoFrameReady(QStringLiteral("MediaFileLocalPreviewID"), previewFrame(320, 180));
    QCOMPARE(preview.framesDrawn(), 1);
    QCOMPARE(preview.lastBufferSize(), 320 * 180 * 3 / 2);
}

void tst_ShareOtherSourceVideo::buttonsAndCloses()
{
    auto *preview = new ShareOtherSourceVideo(videoType_NetworkStream, nullptr, QString());
    QPointer<ShareOtherSourceVideo> guard(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QSignalSpy closes(preview, &ShareOtherSourceVideo::closeSiginal);

    QTest::mouseClick(preview->maximiseButton(), Qt::LeftButton);
    QTRY_VERIFY(preview->isMaximized());
    QCOMPARE(previewMaxIcon(*preview), QStringLiteral(":/res/meeting/ic_meeting_over.png"));
    QTest::mouseClick(preview->maximiseButton(), Qt::LeftButton);
    QTRY_VERIFY(!preview->isMaximized());
    QCOMPARE(previewMaxIcon(*preview), QStringLiteral(":/res/meeting/meeting_max.png"));

    QTest::mouseClick(preview->minimiseButton(), Qt::LeftButton);
    QCOMPARE(closes.count(), 0);

    // The close button asks the owner to end the share; the window stays until the owner closes it.
    QTest::mouseClick(preview->closeButton(), Qt::LeftButton);
    QCOMPARE(closes.count(), 1);
    QVERIFY(guard);
    preview->close();
    QCOMPARE(closes.count(), 2);
    delete preview;
}

void tst_ShareOtherSourceVideo::releaseWithoutCellCallsNothing()
{
    ShareOtherSourceVideo preview(videoType_CaptureDevice, nullptr, QString());
    preview.releaseSourceVideo();
    preview.clearPreview();
    QCOMPARE(preview.type(), videoType_CaptureDevice);
}

void tst_ShareOtherSourceVideo::ellipseWaveRows_data()
{
    QTest::addColumn<double>("peak");
    QTest::addColumn<int>("firstBlueRow"); // 16: no blue row
    QTest::newRow("0") << 0.0 << 16;
    QTest::newRow("0.5") << 0.5 << 8;
    QTest::newRow("1") << 1.0 << 0;
}

void tst_ShareOtherSourceVideo::ellipseWaveRows()
{
    QFETCH(double, peak);
    QFETCH(int, firstBlueRow);
    EllipseWave wave;
    QCOMPARE(wave.size(), QSize(9, 16));
    wave.updatePeak(float(peak));
    const QImage picture = wave.grab().toImage();
    const QColor blue(QStringLiteral("#2394DC"));
    const QColor white(Qt::white);
    // The middle column lies inside the capsule from top to bottom.
    for (int y = 1; y < 15; ++y) {
        const QColor pixel = picture.pixelColor(4, y);
        QCOMPARE(pixel, y >= firstBlueRow ? blue : white);
    }
}

ZE_TEST_MAIN(tst_ShareOtherSourceVideo)
#include "tst_ShareOtherSourceVideo.moc"
