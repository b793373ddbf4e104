#include "AudioNameView.h"
#include "LayoutTestWindow.h"
#include "MeetingLayout.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "YUVDisplayLabel.h"
#include "ZeRenderManager.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeVideoContainerWidget.h"
#include "ZeVideoRenderWidget.h"
#include "ZeWidgetShot.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr quint64 kSpeaker = 1;
constexpr quint64 kLocal = 8;
constexpr quint64 kContent = 16;
const char kAliceUri[] = "20001@vemora.test";

QString sourceOf(const OrvaSDK::ZeVideoStreamInfo &s)
{
    return QString::fromUtf8(s.dataSourceId.c_str());
}

// Every shown camera has painted a picture, so that a saved picture of the area shows video.
bool painted(ZeVideoContainerWidget *area)
{
    for (VideoCell *cell : area->meetingLayout()->videoCells(true)) {
        if (cell->getVideoInfo().videoState != 5)
            continue;
        auto *label = qobject_cast<YUVDisplayLabel *>(cell->renderWidget()->renderChild());
        if (!label || !label->holdsFrame())
            return false;
    }
    return true;
}

QRectF rectOf(const OrvaSDK::ZeVideoStreamInfo &s)
{
    return QRectF(double(s.xRatio), double(s.yRatio), double(s.widthRatio), double(s.heightRatio));
}

} // namespace

// The video area of a meeting of thirty through the stand-in engine: the engine's answers per
// layout mode, placed from pooled cells in a small meeting window.
class tst_MeetingVideoArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void firstViewIsOneLargePictureAndAStrip();
    void galleryPagesHoldTheLocalCameraOnTheFirstPage();
    void lockShowsTheStreamAtTheLockedPosition();
    void contentLayoutFloatsTheCamerasOverTheContent();
    void noVideoEmptiesTheArea();

private:
    bool _answered(int mode, int pageIndex, int videoCount, int lockedViewId, int expected);

    StandinTestClient _standin;
    LayoutTestWindow *_window = nullptr;
};

void tst_MeetingVideoArea::initTestCase()
{
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    ZeRenderManager::instance()->setRemoteRenderCount(9);
    _window = new LayoutTestWindow();
    _window->resize(1280, 720);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    OrvaSDK::IOrvaSDK *engine = _standin.engine;
    engine->login("demo@vemora.test", "Demo@2024", "true");
    engine->makeCall("8000030", "", OrvaSDK::ZeCallMode_Normal, "Demo User", "", "", false, false);
    // Connected once the engine answers a first view with the participants in it.
    QVERIFY(_answered(0, -1, 8, -1, 8));
}

void tst_MeetingVideoArea::cleanup()
{
    _standin.setRemoteContent(kAliceUri, false);
}

bool tst_MeetingVideoArea::_answered(int mode, int pageIndex, int videoCount, int lockedViewId, int expected)
{
    return QTest::qWaitFor(
        [&] {
            const int before = _window->answers();
            _window->request(mode, pageIndex, videoCount, lockedViewId);
            if (!QTest::qWaitFor([&] { return _window->answers() > before; }, 2000))
                return false;
            return _window->lastStreams().size() == expected && _window->area()->videoCount() == expected;
        },
        10000);
}

void tst_MeetingVideoArea::firstViewIsOneLargePictureAndAStrip()
{
    QVERIFY(_answered(0, -1, 8, -1, 8));
    const QVector<OrvaSDK::ZeVideoStreamInfo> streams = _window->lastStreams();
    // The speaker large below the strip, the local camera in the strip.
    QVERIFY(streams[0].streamFlags & kSpeaker);
    QVERIFY(rectOf(streams[0]).width() > 0.8);
    bool localInStrip = false;
    for (int i = 1; i < streams.size(); ++i) {
        QCOMPARE(streams[i].layoutPosition, i);
        QCOMPARE(streams[i].layoutMode, 0);
        QVERIFY(rectOf(streams[i]).height() < 0.2);
        QVERIFY(!rectOf(streams[0]).intersects(rectOf(streams[i])));
        localInStrip = localInStrip || (streams[i].streamFlags & kLocal);
    }
    QVERIFY(localInStrip);
    ZeVideoContainerWidget *area = _window->area();
    QCOMPARE(area->meetingLayout()->asVideoCell(), area->meetingLayout()->firstVideoCell());
    QVERIFY(area->meetingLayout()->localVideoCell());
    // The large picture fills most of the 16:9 canvas inside the window.
    const QRect canvas = area->meetingLayout()->availableRect();
    QCOMPARE(canvas, QRect(0, 0, 1280, 720));
    QVERIFY(area->meetingLayout()->firstVideoCell()->width() > 1000);
    QTRY_VERIFY(painted(area));
    ZeWidgetShot::save(_window, QStringLiteral("MeetingVideoArea-mode0-first-view"));
}

void tst_MeetingVideoArea::galleryPagesHoldTheLocalCameraOnTheFirstPage()
{
    // Page 2 of the area is the first gallery page: the engine's page index 1.
    QVERIFY(_answered(12, 1, 9, -1, 9));
    _window->area()->setLayoutPageNum(2);
    QVector<OrvaSDK::ZeVideoStreamInfo> streams = _window->lastStreams();
    QCOMPARE(sourceOf(streams[0]), QStringLiteral("LocalPreviewID"));
    QCOMPARE(streams[0].layoutMode, 1);
    const double third = double(1.0F / 3.0F);
    QCOMPARE(rectOf(streams[4]), QRectF(third, third, third, third));
    QTRY_VERIFY(painted(_window->area()));
    ZeWidgetShot::save(_window, QStringLiteral("MeetingVideoArea-mode1-page2-gallery"));

    // The next page holds the next nine participants, without the local camera.
    QVERIFY(_answered(12, 2, 9, -1, 9));
    streams = _window->lastStreams();
    for (const OrvaSDK::ZeVideoStreamInfo &s : streams)
        QVERIFY(!(s.streamFlags & kLocal));
    QCOMPARE(sourceOf(streams[0]), QStringLiteral("standin-p8"));
    // The last page holds what is left: 30 pictures, 9 a page.
    QVERIFY(_answered(12, 4, 9, -1, 3));
}

void tst_MeetingVideoArea::lockShowsTheStreamAtTheLockedPosition()
{
    QVERIFY(_answered(0, -1, 8, -1, 8));
    const QString third = sourceOf(_window->lastStreams().at(2));
    _window->area()->setLockedViewId(2);
    QVERIFY(_answered(8, -1, -1, 2, 1));
    OrvaSDK::ZeVideoStreamInfo locked = _window->lastStreams().at(0);
    QCOMPARE(sourceOf(locked), third);
    QCOMPARE(rectOf(locked), QRectF(0, 0, 1, 1));
    QCOMPARE(locked.layoutMode, 8);
    QCOMPARE(_window->area()->meetingLayout()->firstVideoCell()->geometry(), QRect(0, 0, 1280, 720));
    QTRY_VERIFY(painted(_window->area()));
    ZeWidgetShot::save(_window, QStringLiteral("MeetingVideoArea-mode8-locked"));
    // Asked again (a member joined), the lock keeps the same participant.
    QVERIFY(_answered(8, -1, -1, 2, 1));
    QCOMPARE(sourceOf(_window->lastStreams().at(0)), third);
}

void tst_MeetingVideoArea::contentLayoutFloatsTheCamerasOverTheContent()
{
    // Without content a content mode is answered with the first view.
    QVERIFY(_answered(4, -1, 8, -1, 8));
    QCOMPARE(_window->lastStreams().at(0).layoutMode, 0);

    QSignalSpy members(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfMemberChanged);
    _standin.setRemoteContent(kAliceUri, true);
    QTRY_VERIFY(!members.isEmpty() && members.last().at(0).value<OrvaSDK::ZeConfInfo>().hasContent != 0);
    QCOMPARE(QString::fromUtf8(members.last().at(0).value<OrvaSDK::ZeConfInfo>().contentSenderUri.c_str()),
             QString::fromLatin1(kAliceUri));
    QVERIFY(_answered(4, -1, 8, -1, 6));
    const QVector<OrvaSDK::ZeVideoStreamInfo> streams = _window->lastStreams();
    QVERIFY(streams[0].isContent);
    QVERIFY(streams[0].streamFlags & kContent);
    QCOMPARE(rectOf(streams[0]), QRectF(0, 0, 1, 1));
    QCOMPARE(streams[0].layoutMode, 4);
    MeetingLayout *layout = _window->area()->meetingLayout();
    VideoCell *content = layout->contentVideoCell();
    QVERIFY(content);
    // Every camera floats above the content, and the content shows no name strip.
    const QObjectList children = _window->area()->children();
    for (VideoCell *cell : layout->videoCells(true)) {
        if (cell != content)
            QVERIFY(children.indexOf(cell) > children.indexOf(content));
    }
    QVERIFY(content->audioNameView()->isHidden());
    QTRY_VERIFY(painted(_window->area()));
    ZeWidgetShot::save(_window, QStringLiteral("MeetingVideoArea-mode4-content"));

    // The layout button steps through the content modes.
    _window->area()->setLayoutMode(4, false);
    QVERIFY(_window->area()->autoLayoutMode());
    QCOMPARE(_window->area()->layoutMode(), 5);
}

void tst_MeetingVideoArea::noVideoEmptiesTheArea()
{
    QVERIFY(_answered(0, -1, 8, -1, 8));
    QVERIFY(_answered(16, -1, -1, -1, 0));
    QCOMPARE(_window->area()->videoCount(), 0);
    for (ZeVideoCell *cell : ZeRenderManager::instance()->remoteCells())
        QVERIFY(!cell->parent());
}

ZE_TEST_MAIN(tst_MeetingVideoArea)
#include "tst_MeetingVideoArea.moc"
