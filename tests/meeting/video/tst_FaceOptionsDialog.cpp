#include "AIFaceManager.h"
#include "FaceOptionsDialog.h"
#include "StandinTestClient.h"
#include "VideoTestSupport.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

constexpr int kEnableEBSlot = 150;

template <typename T> T *child(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

} // namespace

// The face options dialog over the face manager, which talks to the stand-in engine.
class tst_FaceOptionsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void firstShowAndTicking();
    void okAlwaysAnnouncesTheMode();
    void everyChangeOfTheDetectionBoxSelectsNameplates();
    void aRefusedSwitchShowsOff();
    void authorisedSwitchIsStoredAndStarted();
    void cancelRestoresTheStoredChoices();
    void followsTheSwitchFromOutside();
    void screenChangeRelaysOutOnce();

private:
    void _show(FaceOptionsDialog &dialog);

    StandinTestClient _standin;
};

void tst_FaceOptionsDialog::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    ZeCache::instance()->initWithUserId(10001);
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR")
                                        + QStringLiteral("/bin/ZeMeetingkit.rcc")));
}

void tst_FaceOptionsDialog::init()
{
    ZeCache::instance()->set(false, ZeCacheKey::faceDetectEnable());
    AIFaceManager::instance()->onCanUseFaceRecognition(true, QString());
}

void tst_FaceOptionsDialog::cleanup()
{
    AIFaceManager *faces = AIFaceManager::instance();
    faces->lfdChecked(false);
    faces->onCanUseFaceRecognition(false, QString());
}

void tst_FaceOptionsDialog::_show(FaceOptionsDialog &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

void tst_FaceOptionsDialog::firstShowAndTicking()
{
    FaceOptionsDialog dialog;
    _show(dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("人脸识别"));
    QCOMPARE(dialog.size(), QSize(440, 224));
    QVERIFY(!child<QWidget>(dialog, "optionsView")->isVisible());
    QVERIFY(!child<QCheckBox>(dialog, "eb_check")->isChecked());
    QCOMPARE(dialog.getFDMode(), -1);
    ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("FaceOptionsDialog-small"));

    child<QCheckBox>(dialog, "fd_check")->click();
    QCOMPARE(dialog.size(), QSize(440, 350));
    QVERIFY(child<QWidget>(dialog, "optionsView")->isVisible());
    QVERIFY(child<QRadioButton>(dialog, "eb_radio")->isChecked());
    ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("FaceOptionsDialog-large"));
    child<QCheckBox>(dialog, "fd_check")->click();
    QCOMPARE(dialog.size(), QSize(440, 224));
}

void tst_FaceOptionsDialog::okAlwaysAnnouncesTheMode()
{
    AIFaceManager *faces = AIFaceManager::instance();
    FaceOptionsDialog dialog;
    _show(dialog);
    QSignalSpy mode(faces, &AIFaceManager::sigFDMode);
    QSignalSpy detection(faces, &AIFaceManager::sigFDChanged);
    QSignalSpy nameplate(faces, &AIFaceManager::sigEBChanged);
    // Nothing changed: the mode is announced all the same, the switches are left alone.
    QTest::mouseClick(child<QPushButton>(dialog, "ok_btn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.at(0).at(0).toInt(), 0);
    QCOMPARE(detection.count(), 0);
    QCOMPARE(nameplate.count(), 0);
}

void tst_FaceOptionsDialog::everyChangeOfTheDetectionBoxSelectsNameplates()
{
    AIFaceManager *faces = AIFaceManager::instance();
    FaceOptionsDialog dialog;
    _show(dialog);
    QSignalSpy mode(faces, &AIFaceManager::sigFDMode);
    auto *fd = child<QCheckBox>(dialog, "fd_check");
    fd->click();
    child<QRadioButton>(dialog, "scan_radio")->click();
    fd->click();
    fd->click();
    QTest::mouseClick(child<QPushButton>(dialog, "ok_btn"), Qt::LeftButton);
    QCOMPARE(mode.last().at(0).toInt(), 0);
    QVERIFY(faces->isFdChecked());
    QVERIFY(faces->isDetectingFace());
    QCOMPARE(dialog.getFDMode(), 0);
    // Scan frames stick when the box is left alone.
    _show(dialog);
    child<QRadioButton>(dialog, "scan_radio")->click();
    QTest::mouseClick(child<QPushButton>(dialog, "ok_btn"), Qt::LeftButton);
    QCOMPARE(mode.last().at(0).toInt(), 1);
    QCOMPARE(dialog.getFDMode(), 1);
}

void tst_FaceOptionsDialog::aRefusedSwitchShowsOff()
{
    AIFaceManager::instance()->onCanUseFaceRecognition(false, QString());
    FaceOptionsDialog dialog;
    _show(dialog);
    auto *eb = child<QCheckBox>(dialog, "eb_check");
    QVERIFY(!eb->isChecked());
    const int switches = _standin.requestCount(kEnableEBSlot);
    eb->click();
    QTest::mouseClick(child<QPushButton>(dialog, "ok_btn"), Qt::LeftButton);
    // The manager refused: neither the store nor the engine changed, and the dialog says so.
    QCOMPARE(_standin.requestCount(kEnableEBSlot), switches);
    QVERIFY(!ZeCache::instance()->getBool(ZeCacheKey::faceDetectEnable(), false));
    QVERIFY(!dialog.getEBChecked());
    QVERIFY(!eb->isChecked());
}

void tst_FaceOptionsDialog::authorisedSwitchIsStoredAndStarted()
{
    AIFaceManager *faces = AIFaceManager::instance();
    FaceOptionsDialog dialog;
    _show(dialog);
    QSignalSpy nameplate(faces, &AIFaceManager::sigEBChanged);
    child<QCheckBox>(dialog, "eb_check")->click();
    QTest::mouseClick(child<QPushButton>(dialog, "ok_btn"), Qt::LeftButton);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::faceDetectEnable(), false));
    QVERIFY(dialog.getEBChecked());
    QCOMPARE(nameplate.count(), 1);
    QCOMPARE(nameplate.at(0).at(0).toBool(), true);
}

void tst_FaceOptionsDialog::cancelRestoresTheStoredChoices()
{
    AIFaceManager *faces = AIFaceManager::instance();
    FaceOptionsDialog dialog;
    _show(dialog);
    QSignalSpy mode(faces, &AIFaceManager::sigFDMode);
    child<QCheckBox>(dialog, "eb_check")->click();
    child<QCheckBox>(dialog, "fd_check")->click();
    QTest::mouseClick(child<QPushButton>(dialog, "cancel_btn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(mode.count(), 0);
    QVERIFY(!faces->isFdChecked());
    _show(dialog);
    QVERIFY(!child<QCheckBox>(dialog, "eb_check")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, "fd_check")->isChecked());
    QVERIFY(!child<QWidget>(dialog, "optionsView")->isVisible());
    QCOMPARE(dialog.size(), QSize(440, 224));
}

void tst_FaceOptionsDialog::followsTheSwitchFromOutside()
{
    FaceOptionsDialog dialog;
    // The settings page writes the switch through the manager while the dialog is hidden.
    AIFaceManager::instance()->switchEB(true);
    QVERIFY(dialog.getEBChecked());
    _show(dialog);
    QVERIFY(child<QCheckBox>(dialog, "eb_check")->isChecked());
    AIFaceManager::instance()->switchEB(false);
    QVERIFY(!child<QCheckBox>(dialog, "eb_check")->isChecked());
}

void tst_FaceOptionsDialog::screenChangeRelaysOutOnce()
{
    FaceOptionsDialog dialog;
    _show(dialog);
    auto *fd = child<QCheckBox>(dialog, "fd_check");
    QSignalSpy flips(fd, &QCheckBox::stateChanged);
    QWindow *window = dialog.windowHandle();
    QVERIFY(window);
    Q_EMIT window->screenChanged(window->screen());
    QVERIFY(dialog.isBusy());
    // Flipped at once and back shortly after: the box ends as it was, laid out again.
    QCOMPARE(flips.count(), 1);
    QTRY_COMPARE(flips.count(), 2);
    QVERIFY(!fd->isChecked());
    QCOMPARE(dialog.size(), QSize(440, 224));
    // Screen changes while the re-layout runs are ignored.
    Q_EMIT window->screenChanged(window->screen());
    QCOMPARE(flips.count(), 2);
    QTRY_VERIFY(!dialog.isBusy());
    Q_EMIT window->screenChanged(window->screen());
    QCOMPARE(flips.count(), 3);
    QTRY_COMPARE(flips.count(), 4);
}

ZE_TEST_MAIN(tst_FaceOptionsDialog)
#include "tst_FaceOptionsDialog.moc"
