#include "AudioNameView.h"
#include "LayoutTestSupport.h"
#include "MeetingLayout.h"
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZeBlueRectWidget.h"
#include "ZeRenderManager.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWatermark.h"
#include "ZeWatermarkPrivate.h"

#include <QSignalSpy>
#include <QTest>

using namespace LayoutTestSupport;

namespace {

const QString kAlice = QStringLiteral("alice@area.example.test");
const QString kBob = QStringLiteral("bob@area.example.test");
const QString kMe = QStringLiteral("me@area.example.test");

// A mode and page reached the way the window reaches them; `locked` then locks a cell.
struct Start
{
    int mode = 0;
    int page = 1;
    bool pageLayout = false;
    bool locked = false;
};

void reach(ZeVideoContainerWidget &area, const Start &s)
{
    area.setLayoutMode(s.mode, s.pageLayout);
    area.setLayoutPageNum(s.page);
    if (s.locked) {
        area.setLockedViewId(1);
        area.setLayoutMode(8, false);
    }
}

void showContent(ZeVideoContainerWidget &area, bool content)
{
    QVector<OrvaSDK::ZeVideoStreamInfo> streams{placed(remoteCell(1), kBob, 0, 0.8F, 0, 0.2F, 0.2F, Speaker)};
    if (content)
        streams.append(placed(remoteCell(0), kAlice, 1, 0, 0, 0.8F, 0.8F, Content));
    area.setVideoStreamList(streams);
}

} // namespace

Q_DECLARE_METATYPE(Start)

// The video area's rules: modes and pages, the layout button, the speaker's focus, stream lists,
// the local camera, the watermark and what local recording reads.
class tst_ZeVideoContainerWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void startsWithoutVideo();
    void lockThenUnlockReturnsToTheStart_data();
    void lockThenUnlockReturnsToTheStart();
    void pagedGalleryRequestIsGalleryWithPaging();
    void nextPage_data();
    void nextPage();
    void previousPage_data();
    void previousPage();
    void firstPageUnlocksWithoutARequest();
    void layoutButton_data();
    void layoutButton();
    void speakerFocus_data();
    void speakerFocus();
    void unknownRenderIdsAreLeftOut();
    void annotationActionsAreForwardedOnce();
    void localPreviewWithoutALocalCell();
    void mutingKeepsTheLocalCellsPlace();
    void localInformationChangesOnlyWhatDiffers();
    void watermark();
    void fullScreenCellForRecording_data();
    void fullScreenCellForRecording();

private:
    StandinTestClient _standin;
};

void tst_ZeVideoContainerWidget::initTestCase()
{
    qRegisterMetaType<AnnotationAction>("AnnotationAction");
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    QVERIFY(remoteCell(3) && localCell());
}

void tst_ZeVideoContainerWidget::cleanup()
{
    for (int i = 0; i < 4; ++i)
        QVERIFY(!remoteCell(i)->parent());
}

void tst_ZeVideoContainerWidget::startsWithoutVideo()
{
    ZeVideoContainerWidget area;
    QCOMPARE(area.objectName(), QStringLiteral("ZeVideoContainerWidget"));
    QCOMPARE(area.layoutMode(), 16);
    QCOMPARE(area.lastLayoutMode(), 16);
    QCOMPARE(area.layoutPageNum(), 1);
    QCOMPARE(area.lockedViewId(), -1);
    QVERIFY(!area.isPageLayoutMode());
    QCOMPARE(area.videoCount(), 0);
    QCOMPARE(area.mainVideoInfo().renderId, quint64(0));
}

void tst_ZeVideoContainerWidget::lockThenUnlockReturnsToTheStart_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("pageLayout");
    QTest::newRow("first view") << 0 << 1 << false;
    QTest::newRow("gallery page 3, paged") << 1 << 3 << true;
    QTest::newRow("content floating") << 4 << 1 << false;
    QTest::newRow("chairman view") << 2 << 1 << false;
}

void tst_ZeVideoContainerWidget::lockThenUnlockReturnsToTheStart()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(bool, pageLayout);
    ZeVideoContainerWidget area;
    reach(area, {mode, page, pageLayout, true});
    QCOMPARE(area.layoutMode(), 8);
    QCOMPARE(area.lastLayoutMode(), mode);
    QVERIFY(!area.isPageLayoutMode());

    QSignalSpy unlocked(&area, &ZeVideoContainerWidget::sigUnlockedCell);
    area.unLockLayout(16, true);
    QCOMPARE(area.layoutMode(), mode);
    QCOMPARE(area.layoutPageNum(), page);
    QCOMPARE(area.isPageLayoutMode(), pageLayout);
    QCOMPARE(unlocked.count(), 1);
    QCOMPARE(unlocked.at(0).at(0).toBool(), true);
    // Unlocking when nothing is locked does nothing.
    area.unLockLayout(16, true);
    QCOMPARE(unlocked.count(), 1);
}

void tst_ZeVideoContainerWidget::pagedGalleryRequestIsGalleryWithPaging()
{
    ZeVideoContainerWidget area;
    area.setLayoutPageNum(3);
    area.setLayoutMode(12, false);
    QCOMPARE(area.layoutMode(), 1);
    QCOMPARE(area.layoutPageNum(), 3);
    QVERIFY(area.isPageLayoutMode());
    // Unlocking to another mode than 16 goes there, keeping the page from before the lock.
    area.setLayoutMode(8, false);
    area.unLockLayout(1, false);
    QCOMPARE(area.layoutMode(), 1);
    QCOMPARE(area.layoutPageNum(), 3);
}

void tst_ZeVideoContainerWidget::nextPage_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::newRow("first view") << Start{0, 1, false, false} << 1 << 2;
    QTest::newRow("gallery page 3") << Start{1, 3, true, false} << 1 << 4;
    QTest::newRow("content floating") << Start{4, 1, false, false} << 1 << 2;
    QTest::newRow("content view 6") << Start{6, 1, false, false} << 1 << 2;
    QTest::newRow("chairman view keeps the page") << Start{2, 1, false, false} << 1 << 1;
    QTest::newRow("locked on gallery page 2") << Start{1, 2, true, true} << 1 << 3;
}

void tst_ZeVideoContainerWidget::nextPage()
{
    QFETCH(Start, start);
    QFETCH(int, mode);
    QFETCH(int, page);
    ZeVideoContainerWidget area;
    reach(area, start);
    QVERIFY(area.updateNextPage());
    QCOMPARE(area.layoutMode(), mode);
    QCOMPARE(area.layoutPageNum(), page);
    QVERIFY(area.isPageLayoutMode());
}

void tst_ZeVideoContainerWidget::previousPage_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("acted");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::newRow("gallery page 2 to the first view") << Start{1, 2, true, false} << true << 0 << 1;
    QTest::newRow("gallery page 4") << Start{1, 4, true, false} << true << 1 << 3;
    QTest::newRow("first view: nothing") << Start{0, 1, false, false} << false << 0 << 1;
    QTest::newRow("content view: nothing") << Start{3, 1, false, false} << false << 3 << 1;
    QTest::newRow("locked on gallery page 3") << Start{1, 3, true, true} << true << 1 << 2;
    QTest::newRow("locked on the first view") << Start{0, 1, false, true} << true << 0 << 1;
}

void tst_ZeVideoContainerWidget::previousPage()
{
    QFETCH(Start, start);
    QFETCH(bool, acted);
    QFETCH(int, mode);
    QFETCH(int, page);
    ZeVideoContainerWidget area;
    reach(area, start);
    QCOMPARE(area.updatePrePage(), acted);
    QCOMPARE(area.layoutMode(), mode);
    QCOMPARE(area.layoutPageNum(), page);
}

void tst_ZeVideoContainerWidget::firstPageUnlocksWithoutARequest()
{
    ZeVideoContainerWidget area;
    reach(area, {1, 3, true, true});
    QSignalSpy unlocked(&area, &ZeVideoContainerWidget::sigUnlockedCell);
    area.updateHomePage();
    QCOMPARE(area.layoutMode(), 0);
    QCOMPARE(area.layoutPageNum(), 1);
    QVERIFY(area.isPageLayoutMode());
    QCOMPARE(unlocked.count(), 1);
    QCOMPARE(unlocked.at(0).at(0).toBool(), false);
}

void tst_ZeVideoContainerWidget::layoutButton_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("content");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::newRow("first view to gallery page 2") << Start{0, 1, false, false} << false << true << 1 << 2;
    QTest::newRow("gallery back to the first view") << Start{1, 3, true, false} << false << true << 0 << 1;
    QTest::newRow("chairman to gallery page 2") << Start{2, 1, false, false} << false << true << 1 << 2;
    QTest::newRow("content view without content") << Start{4, 1, false, false} << false << true << 0 << 1;
    QTest::newRow("content: 0 to 3") << Start{0, 1, false, false} << true << true << 3 << 1;
    QTest::newRow("content: 2 to 3") << Start{2, 1, false, false} << true << true << 3 << 1;
    QTest::newRow("content: 3 to 4") << Start{3, 1, false, false} << true << true << 4 << 1;
    QTest::newRow("content: 4 to 5") << Start{4, 1, false, false} << true << true << 5 << 1;
    QTest::newRow("content: 5 to 6") << Start{5, 1, false, false} << true << true << 6 << 1;
    QTest::newRow("content: 6 to 0") << Start{6, 1, false, false} << true << true << 0 << 1;
    QTest::newRow("content: gallery to 0") << Start{1, 2, true, false} << true << true << 0 << 1;
    QTest::newRow("locked first view steps to gallery 2") << Start{0, 1, false, true} << false << false << 1 << 2;
    QTest::newRow("locked first view with content steps to 3") << Start{0, 1, false, true} << true << false << 3 << 1;
    QTest::newRow("locked gallery steps to the first view") << Start{1, 3, true, true} << false << false << 0 << 1;
}

void tst_ZeVideoContainerWidget::layoutButton()
{
    QFETCH(Start, start);
    QFETCH(bool, content);
    QFETCH(bool, result);
    QFETCH(int, mode);
    QFETCH(int, page);
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    reach(area, start);
    showContent(area, content);
    QSignalSpy unlocked(&area, &ZeVideoContainerWidget::sigUnlockedCell);
    QCOMPARE(area.autoLayoutMode(), result);
    QCOMPARE(area.layoutMode(), mode);
    QCOMPARE(area.layoutPageNum(), page);
    // Unlocking by the button asks for a new layout.
    QCOMPARE(unlocked.count(), start.locked ? 1 : 0);
    if (start.locked)
        QCOMPARE(unlocked.at(0).at(0).toBool(), true);
    if (content && result)
        QVERIFY(!area.isPageLayoutMode());
    area.clearVideos();
}

void tst_ZeVideoContainerWidget::speakerFocus_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("content");
    QTest::addColumn<bool>("focus");
    QTest::newRow("chairman without content") << Start{2, 1, false, false} << false << false;
    QTest::newRow("chairman with content") << Start{2, 1, false, false} << true << true;
    QTest::newRow("first view") << Start{0, 1, false, false} << false << false;
    QTest::newRow("first view with content") << Start{0, 1, false, false} << true << true;
    QTest::newRow("gallery page 1") << Start{1, 1, true, false} << false << true;
    QTest::newRow("gallery page 2") << Start{1, 2, true, false} << false << true;
    QTest::newRow("gallery page 3") << Start{1, 3, true, false} << false << false;
    QTest::newRow("content view 3") << Start{3, 1, false, false} << true << false;
    QTest::newRow("content view 4") << Start{4, 1, false, false} << true << false;
    QTest::newRow("content view 5") << Start{5, 1, false, false} << true << true;
    QTest::newRow("locked") << Start{1, 1, true, true} << true << false;
}

void tst_ZeVideoContainerWidget::speakerFocus()
{
    QFETCH(Start, start);
    QFETCH(bool, content);
    QFETCH(bool, focus);
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    reach(area, start);
    showContent(area, content);
    VideoCell *speaker = area.meetingLayout()->asVideoCell();
    QCOMPARE(speaker, remoteCell(1));
    QCOMPARE(!speaker->blueRectWidget()->isHidden(), focus);
    area.clearVideos();
}

void tst_ZeVideoContainerWidget::unknownRenderIdsAreLeftOut()
{
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    OrvaSDK::ZeVideoStreamInfo unknown = placed(remoteCell(0), kAlice, 0, 0, 0, 0.5F, 1);
    unknown.renderId = 0x1234;
    OrvaSDK::ZeVideoStreamInfo none = placed(remoteCell(0), kMe, 1, 0.5F, 0, 0.5F, 1);
    none.renderId = 0;
    area.setVideoStreamList({unknown, none, placed(remoteCell(2), kBob, 2, 0, 0, 1, 1)});
    QCOMPARE(area.videoCount(), 1);
    QCOMPARE(area.mainVideoInfo().renderId, remoteCell(2)->videoRenderId());
    // Only unknown ids: the area empties.
    area.setVideoStreamList({unknown});
    QCOMPARE(area.videoCount(), 0);
}

void tst_ZeVideoContainerWidget::annotationActionsAreForwardedOnce()
{
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    QSignalSpy forwarded(&area, &ZeVideoContainerWidget::sigAnnotationCellAction);
    for (int i = 0; i < 3; ++i)
        area.setVideoStreamList({placed(remoteCell(0), kAlice, 0, 0, 0, 1, 1)});
    Q_EMIT remoteCell(0)->sigAnnotationCellAction(AnnotationActionSavePicture, true);
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(forwarded.at(0).at(0).value<AnnotationAction>(), AnnotationActionSavePicture);
    QCOMPARE(forwarded.at(0).at(1).toBool(), true);
    area.clearVideos();
}

void tst_ZeVideoContainerWidget::localPreviewWithoutALocalCell()
{
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    ZEMK::ZeVideoInfo info;
    static_cast<OrvaSDK::ZeVideoStreamInfo &>(info) = placed(localCell(), kMe, 0, 0, 0, 1, 1, Local);
    info.videoMute = false;
    area.setLocalVideoPreview(info);
    QCOMPARE(area.videoCount(), 1);
    QCOMPARE(area.meetingLayout()->firstVideoCell(), localCell());
    QVERIFY(localCell()->audioNameView()->isHidden());
    QCOMPARE(localCell()->dataSourceId(), QStringLiteral("LocalPreviewID"));
    area.clearVideos();

    // A render id the pool does not know shows nothing.
    info.renderId = 0x4321;
    area.setLocalVideoPreview(info);
    QCOMPARE(area.videoCount(), 0);
}

void tst_ZeVideoContainerWidget::mutingKeepsTheLocalCellsPlace()
{
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.setLayoutMode(1, false);
    area.setVideoStreamList({placed(remoteCell(0), kAlice, 0, 0, 0, 0.5F, 0.5F),
                             placed(localCell(), kMe, 1, 0.5F, 0.5F, 0.5F, 0.5F, Local)});
    const QRect place = localCell()->geometry();
    ZEMK::ZeVideoInfo info;
    static_cast<OrvaSDK::ZeVideoStreamInfo &>(info) = placed(localCell(), kMe, 0, 0, 0, 1, 1, Local);
    info.videoMute = false;
    area.updateLocalInfo(info);

    // Muted: the muted picture stays where the camera was, not at the information's rectangle.
    info.videoMute = true;
    info.videoState = 1;
    area.updateLocalInfo(info);
    OrvaSDK::ZeVideoStreamInfo shown = localCell()->getVideoInfo();
    QCOMPARE(shown.videoState, 1);
    QCOMPARE(shown.xRatio, 0.5F);
    QCOMPARE(shown.widthRatio, 0.5F);
    QCOMPARE(localCell()->geometry(), place);

    // Unmuting only stores the information: the cell waits for the engine's next layout.
    info.videoMute = false;
    info.videoState = 5;
    area.updateLocalInfo(info);
    QCOMPARE(localCell()->getVideoInfo().videoState, 1);
    area.clearVideos();
}

void tst_ZeVideoContainerWidget::localInformationChangesOnlyWhatDiffers()
{
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    ZEMK::ZeVideoInfo info;
    static_cast<OrvaSDK::ZeVideoStreamInfo &>(info) = placed(localCell(), kMe, 0, 0, 0, 1, 1, Local);
    info.displayName = "旧名字";
    // Without a local cell the information is only kept.
    area.updateLocalInfo(info);
    OrvaSDK::ZeVideoStreamInfo shown = placed(localCell(), kMe, 0, 0, 0, 1, 1, Local);
    shown.displayName = "Engine Name";
    area.setVideoStreamList({shown});
    QCOMPARE(localCell()->audioNameView()->name(), QStringLiteral("Engine Name"));
    // The same information again changes nothing on the cell: it is compared with what was kept.
    area.updateLocalInfo(info);
    QCOMPARE(localCell()->audioNameView()->name(), QStringLiteral("Engine Name"));
    // A new name and a new microphone level reach the cell.
    const QRect silent = localCell()->audioNameView()->volumeLevelGeometry();
    info.displayName = "新名字 Demo";
    info.micVolume = 80;
    area.updateLocalInfo(info);
    QCOMPARE(localCell()->audioNameView()->name(), QStringLiteral("新名字 Demo"));
    QVERIFY(localCell()->audioNameView()->volumeLevelGeometry() != silent);
    area.clearVideos();
}

void tst_ZeVideoContainerWidget::watermark()
{
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    OrvaSDK::ZeWatermarkInfo info;
    info.text = "内部会议 Alice";
    area.setWatermarkInfo(info);
    showContent(area, true);
    VideoCell *content = area.meetingLayout()->contentVideoCell();
    QVERIFY(content);
    QCOMPARE(content->waterMark()->d()->watermark(), QStringLiteral("内部会议 Alice"));
    // Kind 1 is drawn over the whole window instead: the content carries none.
    info.kind = 1;
    area.setWatermarkInfo(info);
    QCOMPARE(content->waterMark()->d()->watermark(), QString());
    showContent(area, true);
    QCOMPARE(area.meetingLayout()->contentVideoCell()->waterMark()->d()->watermark(), QString());
    area.clearVideos();
}

void tst_ZeVideoContainerWidget::fullScreenCellForRecording_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("first view") << 0 << false;
    QTest::newRow("gallery") << 1 << false;
    QTest::newRow("content floating") << 4 << false;
    QTest::newRow("locked") << 8 << true;
    QTest::newRow("full-screen cell") << 14 << true;
}

void tst_ZeVideoContainerWidget::fullScreenCellForRecording()
{
    QFETCH(int, mode);
    QFETCH(bool, fullScreen);
    ZeVideoContainerWidget area;
    area.resize(960, 540);
    area.setLayoutMode(mode, false);
    area.setVideoStreamList(
        {placed(remoteCell(0), kAlice, 0, 0, 0, 1, 1), placed(localCell(), kMe, 1, 0.8F, 0.8F, 0.2F, 0.2F, Local)});
    QCOMPARE(area.recordFullScreenVideoCell(), fullScreen ? remoteCell(0) : nullptr);
    QCOMPARE(area.recordVideoCells(), QVector<VideoCell *>({remoteCell(0), localCell()}));
    area.clearVideos();
}

ZE_TEST_MAIN(tst_ZeVideoContainerWidget)
#include "tst_ZeVideoContainerWidget.moc"
