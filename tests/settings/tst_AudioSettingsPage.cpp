#include "AudioSettingsPage.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "MediaManualSettingPage.h"
#include "SettingsTestSupport.h"
#include "Ui_HomeWidget.h"
#include "ZeBubbleWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "ui_AudioSettingsPage.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

namespace AudioSlots {
constexpr int setSpeakerVolume = 72;
constexpr int setMicVolume = 75;
constexpr int startPlayWavFile = 87;
constexpr int stopPlayWavfile = 88;
constexpr int enableListnerTest = 89;
constexpr int setManualMedia = 203;
} // namespace AudioSlots

} // namespace

// The audio settings page inside the signed-in home window, against the stand-in's devices.
class tst_AudioSettingsPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void micTestKeepsItsButtonInPlace();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void devicesFillTheLists();
    void deviceNamesAndSelection_data();
    void deviceNamesAndSelection();
    void testsAreExclusiveAndMoveTheBars();
    void hidingThePageStopsTheTest();
    void volumesGoOutOnReleaseAndComeBackDelayed();
    void automaticMicLevel();
    void meetingDefaultsAndHelp();
    void wheelAndAdvancedLink();
    void testButtonsShowTheirTitles_data();
    void testButtonsShowTheirTitles();
    void screenshots();

private:
    Ui_AudioSettingsPage *ui() const { return _page->form(); }
    HomeTestSession _session;
    QPointer<HomeWidget> _home;
    QPointer<AudioSettingsPage> _page;
};

void tst_AudioSettingsPage::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_AudioSettingsPage::cleanupTestCase()
{
    _session.finish();
}

void tst_AudioSettingsPage::init()
{
    _home = SettingsTestSupport::showSettings(_session, [](HomeWidget *home) -> QAbstractButton * { return home->form()->ckbt_set_audio; });
    QVERIFY(_home);
    _page = _home->findChild<AudioSettingsPage *>();
    QVERIFY(_page);
    QTRY_VERIFY(_page->isVisible());
    _session.settle();
}

void tst_AudioSettingsPage::cleanup()
{
    delete _home;
    _session.settle();
}

void tst_AudioSettingsPage::devicesFillTheLists()
{
    QTRY_VERIFY(ui()->cb_speaker->count() > 0);
    QVERIFY(ui()->cb_mic->count() > 0);
    // AudioManager puts its "System Default" entry first; the page shows it translated.
    QCOMPARE(ui()->cb_speaker->itemText(0), QStringLiteral("系统默认"));
    SettingsTestSupport::switchLanguage(QStringLiteral("en_US"));
    QCOMPARE(ui()->cb_speaker->itemText(0), QStringLiteral("System Default"));
    QCOMPARE(ui()->cb_mic->itemText(0), QStringLiteral("System Default"));
}

void tst_AudioSettingsPage::deviceNamesAndSelection_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("selected");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("current");
    QTest::newRow("exact name translated, other case kept")
        << QStringList{"System Default", "system default"} << QList<bool>{false, true}
        << QStringList{"系统默认", "system default"} << 1;
    QTest::newRow("two selected: the later one") << QStringList{"A", "B", "C"} << QList<bool>{true, false, true}
                                                  << QStringList{"A", "B", "C"} << 2;
    QTest::newRow("none selected: the first") << QStringList{"A", "B"} << QList<bool>{false, false}
                                               << QStringList{"A", "B"} << 0;
}

void tst_AudioSettingsPage::deviceNamesAndSelection()
{
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, selected);
    QFETCH(QStringList, shown);
    QFETCH(int, current);
    QList<QByteArray> kept;
    QList<OrvaSDK::ZeMediaDevInfo> devices;
    for (int i = 0; i < names.size(); ++i) {
        kept << names.at(i).toUtf8();
        OrvaSDK::ZeMediaDevInfo device;
        device.name = kept.last().constData();
        device.id = kept.last().constData();
        device.selected = selected.at(i);
        devices << device;
    }
    _page->onDeviceChanged(OrvaSDK::ZeMediaDevType_Speaker, devices);
    QStringList texts;
    for (int i = 0; i < ui()->cb_speaker->count(); ++i)
        texts << ui()->cb_speaker->itemText(i);
    QCOMPARE(texts, shown);
    QCOMPARE(ui()->cb_speaker->currentIndex(), current);
}

void tst_AudioSettingsPage::testsAreExclusiveAndMoveTheBars()
{
    QTest::mouseClick(ui()->pb_speaker_check, Qt::LeftButton);
    _session.settle();
    QVERIFY(_page->speakerTesting());
    QCOMPARE(ui()->pb_speaker_check->text(), QStringLiteral("停止"));
    QVERIFY(ui()->lb_speaker_tips->isVisible());
    QVERIFY(_page->speakerLevelTimer()->isActive());
    QCOMPARE(_page->speakerLevelTimer()->interval(), 100);
    QVERIFY(_session.lastArguments(AudioSlots::startPlayWavFile).value("path").toString().endsWith("ring.wav"));
    // The stand-in's meter moves while the ring plays: several ticks see more than one level.
    QSet<int> levels;
    const auto sample = [this, &levels] {
        SettingsTestSupport::fire(_page->speakerLevelTimer());
        levels << ui()->pb_volume_out->value();
        return levels.size() >= 2 && !levels.contains(0);
    };
    QTRY_VERIFY(sample());

    QTest::mouseClick(ui()->pb_mic_check, Qt::LeftButton);
    _session.settle();
    QVERIFY(!_page->speakerTesting());
    QVERIFY(_page->micTesting());
    QCOMPARE(ui()->pb_speaker_check->text(), QStringLiteral("检测扬声器"));
    QCOMPARE(ui()->pb_volume_out->value(), 0);
    QVERIFY(ui()->lb_speaker_tips->isHidden());
    QVERIFY(ui()->lb_mic_tips->isVisible());
    QCOMPARE(_session.lastArguments(AudioSlots::enableListnerTest).value("enable").toBool(), true);
    SettingsTestSupport::fire(_page->micLevelTimer());
    QVERIFY(ui()->pb_volume_in->value() > 0);

    QTest::mouseClick(ui()->pb_speaker_check, Qt::LeftButton);
    _session.settle();
    QVERIFY(!_page->micTesting());
    QCOMPARE(_session.lastArguments(AudioSlots::enableListnerTest).value("enable").toBool(), false);
    QCOMPARE(ui()->pb_mic_check->text(), QStringLiteral("检测麦克风"));
    QCOMPARE(ui()->pb_volume_in->value(), 0);
    QTest::mouseClick(ui()->pb_speaker_check, Qt::LeftButton);
    _session.settle();
    // With no test running the stand-in's meters stay at 0.
    SettingsTestSupport::fire(_page->speakerLevelTimer());
    QCOMPARE(ui()->pb_volume_out->value(), 0);
}

void tst_AudioSettingsPage::micTestKeepsItsButtonInPlace()
{
    // The tip that a test shows takes no room of its own from the rows: the button the user has
    // just clicked to start stays under the pointer to stop.
    const QPoint start = ui()->pb_mic_check->mapTo(_page, QPoint(0, 0));
    QTest::mouseClick(ui()->pb_mic_check, Qt::LeftButton);
    _session.settle();
    QVERIFY(ui()->lb_mic_tips->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(ui()->pb_mic_check->mapTo(_page, QPoint(0, 0)), start);
    ZeWidgetShot::save(_page, QStringLiteral("settings_audio_mic_test"));
    QTest::mouseClick(ui()->pb_mic_check, Qt::LeftButton);
    _session.settle();
    QVERIFY(ui()->lb_mic_tips->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(ui()->pb_mic_check->mapTo(_page, QPoint(0, 0)), start);
}

void tst_AudioSettingsPage::hidingThePageStopsTheTest()
{
    QTest::mouseClick(ui()->pb_speaker_check, Qt::LeftButton);
    const int stops = _session.requests(AudioSlots::stopPlayWavfile);
    QTest::mouseClick(_home->form()->ckbt_set_general, Qt::LeftButton);
    QTRY_VERIFY(!_page->isVisible());
    _session.settle();
    QVERIFY(!_page->speakerTesting());
    QCOMPARE(_session.requests(AudioSlots::stopPlayWavfile), stops + 1);
    QCOMPARE(ui()->pb_speaker_check->text(), QStringLiteral("检测扬声器"));
    QTest::mouseClick(_home->form()->ckbt_set_audio, Qt::LeftButton);
    QTRY_VERIFY(_page->isVisible());
    QVERIFY(!_page->speakerTesting() && !_page->micTesting());
}

void tst_AudioSettingsPage::volumesGoOutOnReleaseAndComeBackDelayed()
{
    QSlider *speaker = ui()->slider_volume_out;
    const int sent = _session.requests(AudioSlots::setSpeakerVolume);
    speaker->setSliderDown(true);
    speaker->setValue(35);
    _session.settle();
    QCOMPARE(_session.requests(AudioSlots::setSpeakerVolume), sent);
    speaker->setSliderDown(false);
    _session.settle();
    QCOMPARE(_session.requests(AudioSlots::setSpeakerVolume), sent + 1);
    QCOMPARE(_session.lastArguments(AudioSlots::setSpeakerVolume).value("volume").toInt(), 35);
    // The stand-in reports the change; the slider follows 100 ms later from the engine's value.
    QTRY_VERIFY(_page->speakerVolumeTimer()->isActive());
    QCOMPARE(_page->speakerVolumeTimer()->interval(), 100);
    speaker->setValue(0);
    SettingsTestSupport::fire(_page->speakerVolumeTimer());
    QCOMPARE(speaker->value(), 35);

    ui()->slider_volume_in->setSliderDown(true);
    ui()->slider_volume_in->setValue(60);
    ui()->slider_volume_in->setSliderDown(false);
    _session.settle();
    QCOMPARE(_session.lastArguments(AudioSlots::setMicVolume).value("volume").toInt(), 60);
    QTRY_VERIFY(_page->micVolumeTimer()->isActive());
    QCOMPARE(_page->micVolumeTimer()->interval(), 150);
    ui()->slider_volume_in->setValue(0);
    SettingsTestSupport::fire(_page->micVolumeTimer());
    QCOMPARE(ui()->slider_volume_in->value(), 60);
}

void tst_AudioSettingsPage::automaticMicLevel()
{
    const auto sentValue = [this] {
        const QJsonArray items = _session.lastArguments(AudioSlots::setManualMedia).value("items").toArray();
        return items.size() == 1 && items.at(0).toObject().value("name").toInt() == 3
                   ? items.at(0).toObject().value("type").toInt()
                   : -1;
    };
    const bool was = ui()->cb_autoAdjustMicEnergy->isChecked();
    ui()->cb_autoAdjustMicEnergy->click();
    _session.settle();
    QCOMPARE(sentValue(), was ? 2 : 1);
    QCOMPARE(ui()->slider_volume_in->isEnabled(), was);
    QCOMPARE(ui()->volume_setting_out_l->isEnabled(), was);
    QCOMPARE(ui()->volume_setting_out_r->isEnabled(), was);
    QCOMPARE(ZeCache::instance()->getBool(ZeCacheKey::autoAdjustMicEnergy(), was), !was);
    ui()->cb_autoAdjustMicEnergy->click();
    _session.settle();
    QCOMPARE(sentValue(), was ? 1 : 2);
    QCOMPARE(ui()->slider_volume_in->isEnabled(), !was);
}

void tst_AudioSettingsPage::meetingDefaultsAndHelp()
{
    ZeCache *cache = ZeCache::instance();
    ui()->checkBox_mic->setChecked(false);
    ui()->checkBox_mic->click();
    QVERIFY(cache->getBool(ZeCacheKey::micMuteDefault(), false));
    cache->set(false, ZeCacheKey::micMuteDefault());
    cache->set(true, ZeCacheKey::requestUnmute());
    QTest::mouseClick(_home->form()->ckbt_set_general, Qt::LeftButton);
    QTest::mouseClick(_home->form()->ckbt_set_audio, Qt::LeftButton);
    QTRY_VERIFY(_page->isVisible());
    QVERIFY(!ui()->checkBox_mic->isChecked());
    QVERIFY(ui()->cb_mute->isChecked());
    ui()->cb_mute->click();
    _session.settle();
    QVERIFY(!cache->getBool(ZeCacheKey::requestUnmute(), true));
    QCOMPARE(_session.lastArguments(177).value("enable").toBool(), false);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(ui()->mutecomment_btn, &enter);
    ZeBubbleWidget *bubble = _page->tipBubble();
    QVERIFY(bubble && bubble->isVisible());
    const QPoint global = ui()->mutecomment_btn->mapToGlobal(QPoint(0, 0));
    QCOMPARE(bubble->pos().y(), global.y() - bubble->height());
    QVERIFY(!ZeWidgetShot::save(bubble, QStringLiteral("settings_audio_bubble")).isEmpty());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui()->mutecomment_btn, &leave);
    QVERIFY(bubble->isHidden());
}

void tst_AudioSettingsPage::wheelAndAdvancedLink()
{
    QComboBox *speakers = ui()->cb_speaker;
    QTRY_VERIFY(speakers->count() > 0);
    const int index = speakers->currentIndex();
    QWheelEvent wheel(QPointF(5, 5), speakers->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(speakers, &wheel);
    QCOMPARE(speakers->currentIndex(), index);

    QSignalSpy manual(_page.data(), &AudioSettingsPage::clickMediaManual);
    QTest::mouseClick(ui()->lb_audioManualSetting, Qt::LeftButton);
    QCOMPARE(manual.count(), 1);
    QCOMPARE(manual.at(0).at(0).value<ZeMediaManualType>(), ZeMediaManualType_Audio);
    // The home window answers with the manual media page on its audio panel.
    auto *manualPage = _home->findChild<MediaManualSettingPage *>();
    QVERIFY(manualPage);
    QTRY_COMPARE(_home->form()->setStackedWidget->currentWidget(), static_cast<QWidget *>(manualPage));
    QVERIFY(manualPage->isVisible());
}

void tst_AudioSettingsPage::testButtonsShowTheirTitles_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    // "Test Microphone" is wider than the form's button.
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_AudioSettingsPage::testButtonsShowTheirTitles()
{
    QFETCH(QString, language);
    SettingsTestSupport::switchLanguage(language);
    const auto placed = [this](QPushButton *button, QWidget *list) {
        const QRect shown(button->mapTo(_page, QPoint()), button->size());
        const QRect beside(list->mapTo(_page, QPoint()), list->size());
        return button->fontMetrics().horizontalAdvance(button->text()) < button->width()
               && beside.right() < shown.left() && _page->rect().contains(shown);
    };
    for (const auto &row : {qMakePair(ui()->pb_speaker_check, static_cast<QWidget *>(ui()->cb_speaker)),
                            qMakePair(ui()->pb_mic_check, static_cast<QWidget *>(ui()->cb_mic))}) {
        QTRY_VERIFY2(placed(row.first, row.second),
                     qPrintable(QStringLiteral("%1: %2 beside %3 in %4, text %5")
                                    .arg(row.first->text())
                                    .arg(QString::number(row.first->mapTo(_page, QPoint()).x()) + QLatin1Char(',')
                                         + QString::number(row.first->width()))
                                    .arg(QString::number(row.second->mapTo(_page, QPoint()).x()) + QLatin1Char(',')
                                         + QString::number(row.second->width()))
                                    .arg(_page->width())
                                    .arg(row.first->fontMetrics().horizontalAdvance(row.first->text()))));
        // A running test's "Stop" does not move the button.
        const int width = row.first->width();
        QTest::mouseClick(row.first, Qt::LeftButton);
        QCOMPARE(row.first->width(), width);
        QTest::mouseClick(row.first, Qt::LeftButton);
    }
}

void tst_AudioSettingsPage::screenshots()
{
    for (const char *language : {"zh_CN", "en_US"}) {
        SettingsTestSupport::switchLanguage(QLatin1String(language));
        QTest::mouseClick(ui()->pb_mic_check, Qt::LeftButton);
        SettingsTestSupport::fire(_page->micLevelTimer());
        QVERIFY(!ZeWidgetShot::save(_home, QStringLiteral("settings_audio_%1").arg(language)).isEmpty());
        QTest::mouseClick(ui()->pb_mic_check, Qt::LeftButton);
    }
}

ZE_TEST_MAIN(tst_AudioSettingsPage)
#include "tst_AudioSettingsPage.moc"
