#include "AudioNameView.h"
#include "CellState.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "YUVDisplayLabel.h"
#include "ZeBlueRectWidget.h"
#include "ZeContainerWidget.h"
#include "ZeImageView.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeVideoCoverProxyWidget.h"
#include "ZeVideoRenderWidget.h"
#include "ZeWatermark.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using VideoTestSupport::stream;

namespace {

const QString kAliceVideoCell = QStringLiteral("alice@video.example.test");
const QString kBobVideoCell = QStringLiteral("bob@video.example.test");
const QString kRequestContent = QStringLiteral(":/res/meeting/meeting_avatar_request_content.png");
const QString kShareAudio = QStringLiteral(":/res/meeting/meeting_avatar_share_audio.png");

// A window with a video area that hosts the cells' overlay layers, as the video container does.
struct Stage
{
    QWidget window;
    QWidget *area = nullptr;
    QWidget *cover = nullptr;
    VideoCell *cell = nullptr;

    Stage()
    {
        window.setObjectName(QStringLiteral("meetingWindow"));
        window.resize(640, 360);
        area = new QWidget(&window);
        area->setObjectName(QStringLiteral("videoArea"));
        area->setGeometry(0, 0, 640, 360);
        area->setStyleSheet(QStringLiteral("background-color: rgb(20, 22, 26);"));
        cover = new QWidget(&window);
        cover->setObjectName(QStringLiteral("coverHost"));
        cover->setGeometry(area->geometry());
        cover->setAttribute(Qt::WA_TransparentForMouseEvents);
        area->setProperty("ze.video.proxy.widget", QVariant::fromValue<QObject *>(cover));
        cell = new VideoCell(area, false);
        cell->setGeometry(0, 0, 640, 360);
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

// The video cell: what it shows for every stream state, its timers, the pool's prepare and
// recycle protocol, geometry, where its overlays live, avatars and the name strip.
class tst_VideoCell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stateTexts_data();
    void stateTexts();
    void switchingContentStreamsShowsTheRequestText();
    void requestTextGoesAfterThreeSecondsOnce();
    void localPreviewResumesLate();
    void preparedRecordsWaitForUpdate();
    void geometryFromRatiosAndZeroArea();
    void recycleReturnsTheInitialLook();
    void overlaysMoveAboveVideoWhenAHostExists();
    void noHostLeavesTheOverlaysInside();
    void coverLayerLeavesTheVideoAsItIs_data();
    void coverLayerLeavesTheVideoAsItIs();
    void avatarSizes_data();
    void avatarSizes();
    void avatarDownloadsForOtherCellsChangeNothing();
    void nameStripMeterAndElision();
    void activeSpeakerFrame();
    void cellsShowTheStandinVideo();

private:
    StandinTestClient _standin;
};

void tst_VideoCell::initTestCase()
{
    // The painted path: it pulls the stand-in's frames without a GL context.
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
}

void tst_VideoCell::stateTexts_data()
{
    QTest::addColumn<int>("videoState");
    QTest::addColumn<bool>("content");
    QTest::addColumn<int>("muteReason");
    QTest::addColumn<bool>("audioMuted");
    QTest::addColumn<QString>("text");       // empty: no state text shown
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("avatar");     // empty: the participant's avatar
    QTest::addColumn<bool>("video");
    QTest::newRow("requested") << 2 << false << 0 << false << QStringLiteral("视频请求中...") << true << false
                               << QString() << false;
    QTest::newRow("requested content") << 2 << true << 0 << false << QStringLiteral("共享内容请求中...") << true
                                       << false << kRequestContent << false;
    QTest::newRow("shown") << 5 << false << 0 << false << QString() << false << false << QString() << true;
    QTest::newRow("shown content") << 5 << true << 0 << false << QString() << false << false << QString() << true;
    QTest::newRow("muted") << 1 << false << 0 << false << QString() << false << false << QString() << false;
    QTest::newRow("audio file shared") << 7 << true << 0 << false << QStringLiteral("正在共享音频文件") << true
                                       << false << kShareAudio << false;
    QTest::newRow("audio only camera") << 7 << false << 0 << false << QString() << false << false << QString()
                                       << false;
    QTest::newRow("phone call, muted") << 1 << false << 5 << true << QStringLiteral("正在接听手机电话") << false
                                       << true << QString() << false;
    QTest::newRow("phone call, unmuted") << 1 << false << 5 << false << QString() << false << false << QString()
                                         << false;
    QTest::newRow("state 3") << 3 << false << 0 << false << QString() << false << false << QString() << false;
    QTest::newRow("state 8") << 8 << false << 0 << false << QString() << false << false << QString() << false;
}

void tst_VideoCell::stateTexts()
{
    QFETCH(int, videoState);
    QFETCH(bool, content);
    QFETCH(int, muteReason);
    QFETCH(bool, audioMuted);
    QFETCH(QString, text);
    QFETCH(bool, top);
    QFETCH(bool, icon);
    QFETCH(QString, avatar);
    QFETCH(bool, video);
    Stage stage;
    QVERIFY(stage.show());
    OrvaSDK::ZeVideoStreamInfo info = stream(kAliceVideoCell, videoState, content);
    info.muteReason = muteReason;
    info.isAudioMute = audioMuted;
    stage.cell->setVideoInfo(info);
    CellState *state = stage.cell->cellState();
    QCOMPARE(state->isVideoStateVisible(), !text.isEmpty());
    if (!text.isEmpty()) {
        QCOMPARE(state->videoStateText(), text);
        QCOMPARE(state->videoStateAlignment(), top ? Qt::Alignment(Qt::AlignTop) : Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(state->isVideoStateIconVisible(), icon);
    }
    if (!avatar.isEmpty())
        QCOMPARE(state->avatarUrl(), avatar);
    QCOMPARE(stage.cell->isVideoRenderVisible(), video);
    QCOMPARE(stage.cell->renderWidget()->isVisible(), video);
    QCOMPARE(state->isVisible(), !video);
    const QString name = QStringLiteral("VideoCell-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')));
    ZeWidgetShot::saveFromScreen(&stage.window, name);
}

void tst_VideoCell::switchingContentStreamsShowsTheRequestText()
{
    Stage stage;
    QVERIFY(stage.show());
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 5, true));
    QVERIFY(!stage.cell->cellState()->isVideoStateVisible());
    stage.cell->setVideoInfo(stream(kBobVideoCell, 5, true));
    QVERIFY(stage.cell->cellState()->isVideoStateVisible());
    QCOMPARE(stage.cell->cellState()->videoStateText(), QStringLiteral("共享内容请求中..."));
    QCOMPARE(stage.cell->cellState()->avatarUrl(), kRequestContent);
}

void tst_VideoCell::requestTextGoesAfterThreeSecondsOnce()
{
    Stage stage;
    QVERIFY(stage.show());
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 2));
    CellState *state = stage.cell->cellState();
    QVERIFY(state->isVideoStateVisible());
    // The same requesting record again neither resets the text nor restarts the wait.
    state->setVideoState(QStringLiteral("marker"), true);
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 2));
    QCOMPARE(state->videoStateText(), QStringLiteral("marker"));
    QTRY_VERIFY_WITH_TIMEOUT(!state->isVideoStateVisible(), 6000);
    QVERIFY(!stage.cell->isVideoRenderVisible());

    // A requesting content stream keeps its text: no timer.
    Stage content;
    QVERIFY(content.show());
    content.cell->setVideoInfo(stream(kAliceVideoCell, 2, true));
    QVERIFY(content.cell->cellState()->isVideoStateVisible());
    stage.cell->setVideoInfo(stream(kBobVideoCell, 2));
    QTRY_VERIFY_WITH_TIMEOUT(!state->isVideoStateVisible(), 6000);
    QVERIFY(content.cell->cellState()->isVideoStateVisible());
}

void tst_VideoCell::localPreviewResumesLate()
{
    Stage stage;
    QVERIFY(stage.show());
    const QString local = QStringLiteral("LocalPreviewID");
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 1, false, QStringLiteral("me"), local));
    QVERIFY(stage.cell->isLocalVideoSource());
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 5, false, QStringLiteral("me"), local));
    QVERIFY(!stage.cell->isVideoRenderVisible());
    QTRY_VERIFY(stage.cell->isVideoRenderVisible());
    // A remote camera coming back shows at once.
    stage.cell->setVideoInfo(stream(kBobVideoCell, 1));
    stage.cell->setVideoInfo(stream(kBobVideoCell, 5));
    QVERIFY(stage.cell->isVideoRenderVisible());
}

void tst_VideoCell::preparedRecordsWaitForUpdate()
{
    Stage stage;
    QVERIFY(stage.show());
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 5));
    stage.cell->prepare();
    OrvaSDK::ZeVideoStreamInfo next = stream(kBobVideoCell, 2, false, QStringLiteral("李四"));
    next.xRatio = 0.5f;
    next.widthRatio = 0.5f;
    next.isActiveSpeaker = true;
    stage.cell->setVideoInfo(next);
    // Seen by the layout's checks and the render host, nothing else yet.
    QCOMPARE(QString::fromUtf8(stage.cell->getVideoInfo().callUri.c_str()), kBobVideoCell);
    QVERIFY(stage.cell->videoGeometryRatioChanged());
    QVERIFY(stage.cell->asChanged());
    QVERIFY(!stage.cell->contentChanged());
    QCOMPARE(stage.cell->dataSourceId(), kAliceVideoCell);
    QVERIFY(stage.cell->isVideoRenderVisible());
    QVERIFY(!stage.cell->cellState()->isVideoStateVisible());
    stage.cell->setVideoGeometry(QRect(0, 0, 640, 360));
    QCOMPARE(stage.cell->geometry(), QRect(320, 0, 320, 360));
    stage.cell->updateVideoInfo();
    QCOMPARE(stage.cell->dataSourceId(), kBobVideoCell);
    QVERIFY(stage.cell->cellState()->isVideoStateVisible());
    QVERIFY(!stage.cell->isVideoRenderVisible());
    QCOMPARE(stage.cell->audioNameView()->name(), QStringLiteral("李四"));
    // Applied once: a second update changes nothing.
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 5));
    stage.cell->updateVideoInfo();
    QCOMPARE(stage.cell->dataSourceId(), kAliceVideoCell);
}

void tst_VideoCell::geometryFromRatiosAndZeroArea()
{
    Stage stage;
    OrvaSDK::ZeVideoStreamInfo info = stream(kAliceVideoCell, 5);
    info.xRatio = 0.25f;
    info.yRatio = 0.5f;
    info.widthRatio = 0.5f;
    info.heightRatio = 0.5f;
    stage.cell->setVideoInfo(info);
    stage.cell->setVideoGeometry(QRect(10, 20, 801, 451));
    QCOMPARE(stage.cell->geometry(), QRect(10 + 200, 20 + 226, 401, 226));
    stage.cell->setVideoGeometry(QRect(0, 0, 0, 300));
    stage.cell->setVideoGeometry(QRect(0, 0, 300, 0));
    QCOMPARE(stage.cell->geometry(), QRect(210, 246, 401, 226));
    // The parts follow the cell.
    QCOMPARE(stage.cell->renderWidget()->geometry(), QRect(0, 0, 401, 226));
    QCOMPARE(stage.cell->cellState()->size(), stage.cell->coverProxyWidget()->size());
}

void tst_VideoCell::recycleReturnsTheInitialLook()
{
    Stage stage;
    QVERIFY(stage.show());
    auto *layout = new QVBoxLayout(stage.area);
    layout->addWidget(stage.cell);
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 5, true));
    stage.cell->setWaterMarkString(QStringLiteral("watermark"), true);
    stage.cell->setPrepareRecycle(true);
    stage.cell->raiseTop();
    QVERIFY(stage.cell->waterMark()->isVisible());

    // Taken out of the pool: only the marks change.
    stage.cell->setRecycle(false);
    QVERIFY(!stage.cell->prepareRecycle());
    QVERIFY(!stage.cell->isRecycled());
    QCOMPARE(stage.cell->parentWidget(), stage.area);

    stage.cell->setRecycle(true);
    QVERIFY(stage.cell->isRecycled());
    QVERIFY(!stage.cell->parentWidget());
    QVERIFY(stage.cell->isHidden());
    QCOMPARE(layout->count(), 0);
    QVERIFY(stage.cell->getVideoInfo().callUri.isEmpty());
    QCOMPARE(stage.cell->coverProxyWidget()->parentWidget(), stage.cell);
    QVERIFY(stage.cell->waterMark()->isHidden());
    delete stage.cell;
}

void tst_VideoCell::overlaysMoveAboveVideoWhenAHostExists()
{
    Stage stage;
    QVERIFY(stage.show());
    stage.cell->setGeometry(40, 30, 320, 180);
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 1));
    QCOMPARE(stage.cell->coverProxyWidget()->parentWidget(), stage.cell);
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 5));
    QCOMPARE(stage.cell->coverProxyWidget()->parentWidget(), stage.cover);
    QCOMPARE(stage.cell->coverProxyWidget()->geometry(), QRect(40, 30, 320, 180));
    QVERIFY(stage.cell->coverProxyWidget()->isVisible());
    // Back to the avatar: the overlays go home, unless the layout raised the cell.
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 1));
    QCOMPARE(stage.cell->coverProxyWidget()->parentWidget(), stage.cell);
    stage.cell->raiseTop();
    QCOMPARE(stage.cell->coverProxyWidget()->parentWidget(), stage.cover);
    QCOMPARE(stage.cell->coverProxyWidget()->geometry(), QRect(40, 30, 320, 180));

    // A container glued over the window is found through the window when the parent has none.
    QWidget window;
    window.resize(320, 180);
    ZeContainerWidget::createContainer(&window, nullptr);
    auto *cell = new VideoCell(&window, false);
    cell->resize(320, 180);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    cell->setVideoInfo(stream(kBobVideoCell, 5));
    QCOMPARE(cell->coverProxyWidget()->parentWidget(), ZeContainerWidget::get(&window));
}

void tst_VideoCell::noHostLeavesTheOverlaysInside()
{
    QWidget window;
    window.resize(320, 180);
    auto *cell = new VideoCell(&window, false);
    cell->resize(320, 180);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    cell->setVideoInfo(stream(kAliceVideoCell, 5));
    QVERIFY(cell->isVideoRenderVisible());
    QCOMPARE(cell->coverProxyWidget()->parentWidget(), cell);
    // A stored object that is not a widget counts as no host.
    QObject notAWidget;
    window.setProperty("ze.video.proxy.widget", QVariant::fromValue<QObject *>(&notAWidget));
    cell->raiseTop();
    QCOMPARE(cell->coverProxyWidget()->parentWidget(), cell);
}

void tst_VideoCell::coverLayerLeavesTheVideoAsItIs_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("at 1") << 1.0;
    QTest::newRow("at 1.25") << 1.25;
}

void tst_VideoCell::coverLayerLeavesTheVideoAsItIs()
{
    // The cover layer's sheet makes its background transparent, and it skips painting it: over a
    // video picture the cell looks as when the layer painted its background.
    QFETCH(qreal, scale);
    QWidget window;
    window.resize(320, 180);
    auto *video = new QLabel(&window);
    video->setGeometry(window.rect());
    QImage picture(window.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) * 5 % 256));
    }
    video->setPixmap(QPixmap::fromImage(picture));
    auto *cover = new ZeVideoCoverProxyWidget(&window);
    cover->setGeometry(window.rect());
    auto *name = new AudioNameView(cover);
    cover->addWidget(name, Qt::AlignLeft | Qt::AlignBottom);
    name->setMute(true);
    name->setName(QStringLiteral("Alice Wang"));
    name->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto paint = [&] {
        QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::red);
        window.render(&image);
        return image;
    };
    const QImage painted = paint();
    if (scale > 1)
        ZeWidgetShot::saveFromScreen(&window, QStringLiteral("VideoCell-cover-layer"));
    cover->setAttribute(Qt::WA_NoSystemBackground, false);
    QCOMPARE(painted, paint());
    // The name strip is there: what lies under it is darker than the picture.
    const QPoint strip = name->geometry().center() * scale;
    QVERIFY(qGray(painted.pixel(strip)) < qGray(picture.scaled(painted.size()).pixel(strip)));
}

void tst_VideoCell::avatarSizes_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("side");
    QTest::newRow("960 x 540") << QSize(960, 540) << 88;
    QTest::newRow("959 x 540") << QSize(959, 540) << 72;
    QTest::newRow("480 x 270") << QSize(480, 270) << 72;
    QTest::newRow("479 x 270") << QSize(479, 270) << 56;
    QTest::newRow("480 x 269") << QSize(480, 269) << 56;
}

void tst_VideoCell::avatarSizes()
{
    QFETCH(QSize, cell);
    QFETCH(int, side);
    VideoCell videoCell(nullptr, false);
    videoCell.resize(cell);
    videoCell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&videoCell));
    const QWidget *avatar = videoCell.cellState()->avatar();
    QTRY_COMPARE(avatar->size(), QSize(side, side));
    // Centred in the cell.
    QVERIFY((avatar->geometry().center() - QRect(QPoint(0, 0), cell).center()).manhattanLength() <= 2);
    // The state line sits two pixels under the avatar.
    QCOMPARE(videoCell.cellState()->stateRowGeometry().top(), avatar->geometry().bottom() + 1 + 2);
}

void tst_VideoCell::avatarDownloadsForOtherCellsChangeNothing()
{
    Stage stage;
    QVERIFY(stage.show());
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 1));
    const QString url = stage.cell->cellState()->avatarUrl();
    const QString fallback = stage.cell->cellState()->fallbackAvatar();
    QVERIFY(!fallback.isEmpty());
    stage.cell->cellState()->queryAndSetAvatar(QStringLiteral("marker"), QStringLiteral("marker"));
    stage.cell->onAvatarCacheFinished(kBobVideoCell);
    QCOMPARE(stage.cell->cellState()->avatarUrl(), QStringLiteral("marker"));
    // For its own address it asks again; while showing video it does not.
    stage.cell->onAvatarCacheFinished(kAliceVideoCell);
    QCOMPARE(stage.cell->cellState()->avatarUrl(), url);
    stage.cell->setVideoInfo(stream(kAliceVideoCell, 5));
    stage.cell->cellState()->queryAndSetAvatar(QStringLiteral("marker"), QStringLiteral("marker"));
    stage.cell->onAvatarCacheFinished(kAliceVideoCell);
    QCOMPARE(stage.cell->cellState()->avatarUrl(), QStringLiteral("marker"));
}

void tst_VideoCell::nameStripMeterAndElision()
{
    Stage stage;
    QVERIFY(stage.show());
    stage.cell->setGeometry(0, 0, 200, 120);
    OrvaSDK::ZeVideoStreamInfo info = stream(kAliceVideoCell, 1, false, QStringLiteral("一个非常非常长的参会者名字 Participant"));
    stage.cell->setVideoInfo(info);
    stage.cell->setAudioNameViewVisible(true);
    AudioNameView *strip = stage.cell->audioNameView();
    QTRY_VERIFY(strip->shownName().endsWith(QChar(0x2026)));
    QVERIFY(strip->shownName() != strip->name());
    stage.cell->updateContainerGeometry();
    QCOMPARE(strip->geometry().bottom(), stage.cell->coverProxyWidget()->height() - 1);
    strip->setMute(false);
    stage.cell->updateVolume(50);
    QCOMPARE(strip->volumeLevelGeometry(), QRect(0, 5, 6, 4));
    stage.cell->setLocalAudioMute(true);
    QVERIFY(!strip->isMeterVisible());
    stage.cell->updateVolume(100);
    QCOMPARE(strip->volumeLevelGeometry(), QRect(0, 5, 6, 4));
    ZeWidgetShot::saveFromScreen(&stage.window, QStringLiteral("VideoCell-name-strip"));
}

void tst_VideoCell::activeSpeakerFrame()
{
    Stage stage;
    QVERIFY(stage.show());
    OrvaSDK::ZeVideoStreamInfo info = stream(kAliceVideoCell, 1);
    info.isActiveSpeaker = true;
    stage.cell->setVideoInfo(info);
    QVERIFY(!stage.cell->blueRectWidget()->isVisible());
    stage.cell->setFocusActiveSpeaker(true);
    QVERIFY(stage.cell->blueRectWidget()->isVisible());
    QVERIFY(stage.cell->blueRectWidget()->paintFlag());
    ZeWidgetShot::saveFromScreen(&stage.window, QStringLiteral("VideoCell-speaker-frame"));
    info.isActiveSpeaker = false;
    stage.cell->setVideoInfo(info);
    QVERIFY(!stage.cell->blueRectWidget()->isVisible());
}

void tst_VideoCell::cellsShowTheStandinVideo()
{
    QString error;
    QVERIFY2(VideoTestSupport::joinDemoMeeting(_standin, QStringLiteral("standin-p0"), &error), qPrintable(error));
    Stage stage;
    QVERIFY(stage.show());
    stage.cell->setVideoInfo(stream(QStringLiteral("10002@vemora.test"), 5, false, QStringLiteral("Alice Wang"),
                                    QStringLiteral("standin-p0")));
    stage.cell->setAudioNameViewVisible(true);
    stage.cell->setWaterMarkString(QStringLiteral("张三 8000001"), true);
    auto *label = qobject_cast<YUVDisplayLabel *>(stage.cell->renderWidget()->renderChild());
    QVERIFY(label);
    QTRY_VERIFY(label->holdsFrame());
    QVERIFY(!label->drawingRect().isEmpty());
    ZeWidgetShot::saveFromScreen(&stage.window, QStringLiteral("VideoCell-video-watermark"));
}

ZE_TEST_MAIN(tst_VideoCell)
#include "tst_VideoCell.moc"
