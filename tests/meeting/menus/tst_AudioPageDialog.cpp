#include "AudioManager.h"
#include "AudioPageDialog.h"
#include "DeviceTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoCaptureManager.h"
#include "VideoTestSupport.h"
#include "ZeBubbleWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

constexpr int kApdCameraKind = 0;
constexpr int kApdMicKind = 1;
constexpr int kApdSpeakerKind = 2;

const QStringList kApdVolumeRequests{QStringLiteral("setSpeakerVolume"), QStringLiteral("setMicVolume")};
const QStringList kApdChoiceRequests{QStringLiteral("chooseDev")};

QStringList apdItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QString apdStoredCamera()
{
    return ZeCache::instance()->getString(ZeCacheKey::videoDeviceName());
}

// Drags a slider's handle by `dx` pixels with the mouse, as a user does.
void apdDragHandle(QSlider *slider, int dx)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QPoint from = handle.center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(dx, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0));
}

} // namespace

// The in-meeting settings dialog against the stand-in's devices: the camera list and its
// hot-plugging, the speaker and microphone lists, volumes sent on release and refreshed from the
// engine, mirroring, and the four meeting options with their tips.
class tst_AudioPageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowListNamesIt();
    void initTestCase();
    void init();
    void cleanup();
    void cameraDisplayName_data();
    void cameraDisplayName();
    void camerasOnShow_data();
    void camerasOnShow();
    void camerasFollowHotPlug();
    void speakerAndMicrophoneLists();
    void volumesSentOnReleaseOnly();
    void oneRefreshPerSignalAfterManyShows();
    void automaticMicrophoneLevelDisablesTheSlider();
    void mirrorSendsNothingAtConstruction();
    void shareOptionEmitsOnChangeOnly();
    void dualScreenAndEnergySaving();
    void tipsAndWaylandLayout();

private:
    /// Replaces a kind's list in the stand-in and waits for the manager's rebuild.
    void _plug(int kind, const QStringList &entries);
    QComboBox *_combo(const char *name) const { return _dialog->findChild<QComboBox *>(QLatin1String(name)); }
    QCheckBox *_box(const char *name) const { return _dialog->findChild<QCheckBox *>(QLatin1String(name)); }
    QSlider *_slider(const char *name) const { return _dialog->findChild<QSlider *>(QLatin1String(name)); }
    void _reshow();

    StandinTestClient _standin;
    JournalReader _journal;
    std::unique_ptr<AudioPageDialog> _dialog;
};

void tst_AudioPageDialog::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    ZeCache::instance()->initWithUserId(4501);
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    AudioManager::shareInstance();
    VideoCaptureManager::instance();
}

void tst_AudioPageDialog::init()
{
    _plug(kApdCameraKind, {QStringLiteral("+cam-0=Stand-in Camera*"), QStringLiteral("Cam: Cam_x9=Cam: Cam")});
    ZeCache::instance()->set(QString(), ZeCacheKey::videoDeviceName());
    _dialog = std::make_unique<AudioPageDialog>();
}

void tst_AudioPageDialog::cleanup()
{
    _dialog.reset();
}

void tst_AudioPageDialog::_plug(int kind, const QStringList &entries)
{
    if (kind == kApdCameraKind) {
        QSignalSpy rebuilt(VideoCaptureManager::instance(), &VideoCaptureManager::devicesListUpdated);
        QVERIFY(_standin.setDevices(kind, devicesJson(entries).constData()));
        QTRY_VERIFY(!rebuilt.isEmpty());
        return;
    }
    QSignalSpy rebuilt(AudioManager::shareInstance(), &AudioManager::sigdeviceChanged);
    QVERIFY(_standin.setDevices(kind, devicesJson(entries).constData()));
    QTRY_VERIFY(!rebuilt.isEmpty());
}

void tst_AudioPageDialog::_reshow()
{
    _dialog->hide();
    _dialog->show();
}

void tst_AudioPageDialog::cameraDisplayName_data()
{
    QTest::addColumn<QString>("devId");
    QTest::addColumn<QString>("devName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("name: name pair folded") << "Cam: Cam_x9" << "" << "Cam_9";
    QTest::newRow("counter cut") << "Web (1)_v4" << "" << "Web_4";
    QTest::newRow("unequal pair kept, counter cut") << "Cam: Cam (1)_x9" << "" << "Cam: Cam_9";
    QTest::newRow("empty stem takes the name") << "_a" << "Front" << "Front_a";
    QTest::newRow("empty id: the name alone") << "" << "Back" << "Back";
}

void tst_AudioPageDialog::cameraDisplayName()
{
    QFETCH(QString, devId);
    QFETCH(QString, devName);
    QFETCH(QString, shown);
    ZeVideoCapture capture;
    capture.devId = devId;
    capture.devName = devName;
    QCOMPARE(AudioPageDialog::_convertCameraDisplayName(capture), shown);
}

void tst_AudioPageDialog::camerasOnShow_data()
{
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("storedAfter");
    const QStringList three{QStringLiteral("front_1=Front"), QStringLiteral("usb_2=USB Camera"),
                            QStringLiteral("blank_3=")};
    QTest::newRow("stored camera goes first") << three << "USB Camera" << QStringList{"usb_2", "front_1"}
                                              << "USB Camera";
    QTest::newRow("nothing stored: the first named camera") << three << "" << QStringList{"front_1", "usb_2"}
                                                            << "Front";
    QTest::newRow("a stored camera that is gone is replaced")
        << three << "Old Camera" << QStringList{"front_1", "usb_2"} << "Front";
    QTest::newRow("two with the stored name: the later one on top")
        << QStringList{QStringLiteral("a_1=Twin"), QStringLiteral("b_2=Other"), QStringLiteral("c_3=Twin")} << "Twin"
        << QStringList{"c_3", "a_1", "b_2"} << "Twin";
    QTest::newRow("no cameras") << QStringList() << "Front" << QStringList() << "Front";
}

void tst_AudioPageDialog::camerasOnShow()
{
    QFETCH(QStringList, cameras);
    QFETCH(QString, stored);
    QFETCH(QStringList, listed);
    QFETCH(QString, storedAfter);
    _plug(kApdCameraKind, cameras);
    ZeCache::instance()->set(stored, ZeCacheKey::videoDeviceName());
    _journal.mark();
    _dialog->show();
    QCOMPARE(apdItems(_combo("cb_camera")), listed);
    QCOMPARE(_combo("cb_camera")->currentIndex(), listed.isEmpty() ? -1 : 0);
    QCOMPARE(apdStoredCamera(), storedAfter);
    // One camera is chosen, the top one: the manager switches only when it is not current yet.
    const QStringList choices = _journal.since(kApdChoiceRequests);
    QVERIFY2(choices.size() <= 1, qPrintable(choices.join(QLatin1Char(' '))));
    if (!listed.isEmpty()) {
        QCOMPARE(VideoCaptureManager::instance()->currentDeviceId(), listed.first());
        if (!choices.isEmpty())
            QCOMPARE(choices.first(), QStringLiteral("chooseDev:0:%1:0").arg(listed.first()));
    }
    // Showing again chooses nothing new.
    _journal.mark();
    _reshow();
    QCOMPARE(_journal.since(kApdChoiceRequests), QStringList());
}

void tst_AudioPageDialog::camerasFollowHotPlug()
{
    // The manager tells plugged from unplugged cameras by the list's length: start from none.
    _plug(kApdCameraKind, {});
    _plug(kApdCameraKind, {QStringLiteral("front_1=Front"), QStringLiteral("usb_2=USB Camera")});
    _dialog->show();
    QComboBox *cameras = _combo("cb_camera");
    QCOMPARE(apdStoredCamera(), QStringLiteral("Front"));

    // Plugged in: one new entry on top and current; the manager itself switched to it.
    _plug(kApdCameraKind, {QStringLiteral("front_1=Front"), QStringLiteral("usb_2=USB Camera"),
                           QStringLiteral("desk_3=Desk Camera")});
    QCOMPARE(apdItems(cameras), (QStringList{"desk_3", "front_1", "usb_2"}));
    QCOMPARE(cameras->currentIndex(), 0);
    QCOMPARE(VideoCaptureManager::instance()->currentDeviceId(), QStringLiteral("desk_3"));
    // A hand-made choice afterwards is chosen and stored as usual.
    cameras->setCurrentIndex(2);
    QCOMPARE(apdStoredCamera(), QStringLiteral("USB Camera"));
    QCOMPARE(VideoCaptureManager::instance()->currentDeviceId(), QStringLiteral("usb_2"));

    // The current camera unplugged: its entry goes, the top entry takes over and is stored.
    _plug(kApdCameraKind, {QStringLiteral("front_1=Front"), QStringLiteral("desk_3=Desk Camera")});
    QCOMPARE(apdItems(cameras), (QStringList{"desk_3", "front_1"}));
    QCOMPARE(cameras->currentIndex(), 0);
    QCOMPARE(apdStoredCamera(), QStringLiteral("Desk Camera"));
    QCOMPARE(VideoCaptureManager::instance()->currentDeviceId(), QStringLiteral("desk_3"));

    // The last camera gone: an empty list and an empty stored name.
    _plug(kApdCameraKind, {});
    QCOMPARE(cameras->count(), 0);
    QCOMPARE(apdStoredCamera(), QString());
}

void tst_AudioPageDialog::speakerAndMicrophoneLists()
{
    _plug(kApdSpeakerKind, {QStringLiteral("+spk-0=Built-in Speakers*"), QStringLiteral("spk-1=system default"),
                            QStringLiteral("spk-2=Headphones")});
    _dialog->show();
    QComboBox *speakers = _combo("cb_speaker");
    // The manager's own entry is translated; a device that only looks like it is not.
    QCOMPARE(apdItems(speakers), (QStringList{"系统默认", "Built-in Speakers", "system default", "Headphones"}));
    QCOMPARE(speakers->currentIndex(), 0);

    // Only a user's activation chooses, by the manager's index.
    _journal.mark();
    speakers->setCurrentIndex(3);
    QCOMPARE(_journal.since(kApdChoiceRequests), QStringList());
    Q_EMIT speakers->activated(3);
    QCOMPARE(_journal.since(kApdChoiceRequests), QStringList{"chooseDev:2:spk-2:0"});
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::audioPlayName()), QStringLiteral("Headphones"));
    // The list follows the manager's rebuild with the chosen entry current.
    QCOMPARE(speakers->currentIndex(), 3);

    // A microphone change rebuilds that list alone.
    _plug(kApdMicKind, {QStringLiteral("+mic-0=Built-in Microphone*"), QStringLiteral("mic-1=Headset")});
    QCOMPARE(apdItems(_combo("cb_mic")), (QStringList{"系统默认", "Built-in Microphone", "Headset"}));
    QCOMPARE(apdItems(speakers).size(), 4);

    // The wheel does not scroll a list that has no focus.
    QWheelEvent wheel(QPointF(5, 5), speakers->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(speakers, &wheel);
    QCOMPARE(speakers->currentIndex(), 3);
    ZeWidgetShot::save(_dialog.get(), QStringLiteral("AudioPageDialog"));
}

void tst_AudioPageDialog::volumesSentOnReleaseOnly()
{
    _dialog->show();
    QSlider *speaker = _slider("slider_volume_out_2");
    QTRY_COMPARE(speaker->value(), OrvaSdkAdaptor::getInstance()->getSpeakerVolume());
    _journal.mark();
    speaker->setValue(20);
    speaker->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(_journal.since(kApdVolumeRequests), QStringList());
    apdDragHandle(speaker, 60);
    QCOMPARE(_journal.since(kApdVolumeRequests), QStringList{"setSpeakerVolume"});
    QCOMPARE(OrvaSdkAdaptor::getInstance()->getSpeakerVolume(), speaker->value());
    apdDragHandle(_slider("slider_volume_in"), 40);
    QCOMPARE(_journal.since(kApdVolumeRequests), (QStringList{"setSpeakerVolume", "setMicVolume"}));
}

void tst_AudioPageDialog::oneRefreshPerSignalAfterManyShows()
{
    // Counted from the construction: one refresh of each slider, then one per show.
    _dialog.reset();
    _journal.mark();
    _dialog = std::make_unique<AudioPageDialog>();
    _dialog->show();
    _reshow();
    _reshow();
    const QStringList speakerReads{QStringLiteral("getSpeakerVolume")};
    const QStringList micReads{QStringLiteral("getMicVolume")};
    QTRY_COMPARE(_journal.since(speakerReads).size(), 4);
    QTRY_COMPARE(_journal.since(micReads).size(), 4);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // The engine reports each volume change once.
    bridge->setSpeakerVolume(63);
    QTRY_COMPARE(_slider("slider_volume_out_2")->value(), 63);
    bridge->setMicVolume(41);
    QTRY_COMPARE(_slider("slider_volume_in")->value(), 41);
    QCOMPARE(_journal.since(speakerReads).size(), 5);
    QCOMPARE(_journal.since(micReads).size(), 5);
}

void tst_AudioPageDialog::automaticMicrophoneLevelDisablesTheSlider()
{
    ZeCache::instance()->set(true, ZeCacheKey::autoAdjustMicEnergy());
    auto restore = qScopeGuard([] { ZeCache::instance()->set(false, ZeCacheKey::autoAdjustMicEnergy()); });
    AudioPageDialog dialog;
    dialog.show();
    QVERIFY(!dialog.findChild<QSlider *>(QStringLiteral("slider_volume_in"))->isEnabled());
    // Read at construction only.
    ZeCache::instance()->set(false, ZeCacheKey::autoAdjustMicEnergy());
    dialog.hide();
    dialog.show();
    QVERIFY(!dialog.findChild<QSlider *>(QStringLiteral("slider_volume_in"))->isEnabled());
    QVERIFY(_slider("slider_volume_in")->isEnabled());
}

void tst_AudioPageDialog::mirrorSendsNothingAtConstruction()
{
    ZeCache::instance()->set(true, ZeCacheKey::videoMirror());
    _journal.mark();
    AudioPageDialog dialog;
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_isFlip"))->isChecked());
    QCOMPARE(_journal.since({QStringLiteral("setLocalPreviewFlip")}), QStringList());
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_isFlip"))->click();
    QCOMPARE(_journal.since({QStringLiteral("setLocalPreviewFlip")}), QStringList{"setLocalPreviewFlip"});
    QVERIFY(!ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), true));
}

void tst_AudioPageDialog::shareOptionEmitsOnChangeOnly()
{
    QSignalSpy capture(_dialog.get(), &AudioPageDialog::sigAudioCaptureWhenShare);
    _dialog->setShareAdioOption(false);
    QCOMPARE(capture.count(), 0);
    _dialog->setShareAdioOption(true);
    QCOMPARE(capture.count(), 1);
    QCOMPARE(capture.last().first().toBool(), true);
    _dialog->setShareAdioOption(true);
    QCOMPARE(capture.count(), 1);
    _box("checkBox_share")->click();
    QCOMPARE(capture.count(), 2);
    QCOMPARE(capture.last().first().toBool(), false);
}

void tst_AudioPageDialog::dualScreenAndEnergySaving()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(false, ZeCacheKey::perModeUserHaveBeenChecked());
    _dialog->show();
    _reshow();
    // Absent from the store, always showing the controls is on.
    QVERIFY(_box("cb_always_showbar")->isChecked());
    QSignalSpy always(_dialog.get(), &AudioPageDialog::sigToolBarAlwaysShow);
    _box("cb_always_showbar")->click();
    QCOMPARE(always.count(), 1);
    QCOMPARE(always.first().first().toBool(), false);

    QSignalSpy dual(_dialog.get(), &AudioPageDialog::sigDualWindowDisplayChanged);
    _box("cb_dual_window")->click();
    QCOMPARE(dual.count(), 1);
    QVERIFY(cache->getBool(ZeCacheKey::dualWindow(), false));
    // Changed elsewhere, shown at the next opening.
    cache->set(false, ZeCacheKey::dualWindow());
    _reshow();
    QVERIFY(!_box("cb_dual_window")->isChecked());

    _journal.mark();
    _box("cb_perMode")->click();
    QVERIFY(cache->getBool(ZeCacheKey::perModeState(), false));
    QVERIFY(cache->getBool(ZeCacheKey::perModeUserHaveBeenChecked(), false));
    QCOMPARE(_journal.since({QStringLiteral("setLowPerfMode")}), QStringList{"setLowPerfMode"});
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(216)).object().value("enable").toBool(), true);
    _box("cb_perMode")->click();
    QVERIFY(!cache->getBool(ZeCacheKey::perModeState(), true));
    QVERIFY(cache->getBool(ZeCacheKey::perModeUserHaveBeenChecked(), false));
    // The home window's page may switch it meanwhile: every opening shows the stored mode.
    cache->set(true, ZeCacheKey::perModeState());
    _reshow();
    QVERIFY(_box("cb_perMode")->isChecked());
    cache->set(false, ZeCacheKey::perModeState());
}

void tst_AudioPageDialog::tipsAndWaylandLayout()
{
    _dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(_dialog.get()));
    QVERIFY(_dialog->findChild<QWidget *>(QStringLiteral("widget_8"))->isVisible());
    auto *button = _dialog->findChild<QPushButton *>(QStringLiteral("pb_perMode"));
    for (int round = 0; round < 2; ++round) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
        QVERIFY(_dialog->perModeTipBubble());
        QVERIFY(_dialog->perModeTipBubble()->isVisible());
        const QRect bubble = _dialog->perModeTipBubble()->geometry();
        const QPoint top = button->mapToGlobal(QPoint(0, 0));
        QCOMPARE(bubble.bottom() + 1, top.y());
        QVERIFY(qAbs(bubble.center().x() - (top.x() + button->width() / 2)) <= 1);
        if (round == 0)
            ZeWidgetShot::saveFromScreen(_dialog.get(), QStringLiteral("AudioPageDialog_energy_tip"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!_dialog->perModeTipBubble()->isVisible());
    }
    auto *dualButton = _dialog->findChild<QPushButton *>(QStringLiteral("bt_dual_tips"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(dualButton, &enter);
    QVERIFY(_dialog->dualTipBubble() && _dialog->dualTipBubble()->isVisible());
    ZeWidgetShot::saveFromScreen(_dialog.get(), QStringLiteral("AudioPageDialog_dual_tip"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(dualButton, &leave);

    // A Wayland session has no dual-screen mode.
    qputenv("XDG_SESSION_TYPE", "wayland");
    auto restore = qScopeGuard([] { qunsetenv("XDG_SESSION_TYPE"); });
    _reshow();
    QVERIFY(!_dialog->findChild<QWidget *>(QStringLiteral("widget_8"))->isVisible());
    QVERIFY(_dialog->findChild<QWidget *>(QStringLiteral("widget_10"))->isVisible());
    ZeWidgetShot::save(_dialog.get(), QStringLiteral("AudioPageDialog_wayland"));
}

void tst_AudioPageDialog::windowListNamesIt()
{
    // As its title bar names it, not the designer's "Dialog".
    QCOMPARE(_dialog->windowTitle(), _dialog->findChild<QLabel *>(QStringLiteral("lb_title"))->text());
    QCOMPARE(_dialog->windowTitle(), QCoreApplication::translate("AudioPageDialog", "设置"));
}

ZE_TEST_MAIN(tst_AudioPageDialog)
#include "tst_AudioPageDialog.moc"
