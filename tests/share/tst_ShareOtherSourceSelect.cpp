#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "ShareOtherSourceSelect.h"
#include "StandinTestClient.h"
#include "VideoCaptureManager.h"
#include "ZeApplicationObserver.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kSelectChooseDevSlot = 86;
const char kSelectFrontSide[] =
    R"([{"id":"cam-front","name":"Front","selected":true},{"id":"cam-side","name":"Side"}])";

QStringList listedNames(const ShareOtherSourceSelect &picker)
{
    QStringList names;
    for (int i = 0; i < picker.deviceList()->count(); ++i)
        names << picker.deviceList()->itemText(i);
    return names;
}

QString currentId(const ShareOtherSourceSelect &picker)
{
    return picker.deviceList()->currentData(Qt::UserRole).value<ZeVideoCapture>().devId;
}

} // namespace

// The other-video-source picker against the stand-in's cameras: what it lists, what OK hands back
// and selects in the engine, and how the list follows hot-plugged cameras.
class tst_ShareOtherSourceSelect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void listing_data();
    void listing();
    void okHandsBackTheChoice_data();
    void okHandsBackTheChoice();
    void cancelAndCloseEmitNothing_data();
    void cancelAndCloseEmitNothing();
    void addressThatNamesNoStreamIsRefused_data();
    void addressThatNamesNoStreamIsRefused();
    void followsHotPluggedCameras_data();
    void followsHotPluggedCameras();

private:
    bool setCameras(const QByteArray &json);
    /// From no camera to `json`: the camera manager then takes the first camera as the meeting's.
    bool startWithCameras(const QByteArray &json);

    StandinTestClient _standin;
};

void tst_ShareOtherSourceSelect::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
    VideoCaptureManager::instance();
}

bool tst_ShareOtherSourceSelect::setCameras(const QByteArray &json)
{
    // The camera manager re-reads the list when the engine reports the change.
    QSignalSpy updated(VideoCaptureManager::instance(), &VideoCaptureManager::devicesListUpdated);
    if (!_standin.setDevices(0, json.constData()))
        return false;
    return updated.wait(5000) || !updated.isEmpty();
}

bool tst_ShareOtherSourceSelect::startWithCameras(const QByteArray &json)
{
    if (!VideoCaptureManager::instance()->devices().isEmpty() && !setCameras("[]"))
        return false;
    return json == "[]" || setCameras(json);
}

void tst_ShareOtherSourceSelect::listing_data()
{
    QTest::addColumn<QByteArray>("cameras");
    QTest::addColumn<bool>("offerSelected");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("own camera left out") << QByteArray(kSelectFrontSide) << false << QStringList{"Side"};
    QTest::newRow("own camera first") << QByteArray(kSelectFrontSide) << true << QStringList{"Front", "Side"};
    QTest::newRow("nameless camera left out")
        << QByteArray(R"([{"id":"cam-a","name":""},{"id":"cam-b","name":"Document"}])") << false
        << QStringList{"Document"};
    QTest::newRow("no camera") << QByteArray("[]") << false << QStringList();
}

void tst_ShareOtherSourceSelect::listing()
{
    QFETCH(QByteArray, cameras);
    QFETCH(bool, offerSelected);
    QFETCH(QStringList, names);
    QVERIFY(startWithCameras(cameras));
    auto *picker = new ShareOtherSourceSelect(offerSelected, nullptr);
    QPointer<ShareOtherSourceSelect> guard(picker);
    QCOMPARE(picker->windowTitle(), QCoreApplication::translate("ShareOtherSourceSelect", "视频输入"));
    QCOMPARE(listedNames(*picker), names);
    QCOMPARE(picker->deviceList()->currentIndex(), names.isEmpty() ? -1 : 0);
    QVERIFY(picker->videoInputButton()->isChecked());
    QVERIFY(!picker->addressField()->isEnabled());
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    if (QTest::currentDataTag() == QByteArray("own camera first"))
        ZeWidgetShot::save(picker, QStringLiteral("share_other_source_picker_cameras"));
    if (names.isEmpty())
        ZeWidgetShot::save(picker, QStringLiteral("share_other_source_picker_no_camera"));
    // The radio buttons switch the enabled field.
    picker->networkButton()->click();
    QVERIFY(picker->addressField()->isEnabled());
    QVERIFY(!picker->deviceList()->isEnabled());
    picker->videoInputButton()->click();
    QVERIFY(!picker->addressField()->isEnabled());
    QVERIFY(picker->deviceList()->isEnabled());
    picker->close();
    QTRY_VERIFY(guard.isNull());
}

void tst_ShareOtherSourceSelect::okHandsBackTheChoice_data()
{
    QTest::addColumn<QByteArray>("cameras");
    QTest::addColumn<QString>("address"); // null: the camera is chosen
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("selectsCamera");
    QTest::newRow("camera") << QByteArray(kSelectFrontSide) << QString() << 0 << QStringLiteral("cam-side") << true;
    QTest::newRow("no camera") << QByteArray("[]") << QString() << 0 << QString() << false;
    QTest::newRow("address") << QByteArray(kSelectFrontSide) << QStringLiteral("rtsp://cam.example.test/live") << 1
                             << QStringLiteral("rtsp://cam.example.test/live") << false;
    QTest::newRow("empty address") << QByteArray(kSelectFrontSide) << QStringLiteral("") << 1 << QString() << false;
}

void tst_ShareOtherSourceSelect::okHandsBackTheChoice()
{
    QFETCH(QByteArray, cameras);
    QFETCH(QString, address);
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(bool, selectsCamera);
    QVERIFY(startWithCameras(cameras));
    auto *picker = new ShareOtherSourceSelect(false, nullptr);
    QPointer<ShareOtherSourceSelect> guard(picker);
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    if (!address.isNull()) {
        picker->networkButton()->click();
        QTest::keyClicks(picker->addressField(), address);
        if (!address.isEmpty())
            ZeWidgetShot::save(picker, QStringLiteral("share_other_source_picker_address"));
    }
    const int selectsBefore = _standin.requestCount(kSelectChooseDevSlot);
    QList<shareOtherSourceMsg> choices;
    int selectsAtEmission = -1;
    connect(picker, &ShareOtherSourceSelect::sendSiginal, this, [&](const shareOtherSourceMsg &msg) {
        choices << msg;
        selectsAtEmission = _standin.requestCount(kSelectChooseDevSlot);
    });
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices.first().type, type);
    QCOMPARE(choices.first().value, value);
    // The engine has the camera as the second device before the choice goes out.
    QCOMPARE(selectsAtEmission, selectsBefore + (selectsCamera ? 1 : 0));
    if (selectsCamera) {
        const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSelectChooseDevSlot)).object();
        QCOMPARE(args.value(QStringLiteral("type")).toInt(), 0);
        QCOMPARE(args.value(QStringLiteral("devId")).toString(), value);
        QCOMPARE(args.value(QStringLiteral("text2")).toString(), QStringLiteral("second device"));
        QCOMPARE(args.value(QStringLiteral("flag")).toBool(), false);
    }
    QTRY_VERIFY(guard.isNull());
}

void tst_ShareOtherSourceSelect::cancelAndCloseEmitNothing_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("cancel") << 0;
    QTest::newRow("close button") << 1;
    QTest::newRow("window closed") << 2;
}

void tst_ShareOtherSourceSelect::cancelAndCloseEmitNothing()
{
    QFETCH(int, way);
    QVERIFY(startWithCameras(kSelectFrontSide));
    auto *picker = new ShareOtherSourceSelect(false, nullptr);
    QPointer<ShareOtherSourceSelect> guard(picker);
    QSignalSpy choices(picker, &ShareOtherSourceSelect::sendSiginal);
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    const int selectsBefore = _standin.requestCount(kSelectChooseDevSlot);
    if (way == 0)
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
    else if (way == 1)
        QTest::mouseClick(picker->closeButton(), Qt::LeftButton);
    else
        picker->close();
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(choices.count(), 0);
    QCOMPARE(_standin.requestCount(kSelectChooseDevSlot), selectsBefore);
}

void tst_ShareOtherSourceSelect::addressThatNamesNoStreamIsRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("refused");
    QTest::newRow("words") << "zh_CN" << "not a url" << true;
    QTest::newRow("words, English") << "en_US" << "not a url" << true;
    QTest::newRow("no scheme") << "zh_CN" << "cam.example.test/live" << true;
    QTest::newRow("scheme only") << "zh_CN" << "rtsp://" << true;
    QTest::newRow("no host") << "zh_CN" << "rtsp:///live" << true;
    QTest::newRow("a path") << "zh_CN" << "/home/user/clip.mp4" << true;
    QTest::newRow("a local file") << "zh_CN" << "file:///etc/passwd" << true;
    QTest::newRow("stream") << "zh_CN" << "rtmp://192.0.2.7:1935/live/room" << false;
    QTest::newRow("stream with blanks around") << "zh_CN" << " http://cam.example.test/a.m3u8 " << false;
}

// Text that names no stream is refused with a word on the picker, which stays open for the user to
// mend the address; a stream's address goes back as typed.
void tst_ShareOtherSourceSelect::addressThatNamesNoStreamIsRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, address);
    QFETCH(bool, refused);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QVERIFY(startWithCameras(kSelectFrontSide));
    auto *picker = new ShareOtherSourceSelect(false, nullptr);
    QPointer<ShareOtherSourceSelect> guard(picker);
    const auto closed = qScopeGuard([&guard] { delete guard.data(); });
    QSignalSpy choices(picker, &ShareOtherSourceSelect::sendSiginal);
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    picker->networkButton()->click();
    QTest::keyClicks(picker->addressField(), address);
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    if (!refused) {
        QCOMPARE(choices.count(), 1);
        QCOMPARE(choices.first().first().value<shareOtherSourceMsg>().value, address);
        QTRY_VERIFY(guard.isNull());
        return;
    }
    QCOMPARE(choices.count(), 0);
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->addressField()->text(), address);
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    QVERIFY(toast && toast->textLabel());
    QCOMPARE(toast->textLabel()->text(),
             QCoreApplication::translate("ShareOtherSourceSelect", "请输入正确的网络视频地址"));
    QCOMPARE(toast->window(), picker->window());
    if (address == QLatin1String("not a url")) {
        QVERIFY(QTest::qWaitForWindowExposed(toast));
        ZeWidgetShot::save(picker, QStringLiteral("share_other_source_picker_refused_%1").arg(language));
    }
}

void tst_ShareOtherSourceSelect::followsHotPluggedCameras_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("chosen"); // the row the user had chosen
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("current");
    const QByteArray three =
        R"([{"id":"cam-front","name":"Front","selected":true},{"id":"cam-side","name":"Side"},{"id":"cam-top","name":"Top"}])";
    QTest::newRow("chosen camera removed") << three << 1 << QByteArray(kSelectFrontSide) << QString();
    QTest::newRow("other camera removed") << three << 0 << QByteArray(kSelectFrontSide) << QStringLiteral("cam-side");
    QTest::newRow("camera added") << QByteArray(kSelectFrontSide) << 0 << three << QStringLiteral("cam-side");
    QTest::newRow("two cameras added")
        << QByteArray(kSelectFrontSide) << 0
        << QByteArray(R"([{"id":"cam-front","name":"Front","selected":true},{"id":"cam-side","name":"Side"},)"
                      R"({"id":"cam-top","name":"Top"},{"id":"cam-desk","name":"Desk"}])")
        << QStringLiteral("cam-side");
    QTest::newRow("same-count swap")
        << three << 1
        << QByteArray(R"([{"id":"cam-front","name":"Front","selected":true},{"id":"cam-side","name":"Side"},)"
                      R"({"id":"cam-desk","name":"Desk"}])")
        << QString();
    // Two cameras of one model: the one unplugged goes, the other stays.
    QTest::newRow("one name, two cameras")
        << QByteArray(R"([{"id":"cam-front","name":"Front","selected":true},{"id":"usb-1","name":"USB Camera"},)"
                      R"({"id":"usb-2","name":"USB Camera"}])")
        << 1 << QByteArray(R"([{"id":"cam-front","name":"Front","selected":true},{"id":"usb-2","name":"USB Camera"}])")
        << QStringLiteral("usb-2");
}

void tst_ShareOtherSourceSelect::followsHotPluggedCameras()
{
    QFETCH(QByteArray, before);
    QFETCH(int, chosen);
    QFETCH(QByteArray, after);
    QFETCH(QString, current); // empty: the chosen camera is gone, the first row becomes current
    QVERIFY(startWithCameras(before));
    ShareOtherSourceSelect *picker = new ShareOtherSourceSelect(false, nullptr);
    QPointer<ShareOtherSourceSelect> guard(picker);
    picker->deviceList()->setCurrentIndex(chosen);
    QVERIFY(setCameras(after));
    // Every camera the manager has now is offered, by id, except the meeting's own one; none
    // that is gone stays.
    QStringList expected;
    for (const ZeVideoCapture &camera : VideoCaptureManager::instance()->devices()) {
        if (!camera.isSelected && !camera.devName.isEmpty())
            expected << camera.devId;
    }
    QVERIFY(expected.size() >= 1);
    const auto listedIds = [picker] {
        QStringList ids;
        for (int i = 0; i < picker->deviceList()->count(); ++i)
            ids << picker->deviceList()->itemData(i, Qt::UserRole).value<ZeVideoCapture>().devId;
        return ids;
    };
    QTRY_COMPARE(listedIds(), expected);
    QCOMPARE(currentId(*picker), current.isEmpty() ? expected.first() : current);
    picker->close();
    QTRY_VERIFY(guard.isNull());
}

ZE_TEST_MAIN(tst_ShareOtherSourceSelect)
#include "tst_ShareOtherSourceSelect.moc"
