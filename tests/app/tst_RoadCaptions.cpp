#include "AudioNameView.h"
#include "MeetingWindow.h"
#include "SubtitleBar.h"
#include "TranslateItemView.h"
#include "TranslationDialog.h"
#include "VideoCell.h"
#include "ZeAICaptionHandler.h"
#include "ZeAICaptionItemView.h"
#include "ZeAICaptionMenu.h"
#include "ZeAICaptionView.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeRoadToastRecorder.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

namespace {

// Waits as long as the meeting's scripted events need; each comes a few seconds after the step of
// the user's that it follows, so a slow machine only makes the road longer.
constexpr int kRoadWaitMs = 45000;

QJsonObject lastRequest(const char *name)
{
    return ZeInProgramRun::lastJournalArgs(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"), QLatin1String(name));
}

// The administrator's notice, worded by the program in each language with the channel's name.
QString assignedNotice()
{
    return ZeRoadText::chineseRun() ? QStringLiteral("管理员已为您指定翻译通道为英语通道")
                                    : QStringLiteral("The administrator has set English translation channel for you");
}

} // namespace

// The captions and interpretation road through the program's own start-up against the stand-in's
// default scenario: the "Interpreted briefing" 8000051 with its AI captions, its conference caption
// and its interpretation channels, offered once the speakers' language was changed. The user
// switches captions on, chooses English as the spoken language, picks the Japanese channel once it
// is offered (captions then give way), hears from the administrator, and leaves.
class tst_RoadCaptions : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInAndJoinTheBriefing();
    void captionsButtonShowsTheSpeakers();
    void languageMenuAsksForEnglish();
    void conferenceCaptionShows();
    void listenerChoosesJapanese();
    void administratorAssignsEnglish();
    void conferenceCaptionIsCancelled();
    void leavingResetsTheChannels();
    void quitFromTheTrayMenu();

private:
    std::unique_ptr<ZeTestWindowManager> _wm;
    QPointer<MeetingWindow> _meeting;
    // From the listener's choice on: the administrator's notice follows it by a few seconds and
    // shows for two, while the road still waits for the choice to be sent.
    std::unique_ptr<ZeRoadCompleteSteps::ToastRecorder> _toasts;
};

bool tst_RoadCaptions::quitChosen = false;

void tst_RoadCaptions::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadCaptions::signInAndJoinTheBriefing()
{
    QVERIFY(signInAsDemo());
    _meeting = joinFromHome(QStringLiteral("8000051"));
    QVERIFY(_meeting);
    QTRY_VERIFY(findIn<QLabel>(_meeting, "tv_meeting_number")->text().contains(QStringLiteral("Interpreted briefing")));
}

void tst_RoadCaptions::captionsButtonShowsTheSpeakers()
{
    QVERIFY(_meeting);
    // The engine offers captions a moment after the call connects.
    auto *button = findIn<QWidget>(_meeting, "toolbarButton_10");
    QVERIFY(button);
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisible() && button->isEnabled(), kRoadWaitMs);
    QTest::mouseClick(button, Qt::LeftButton);
    // The speakers' language starts as the program's own: Chinese (1), or English (2) in English.
    QTRY_COMPARE(lastRequest("setAICaptionLanguage").value("language").toInt(), ZeRoadText::chineseRun() ? 1 : 2);
    ZeAICaptionView *view = _meeting->findChild<ZeAICaptionView *>();
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && view->captionSpeakers().size() == 2, kRoadWaitMs);
    QVERIFY(view->captionSpeakers().contains(QStringLiteral("10002@vemora.test")));
    QVERIFY(view->captionSpeakers().contains(QStringLiteral("10003@vemora.test")));
    // Alice speaks Chinese and Bob English; the captions show both in the one language they show:
    // Chinese in Chinese, English in English.
    const bool chinese = ZeRoadText::chineseRun();
    for (ZeAICaptionItemView *item : {view->firstItem(), view->secondItem()}) {
        const QString words = item->contentLabel()->text();
        const bool ideographs = std::any_of(words.begin(), words.end(),
                                            [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
        QVERIFY2(!words.isEmpty() && ideographs == chinese, qPrintable(words));
    }
    shot(_meeting, QStringLiteral("captions_overlay"));
}

void tst_RoadCaptions::languageMenuAsksForEnglish()
{
    QVERIFY(_meeting);
    auto *indicator = findIn<QWidget>(_meeting, "toolbarButton_11");
    QVERIFY(indicator && indicator->isVisible());
    QTest::mouseClick(indicator, Qt::LeftButton);
    ZeAICaptionMenu *menu = _meeting->findChild<ZeAICaptionMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    shot(_meeting, QStringLiteral("captions_menu"));
    // The other language than the one the captions started with: English, or Chinese in English.
    const bool chinese = ZeRoadText::chineseRun();
    QTest::mouseClick(menu->speakerGroup()->button(chinese ? ZeAICaptionMenu::EN : ZeAICaptionMenu::CN),
                      Qt::LeftButton);
    QTRY_COMPARE(lastRequest("setAICaptionLanguage").value("language").toInt(), chinese ? 2 : 1);
    // A press beside the menu closes it.
    QTest::mouseClick(findIn<QWidget>(_meeting, "video_holder"), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QTRY_VERIFY(!menu->isVisible());
}

void tst_RoadCaptions::conferenceCaptionShows()
{
    QVERIFY(_meeting);
    SubtitleBar *bar = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((bar = _meeting->findChild<SubtitleBar *>()) && bar->isVisible(), kRoadWaitMs);
    QVERIFY(bar->label()->text().startsWith(QStringLiteral("欢迎参加同传简报")));
    // The caption lies over the bottom of the speaker's picture: the names stay in sight above it.
    const QRect caption(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const auto namesClear = [this, &caption] {
        const QList<VideoCell *> cells = _meeting->findChildren<VideoCell *>();
        int names = 0;
        for (const VideoCell *cell : cells) {
            const AudioNameView *name = cell->audioNameView();
            if (!cell->isVisible() || !name || !name->isVisible())
                continue;
            ++names;
            if (QRect(name->mapToGlobal(QPoint(0, 0)), name->size()).intersects(caption))
                return false;
        }
        return names > 0;
    };
    QTRY_VERIFY(namesClear());
    shot(_meeting, QStringLiteral("captions_conference"));
}

void tst_RoadCaptions::listenerChoosesJapanese()
{
    QVERIFY(_meeting);
    // Once the service offers interpretation channels, AI captions cannot be used beside them.
    auto *captions = findIn<QWidget>(_meeting, "toolbarButton_10");
    QTRY_VERIFY_WITH_TIMEOUT(!captions->isEnabled(), kRoadWaitMs);
    QTRY_COMPARE(lastRequest("setAICaptionLanguage").value("language").toInt(), 0);
    // The button and its arrow that do nothing now say why.
    const QString whyNot = roadText(QStringLiteral("同声传译期间不能使用AI字幕"), "MeetingWindow");
    QCOMPARE(captions->toolTip(), whyNot);
    QCOMPARE(findIn<QWidget>(_meeting, "toolbarButton_11")->toolTip(), whyNot);
    // The window refreshes an open dialog a moment after the channels came; the user opens it after
    // that, so that the row pressed below is not rebuilt under the press.
    auto *refresh = _meeting->findChild<QTimer *>(QStringLiteral("translationRefreshTimer"));
    QVERIFY(refresh);
    QTRY_VERIFY(!refresh->isActive());
    // The "more" menu's "同声传译" entry opens this dialog; the entry point is the window's slot.
    _meeting->showTranlateDialog();
    TranslationDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = visibleWindow<TranslationDialog>()) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    TranslateItemView *japanese = nullptr;
    for (TranslateItemView *row : dialog->languageRows()) {
        // The service names each channel in Chinese and in English; the program shows the name of
        // its own language.
        if (row->text() == (ZeRoadText::chineseRun() ? QStringLiteral("日语") : QStringLiteral("Japanese")))
            japanese = row;
    }
    QVERIFY(japanese);
    // Four channels: the last, Swahili, is below the list's edge, and its bar leads to it.
    QScrollArea *list = dialog->languageArea();
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    TranslateItemView *last = dialog->languageRows().last();
    QCOMPARE(last->text(), ZeRoadText::chineseRun() ? QStringLiteral("斯瓦希里语") : QStringLiteral("Swahili"));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const int lastTop = last->mapTo(list->viewport(), QPoint(0, 0)).y();
    QVERIFY(lastTop >= 0 && lastTop + last->height() <= list->viewport()->height());
    shot(dialog, QStringLiteral("captions_listener_last_channel"));
    list->verticalScrollBar()->setValue(0);
    QTest::mouseClick(japanese, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    shot(dialog, QStringLiteral("captions_listener"));
    _toasts = std::make_unique<ZeRoadCompleteSteps::ToastRecorder>(assignedNotice());
    QTest::mouseClick(dialog->sureButton(), Qt::LeftButton);
    QTRY_COMPARE(lastRequest("sendTranslationLanguageConfig").value("text4").toString(),
                 QStringLiteral(R"({"confNo":"8000051","languageId":3,"meetingId":"m-8000051","originalEnable":true})"));
    QTRY_COMPARE(lastRequest("openLanguageChannel").value("languageId").toInt(), 3);
    QTRY_VERIFY(!visibleWindow<TranslationDialog>());
}

void tst_RoadCaptions::administratorAssignsEnglish()
{
    QVERIFY(_meeting && _toasts);
    QTRY_VERIFY2_WITH_TIMEOUT(_toasts->seen(assignedNotice()), qPrintable(_toasts->texts()), kRoadWaitMs);
    // Held up by the recorder until the shot is taken.
    QVERIFY(_toasts->holding());
    shot(_meeting, QStringLiteral("captions_assigned"));
    _toasts.reset();
    QTRY_COMPARE(lastRequest("openLanguageChannel").value("languageId").toInt(), 2);
}

void tst_RoadCaptions::conferenceCaptionIsCancelled()
{
    QVERIFY(_meeting);
    SubtitleBar *bar = _meeting->findChild<SubtitleBar *>();
    QVERIFY(bar);
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), kRoadWaitMs);
}

void tst_RoadCaptions::leavingResetsTheChannels()
{
    QVERIFY(_meeting);
    QVERIFY(hangUp(_meeting));
    QTRY_COMPARE(lastRequest("resetLanguageChannel"), (QJsonObject{{"flag", true}}));
}

void tst_RoadCaptions::quitFromTheTrayMenu()
{
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    QDir::setCurrent(QDir::homePath());
    return ZeInProgramRun::runRoad<tst_RoadCaptions>(argv[0], ZeInProgramRun::Shutdown::Unchecked,
                                                     "CAPTIONS ROAD PASSED");
}

#include "tst_RoadCaptions.moc"
