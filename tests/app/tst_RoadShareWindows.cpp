#include "AnnotationHandler.h"
#include "Annotation_ToolBar.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ShareConfidentialityTipsWidget.h"
#include "ShareMediaPlayer.h"
#include "ShareToolbar.h"
#include "ShareToolbarButton.h"
#include "ShareToolbarInfoWidget.h"
#include "Ui_ShareMediaPlayer.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeMeetingDataProvider.h"
#include "ZePlayerMenu.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeTestCompositor.h"
#include "ZeTestEnv.h"
#include "ZeTestMedia.h"
#include "ZeTestModal.h"
#include "ZeTestWindowManager.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"
#include "annotation_toolbar_save.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

namespace {

// The stand-in's quarterly review: its subject holds the scenario's sensitive word "转账", and
// Alice Wang shares content 4 s after the call connects.
const char kShareRoadMeeting[] = "8000031";

} // namespace

// The windows around sharing from the meeting window, through the program's own start-up in this
// process under a window manager, in the stand-in's quarterly review, whose service keeps shared
// content (content live): once Alice shares, sharing the user's screen first shows the safety
// warning, which counts down; the screen's annotation tool bar's "保存" then asks for a folder; a
// media file shared through the picker plays in the player, whose list button offers the play
// modes, to its end.
class tst_RoadShareWindows : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInAndJoinTheReview();
    void shareFromThePicker_data();
    void shareFromThePicker();
    void leaveAndQuit();

private:
    // The control of this name, shown and enabled in a window on the screen.
    static QWidget *shownControl(const QString &name);
    // Clicks the control of this name once it shows.
    static bool clickShown(const QString &name);
    // Opens the picker from the toolbar's share button and clicks the tile of this kind.
    bool pickTile(ShareSourceType type);
    // The screen share goes on after the warning; its annotation is saved, and the share stopped
    // from the share bar.
    void seeTheWarningAnnotateAndStop();
    // The annotation tool bar's "保存": the folder question, answered with its cancel.
    void saveTheAnnotation();
    // The player of the picked file: its list button's menu, then the file to its end.
    void playTheFileToItsEnd(const QString &file);

    std::unique_ptr<ZeTestWindowManager> _wm;
    // The frame around a shared screen, which carries the sharer's annotation, is translucent.
    std::unique_ptr<ZeTestCompositor> _compositor;
    QPointer<MeetingWindow> _meeting;
    QDir _media;
    QStringList _chosenFiles;
};

bool tst_RoadShareWindows::quitChosen = false;

QWidget *tst_RoadShareWindows::shownControl(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QWidget *control = window->isVisible() ? window->findChild<QWidget *>(name) : nullptr;
        if (control && control->isVisible() && control->isEnabled())
            return control;
    }
    return nullptr;
}

bool tst_RoadShareWindows::clickShown(const QString &name)
{
    QWidget *control = nullptr;
    if (!QTest::qWaitFor([&] { return (control = shownControl(name)) != nullptr; }, 5000))
        return false;
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

void tst_RoadShareWindows::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    _compositor = std::make_unique<ZeTestCompositor>();
    if (!_compositor->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no compositing manager");
    QString error;
    _media = QDir(QDir(ZeTestEnv::home()).filePath(QStringLiteral("media")));
    QVERIFY2(ZeTestMedia::writeSet(_media.path(), &error), qPrintable(error));
    // The system's file dialog is not ours to click: the files it would give are handed over.
    MeetingWindow::setMediaFileChooser(
        [this](QWidget *, const QString &, const QString &, const QString &) { return _chosenFiles; });
}

void tst_RoadShareWindows::signInAndJoinTheReview()
{
    QVERIFY(signInAsDemo());
    _meeting = joinFromHome(QString::fromLatin1(kShareRoadMeeting));
    QVERIFY(_meeting);
    auto *title = findIn<QLabel>(_meeting, "tv_meeting_number");
    QVERIFY(title);
    QTRY_VERIFY_WITH_TIMEOUT(title->text().startsWith(QStringLiteral("季度转账复核")), 30000);
    // Alice's share, which brings the participants' text, is there once the "more" menu offers
    // annotation on it; the open menu follows the meeting.
    QVERIFY(clickShown(QStringLiteral("toolbarButton_1")));
    QPointer<QWidget> annotate;
    QTRY_VERIFY_WITH_TIMEOUT((annotate = shownControl(QStringLiteral("bt_notice"))) != nullptr, 30000);
    // The "more" button closes its menu again.
    QVERIFY(clickShown(QStringLiteral("toolbarButton_1")));
    QTRY_VERIFY(annotate && !annotate->isVisible());
}

bool tst_RoadShareWindows::pickTile(ShareSourceType type)
{
    if (_meeting->isMinimized())
        _meeting->showNormal();
    ZeShareSelectionWidget *picker = openSharePicker(_meeting);
    if (!picker)
        return false;
    const QVector<ShareSource> sources = picker->sources();
    for (int i = 0; i < sources.size() && i < ZeShareSelectionWidget::kTilesPerPage; ++i) {
        if (sources.at(i).type == type && picker->tile(i)) {
            QTest::mouseClick(picker->tile(i), Qt::LeftButton);
            // A single click counts once the tile's double-click time has passed.
            return QTest::qWaitFor([picker, type] { return picker->selectedSource().type == type; }, 5000);
        }
    }
    qWarning("the picker's first page has no tile of kind %d", int(type));
    return false;
}

void tst_RoadShareWindows::shareFromThePicker_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("warns");
    // Alice's share came with the subject's sensitive word: the warning comes before the user's
    // screen goes out. The service takes both shares (content live), so no question about hers.
    QTest::newRow("screen after the safety warning") << int(ShareSourceType_Screen) << QString() << true;
    // The warning is given once in a meeting.
    QTest::newRow("media file played to its end") << int(ShareSourceType_MediaFile) << QStringLiteral("clip.mp4")
                                                  << false;
}

void tst_RoadShareWindows::shareFromThePicker()
{
    QFETCH(int, source);
    QFETCH(QString, file);
    QFETCH(bool, warns);
    QVERIFY(_meeting);
    _chosenFiles = file.isEmpty() ? QStringList() : QStringList{_media.filePath(file)};
    QVERIFY(pickTile(ShareSourceType(source)));
    ZeShareSelectionWidget *picker = _meeting->sharePicker();
    QVERIFY(picker);
    ZeWidgetShot::saveFromScreen(picker, QStringLiteral("road_share_windows_03_picker_") + QString::number(source));
    auto *shareButton = picker->findChild<QPushButton *>(QStringLiteral("shareButton"));
    QVERIFY(shareButton);
    const int captures = ZeInProgramRun::journalCount(QStringLiteral("startContentCapture"));
    // When the computer's sound is to go out too and the speaker has a single channel, the picker
    // advises against it first (the box follows the user's last choice); the user shares anyway.
    QObject context;
    ZeTestModal::whenVisible(
        &context,
        []() -> QWidget * {
            QWidget *dialog = QApplication::activeModalWidget();
            return dialog && visibleButton(dialog, roadText(QStringLiteral("仍要共享"))) ? dialog : nullptr;
        },
        [](QWidget *dialog) {
            if (QTest::qWaitForWindowExposed(dialog))
                ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("road_share_windows_04_speaker_question"));
            visibleButton(dialog, roadText(QStringLiteral("仍要共享")))->click();
        });
    QTest::mouseClick(shareButton, Qt::LeftButton);
    if (warns) {
        QTRY_VERIFY(_meeting->shareWarning());
        QCOMPARE(ZeInProgramRun::journalCount(QStringLiteral("startContentCapture")), captures);
        seeTheWarningAnnotateAndStop();
    } else {
        QVERIFY(!_meeting->shareWarning());
        playTheFileToItsEnd(file);
    }
}

void tst_RoadShareWindows::seeTheWarningAnnotateAndStop()
{
    QPointer<ShareConfidentialityTipsWidget> warning = _meeting->shareWarning();
    QVERIFY(QTest::qWaitForWindowExposed(warning));
    ZeWidgetShot::saveFromScreen(warning, QStringLiteral("road_share_windows_05_warning"));
    auto *confirm = warning->findChild<QPushButton *>(QStringLiteral("confirmBtn"));
    QVERIFY(confirm);
    QCOMPARE(confirm->text(), roadText(QStringLiteral("知道了(%1s)")).arg(warning->remainingSeconds()));
    // Before the count ends its button starts nothing.
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(warning);
    // The count's ticks, driven through its timer.
    while (warning->countdownTimer())
        QMetaObject::invokeMethod(warning->countdownTimer(), "timeout", Qt::DirectConnection);
    QCOMPARE(confirm->text(), roadText(QStringLiteral("知道了"), "ShareConfidentialityTipsWidget"));
    const int captures = ZeInProgramRun::journalCount(QStringLiteral("startContentCapture"));
    QTest::mouseClick(confirm, Qt::LeftButton);
    QTRY_VERIFY(!warning);
    QTRY_VERIFY_WITH_TIMEOUT(ZeInProgramRun::journalCount(QStringLiteral("startContentCapture")) > captures, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->shareToolbar() && _meeting->shareToolbar()->isVisible(), 20000);

    QPointer<ShareToolbar> bar = _meeting->shareToolbar();
    QVERIFY(pointAtTheShareBar(bar));
    // The bar's "标注" shows at the meeting window's next clock tick.
    ShareToolbarButton *annotate = bar->button(1);
    QVERIFY(annotate);
    QTRY_VERIFY_WITH_TIMEOUT(annotate->isVisible(), 10000);
    QTest::mouseClick(annotate, Qt::LeftButton);
    QTRY_VERIFY(_meeting->isAnnotationActive());
    saveTheAnnotation();
    if (QTest::currentTestFailed())
        return;

    const int stops = ZeInProgramRun::journalCount(QStringLiteral("stopContentCapture"));
    QTest::mousePress(bar->infoWidget()->stopButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(ZeInProgramRun::journalCount(QStringLiteral("stopContentCapture")) > stops, 10000);
    QTRY_VERIFY(_meeting->isVisible() && !_meeting->isMinimized());
}

void tst_RoadShareWindows::saveTheAnnotation()
{
    Annotation_ToolBar *tools = AnnotationHandler::getInstance()->getAnnotattationToolbarPtr();
    QVERIFY(tools);
    QTRY_VERIFY(tools->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(tools));
    ZeWidgetShot::saveFromScreen(tools, QStringLiteral("road_share_windows_06_annotation_tools"));
    auto *save = tools->findChild<QToolButton *>(QStringLiteral("bt_save"));
    QVERIFY(save);

    // The service keeps the content, so "保存" asks for the folder of the meeting's pictures, and
    // nothing else: the frame's own picture question is for shares whose content is not kept.
    QObject context;
    auto folderSeen = std::make_shared<bool>(false);
    auto pictureQuestions = std::make_shared<int>(0);
    ZeTestModal::whenVisible(
        &context,
        []() -> QWidget * {
            annotation_toolbar_save *folder = AnnotationHandler::getInstance()->getAnnotationToolbarSavePtr();
            return folder && folder->isVisible() ? folder : nullptr;
        },
        [folderSeen](QWidget *folder) {
            if (!QTest::qWaitForWindowExposed(folder))
                return;
            ZeWidgetShot::saveFromScreen(folder, QStringLiteral("road_share_windows_07_save_folder"));
            *folderSeen = true;
            if (auto *cancel = folder->findChild<QPushButton *>(QStringLiteral("cancel")))
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
    ZeTestModal::whenVisible(
        &context, [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
        [pictureQuestions](QWidget *question) {
            ++*pictureQuestions;
            static_cast<QFileDialog *>(question)->reject();
        });
    QTest::mouseClick(save, Qt::LeftButton);
    QTRY_VERIFY(*folderSeen);
    QTRY_VERIFY(!AnnotationHandler::getInstance()->getAnnotationToolbarSavePtr()->isVisible());
    // The tool bar comes back once the save is over.
    QTRY_VERIFY(tools->isVisible());
    QCOMPARE(*pictureQuestions, 0);
}

void tst_RoadShareWindows::playTheFileToItsEnd(const QString &file)
{
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->mediaPlayer() && _meeting->mediaPlayer()->isVisible(), 20000);
    QPointer<ShareMediaPlayer> player = _meeting->mediaPlayer();
    QVERIFY(QTest::qWaitForWindowExposed(player));
    QCOMPARE(player->form()->playListInfoLabel->text(),
             QStringLiteral("1") + roadText(QStringLiteral("个本地文件"), "ShareMediaPlayer"));

    // The list button's menu offers the play modes; the user keeps playing the list in order.
    QObject context;
    auto menuSeen = std::make_shared<QStringList>();
    ZeTestModal::whenVisible(
        &context, [] { return qobject_cast<ZePlayerMenu *>(QApplication::activePopupWidget()); },
        [menuSeen](QWidget *widget) {
            // Read at once: waiting here would run the menu's loop, which may close it meanwhile.
            auto *menu = static_cast<ZePlayerMenu *>(widget);
            ZeWidgetShot::save(menu, QStringLiteral("road_share_windows_08_play_modes"));
            // Each row is a widget of its own, its mode's name on its title.
            QWidget *inOrder = nullptr;
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                auto *entry = qobject_cast<QWidgetAction *>(action);
                QWidget *row = entry ? entry->defaultWidget() : nullptr;
                const auto *title = row ? row->findChild<QAbstractButton *>(QStringLiteral("title")) : nullptr;
                if (!title)
                    continue;
                *menuSeen << title->text();
                if (title->text() == roadText(QStringLiteral("顺序播放")))
                    inOrder = row;
            }
            // A row acts on the press, and the menu goes away with it.
            if (inOrder)
                QTest::mousePress(inOrder, Qt::LeftButton);
            else
                menu->close();
        });
    auto *modes = player->findChild<QPushButton *>(QStringLiteral("playModeBtn"));
    QVERIFY(modes);
    QTest::mouseClick(modes, Qt::LeftButton);
    QTRY_VERIFY(!menuSeen->isEmpty());
    QVERIFY2(menuSeen->contains(roadText(QStringLiteral("顺序播放"))) && menuSeen->contains(roadText(QStringLiteral("单个循环"))),
             qPrintable(menuSeen->join(QLatin1Char(','))));

    // The file plays out to the end.
    QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(ShareMediaPlayer::Playing), 20000);
    ZeWidgetShot::saveFromScreen(player, QStringLiteral("road_share_windows_09_player_") + file);
    const int sharingStops = ZeInProgramRun::journalCount(QStringLiteral("stopContentSharing"));
    QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(ShareMediaPlayer::Stopped), 20000);
    // At the end of the list in order the player stays, ready to play again, and so does the share.
    QVERIFY(player && player->isVisible());
    QVERIFY(player->form()->playBtn->isEnabled());
    QVERIFY(_meeting->mediaPlayer() == player);
    QCOMPARE(ZeInProgramRun::journalCount(QStringLiteral("stopContentSharing")), sharingStops);
    ZeWidgetShot::saveFromScreen(player, QStringLiteral("road_share_windows_10_player_at_end"));
}

void tst_RoadShareWindows::leaveAndQuit()
{
    QVERIFY(_meeting);
    if (_meeting->isMinimized())
        _meeting->showNormal();
    QVERIFY(hangUp(_meeting));
    MeetingWindow::setMediaFileChooser({});
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    // The default scenario, with the quarterly review's service keeping shared content.
    QFile defaults(ZeTestEnv::sourceDir() + QStringLiteral("/standin/scenario/default.json"));
    if (!defaults.open(QIODevice::ReadOnly))
        return 1;
    QJsonObject scenario = QJsonDocument::fromJson(defaults.readAll()).object();
    QJsonArray meetings = scenario.value(QStringLiteral("meetings")).toArray();
    for (int i = 0; i < meetings.size(); ++i) {
        QJsonObject meeting = meetings.at(i).toObject();
        if (meeting.value(QStringLiteral("number")).toString() == QLatin1String(kShareRoadMeeting)) {
            meeting.insert(QStringLiteral("contentLive"), true);
            meetings.replace(i, meeting);
        }
    }
    scenario.insert(QStringLiteral("meetings"), meetings);
    const QString scenarioPath = QDir::homePath() + QStringLiteral("/scenario.json");
    QFile written(scenarioPath);
    if (!written.open(QIODevice::WriteOnly) || written.write(QJsonDocument(scenario).toJson()) <= 0)
        return 1;
    written.close();
    qputenv("RTCSDK_STANDIN_SCENARIO", scenarioPath.toUtf8());
    return ZeInProgramRun::runRoad<tst_RoadShareWindows>(argv[0], ZeInProgramRun::Shutdown::Checked);
}

#include "tst_RoadShareWindows.moc"
