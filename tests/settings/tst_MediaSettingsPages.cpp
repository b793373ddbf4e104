#include "AudioSettingsPage.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "MediaManualSettingPage.h"
#include "OrvaSdkAdaptor.h"
#include "SDKVideoFrameWrapper.h"
#include "SettingsTestSupport.h"
#include "Ui_HomeWidget.h"
#include "Ui_MediaManualSettingPage.h"
#include "Ui_VideoSettingsPage.h"
#include "VideoCaptureManager.h"
#include "VideoCell.h"
#include "VideoSettingsPage.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeComboBox.h"
#include "ZeDialog.h"
#include "ZeRenderManager.h"
#include "ZeTestMain.h"
#include "ZeVideoCell.h"
#include "ZeVideoFrameWatch.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

using namespace OrvaSDK;

namespace {

constexpr int kMediaStartCameraSlot = 65;
constexpr int kMediaChooseDevSlot = 86;
constexpr int kMediaManualSlot = 203;

void mediaFire(QTimer *timer)
{
    QVERIFY(timer);
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

QByteArray mediaCameras(const QList<QPair<QString, bool>> &cameras)
{
    QJsonArray list;
    for (const auto &camera : cameras)
        list.append(QJsonObject{{"id", camera.first}, {"name", camera.first + QStringLiteral(" name")},
                                {"selected", camera.second}, {"default", false}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// The items of the stand-in's last manual-media request as {name, type} pairs.
QList<QPair<int, int>> mediaItems(const HomeTestSession &session)
{
    QList<QPair<int, int>> items;
    for (const QJsonValue &v : session.lastArguments(kMediaManualSlot).value("items").toArray())
        items << qMakePair(v.toObject().value("name").toInt(), v.toObject().value("type").toInt());
    return items;
}

void mediaChoose(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

void mediaPress(QWidget *widget, Qt::MouseButton button)
{
    QTest::mousePress(widget, button, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(widget, button, Qt::NoModifier, QPoint(2, 2));
}

} // namespace

class tst_MediaSettingsPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noticeBreaksAfterAFullSentence();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // the video page
    void displayName_data();
    void displayName();
    void chooserPutsTheSelectedCameraFirstAndStoresNothing();
    void choiceStoresBothKeysAndTellsTheEngine();
    void previewRunsWhileShown();
    void hiddenWithinTheStartDelayStaysStopped();
    void repeatedShowsKeepOneMirrorConnection();
    void eachFrameDrawnOnce_data();
    void eachFrameDrawnOnce();
    void firstSecondsFramesDropped();
    void lastRowClearOfTheBottomEdge_data();
    void lastRowClearOfTheBottomEdge();

    // the manual media page
    void startUpPushWithAnEmptyStore();
    void choices_data();
    void choices();
    void audioPageLinkOpensTheAudioPanel();
    void restoreResetsOnlyItsPanel_data();
    void restoreResetsOnlyItsPanel();
    void cancelOrCloseChangesNothing();
    void onlyLeftPressesAct();
    void unknownPanelChangesNothing();
    void languageChangeKeepsFixedTexts();

private:
    VideoSettingsPage *_openVideoPage();
    bool _plugCameras(const QList<QPair<QString, bool>> &cameras);
    VideoCell *_quietPreviewCell(VideoSettingsPage *page);

    HomeTestSession _session;
    HomeWidget *_home = nullptr;
};

void tst_MediaSettingsPages::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_MediaSettingsPages::cleanupTestCase()
{
    _session.finish();
}

void tst_MediaSettingsPages::init()
{
    for (const QString &key : {ZeCacheKey::useOsHandle(), ZeCacheKey::useOsHandleData(), ZeCacheKey::cleanReplyVoice(),
                               ZeCacheKey::cleanReplyVoiceData(), ZeCacheKey::backNoise(), ZeCacheKey::backNoiseData(),
                               ZeCacheKey::encodeSpeed(), ZeCacheKey::encodeSpeedData(), ZeCacheKey::decodeSpeed(),
                               ZeCacheKey::decodeSpeedData(), ZeCacheKey::cpature(), ZeCacheKey::cpatureData(),
                               ZeCacheKey::render(), ZeCacheKey::renderData()})
        ZeCache::instance()->remove(key);
    ZeCache::instance()->remove(ZeCacheKey::enhanceVoice());
    _home = new HomeWidget(nullptr);
    // The video page's first second (its frames gate) is held from the moment the page is made,
    // before any event is handled: a test ends it through its timer when it wants frames drawn.
    QTimer *firstSecond = _home->findChild<QTimer *>(QStringLiteral("videoFramesTimer"));
    QVERIFY(firstSecond && firstSecond->isActive());
    firstSecond->stop();
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    _session.settle();
    HomeTestSession::clearLog();
}

void tst_MediaSettingsPages::cleanup()
{
    delete _home;
    _home = nullptr;
    _session.settle();
}

VideoSettingsPage *tst_MediaSettingsPages::_openVideoPage()
{
    QTest::mouseClick(_home->form()->ckbt_set, Qt::LeftButton);
    QTest::mouseClick(_home->form()->ckbt_set_vedio, Qt::LeftButton);
    _session.settle();
    return _home->findChild<VideoSettingsPage *>();
}

bool tst_MediaSettingsPages::_plugCameras(const QList<QPair<QString, bool>> &cameras)
{
    QSignalSpy updated(VideoCaptureManager::instance(), &VideoCaptureManager::devicesListUpdated);
    if (!_session.standin.setDevices(0, mediaCameras(cameras).constData()))
        return false;
    return QTest::qWaitFor([&] { return !updated.isEmpty(); }, 5000);
}

// ---------------------------------------------------------------------------------------------
// The video page

void tst_MediaSettingsPages::displayName_data()
{
    QTest::addColumn<QString>("devId");
    QTest::addColumn<QString>("devName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("repeated name before ':'") << "A: A_x1" << "" << "A_1";
    QTest::newRow("' (' tail cut") << "Cam (usb-1)_7" << "" << "Cam_7";
    QTest::newRow("leading '_' takes the name") << "_5" << "Web Cam" << "Web Cam_5";
    QTest::newRow("different parts keep ':'") << "B: D (usb)_2" << "" << "B: D_2";
    QTest::newRow("no '_': the id whole") << "usbcam9" << "" << "usbcam9_9";
    QTest::newRow("':' before ' ('") << "X: X (usb-2)_3" << "" << "X: X_3";
}

void tst_MediaSettingsPages::displayName()
{
    QFETCH(QString, devId);
    QFETCH(QString, devName);
    QFETCH(QString, shown);
    QCOMPARE(VideoSettingsPage::cameraDisplayName(devId, devName), shown);
}

void tst_MediaSettingsPages::chooserPutsTheSelectedCameraFirstAndStoresNothing()
{
    VideoSettingsPage *page = _openVideoPage();
    // A camera plugged in last becomes the chosen one, whatever its place in the list.
    QVERIFY(_plugCameras({}));
    QVERIFY(_plugCameras({{"front_1", true}, {"rear_2", false}}));
    QVERIFY(_plugCameras({{"front_1", false}, {"rear_2", false}, {"desk_3", true}}));
    _session.settle();
    // Rebuilding the chooser moves its current item but chooses nothing.
    ZeCache::instance()->remove(ZeCacheKey::captureVideo());
    const int picked = _session.requests(kMediaChooseDevSlot);
    page->updateDevicesList();
    _session.settle();
    ZeComboBox *box = page->form()->cb_camera;
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), QStringLiteral("desk_3"));
    QCOMPARE(box->itemText(1), QStringLiteral("front_1"));
    QCOMPARE(box->itemText(2), QStringLiteral("rear_2"));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(_session.requests(kMediaChooseDevSlot), picked);
    QVERIFY(ZeCache::instance()->getString(ZeCacheKey::captureVideo()).isEmpty());
}

void tst_MediaSettingsPages::choiceStoresBothKeysAndTellsTheEngine()
{
    VideoSettingsPage *page = _openVideoPage();
    QVERIFY(_plugCameras({}));
    QVERIFY(_plugCameras({{"front_1", true}, {"rear_2", false}}));
    mediaFire(page->findChild<QTimer *>(QStringLiteral("videoFramesTimer")));
    mediaFire(page->findChild<QTimer *>(QStringLiteral("videoStartTimer")));
    mediaFire(page->findChild<QTimer *>(QStringLiteral("videoAttachTimer")));
    page->form()->cb_camera->setCurrentIndex(1);
    _session.settle();
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::captureVideo()), QStringLiteral("rear_2"));
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoDeviceName()), QStringLiteral("rear_2 name"));
    const QJsonObject args = _session.lastArguments(kMediaChooseDevSlot);
    QCOMPARE(args.value("devId").toString(), QStringLiteral("rear_2"));
    QCOMPARE(args.value("type").toInt(), 0);
    // The preview shows the chosen camera's picture: let a few frames arrive, then look.
    QTRY_VERIFY(page->previewCell() && page->previewCell()->isVisible());
    // The cell pulls its frames; a watch of the preview's pushed ones counts them coming.
    const ZeVideoFrameWatch preview(QStringLiteral("LocalPreviewID"));
    QSignalSpy frames(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigVideoFrameReady);
    QTRY_VERIFY(frames.count() >= 3);
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_video_page"));
}

void tst_MediaSettingsPages::previewRunsWhileShown()
{
    VideoSettingsPage *page = _openVideoPage();
    QVERIFY(page->isRendering());
    QVERIFY(!page->framesEnabled()); // the first second's frames are dropped
    ZeVideoCell *cell = page->previewCell();
    QVERIFY(cell);
    const int starts = _session.requests(kMediaStartCameraSlot);
    mediaFire(page->findChild<QTimer *>(QStringLiteral("videoStartTimer")));
    _session.settle();
    QCOMPARE(_session.requests(kMediaStartCameraSlot), starts + 1);
    mediaFire(page->findChild<QTimer *>(QStringLiteral("videoFramesTimer")));
    QVERIFY(page->framesEnabled());
    mediaFire(page->findChild<QTimer *>(QStringLiteral("videoAttachTimer")));
    QTRY_VERIFY(cell->isVisible());

    QTest::mouseClick(_home->form()->ckbt_set_audio, Qt::LeftButton);
    _session.settle();
    QVERIFY(!page->isRendering());
    QVERIFY(!page->previewCell());
    QVERIFY(OrvaSdkAdaptor::getInstance()->isCameraClosed());
    // The pool hands the same cell out again: it was given back.
    ZeVideoCell *again = ZeRenderManager::instance()->getZeVideoCell(0, ZeRenderGetOrigin_VideoSettingPreview);
    QCOMPARE(again, cell);
    again->setRecycle(true);
}

void tst_MediaSettingsPages::hiddenWithinTheStartDelayStaysStopped()
{
    VideoSettingsPage *page = _openVideoPage();
    const int starts = _session.requests(kMediaStartCameraSlot);
    QTest::mouseClick(_home->form()->ckbt_set_audio, Qt::LeftButton);
    // The start delay ends after the page was hidden.
    QMetaObject::invokeMethod(page->findChild<QTimer *>(QStringLiteral("videoStartTimer")), "timeout");
    _session.settle();
    QCOMPARE(_session.requests(kMediaStartCameraSlot), starts);
    QVERIFY(!page->isRendering());
}

void tst_MediaSettingsPages::repeatedShowsKeepOneMirrorConnection()
{
    VideoSettingsPage *page = _openVideoPage();
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(_home->form()->ckbt_set_audio, Qt::LeftButton);
        QTest::mouseClick(_home->form()->ckbt_set_vedio, Qt::LeftButton);
    }
    QSignalSpy flips(page, &VideoSettingsPage::isFlip);
    const bool before = ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false);
    page->form()->check_camera_mirror->click();
    QCOMPARE(flips.count(), 1);
    QCOMPARE(flips.at(0).at(0).toBool(), !before);
    QCOMPARE(ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false), !before);
    page->form()->check_camera_mirror->click();
}

// The page's preview cell with the engine's own preview stopped, so that only the frames the test
// hands over reach it.
VideoCell *tst_MediaSettingsPages::_quietPreviewCell(VideoSettingsPage *page)
{
    if (QTimer *start = page->findChild<QTimer *>(QStringLiteral("videoStartTimer")))
        start->stop();
    OrvaSdkAdaptor::getInstance()->stopPreview();
    _session.settle();
    return qobject_cast<VideoCell *>(page->previewCell());
}

namespace {

SDKVideoFrameWrapper mediaFrame()
{
    constexpr int kWidth = 16;
    constexpr int kHeight = 16;
    SDKVideoFrameWrapper frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.size = kWidth * kHeight * 3 / 2;
    frame.data = QSharedPointer<uint8_t>(new uint8_t[frame.size](), [](uint8_t *bytes) { delete[] bytes; });
    return frame;
}

} // namespace

void tst_MediaSettingsPages::eachFrameDrawnOnce_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("drawn");
    QTest::newRow("the preview's source") << QStringLiteral("LocalPreviewID") << 1;
    QTest::newRow("its name in other letters") << QStringLiteral("localpreviewid") << 0;
    QTest::newRow("a participant's stream") << QStringLiteral("c-alice") << 0;
}

void tst_MediaSettingsPages::eachFrameDrawnOnce()
{
    QFETCH(QString, source);
    QFETCH(int, drawn);
    VideoSettingsPage *page = _openVideoPage();
    // Each show connects the page to the engine's frames again, unless it is connected already.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(_home->form()->ckbt_set_audio, Qt::LeftButton);
        QTest::mouseClick(_home->form()->ckbt_set_vedio, Qt::LeftButton);
    }
    mediaFire(page->findChild<QTimer *>(QStringLiteral("videoFramesTimer")));
    mediaFire(page->findChild<QTimer *>(QStringLiteral("videoAttachTimer")));
    VideoCell *cell = _quietPreviewCell(page);
    QVERIFY(cell);
    const quint64 before = cell->framesHanded();
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigVideoFrameReady(source, mediaFrame());
    QCOMPARE(cell->framesHanded() - before, quint64(drawn));
}

void tst_MediaSettingsPages::firstSecondsFramesDropped()
{
    // A page of its own, whose first second is held from the moment it is made.
    VideoSettingsPage page(nullptr);
    QTimer *firstSecond = page.findChild<QTimer *>(QStringLiteral("videoFramesTimer"));
    QVERIFY(firstSecond && firstSecond->isActive());
    firstSecond->stop();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    mediaFire(page.findChild<QTimer *>(QStringLiteral("videoAttachTimer")));
    VideoCell *cell = _quietPreviewCell(&page);
    QVERIFY(cell);
    const quint64 before = cell->framesHanded();
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigVideoFrameReady(QStringLiteral("LocalPreviewID"), mediaFrame());
    QCOMPARE(cell->framesHanded(), before);
    // A second after the page was made, frames are drawn.
    mediaFire(firstSecond);
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigVideoFrameReady(QStringLiteral("LocalPreviewID"), mediaFrame());
    QCOMPARE(cell->framesHanded(), before + 1);
    ZeWidgetShot::saveFromScreen(&page, QStringLiteral("settings_video_page_own"));
    page.hide();
}

void tst_MediaSettingsPages::lastRowClearOfTheBottomEdge_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_MediaSettingsPages::lastRowClearOfTheBottomEdge()
{
    QFETCH(QString, language);
    VideoSettingsPage *page = _openVideoPage();
    SettingsTestSupport::switchLanguage(language);
    const auto chinese = qScopeGuard([] { SettingsTestSupport::switchLanguage(QStringLiteral("zh_CN")); });
    QTRY_VERIFY(page->isVisible());
    Ui_VideoSettingsPage *form = page->form();
    QScrollArea *area = form->scrollArea;
    // Scrolled to its end, the page's last row lies whole inside the window, clear of the bottom
    // edge by the room the page keeps above it at the top.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect last(form->checkBox_video->mapTo(_home, QPoint(0, 0)), form->checkBox_video->size());
    const QRect shown(area->viewport()->mapTo(_home, QPoint(0, 0)), area->viewport()->size());
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_video_page_end_%1").arg(language));
    const QString where = QStringLiteral("last row %1,%2 %3x%4; shown %5,%6 %7x%8; window %9 high")
                              .arg(last.x()).arg(last.y()).arg(last.width()).arg(last.height())
                              .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                              .arg(_home->height());
    QVERIFY2(shown.contains(last), qPrintable(where));
    QVERIFY2(_home->height() - last.bottom() - 1 >= 14, qPrintable(where));
}

// ---------------------------------------------------------------------------------------------
// The manual media page

void tst_MediaSettingsPages::startUpPushWithAnEmptyStore()
{
    // init() made a home window, and with it the page, over an empty store.
    const QList<QPair<int, int>> expected{{0, 2}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}};
    QCOMPARE(mediaItems(_session), expected);
    auto *page = _home->findChild<MediaManualSettingPage *>();
    for (QComboBox *box : page->findChildren<QComboBox *>(QRegularExpression(QStringLiteral("^comboBox_"))))
        QCOMPARE(box->currentIndex(), 0);
}

void tst_MediaSettingsPages::choices_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("indexKey");
    QTest::addColumn<QString>("valueKey");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("hint");
    QTest::newRow("capture: Capture A") << "comboBox_VideoManual_capture" << 1 << ZeCacheKey::cpature()
                                       << ZeCacheKey::cpatureData() << 11 << false << "label_rebot";
    QTest::newRow("render: Software") << "comboBox_VideoManual_render" << 3 << ZeCacheKey::render()
                                      << ZeCacheKey::renderData() << 14 << false << "label_rebot_2";
    QTest::newRow("noise: 低") << "comboBox_AudioManual_backgroundNoise" << 2 << ZeCacheKey::backNoise()
                              << ZeCacheKey::backNoiseData() << 3 << true << "";
    QTest::newRow("echo: 增强") << "comboBox_AudioManual_cleanReplyVoice" << 1 << ZeCacheKey::cleanReplyVoice()
                               << ZeCacheKey::cleanReplyVoiceData() << 6 << true << "";
    QTest::newRow("decoding: soft") << "comboBox_VideoManual_decodeSpeed" << 1 << ZeCacheKey::decodeSpeed()
                                    << ZeCacheKey::decodeSpeedData() << 7 << true << "";
}

void tst_MediaSettingsPages::choices()
{
    QFETCH(QString, combo);
    QFETCH(int, index);
    QFETCH(QString, indexKey);
    QFETCH(QString, valueKey);
    QFETCH(int, value);
    QFETCH(bool, sent);
    QFETCH(QString, hint);
    auto *page = _home->findChild<MediaManualSettingPage *>();
    page->setCurrentStackWidget(combo.contains("Video") ? ZeMediaManualType_Video : ZeMediaManualType_Audio);
    const int requests = _session.requests(kMediaManualSlot);
    mediaChoose(page->findChild<QComboBox *>(combo), index);
    _session.settle();
    QCOMPARE(ZeCache::instance()->getInt32(indexKey, -1), index);
    QCOMPARE(ZeCache::instance()->getInt32(valueKey, -1), value);
    QCOMPARE(_session.requests(kMediaManualSlot), requests + (sent ? 1 : 0));
    if (sent) {
        QCOMPARE(mediaItems(_session).size(), 1);
        QCOMPARE(mediaItems(_session).first().second, value);
    }
    for (const char *name : {"label_rebot", "label_rebot_2"})
        QCOMPARE(page->findChild<QLabel *>(name)->isVisibleTo(page), hint == QLatin1String(name));
    if (!hint.isEmpty()) {
        ZeWidgetShot::save(page, QStringLiteral("settings_media_manual_video_hint"));
        // The restart link restarts at once, without a question.
        HomeTestSession::clearLog();
        mediaPress(page->findChild<QLabel *>(hint), Qt::LeftButton);
        QVERIFY(HomeTestSession::logged(QStringLiteral("no application object to restart")));
        QVERIFY(!page->restoreQuestion());
        page->setCurrentStackWidget(ZeMediaManualType_Video); // leaving and coming back
        QVERIFY(!page->findChild<QLabel *>(hint)->isVisibleTo(page));
    }
}

void tst_MediaSettingsPages::audioPageLinkOpensTheAudioPanel()
{
    QTest::mouseClick(_home->form()->ckbt_set, Qt::LeftButton);
    auto *audio = _home->findChild<AudioSettingsPage *>();
    auto *page = _home->findChild<MediaManualSettingPage *>();
    // The audio page's advanced link, as that page reports it.
    Q_EMIT audio->clickMediaManual(ZeMediaManualType_Audio);
    QCOMPARE(_home->form()->setStackedWidget->currentWidget(), page);
    QCOMPARE(page->form()->stackedWidget->currentWidget(), page->form()->page_Audio);
    QVERIFY(page->form()->label_AudioManual_notice->text().contains(QStringLiteral("出现音频问题时")));
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_media_manual_audio"));
    SettingsTestSupport::switchLanguage(QStringLiteral("en_US"));
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_media_manual_audio_en_US"));
    SettingsTestSupport::switchLanguage(QStringLiteral("zh_CN"));
    QSignalSpy back(page, &MediaManualSettingPage::mediaManualBack);
    mediaPress(page->form()->bt_AudioManual_back, Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.at(0).at(0).value<ZeMediaManualType>(), ZeMediaManualType_Audio);
    QCOMPARE(_home->form()->setStackedWidget->currentWidget(), audio);
    page->setCurrentStackWidget(ZeMediaManualType_Video);
    mediaPress(page->form()->bt_AudioManual_back, Qt::LeftButton);
    QCOMPARE(back.at(1).at(0).value<ZeMediaManualType>(), ZeMediaManualType_Video);
}

namespace {

QString plainNotice(QString text)
{
    return text.remove(QLatin1Char('\n'));
}

} // namespace

void tst_MediaSettingsPages::noticeBreaksAfterAFullSentence()
{
    QTest::mouseClick(_home->form()->ckbt_set, Qt::LeftButton);
    auto *audio = _home->findChild<AudioSettingsPage *>();
    auto *page = _home->findChild<MediaManualSettingPage *>();
    Q_EMIT audio->clickMediaManual(ZeMediaManualType_Audio);
    QLabel *notice = page->form()->label_AudioManual_notice;
    QTRY_VERIFY(notice->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Laid out at the label's width, no line of the notice's first part is a word or two left
    // over from the line before it.
    const int width = notice->contentsRect().width();
    const QStringList paragraphs = notice->text().split(QLatin1Char('\n'));
    int lines = 0;
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, notice->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QVERIFY2(line.textLength() > 2, qPrintable(paragraph.mid(line.textStart(), line.textLength())));
            ++lines;
        }
        layout.endLayout();
    }
    QVERIFY(lines >= 1);
    QVERIFY(plainNotice(notice->text()).contains(QStringLiteral("出现音频问题时，请在")));
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_media_manual_notice"));
}

void tst_MediaSettingsPages::restoreResetsOnlyItsPanel_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("changed");
    QTest::newRow("audio panel") << 0 << true;
    QTest::newRow("video panel") << 1 << true;
    QTest::newRow("everything already at the first entry") << 1 << false;
}

void tst_MediaSettingsPages::restoreResetsOnlyItsPanel()
{
    QFETCH(int, panel);
    QFETCH(bool, changed);
    auto *page = _home->findChild<MediaManualSettingPage *>();
    Ui_MediaManualSettingPage *ui = page->form();
    if (changed) {
        mediaChoose(ui->comboBox_AudioManual_backgroundNoise, 4);
        mediaChoose(ui->comboBox_AudioManual_useOsHandle, 1);
        mediaChoose(ui->comboBox_VideoManual_render, 4);
        mediaChoose(ui->comboBox_VideoManual_encodeSpeed, 1);
    }
    page->setCurrentStackWidget(ZeMediaManualType(panel));
    _session.settle();
    const int requests = _session.requests(kMediaManualSlot);
    mediaPress(ui->label_AudioManual_notice_click, Qt::LeftButton);
    ZeDialog *question = page->restoreQuestion();
    QVERIFY(question && question->isVisible());
    ZeWidgetShot::saveFromScreen(question, QStringLiteral("settings_media_manual_restore"));
    Q_EMIT question->clickedButton(1);
    _session.settle();
    QTRY_VERIFY(!page->restoreQuestion());
    ZeCache *cache = ZeCache::instance();
    if (!changed) {
        QCOMPARE(_session.requests(kMediaManualSlot), requests);
        QCOMPARE(cache->getInt32(ZeCacheKey::render(), -1), -1); // nothing stored
    } else if (panel == 0) {
        QCOMPARE(cache->getInt32(ZeCacheKey::backNoise(), -1), 0);
        QCOMPARE(cache->getInt32(ZeCacheKey::useOsHandleData(), -1), 2);
        QCOMPARE(cache->getInt32(ZeCacheKey::renderData(), -1), 15);
        QCOMPARE(cache->getInt32(ZeCacheKey::encodeSpeedData(), -1), 7);
        QCOMPARE(_session.requests(kMediaManualSlot), requests + 2);
    } else {
        QCOMPARE(cache->getInt32(ZeCacheKey::render(), -1), 0);
        QCOMPARE(cache->getInt32(ZeCacheKey::encodeSpeedData(), -1), 0);
        QCOMPARE(cache->getInt32(ZeCacheKey::backNoiseData(), -1), 5);
        QCOMPARE(_session.requests(kMediaManualSlot), requests + 1); // the encoding; render only stored
    }
    // The restart follows half a second later, whatever was reset.
    QVERIFY(page->restartTimer()->isActive());
    QCOMPARE(page->restartTimer()->interval(), 500);
    HomeTestSession::clearLog();
    mediaFire(page->restartTimer());
    QVERIFY(HomeTestSession::logged(QStringLiteral("no application object to restart")));
    // Later settings of an index are no user choices.
    const int after = _session.requests(kMediaManualSlot);
    ui->comboBox_AudioManual_cleanReplyVoice->setCurrentIndex(2);
    _session.settle();
    QCOMPARE(_session.requests(kMediaManualSlot), after);
}

void tst_MediaSettingsPages::cancelOrCloseChangesNothing()
{
    auto *page = _home->findChild<MediaManualSettingPage *>();
    mediaChoose(page->form()->comboBox_AudioManual_backgroundNoise, 3);
    for (int way = 0; way < 2; ++way) {
        mediaPress(page->form()->label_AudioManual_notice_click, Qt::LeftButton);
        ZeDialog *question = page->restoreQuestion();
        QVERIFY(question);
        if (way == 0)
            Q_EMIT question->clickedButton(0);
        else
            Q_EMIT question->sigCloseAction();
        QTRY_VERIFY(!page->restoreQuestion());
        QVERIFY(!page->restartTimer()->isActive());
        QCOMPARE(ZeCache::instance()->getInt32(ZeCacheKey::backNoise(), -1), 3);
    }
}

void tst_MediaSettingsPages::onlyLeftPressesAct()
{
    auto *page = _home->findChild<MediaManualSettingPage *>();
    page->setCurrentStackWidget(ZeMediaManualType_Video);
    mediaChoose(page->form()->comboBox_VideoManual_capture, 2);
    QSignalSpy back(page, &MediaManualSettingPage::mediaManualBack);
    HomeTestSession::clearLog();
    for (QWidget *w : std::initializer_list<QWidget *>{page->form()->bt_AudioManual_back,
                                                        page->form()->label_AudioManual_notice_click,
                                                        page->form()->label_rebot})
        mediaPress(w, Qt::RightButton);
    QCOMPARE(back.count(), 0);
    QVERIFY(!page->restoreQuestion());
    QVERIFY(!HomeTestSession::logged(QStringLiteral("restart")));
}

void tst_MediaSettingsPages::unknownPanelChangesNothing()
{
    auto *page = _home->findChild<MediaManualSettingPage *>();
    page->setCurrentStackWidget(ZeMediaManualType_Video);
    mediaChoose(page->form()->comboBox_VideoManual_render, 1);
    const QString notice = page->form()->label_AudioManual_notice->text();
    page->setCurrentStackWidget(ZeMediaManualType(7));
    QCOMPARE(page->form()->stackedWidget->currentWidget(), page->form()->page_Video);
    QCOMPARE(page->form()->label_AudioManual_notice->text(), notice);
    QVERIFY(!page->form()->label_rebot_2->isVisibleTo(page));
    // A restore confirmed now resets no option but still restarts.
    mediaPress(page->form()->label_AudioManual_notice_click, Qt::LeftButton);
    Q_EMIT page->restoreQuestion()->clickedButton(1);
    QCOMPARE(ZeCache::instance()->getInt32(ZeCacheKey::render(), -1), 1);
    QVERIFY(page->restartTimer()->isActive());
    page->restartTimer()->stop();
}

void tst_MediaSettingsPages::languageChangeKeepsFixedTexts()
{
    auto *page = _home->findChild<MediaManualSettingPage *>();
    mediaChoose(page->form()->comboBox_VideoManual_capture, 1);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
    QComboBox *capture = page->form()->comboBox_VideoManual_capture;
    QCOMPARE(capture->currentIndex(), 1);
    QCOMPARE(capture->itemText(1), QStringLiteral("Capture A"));
    QCOMPARE(capture->itemText(2), QStringLiteral("Capture B"));
    QCOMPARE(page->form()->comboBox_VideoManual_render->itemText(4), QStringLiteral("OpenGL"));
    QCOMPARE(capture->itemText(0), QStringLiteral("自动"));
    QCOMPARE(ZeCache::instance()->getInt32(ZeCacheKey::cpatureData(), -1), 11);
}

ZE_TEST_MAIN(tst_MediaSettingsPages)
#include "tst_MediaSettingsPages.moc"
