#include "AIFaceManager.h"
#include "Annotation.h"
#include "Annotation_ToolBar.h"
#include "FaceView.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZeContentZoomManager.h"
#include "ZeSystemInfo.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeVideoCoverProxyWidget.h"
#include "ZeWatermark.h"
#include "ZeWatermarkPrivate.h"
#include "ZeWidgetShot.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using VideoTestSupport::stream;

namespace {

const QString kAliceVideoCellHooks = QStringLiteral("alice@video.example.test");
const QString kBobVideoCellHooks = QStringLiteral("bob@video.example.test");

OrvaSDK::ZeFace face(int type, const QString &sourceId, bool local, int faceId = 7)
{
    OrvaSDK::ZeFace result;
    result.faceType = type;
    result.isLocal = local;
    result.sourceId = sourceId.toUtf8().constData();
    result.details.resize(1);
    result.details.data[0].faceId = faceId;
    result.details.data[0].position = {faceId, 4000, 3000, 6000, 7000};
    return result;
}

} // namespace

// The cell's hooks for overlays owned elsewhere (annotation, watermark, face marks), the picture
// names of annotated content, and the content zoom state.
class tst_VideoCellHooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void annotationOnlyOnContent();
    void annotationTwiceOnStillRebinds();
    void savedPictureHidesTheToolbarUnlessMatched();
    void watermarkVisibilityAndCorner();
    void faceResultsReachTheirCellOnly_data();
    void faceResultsReachTheirCellOnly();
    void pictureNames_data();
    void pictureNames();
    void pictureNameCountsExistingFiles();
    void contentZoomState();

private:
    StandinTestClient _standin;
};

void tst_VideoCellHooks::initTestCase()
{
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
}

void tst_VideoCellHooks::annotationOnlyOnContent()
{
    Annotation_ToolBar toolBar;
    VideoCell cell(nullptr, false);
    cell.resize(640, 360);
    cell.setVideoInfo(stream(kAliceVideoCellHooks, 5));
    cell.setAnnotationState(&toolBar, true, false);
    QVERIFY(!cell.annotationOverlay());
    // The switch stays on: the next content record does not build it, a later switch-on does.
    cell.setVideoInfo(stream(kAliceVideoCellHooks, 5, true));
    QVERIFY(!cell.annotationOverlay());
    QSignalSpy actions(&cell, &VideoCell::sigAnnotationCellAction);
    cell.setAnnotationState(&toolBar, true, false);
    QVERIFY(cell.annotationOverlay());
    QCOMPARE(cell.annotationOverlay()->contentCallUri(), kAliceVideoCellHooks);
    QCOMPARE(cell.annotationOverlay()->toolBar(), &toolBar);
    QVERIFY(actions.count() >= 1);
    QCOMPARE(actions.last().at(1).toBool(), true);
    // Switched on for a cell that shows a camera: the overlay goes.
    cell.setVideoInfo(stream(kBobVideoCellHooks, 5));
    cell.setAnnotationState(&toolBar, false, false);
    QVERIFY(!cell.annotationOverlay());
}

void tst_VideoCellHooks::annotationTwiceOnStillRebinds()
{
    Annotation_ToolBar first;
    Annotation_ToolBar second;
    VideoCell cell(nullptr, false);
    cell.resize(640, 360);
    OrvaSDK::ZeVideoStreamInfo content = stream(kAliceVideoCellHooks, 5, true);
    content.contentWidth = 1920;
    content.contentHeight = 1080;
    cell.setVideoInfo(content);
    cell.setAnnotationState(&first, true, false);
    QPointer<Annotation> overlay = cell.annotationOverlay();
    QVERIFY(overlay);
    QCOMPARE(overlay->contentRect(), QRect(0, 0, 1920, 1080));
    QCOMPARE(overlay->viewRect(), QRect(QPoint(0, 0), cell.coverProxyWidget()->size()));
    cell.setAnnotationState(&second, true, true);
    QCOMPARE(cell.annotationOverlay(), overlay.data());
    // The overlay was made without a match flag; it learns the new one with the next stream.
    cell.setVideoInfo(stream(kBobVideoCellHooks, 5, true));
    QCOMPARE(overlay->matchContent(), true);
    QCOMPARE(overlay->contentCallUri(), kBobVideoCellHooks);
    // Recycling removes it.
    cell.setRecycle(true);
    QVERIFY(!overlay);
}

void tst_VideoCellHooks::savedPictureHidesTheToolbarUnlessMatched()
{
    for (bool matched : {false, true}) {
        Annotation_ToolBar toolBar;
        VideoCell cell(nullptr, false);
        cell.setVideoInfo(stream(kAliceVideoCellHooks, 5, true));
        cell.setAnnotationState(&toolBar, true, matched);
        QSignalSpy actions(&cell, &VideoCell::sigAnnotationCellAction);
        const int hides = cell.annotationOverlay()->toolbarHideCount();
        Q_EMIT cell.annotationOverlay()->sigAnnotationRecvContentAction(AnnotationActionSavePicture);
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.at(0).at(0).value<AnnotationAction>(), AnnotationActionSavePicture);
        QCOMPARE(actions.at(0).at(1).toBool(), false);
        QCOMPARE(cell.annotationOverlay()->toolbarHideCount(), hides + (matched ? 0 : 2));
        QVERIFY(!cell.annotationOverlay()->toolbarHidden());
    }
}

void tst_VideoCellHooks::watermarkVisibilityAndCorner()
{
    QWidget window;
    window.resize(800, 400);
    auto *cell = new VideoCell(&window, false);
    cell->setGeometry(0, 0, 800, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    cell->setVideoInfo(stream(kAliceVideoCellHooks, 5));
    cell->setWaterMarkString(QStringLiteral("水印 8000001"), false);
    QVERIFY(cell->waterMark()->isHidden()); // a camera, not always
    cell->setWaterMarkString(QStringLiteral("水印 8000001"), true);
    QVERIFY(!cell->waterMark()->isHidden());
    ZeWidgetShot::save(&window, QStringLiteral("VideoCell-watermark-camera"));

    cell->setVideoInfo(stream(kAliceVideoCellHooks, 5, true));
    cell->setWaterMarkString(QStringLiteral("水印 8000001"), false);
    QVERIFY(!cell->waterMark()->isHidden());
    cell->setFixWaterMarkOffset(true);
    QVERIFY(cell->waterMark()->isFilterMask());
    QCOMPARE(cell->waterMark()->d()->filterMask, QRect(QPoint(0, 300), QPoint(199, 399)));
    // The corner follows the cell's size.
    cell->resize(400, 200);
    QCOMPARE(cell->waterMark()->d()->filterMask, QRect(QPoint(0, 150), QPoint(99, 199)));
    ZeWidgetShot::save(&window, QStringLiteral("VideoCell-watermark-corner"));
    cell->setWaterMaskVisible(false);
    QVERIFY(cell->waterMark()->isHidden());
    QVERIFY(!cell->waterMark()->isFilterMask());
}

void tst_VideoCellHooks::faceResultsReachTheirCellOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("cellIsLocal");
    QTest::addColumn<int>("videoState");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("remote result for this cell") << 2 << false << kAliceVideoCellHooks << false << 5 << true;
    QTest::newRow("remote result for another address") << 2 << false << kBobVideoCellHooks << false << 5 << false;
    QTest::newRow("local result on the local cell") << 2 << true << QString() << true << 5 << true;
    QTest::newRow("local result on a remote cell") << 2 << true << QString() << false << 5 << false;
    QTest::newRow("no video shown") << 2 << false << kAliceVideoCellHooks << false << 1 << false;
    QTest::newRow("detection while switched off") << 0 << false << kAliceVideoCellHooks << false << 5 << false;
}

void tst_VideoCellHooks::faceResultsReachTheirCellOnly()
{
    QFETCH(int, type);
    QFETCH(bool, local);
    QFETCH(QString, source);
    QFETCH(bool, cellIsLocal);
    QFETCH(int, videoState);
    QFETCH(bool, drawn);
    QVERIFY(!AIFaceManager::instance()->isDetectingFace());
    VideoCell cell(nullptr, false);
    cell.resize(640, 360);
    cell.setVideoInfo(stream(kAliceVideoCellHooks, videoState, false, QStringLiteral("张三"),
                             cellIsLocal ? QStringLiteral("LocalPreviewID") : QString()));
    const OrvaSDK::ZeFace result = face(type, source, local);
    // The overlay records mode, type and level from its first results before it draws.
    for (int i = 0; i < 4; ++i)
        cell.updateFacePositions(result, FaceView::Level1, FaceView::ModeScan);
    FaceView *view = cell.existingFaceView();
    QCOMPARE(view && !view->items().isEmpty(), drawn);
}

void tst_VideoCellHooks::pictureNames_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("namePart");
    QTest::newRow("plain") << QStringLiteral("张三") << QStringLiteral("张三");
    QTest::newRow("parent folder") << QStringLiteral("../x") << QStringLiteral("___x");
    QTest::newRow("sub folder") << QStringLiteral("a/b") << QStringLiteral("a_b");
    QTest::newRow("reserved characters") << QStringLiteral("a\\b:c*d?e\"f<g>h|i") << QStringLiteral("a_b_c_d_e_f_g_h_i");
    QTest::newRow("control character") << QStringLiteral("a\nb") << QStringLiteral("a_b");
    QTest::newRow("hidden file") << QStringLiteral(".profile") << QStringLiteral("_profile");
    QTest::newRow("long") << QString(100, QLatin1Char('n')) << QString(64, QLatin1Char('n'));
}

void tst_VideoCellHooks::pictureNames()
{
    QFETCH(QString, displayName);
    QFETCH(QString, namePart);
    Annotation_ToolBar toolBar;
    VideoCell cell(nullptr, false);
    cell.setVideoInfo(stream(kAliceVideoCellHooks, 5, true, displayName));
    QString folder = QDir(ZeTestEnv::home()).filePath(QStringLiteral("pictures"));
    // Without an overlay no name is formed.
    QVERIFY(cell.setDualcontentAnnotationSavePath(folder).isEmpty());
    cell.setAnnotationState(&toolBar, true, false);
    const QString path = cell.setDualcontentAnnotationSavePath(folder);
    QVERIFY2(path.startsWith(folder + QStringLiteral("//") + namePart + QLatin1Char('_')), qPrintable(path));
    QVERIFY(path.endsWith(QStringLiteral(".png")));
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    // A recycled dual-display content cell forms none.
    cell.setDualContentRecyle(true);
    QVERIFY(cell.setDualcontentAnnotationSavePath(folder).isEmpty());
}

void tst_VideoCellHooks::pictureNameCountsExistingFiles()
{
    const QString folder = QDir(ZeTestEnv::home()).filePath(QStringLiteral("pictures-taken"));
    QVERIFY(QDir().mkpath(folder));
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString first = VideoCell::annotationPicturePath(folder, QStringLiteral("share"), time);
    QCOMPARE(first, folder + QStringLiteral("//share_20260304050607.png"));
    for (const QString &taken : {first, folder + QStringLiteral("//share_20260304050607(1).png")}) {
        QFile file(taken);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(VideoCell::annotationPicturePath(folder, QStringLiteral("share"), time),
             folder + QStringLiteral("//share_20260304050607(2).png"));
    // A folder that itself climbs out is taken as given: only the name is the participant's.
    QCOMPARE(VideoCell::annotationPicturePath(folder + QStringLiteral("/../pictures-taken"), QStringLiteral(".."), time),
             folder + QStringLiteral("/../pictures-taken//___20260304050607.png"));
}

void tst_VideoCellHooks::contentZoomState()
{
    ZeContentZoomManager *zoom = ZeContentZoomManager::instance();
    zoom->setHasContent(true);
    zoom->setContentInfo(stream(kAliceVideoCellHooks, 5, true));
    // The first stream replaced the empty record: neutral, content flag cleared with it.
    QVERIFY(!zoom->hasContent());
    zoom->setHasContent(true);
    zoom->setZoom(2.0f, 0.3f, 0.4f, 3);
    // The same content stream keeps the zoom.
    zoom->setContentInfo(stream(kAliceVideoCellHooks, 5, true));
    QCOMPARE(zoom->zoomScale(), 2.0f);
    // Another one while content is present: neutral first, then the new record.
    zoom->setContentInfo(stream(kBobVideoCellHooks, 5, true));
    QCOMPARE(zoom->zoomScale(), 1.0f);
    QCOMPARE(zoom->zoomX(), -2.0f);
    QCOMPARE(QString::fromUtf8(zoom->contentInfo().callUri.c_str()), kBobVideoCellHooks);
    QVERIFY(!zoom->hasContent());
    zoom->setZoom(3.0f, 0.1f, 0.1f, 1);
    zoom->setHasContent(false);
    zoom->setHasContent(true);
    QCOMPARE(zoom->zoomScale(), 1.0f);
    QCOMPARE(zoom->zoomX(), -2.0f);
    QCOMPARE(zoom->zoomY(), -2.0f);
    QCOMPARE(zoom->zoomValue(), 0);
}

ZE_TEST_MAIN(tst_VideoCellHooks)
#include "tst_VideoCellHooks.moc"
