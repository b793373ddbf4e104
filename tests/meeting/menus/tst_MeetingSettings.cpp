#include "MeetingSettings.h"

#include "AIFaceManager.h"
#include "IMManager.h"
#include "MeetingSettingsHandler.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "StandinTestClient.h"
#include "ZeCache.h"
#include "ZeApplicationObserver.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeFECCDialog.h"
#include "ZeMeetingRecords.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace OrvaSDK;

namespace {

constexpr int kApplySpeakingSlot = 122;

// The main window's part: the stream of the main cell and where the camera dialog goes.
class FakeFeccOwner : public MeetingSettingsHandler
{
public:
    FeccParam feccParam() override { return param; }
    FeccParam param;
};

// Receives the menu's named events.
class MenuEventSink : public QObject
{
    Q_OBJECT
public:
    QList<bool> hidden;
    QList<QVariantList> capabilities;
public Q_SLOTS:
    void on_sigMeetingSettingsIsHidden(bool isHidden) { hidden << isHidden; }
    void on_sigFeccSetCapability(int capability, int participantId, QString callUri)
    {
        capabilities << QVariantList{capability, participantId, callUri};
    }
};

// Each configuration the service sends is complete: the keys not named keep their last value.
void setCloudValues(const QMap<QString, QString> &values)
{
    static QMap<QString, QString> current;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        current.insert(it.key(), it.value());
    QJsonObject meeting;
    for (auto it = current.cbegin(); it != current.cend(); ++it)
        meeting.insert(it.key(), it.value());
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("meeting"), meeting}}).toJson();
    ZeCloudConfigResult config;
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
}

QString toastTextMeetingSettings()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

} // namespace

// The in-meeting "more" menu: which rows show under the owner's calls and the cloud keys, its
// height, the chat badge, apply to speak with its engine record, the far-end camera toggle and
// the named events it publishes.
class tst_MeetingSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cloudKeysNeedExactlyTrue_data();
    void cloudKeysNeedExactlyTrue();
    void ownerShowsAndHidesRows_data();
    void ownerShowsAndHidesRows();
    void heightIsThirtyPerRow();
    void chatBadge_data();
    void chatBadge();
    void applyToSpeakAlternates();
    void remoteCameraWithoutCapability_data();
    void remoteCameraWithoutCapability();
    void remoteCameraToggles();
    void hideEventClosesTheDialogOnly();
    void showAndHidePublishTheState();
    void entriesShowTheirTitles_data();
    void entriesShowTheirTitles();

private:
    QToolButton *_button(const char *name) const { return _menu->findChild<QToolButton *>(QLatin1String(name)); }
    void _enableRemoteCamera();

    StandinTestClient _standin;
    std::unique_ptr<QWidget> _window;
    QWidget *_strip = nullptr;
    FakeFeccOwner _owner;
    MeetingSettings *_menu = nullptr;
};

void tst_MeetingSettings::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    ZeCache::instance()->initWithUserId(4401);
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    // Signed in, as the engine reports it: the bridge keeps the call URI and the name.
    ZeAccountInfo account;
    account.callUri = "10001@vemora.test";
    account.displayName = "Demo User";
    account.userId = 10001;
    OrvaSdkAdaptor::getInstance()->onLoginStateChanged(ZeLoginState_LoggedIn, ZeError(0), account);
    QCOMPARE(OrvaSdkAdaptor::getInstance()->getCallUri(), QStringLiteral("10001@vemora.test"));
}

void tst_MeetingSettings::init()
{
    setCloudValues({{QStringLiteral("showChat"), QStringLiteral("true")},
                    {QStringLiteral("showKeyboard"), QStringLiteral("true")},
                    {QStringLiteral("showFecc"), QStringLiteral("false")}});
    _window = std::make_unique<QWidget>();
    _window->resize(900, 600);
    _strip = new QWidget(_window.get());
    _strip->setGeometry(0, 32, 900, 512);
    _owner.param = FeccParam();
    _owner.param.parent = _strip;
    _menu = new MeetingSettings(_window.get(), _strip, &_owner);
    _menu->setWindowFlags(Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    // As the window makes it: hidden until the "more" button asks.
    _menu->hide();
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
}

void tst_MeetingSettings::cleanup()
{
    _window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_MeetingSettings::cloudKeysNeedExactlyTrue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("visible");
    for (const auto &[key, row] : {std::pair<const char *, const char *>{"showChat", "bt_chat"},
                                   {"showKeyboard", "bt_keyboard"},
                                   {"showFecc", "bt_remoteContralCamera"}}) {
        QTest::addRow("%s true", key) << key << row << "true" << true;
        QTest::addRow("%s True", key) << key << row << "True" << false;
        QTest::addRow("%s false", key) << key << row << "false" << false;
        QTest::addRow("%s 1", key) << key << row << "1" << false;
    }
}

void tst_MeetingSettings::cloudKeysNeedExactlyTrue()
{
    QFETCH(QString, key);
    QFETCH(QString, row);
    QFETCH(QString, value);
    QFETCH(bool, visible);
    // From the opposite state, so that the value itself decides.
    setCloudValues({{key, visible ? QStringLiteral("false") : QStringLiteral("true")}});
    setCloudValues({{key, value}});
    QCOMPARE(!_button(qPrintable(row))->isHidden(), visible);
}

void tst_MeetingSettings::ownerShowsAndHidesRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("row"); // empty: no row has the type
    QTest::newRow("setting") << int(MeetingSettings::buttontype_setting) << "bt_setting";
    QTest::newRow("keyboard") << int(MeetingSettings::buttontype_keyboard) << "bt_keyboard";
    QTest::newRow("chat") << int(MeetingSettings::buttontype_chat) << "bt_chat";
    QTest::newRow("notice") << int(MeetingSettings::buttontype_notice) << "bt_notice";
    QTest::newRow("translate") << int(MeetingSettings::buttontype_translate) << "bt_translate";
    QTest::newRow("rename") << int(MeetingSettings::buttontype_modifyName) << "bt_modifyName";
    QTest::newRow("apply to speak") << int(MeetingSettings::buttontype_applySpeak) << "bt_applySpeak";
    QTest::newRow("below the types") << -1 << "";
    QTest::newRow("above the types") << 10 << "";
}

void tst_MeetingSettings::ownerShowsAndHidesRows()
{
    QFETCH(int, type);
    QFETCH(QString, row);
    const auto t = MeetingSettings::buttontype(type);
    _menu->updateSettingButtonVisible(t, false);
    _menu->updateSettingButtonEnable(t, false);
    if (row.isEmpty())
        return; // nothing to find, nothing broken
    QVERIFY(_button(qPrintable(row))->isHidden());
    QVERIFY(!_button(qPrintable(row))->isEnabled());
    _menu->updateSettingButtonVisible(t, true);
    _menu->updateSettingButtonEnable(t, true);
    QVERIFY(!_button(qPrintable(row))->isHidden());
    QVERIFY(_button(qPrintable(row))->isEnabled());
}

void tst_MeetingSettings::heightIsThirtyPerRow()
{
    // The remote camera row follows only its cloud key: the owner cannot show it.
    _menu->updateSettingButtonVisible(MeetingSettings::buttontype_remoteCamera, true);
    QVERIFY(_button("bt_remoteContralCamera")->isHidden());
    setCloudValues({{QStringLiteral("showFecc"), QStringLiteral("true")}});
    AIFaceManager::instance()->onCanUseFaceRecognition(true, QStringLiteral("Vemora Demo"));
    for (auto type : {MeetingSettings::buttontype_setting, MeetingSettings::buttontype_translate,
                      MeetingSettings::buttontype_modifyName, MeetingSettings::buttontype_applySpeak})
        _menu->updateSettingButtonVisible(type, true);
    // Nine rows: all but the annotation entry.
    _menu->show();
    QCOMPARE(_menu->height(), 270);
    _menu->move(3, _window->height() - _menu->height() - 3);
    ZeWidgetShot::save(_menu, QStringLiteral("MeetingSettings"));
    _menu->hide();

    setCloudValues({{QStringLiteral("showFecc"), QStringLiteral("false")}});
    AIFaceManager::instance()->onCanUseFaceRecognition(false, QString());
    _menu->updateSettingButtonVisible(MeetingSettings::buttontype_modifyName, false);
    _menu->show();
    QCOMPARE(_menu->height(), 180);
}

void tst_MeetingSettings::chatBadge_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("none") << 0 << "0" << 16;
    QTest::newRow("one digit") << 9 << "9" << 16;
    QTest::newRow("two digits") << 10 << "10" << 26;
    QTest::newRow("largest shown") << 99 << "99" << 26;
    QTest::newRow("more") << 100 << QStringLiteral("\u00B7\u00B7\u00B7") << 26;
}

void tst_MeetingSettings::chatBadge()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(int, width);
    IMManager::instance()->setUnreadCountForTesting(unsigned(count));
    _menu->setIMTagVisible(true);
    auto *badge = _button("bt_chat")->findChild<QLabel *>();
    QVERIFY(badge);
    QVERIFY(!badge->isHidden());
    QCOMPARE(badge->text(), text);
    QCOMPARE(badge->size(), QSize(width, 16));
    _menu->setIMTagVisible(false);
    QVERIFY(badge->isHidden());
}

void tst_MeetingSettings::applyToSpeakAlternates()
{
    QSignalSpy requests(_menu, &MeetingSettings::sigSendApplySpeakingRequest);
    _menu->updateSettingButtonVisible(MeetingSettings::buttontype_applySpeak, true);
    _menu->show();
    const int before = _standin.requestCount(kApplySpeakingSlot);
    const qint64 start = QDateTime::currentSecsSinceEpoch();

    _button("bt_applySpeak")->click();
    QCOMPARE(_standin.requestCount(kApplySpeakingSlot), before + 1);
    QJsonObject apply = QJsonDocument::fromJson(_standin.lastArguments(kApplySpeakingSlot)).object()["apply"].toObject();
    QCOMPARE(apply["apply"].toBool(), true);
    QCOMPARE(apply["callUri"].toString(), QStringLiteral("10001@vemora.test"));
    QCOMPARE(QByteArray::fromBase64(apply["displayName"].toString().toLatin1()), QByteArray("Demo User"));
    const qint64 time = qint64(apply["time"].toDouble());
    QCOMPARE(time % 1000, 0);
    QVERIFY(time / 1000 >= start && time / 1000 <= QDateTime::currentSecsSinceEpoch());
    QCOMPARE(_button("bt_applySpeak")->text(), QStringLiteral("取消申请发言"));
    QVERIFY(_menu->isHidden());
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.last().at(0).toBool(), true);

    // The name the host gave goes out from then on.
    _menu->updateName(QStringLiteral("主持人改的名 <b>"));
    _button("bt_applySpeak")->click();
    apply = QJsonDocument::fromJson(_standin.lastArguments(kApplySpeakingSlot)).object()["apply"].toObject();
    QCOMPARE(apply["apply"].toBool(), false);
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(apply["displayName"].toString().toLatin1())),
             QStringLiteral("主持人改的名 <b>"));
    QCOMPARE(_button("bt_applySpeak")->text(), QStringLiteral("申请发言"));
    QCOMPARE(requests.last().at(0).toBool(), false);

    // The window tells the menu the state the service holds.
    _menu->setApplySpeak(true);
    QVERIFY(_menu->returnApplySpeakState());
}

void tst_MeetingSettings::_enableRemoteCamera()
{
    setCloudValues({{QStringLiteral("showFecc"), QStringLiteral("true")}});
    QuickApplication::publishEvent("sigToolBarClickEvent", Qt::AutoConnection, 1);
    QTRY_VERIFY(_button("bt_remoteContralCamera")->isEnabled());
    _menu->show();
}

void tst_MeetingSettings::remoteCameraWithoutCapability_data()
{
    QTest::addColumn<int>("capability");
    QTest::addColumn<bool>("forbidden");
    QTest::newRow("no camera") << 0 << false;
    QTest::newRow("forbidden by the host") << 3 << true;
}

void tst_MeetingSettings::remoteCameraWithoutCapability()
{
    QFETCH(int, capability);
    QFETCH(bool, forbidden);
    _owner.param.capability = capability;
    _owner.param.callUri = QStringLiteral("10002@vemora.test");
    _enableRemoteCamera();
    // The host's lock arriving while the menu is open.
    ZeConfMgmtInfo mgmt;
    mgmt.feccIsDisabled = forbidden;
    _menu->setConfMgmtChangedInfo(mgmt);
    _button("bt_remoteContralCamera")->click();
    QCOMPARE(toastTextMeetingSettings(), QStringLiteral("当前没有可以控制的摄像头"));
    QCOMPARE(_button("bt_remoteContralCamera")->text(), QStringLiteral("遥控摄像头"));
    QVERIFY(!_menu->isRemoteControlMode());
    auto *dialog = _strip->findChild<ZeFECCDialog *>();
    QVERIFY(!dialog || dialog->isHidden());
    // The next "more" click disables the entry under the lock.
    QuickApplication::publishEvent("sigToolBarClickEvent", Qt::AutoConnection, 1);
    QTRY_COMPARE(_button("bt_remoteContralCamera")->isEnabled(), !forbidden);
}

void tst_MeetingSettings::remoteCameraToggles()
{
    MenuEventSink sink;
    QuickApplication::subscibeEvent(&sink, "sigFeccSetCapability");
    _owner.param.capability = 3;
    _owner.param.callUri = QStringLiteral("10002@vemora.test");
    _owner.param.participantId = 7;
    _owner.param.x = 860;
    _owner.param.y = 520;
    _enableRemoteCamera();

    _button("bt_remoteContralCamera")->click();
    auto *dialog = _strip->findChild<ZeFECCDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->geometry().bottomRight() + QPoint(1, 1), QPoint(860, 520));
    QCOMPARE(_button("bt_remoteContralCamera")->text(), QStringLiteral("退出遥控模式"));
    QVERIFY(_menu->isRemoteControlMode());
    QTRY_COMPARE(sink.capabilities.size(), 1);
    QCOMPARE(sink.capabilities.last(), (QVariantList{3, 7, QStringLiteral("10002@vemora.test")}));
    ZeWidgetShot::save(dialog, QStringLiteral("MeetingSettings_fecc"));

    _menu->show();
    _button("bt_remoteContralCamera")->click();
    QVERIFY(dialog->isHidden());
    QCOMPARE(_button("bt_remoteContralCamera")->text(), QStringLiteral("遥控摄像头"));
    QVERIFY(!_menu->isRemoteControlMode());
    QuickApplication::UnsubscribeEvent(&sink);
}

void tst_MeetingSettings::hideEventClosesTheDialogOnly()
{
    _owner.param.capability = 1;
    _owner.param.callUri = QStringLiteral("10002@vemora.test");
    _enableRemoteCamera();
    _button("bt_remoteContralCamera")->click();
    auto *dialog = _strip->findChild<ZeFECCDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QuickApplication::publishEvent("sigMeetingwindowHideView", Qt::AutoConnection, true);
    QTRY_VERIFY(dialog->isHidden());
    // The mode and its label stay as they were: the window closed the dialog, not the user.
    QVERIFY(_menu->isRemoteControlMode());
    QCOMPARE(_button("bt_remoteContralCamera")->text(), QStringLiteral("退出遥控模式"));
}

void tst_MeetingSettings::showAndHidePublishTheState()
{
    MenuEventSink sink;
    QuickApplication::subscibeEvent(&sink, "sigMeetingSettingsIsHidden");
    _menu->show();
    _menu->hide();
    QTRY_COMPARE(sink.hidden, (QList<bool>{false, true}));
    QuickApplication::UnsubscribeEvent(&sink);
}

void tst_MeetingSettings::entriesShowTheirTitles_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    // "Remote Camera Control" and "Virtual Background" are wider than the form's menu.
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_MeetingSettings::entriesShowTheirTitles()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    setCloudValues({{QStringLiteral("showFecc"), QStringLiteral("true")}});
    AIFaceManager::instance()->onCanUseFaceRecognition(true, QStringLiteral("Vemora Demo"));
    // The window makes its menu in the language the program runs in.
    auto *menu = new MeetingSettings(_window.get(), _strip, &_owner);
    menu->setWindowFlags(Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    for (auto type : {MeetingSettings::buttontype_setting, MeetingSettings::buttontype_translate,
                      MeetingSettings::buttontype_modifyName, MeetingSettings::buttontype_applySpeak})
        menu->updateSettingButtonVisible(type, true);
    menu->show();
    menu->move(3, _window->height() - menu->height() - 3);
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    int shown = 0;
    for (const QToolButton *entry : menu->findChildren<QToolButton *>()) {
        if (entry->isHidden())
            continue;
        ++shown;
        QVERIFY2(entry->fontMetrics().horizontalAdvance(entry->text()) < entry->width(), qPrintable(entry->text()));
    }
    QCOMPARE(menu->height(), 30 * shown);
    ZeWidgetShot::save(menu, QStringLiteral("MeetingSettings_") + language);
    AIFaceManager::instance()->onCanUseFaceRecognition(false, QString());
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

ZE_TEST_MAIN(tst_MeetingSettings)
#include "tst_MeetingSettings.moc"
