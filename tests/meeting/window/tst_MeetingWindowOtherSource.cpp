#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ShareOtherSourceSelect.h"
#include "ShareOtherSourceVideo.h"
#include "TestLayoutWindow.h"
#include "VideoCell.h"
#include "ZeMeetingController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeShareSelectionWidget.h"
#include "ZeVideoFrameWatch.h"
#include "ZeWidgetShot.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace MeetingShareSlots;
constexpr int kOtherChooseDev = 86;
const char kOtherDocumentCamera[] = "standin-camera-1";

bool hasOtherSourceTile(MeetingWindow *window)
{
    for (const ShareSource &source : window->shareItemsMediaDataSource()) {
        if (source.type == ShareSourceType_OtherVideo)
            return source.name == QStringLiteral("其他视频源")
                   && source.icon == QLatin1String(":/res/meeting/share_otherMediaFile.png");
    }
    return false;
}

} // namespace

// Sharing another video source from the meeting window in real meetings against the stand-in: the
// picker's tile, the choice of a second camera or a network stream, the engine's share and capture,
// the preview with the source's frames, and the ends of the share, which leave the user's own
// camera as it was.
class tst_MeetingWindowOtherSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void tileOnlyWithContentAllowed();
    void shares_data();
    void shares();
    void nothingToShare_data();
    void nothingToShare();
    void refusedAddressEndsTheShare();
    void pauseAndResume();

private:
    ShareOtherSourceSelect *openOtherSourcePicker();
    bool choose(ShareOtherSourceSelect *picker, const QString &address,
                QPointer<ShareOtherSourceVideo> *preview = nullptr);

    MeetingShareFixture _fixture;
};

void tst_MeetingWindowOtherSource::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowOtherSource::cleanupTestCase()
{
    _fixture.stop();
}

void tst_MeetingWindowOtherSource::cleanup()
{
    _fixture.close();
}

ShareOtherSourceSelect *tst_MeetingWindowOtherSource::openOtherSourcePicker()
{
    if (!_fixture.openPicker() || !_fixture.choose(ShareSourceType_OtherVideo))
        return nullptr;
    if (!QTest::qWaitFor([this] { return _fixture.window()->otherSourcePicker(); }, 5000))
        return nullptr;
    ShareOtherSourceSelect *picker = _fixture.window()->otherSourcePicker();
    return QTest::qWaitForWindowExposed(picker) ? picker : nullptr;
}

// `preview`: the preview window the choice made, taken as the click returns, before any event is
// handled (the engine may end the share right after, while the picker is still going).
bool tst_MeetingWindowOtherSource::choose(ShareOtherSourceSelect *picker, const QString &address,
                                          QPointer<ShareOtherSourceVideo> *preview)
{
    if (!address.isNull()) {
        picker->networkButton()->click();
        picker->addressField()->setText(address);
    }
    QPointer<ShareOtherSourceSelect> guard(picker);
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    if (preview)
        *preview = _fixture.window()->otherSourceVideo();
    return QTest::qWaitFor([&guard] { return guard.isNull(); }, 5000);
}

void tst_MeetingWindowOtherSource::tileOnlyWithContentAllowed()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    QVERIFY(hasOtherSourceTile(window));
    QCOMPARE(window->shareItemsMediaDataSource().last().type, ShareSourceType_OtherVideo);
    ZeShareInfo *share = _fixture.session.data()->shareInfo();
    share->disableContent = true;
    QVERIFY(!hasOtherSourceTile(window));
    share->disableContent = false;
}

void tst_MeetingWindowOtherSource::shares_data()
{
    QTest::addColumn<QString>("address"); // null: the document camera
    QTest::addColumn<int>("captureKind");
    QTest::addColumn<bool>("networkFlag");
    QTest::addColumn<QString>("journalled");
    QTest::addColumn<int>("previewType");
    QTest::addColumn<bool>("closeByButton");
    QTest::newRow("second camera") << QString() << 4 << false << QString::fromLatin1(kOtherDocumentCamera) << 0
                                   << true;
    QTest::newRow("network stream") << QStringLiteral("rtsp://viewer:secret@cam.example.test:554/live") << 2 << true
                                    << QStringLiteral("rtsp://<redacted>@cam.example.test:554/live") << 1 << false;
}

void tst_MeetingWindowOtherSource::shares()
{
    QFETCH(QString, address);
    QFETCH(int, captureKind);
    QFETCH(bool, networkFlag);
    QFETCH(QString, journalled);
    QFETCH(int, previewType);
    QFETCH(bool, closeByButton);
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // The user's own camera is on.
    ZEMK::ZeVideoInfo local = _fixture.session.data()->localVideoInfo();
    if (local.videoMute) {
        local.videoMute = false;
        _fixture.session.controller()->updateLocalVideoInfo(local, ZEMK::VIUT_Video);
    }
    QTRY_VERIFY(!bridge->isCameraClosed());
    const int cameraStops = _fixture.session.requests(stopCamera);
    const int selects = _fixture.session.requests(kOtherChooseDev);

    ShareOtherSourceSelect *picker = openOtherSourcePicker();
    QVERIFY(picker);
    // The meeting's own camera is not offered: the document camera and the one named "Cam: Cam".
    QCOMPARE(picker->deviceList()->count(), 2);
    QCOMPARE(picker->deviceList()->itemText(0), QStringLiteral("Stand-in Document Camera"));
    QVERIFY(window->sharePicker());
    QVERIFY(choose(picker, address));
    // The choice closes the share picker.
    QTRY_VERIFY(!window->sharePicker());

    QTRY_VERIFY(window->otherSourceVideo());
    ShareOtherSourceVideo *preview = window->otherSourceVideo();
    QCOMPARE(int(preview->type()), previewType);
    const QJsonObject sharing = _fixture.lastRequest(startContentSharing);
    QCOMPARE(sharing.value(QStringLiteral("mode")).toInt(), 3);
    QCOMPARE(sharing.value(QStringLiteral("flag1")).toBool(), networkFlag);
    const QJsonObject capture = _fixture.lastRequest(startContentCapture);
    QCOMPARE(capture.value(QStringLiteral("type")).toInt(), captureKind);
    QCOMPARE(capture.value(QStringLiteral("content")).toObject().value(QStringLiteral("name")).toString(), journalled);
    QCOMPARE(_fixture.session.requests(kOtherChooseDev), selects + (address.isNull() ? 1 : 0));
    // The address is the user's: no log line holds it.
    if (!address.isNull())
        QVERIFY(!MeetingShareFixture::logged(QStringLiteral("secret")));

    // The share runs: the preview shows the source's frames, the window gives way to the floating one.
    QTRY_COMPARE(_fixture.kind(), 2);
    QTRY_VERIFY(preview->framesDrawn() > 0);
    QCOMPARE(preview->lastBufferSize(), 1280 * 720 * 3 / 2);
    QTRY_VERIFY(window->isMinimized());
    QTRY_VERIFY(_fixture.session.floating()->states().contains(MS_MainMinimizedForShare));
    ZeWidgetShot::save(preview, address.isNull() ? QStringLiteral("meeting_other_source_preview_camera")
                                                 : QStringLiteral("meeting_other_source_preview_stream"));

    // Closing the preview ends the share; the close re-enters the share's end once more.
    const int captureStops = _fixture.session.requests(stopContentCapture);
    QPointer<ShareOtherSourceVideo> guard(preview);
    if (closeByButton)
        QTest::mouseClick(preview->closeButton(), Qt::LeftButton);
    else
        preview->close();
    QTRY_VERIFY(guard.isNull());
    QVERIFY(!window->otherSourceVideo());
    QVERIFY(_fixture.session.requests(stopContentCapture) > captureStops);
    QTRY_COMPARE(_fixture.kind(), 0);
    QVERIFY(!bridge->isContentSharing());
    // The user's own camera stays on.
    QCOMPARE(_fixture.session.requests(stopCamera), cameraStops);
    QVERIFY(!bridge->isCameraClosed());
    QVERIFY(!_fixture.session.data()->localVideoInfo().videoMute);
}

void tst_MeetingWindowOtherSource::nothingToShare_data()
{
    QTest::addColumn<QByteArray>("cameras");
    QTest::addColumn<QString>("address");
    QTest::newRow("empty address") << QByteArray() << QStringLiteral("");
    QTest::newRow("no second camera")
        << QByteArray(R"([{"id":"standin-camera-0","name":"Stand-in Camera","selected":true}])") << QString();
}

void tst_MeetingWindowOtherSource::nothingToShare()
{
    QFETCH(QByteArray, cameras);
    QFETCH(QString, address);
    QVERIFY(_fixture.join());
    if (!cameras.isEmpty())
        QVERIFY(_fixture.session.standin.setDevices(0, cameras.constData()));
    const int shares = _fixture.session.requests(startContentSharing);
    ShareOtherSourceSelect *picker = openOtherSourcePicker();
    QVERIFY(picker);
    if (!cameras.isEmpty()) {
        QTRY_COMPARE(picker->deviceList()->count(), 0);
        ZeWidgetShot::save(picker, QStringLiteral("meeting_other_source_picker_no_camera"));
    }
    QVERIFY(choose(picker, address));
    _fixture.session.settle();
    QCOMPARE(_fixture.session.requests(startContentSharing), shares);
    QVERIFY(!_fixture.window()->otherSourceVideo());
    if (!cameras.isEmpty()) {
        QVERIFY(_fixture.session.standin.setDevices(
            0, R"([{"id":"standin-camera-0","name":"Stand-in Camera","selected":true,"default":true},)"
               R"({"id":"standin-camera-1","name":"Stand-in Document Camera"}])"));
    }
}

void tst_MeetingWindowOtherSource::refusedAddressEndsTheShare()
{
    QVERIFY(_fixture.join());
    ShareOtherSourceSelect *picker = openOtherSourcePicker();
    QVERIFY(picker);
    QPointer<ShareOtherSourceVideo> preview;
    // An address the picker takes (a scheme and a host) in a scheme the engine does not play.
    QVERIFY(choose(picker, QStringLiteral("ftp://cameras.example.test/live"), &preview));
    QVERIFY(preview);
    // The engine cannot open it and reports the content stopped: the share and its preview end.
    QTRY_VERIFY(preview.isNull());
    QTRY_COMPARE(_fixture.kind(), 0);
    QVERIFY(!OrvaSdkAdaptor::getInstance()->isContentSharing());
}

void tst_MeetingWindowOtherSource::pauseAndResume()
{
    QVERIFY(_fixture.join());
    ShareOtherSourceSelect *picker = openOtherSourcePicker();
    QVERIFY(picker);
    QVERIFY(choose(picker, QString()));
    QTRY_VERIFY(_fixture.window()->otherSourceVideo());
    ShareOtherSourceVideo *preview = _fixture.window()->otherSourceVideo();
    QTRY_VERIFY(preview->framesDrawn() > 0);
    const int pauses = _fixture.session.requests(pauseContentCapture);
    const int resumes = _fixture.session.requests(resumeContentCapture);
    _fixture.window()->pauseOtherSourceCapture(true);
    QCOMPARE(_fixture.session.requests(pauseContentCapture), pauses + 1);
    _fixture.session.settle();
    const int drawnWhilePaused = preview->framesDrawn();
    // Other sources' frames keep coming meanwhile (a participant's, watched here: the cells pull
    // theirs); the paused one sends none.
    QString participant;
    for (const VideoCell *cell : _fixture.window()->findChildren<VideoCell *>()) {
        // State 5: the stream's video is shown.
        if (cell->isVisible() && !cell->isLocalVideoSource() && cell->getVideoInfo().videoState == 5)
            participant = cell->dataSourceId();
    }
    QVERIFY(!participant.isEmpty());
    const ZeVideoFrameWatch watch(participant);
    int otherFrames = 0;
    const QMetaObject::Connection counting = connect(
        OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigVideoFrameReady, this,
        [&otherFrames](const QString &source) {
            if (source != QLatin1String(ShareOtherSourceVideo::kPreviewSourceId))
                ++otherFrames;
        });
    QTRY_VERIFY(otherFrames >= 5);
    disconnect(counting);
    QCOMPARE(preview->framesDrawn(), drawnWhilePaused);
    _fixture.window()->pauseOtherSourceCapture(false);
    QCOMPARE(_fixture.session.requests(resumeContentCapture), resumes + 1);
    QTRY_VERIFY(preview->framesDrawn() > drawnWhilePaused);
}

MEETING_WINDOW_TEST_MAIN(tst_MeetingWindowOtherSource)
#include "tst_MeetingWindowOtherSource.moc"
