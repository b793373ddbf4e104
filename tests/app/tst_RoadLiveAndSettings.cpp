#include "AIItem.h"
#include "AIVideoSetting.h"
#include "HomeWidget.h"
#include "MyLiveH5Window.h"
#include "MyLivePage.h"
#include "ZeRoadCompleteSteps.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadRuns.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeTableView.h"
#include "ZeTestWindowManager.h"
#include "ZeWebView.h"
#include "livePlayerWideget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

using namespace ZeRoadFaultSteps;
using namespace ZeRoadCompleteSteps;

// The home window's live broadcasts (the manage pages and the recording a user opens from the live
// list's links) and the settings pages' changes kept over a restart, through the program's own
// start-up against the stand-in. Each row runs the program in a process of its own; the restart row
// runs it twice in one home, as a user quitting and starting again would.
namespace {

// The live list's links are the page's own anchors, clicked inside the page as a user's click is.
void liveRoadClick(ZeWebView *view, const char *id)
{
    pageScript(view, QStringLiteral("document.getElementById('%1').click(); true").arg(QLatin1String(id)));
}

QWidget *liveRoadSettingsPage(HomeWidget *home)
{
    auto *stack = findIn<QStackedWidget>(home, "setStackedWidget");
    return stack ? stack->currentWidget() : nullptr;
}

// The control scrolled into the page's view, so that its picture shows it.
void liveRoadScrollTo(QWidget *control)
{
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(control);
            return;
        }
    }
}

// A click in a check box's box, where a user clicks it.
void liveRoadToggle(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

// The virtual-background panel's tile of this id in the home settings.
QModelIndex liveRoadTile(HomeWidget *home, const QString &id, ZeTableView **listOut = nullptr)
{
    auto *panel = home->findChild<AIVideoSetting *>();
    auto *list = panel ? panel->findChild<ZeTableView *>(QStringLiteral("vbList")) : nullptr;
    if (listOut)
        *listOut = list;
    if (!list || !list->isVisible())
        return {};
    QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data(Qt::UserRole + 1).value<AIItem>().id == id)
                return index;
        }
    }
    return {};
}

bool liveRoadTileSelected(HomeWidget *home, const QString &id)
{
    const QModelIndex tile = liveRoadTile(home, id);
    return tile.isValid() && tile.data(Qt::UserRole + 1).value<AIItem>().selected;
}

// One change on a settings page: the entry that shows the page, the change a user makes there, and
// whether the page shows it (before the change: false; after it, and after a restart: true).
struct SettingsChange
{
    const char *entry;
    const char *shotName;
    std::function<bool(HomeWidget *)> make;
    std::function<bool(HomeWidget *)> shown;
};

// A check box of the current page that starts unchecked and is checked by the change.
SettingsChange liveRoadCheckBoxChange(const char *entry, const char *shotName, const char *box)
{
    const auto find = [box](HomeWidget *home) {
        QWidget *page = liveRoadSettingsPage(home);
        auto *check = page ? page->findChild<QCheckBox *>(QLatin1String(box)) : nullptr;
        return check && QTest::qWaitFor([check] { return check->isVisible() && check->isEnabled(); }) ? check
                                                                                                      : nullptr;
    };
    return {entry, shotName,
            [find](HomeWidget *home) {
                QCheckBox *check = find(home);
                if (!check || check->isChecked())
                    return false;
                liveRoadScrollTo(check);
                liveRoadToggle(check);
                return check->isChecked();
            },
            [find](HomeWidget *home) {
                QCheckBox *check = find(home);
                if (!check)
                    return false;
                liveRoadScrollTo(check);
                return check->isChecked();
            }};
}

// The audio page's manual media settings: the background-noise choice moved from "自动" to "关闭"
// with the keyboard, as a user picks it.
SettingsChange liveRoadNoiseChange()
{
    const auto find = [](HomeWidget *home) -> QComboBox * {
        auto *manual = findIn<QLabel>(home, "lb_audioManualSetting");
        if (!manual || !QTest::qWaitFor([manual] { return manual->isVisible(); }))
            return nullptr;
        QTest::mouseClick(manual, Qt::LeftButton);
        QWidget *page = liveRoadSettingsPage(home);
        auto *combo = page ? page->findChild<QComboBox *>(QStringLiteral("comboBox_AudioManual_backgroundNoise"))
                           : nullptr;
        return combo && QTest::qWaitFor([combo] { return combo->isVisible(); }) ? combo : nullptr;
    };
    return {"ckbt_set_audio", "media_manual",
            [find](HomeWidget *home) {
                QComboBox *combo = find(home);
                if (!combo || combo->currentText() != roadText(QStringLiteral("自动"), "MediaManualSettingPage"))
                    return false;
                combo->setFocus();
                QTest::keyClick(combo, Qt::Key_Down);
                return combo->currentText() == roadText(QStringLiteral("关闭"), "MediaManualSettingPage");
            },
            [find](HomeWidget *home) {
                QComboBox *combo = find(home);
                return combo && combo->currentText() == roadText(QStringLiteral("关闭"), "MediaManualSettingPage");
            }};
}

// The virtual-background page: blur chosen from the tiles is the page's chosen tile.
SettingsChange liveRoadBlurChange()
{
    const QString blur = QStringLiteral("blur");
    return {"ckbt_set_ai", "virtual_background",
            [blur](HomeWidget *home) {
                ZeTableView *list = nullptr;
                if (!QTest::qWaitFor([&] { return liveRoadTile(home, blur, &list).isValid(); }, kRoadWaitMs))
                    return false;
                if (liveRoadTileSelected(home, blur))
                    return false;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(liveRoadTile(home, blur)).center());
                return QTest::qWaitFor([&] { return liveRoadTileSelected(home, blur); }, kRoadWaitMs);
            },
            [blur](HomeWidget *home) {
                return QTest::qWaitFor([&] { return liveRoadTileSelected(home, blur); }, kRoadWaitMs);
            }};
}

// One change on every settings page that stores one; the feedback, about and management pages keep
// nothing of the user's. The meeting room's change is the service's to keep (the stand-in's room
// store stands for it over the restart); the others are the program's own.
const std::vector<SettingsChange> &liveRoadChanges()
{
    static const std::vector<SettingsChange> changes{
        liveRoadCheckBoxChange("ckbt_set_general", "general", "cb_dual_window"),
        liveRoadCheckBoxChange("ckbt_set_meeting", "meeting_room", "box_displayConfNo"),
        liveRoadCheckBoxChange("ckbt_set_audio", "audio", "checkBox_mic"),
        liveRoadNoiseChange(),
        liveRoadCheckBoxChange("ckbt_set_vedio", "video", "check_camera_mirror"),
        liveRoadBlurChange(),
    };
    return changes;
}

// The road's steps, each starting where the one before it on the row's list left the user.
class LiveAndSettingsRun : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void signIn();
    void liveManageAndPlayback();
    void changeEverySettingsPage();
    void everySettingsPageShowsItsChange();
    void quitFromTheTrayMenu();
};

bool LiveAndSettingsRun::quitChosen = false;

void LiveAndSettingsRun::signIn()
{
    QPointer<LoginWindow> login;
    QVERIFY(signInAsDemo(&login));
    QVERIFY(gone(login));
}

// The live entry lists the scenario's broadcast: its "管理" opens the live window on the
// broadcast's manage page, its "回放" the player on the recording.
void LiveAndSettingsRun::liveManageAndPlayback()
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    QVERIFY(home);
    auto *meetings = findIn<QAbstractButton>(home, "ckbt_conf");
    auto *liveEntry = findIn<QAbstractButton>(home, "ckbt_conf_live");
    QVERIFY(meetings && liveEntry);
    QTest::mouseClick(meetings, Qt::LeftButton);
    QTRY_VERIFY(liveEntry->isVisible());
    QTest::mouseClick(liveEntry, Qt::LeftButton);
    auto *live = home->findChild<MyLivePage *>();
    QVERIFY(live);
    QTRY_VERIFY_WITH_TIMEOUT(live->webView()->isVisible(), kRoadWaitMs);
    QVERIFY(pageShows(live->webView()));
    QTRY_VERIFY_WITH_TIMEOUT(
        pageScript(live->webView(), QStringLiteral("!!document.getElementById('playback-0')")).toBool(), kRoadWaitMs);
    completeShot(home, "live_list");

    liveRoadClick(live->webView(), "manage-0");
    QTRY_VERIFY_WITH_TIMEOUT(live->liveWindow() && live->liveWindow()->isVisible(), kRoadWaitMs);
    QPointer<MyLiveH5Window> manage = live->liveWindow();
    QVERIFY(QTest::qWaitForWindowExposed(manage));
    QVERIFY(pageShows(manage->webView()));
    // The window shows the list's broadcast (the installed live package's page for it).
    const QString manageAddress = manage->webView()->url().toString();
    QVERIFY2(manageAddress.contains(QLatin1String("liveId=61")), qPrintable(manageAddress));
    // The page's script has run; its first paint comes a moment later.
    ZeRoadWindowReadiness::awaitPicture(manage);
    completeShot(manage, "live_manage");
    // The home window makes way for the broadcast's page and comes back when the user closes it.
    QTRY_VERIFY(!home->isVisible());
    auto *closeManage = findIn<QAbstractButton>(manage, "bt_close");
    QVERIFY(closeManage);
    QTest::mouseClick(closeManage, Qt::LeftButton);
    QTRY_VERIFY(!manage || !manage->isVisible());
    QTRY_VERIFY(home->isVisible());

    liveRoadClick(live->webView(), "playback-0");
    QTRY_VERIFY_WITH_TIMEOUT(live->playerWindow() && live->playerWindow()->isVisible(), kRoadWaitMs);
    QPointer<livePlayerWideget> player = live->playerWindow();
    QVERIFY(QTest::qWaitForWindowExposed(player));
    QVERIFY(pageShows(player->webView()));
    QTRY_COMPARE_WITH_TIMEOUT(
        pageScript(player->webView(), QStringLiteral("document.getElementById('screen').textContent")).toString(),
        QStringLiteral("▶ 产品发布会 · 产品发布会-回放.mp4"), kRoadWaitMs);
    ZeRoadWindowReadiness::awaitPicture(player);
    completeShot(player, "live_playback");
    auto *closePlayer = findIn<QAbstractButton>(player, "bt_close");
    QVERIFY(closePlayer);
    QTest::mouseClick(closePlayer, Qt::LeftButton);
    QTRY_VERIFY(!player || !player->isVisible());
}

// One run of the program: every page's change made, each seen on its page before and after it.
void LiveAndSettingsRun::changeEverySettingsPage()
{
    for (const SettingsChange &change : liveRoadChanges()) {
        HomeWidget *home = openSettingsPage(change.entry);
        QVERIFY2(home, change.entry);
        QVERIFY2(change.make(home), change.shotName);
    }
    // The meeting room page sent its change when the next page replaced it: the service keeps it
    // (in the stand-in's room store, in the run's working folder) before the program quits.
    const auto kept = [] {
        QFile store(QStringLiteral("room-store.json"));
        return store.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(store.readAll()).object() : QJsonObject();
    };
    QTRY_VERIFY_WITH_TIMEOUT(
        kept().value(demoAccount()).toObject().value(QStringLiteral("displayConfNo")).toBool(), kRoadWaitMs);
}

// ... and the next run, signed in anew in the same home: each page shows its change again.
void LiveAndSettingsRun::everySettingsPageShowsItsChange()
{
    for (const SettingsChange &change : liveRoadChanges()) {
        HomeWidget *home = openSettingsPage(change.entry);
        QVERIFY2(home, change.entry);
        QVERIFY2(change.shown(home), change.shotName);
        completeShot(home, (QByteArrayLiteral("restarted_") + change.shotName).constData());
    }
}

void LiveAndSettingsRun::quitFromTheTrayMenu()
{
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

} // namespace

class tst_RoadLiveAndSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void road_data();
    void road();

private:
    std::unique_ptr<ZeTestWindowManager> _wm;
};

void tst_RoadLiveAndSettings::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    QString error;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
}

void tst_RoadLiveAndSettings::road_data()
{
    QTest::addColumn<QList<QStringList>>("runs");
    // The live pages share the first run of the restart: one start-up less.
    QTest::newRow("live broadcast pages, then every settings page over a restart")
        << QList<QStringList>{{"signIn", "liveManageAndPlayback", "changeEverySettingsPage", "quitFromTheTrayMenu"},
                              {"signIn", "everySettingsPageShowsItsChange", "quitFromTheTrayMenu"}};
}

void tst_RoadLiveAndSettings::road()
{
    QFETCH(QList<QStringList>, runs);
    // The service keeps the own room's settings over the program's restart, as the real one does.
    const QString home = ZeRoadRuns::makeHome(QStringLiteral("live_and_settings"), [](QJsonObject &scenario) {
        scenario.insert(QStringLiteral("roomStore"), QStringLiteral("room-store.json"));
    });
    QVERIFY(!home.isEmpty());
    QVERIFY(ZeRoadRuns::runsPass(home, runs, QTest::currentDataTag()));
}

int main(int argc, char *argv[])
{
    return ZeRoadRuns::tableMain<LiveAndSettingsRun, tst_RoadLiveAndSettings>(argc, argv, "ROAD PASSED");
}

#include "tst_RoadLiveAndSettings.moc"
