#pragma once

#include "HomeWidget.h"
#include "InteractiveToolH5Window.h"
#include "MeetingControlManager.h"
#include "MeetingSettings.h"
#include "MeetingWindow.h"
#include "NetTestDialog.h"
#include "WebLoadFailView.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeRoadToastRecorder.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestModal.h"
#include "ZeToolBarButton.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"
#include "ui_NetTestDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMetaObject>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>

#include <memory>

// The steps of the complete road and of its faults beyond those of the fault runs: the meeting's
// toolbar and "more" menu, the home window's settings entries, the pages the web views show and the
// network test's dialog. Each returns false (or null) where a user would not have got on.
namespace ZeRoadCompleteSteps {

// The service's pages and the scenario's timed events are given plenty of room on a loaded
// two-core runner.
constexpr int kRoadWaitMs = 40000;

inline void completeShot(QWidget *window, const char *name)
{
    if (window)
        ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_complete_") + QLatin1String(name));
}

// The meeting toolbar's visible button of this type.
inline ZeToolBarButton *toolButton(QWidget *meeting, int type)
{
    if (!meeting)
        return nullptr;
    ZeToolBarButton *found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            const QList<ZeToolBarButton *> buttons = meeting->findChildren<ZeToolBarButton *>();
            for (ZeToolBarButton *button : buttons) {
                if (button->type() == type && button->isVisibleTo(meeting) && button->isEnabled())
                    found = button;
            }
            return found != nullptr;
        },
        kRoadWaitMs);
    return shown ? found : nullptr;
}

// Opens the meeting toolbar's "more" menu and clicks its row `row`.
inline bool clickMoreMenuRow(MeetingWindow *meeting, const char *row)
{
    ZeToolBarButton *more = toolButton(meeting, ZeToolBarButton::TypeMore);
    if (!more)
        return false;
    QTest::mouseClick(more, Qt::LeftButton);
    MeetingSettings *menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = meeting->findChild<MeetingSettings *>()) && menu->isVisible(); }))
        return false;
    auto *button = menu->findChild<QToolButton *>(QLatin1String(row));
    if (!button || !QTest::qWaitFor([button] { return button->isVisible(); }))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// The home window with its settings entry `entry` ("ckbt_set_general", ...) chosen.
inline HomeWidget *openSettingsPage(const char *entry)
{
    HomeWidget *home = ZeRoadFaultSteps::visibleWindow<HomeWidget>();
    auto *settings = ZeRoadFaultSteps::findIn<QAbstractButton>(home, "ckbt_set");
    auto *page = ZeRoadFaultSteps::findIn<QAbstractButton>(home, entry);
    if (!settings || !page)
        return nullptr;
    QTest::mouseClick(settings, Qt::LeftButton);
    if (!QTest::qWaitFor([page] { return page->isVisible(); }))
        return nullptr;
    QTest::mouseClick(page, Qt::LeftButton);
    return home;
}

inline QVariant pageScript(QWebEngineView *view, const QString &script)
{
    // An answer that comes after the wait gave up lands in the shared state, not in this frame.
    const auto result = std::make_shared<QVariant>();
    const auto done = std::make_shared<bool>(false);
    view->page()->runJavaScript(script, [done, result](const QVariant &value) {
        *result = value;
        *done = true;
    });
    if (!QTest::qWaitFor([done] { return *done; }, 20000))
        return QVariant();
    return *result;
}

// The view has loaded its page and shows it: something to read, and no failure panel over it.
inline bool pageShows(ZeWebView *view)
{
    if (!view)
        return false;
    return QTest::qWaitFor(
        [view] {
            if (view->isLoadInProgress() || (view->loadFailView() && view->loadFailView()->isVisible()))
                return false;
            return pageScript(view, QStringLiteral("document.body ? document.body.innerText.trim().length : 0")).toInt()
                > 0;
        },
        kRoadWaitMs);
}

// The view shows its failure panel instead of the page.
inline bool failureShows(ZeWebView *view)
{
    return view && QTest::qWaitFor(
                       [view] {
                           return !view->isLoadInProgress() && view->loadFailView()
                               && view->loadFailView()->isVisible();
                       },
                       kRoadWaitMs);
}

// What the network test's dialog ended on, seen by `watchNetTest`.
struct NetTestSeen
{
    enum Page { TestingPage = 0, ResultPage = 1, ErrorPage = 2 };
    bool done = false;
    int page = -1;
    QStringList texts; ///< the texts of its visible labels on that page
};

// Watches for the network test's modal dialog: waits for `wanted` (the error page comes when the
// engine never answers and the dialog's own second timer has run out, which this drives through
// the timer object), keeps what it shows, photographs it and closes it with its close button
// (once the program's picture of the result was taken).
inline std::shared_ptr<NetTestSeen> watchNetTest(NetTestSeen::Page wanted)
{
    auto seen = std::make_shared<NetTestSeen>();
    auto *poll = new QTimer(qApp);
    poll->setInterval(20);
    auto pictureWait = std::make_shared<QDeadlineTimer>(QDeadlineTimer::Forever);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seen, wanted, pictureWait] {
        auto *dialog = qobject_cast<NetTestDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        const int page = dialog->form()->stackedWidget->currentIndex();
        if (page == NetTestSeen::TestingPage && wanted == NetTestSeen::ErrorPage && dialog->progressTimer()->isActive()) {
            QMetaObject::invokeMethod(dialog->progressTimer(), "timeout", Qt::DirectConnection);
            return;
        }
        if (page == NetTestSeen::TestingPage)
            return;
        if (pictureWait->isForever())
            pictureWait->setRemainingTime(ZeRoadWindowReadiness::kPictureWaitMs);
        if (!ZeShownWindowRecorder::settled(dialog) && !pictureWait->hasExpired())
            return;
        seen->page = page;
        const QList<QLabel *> labels = dialog->form()->stackedWidget->currentWidget()->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->isVisible() && !label->text().isEmpty())
                seen->texts << ZeRoadFaultSteps::readText(label);
        }
        ZeWidgetShot::saveFromScreen(dialog, page == NetTestSeen::ResultPage ? QStringLiteral("road_complete_net_test")
                                                                             : QStringLiteral("road_fault_net_test_error"));
        seen->done = true;
        poll->deleteLater();
        QTest::mouseClick(dialog->form()->closeButton, Qt::LeftButton);
    });
    poll->start();
    return seen;
}

// The meeting with the interactive tools, its scenario cut to the vote, started a few seconds
// after the connection and open for ten minutes, so the road does not wait through the sign-in
// and quiz before it.
constexpr auto kToolsMeeting = "8000042";

inline void voteSoon(QJsonObject &scenario)
{
    QJsonArray meetings = scenario.value(QStringLiteral("meetings")).toArray();
    for (int i = 0; i < meetings.size(); ++i) {
        QJsonObject meeting = meetings.at(i).toObject();
        if (meeting.value(QStringLiteral("number")).toString() != QLatin1String(kToolsMeeting))
            continue;
        QJsonObject vote;
        for (const QJsonValue tool : meeting.value(QStringLiteral("interactiveTools")).toArray()) {
            if (tool.toObject().value(QStringLiteral("toolKind")).toInt() == 3)
                vote = tool.toObject();
        }
        vote.insert(QStringLiteral("afterConnectMs"), 2000);
        vote.insert(QStringLiteral("remainingSeconds"), 600);
        vote.insert(QStringLiteral("endInMs"), 600000);
        meeting.insert(QStringLiteral("interactiveTools"), QJsonArray{vote});
        meetings.replace(i, meeting);
    }
    scenario.insert(QStringLiteral("meetings"), meetings);
}

// The vote's alert in `meeting`, answered with its "开始投票": the tool's window, once shown. The
// alert runs a modal loop of its own, so it is answered from a poll inside that loop.
inline InteractiveToolH5Window *startVote(MeetingWindow *meeting)
{
    QPointer<MeetingControlManager> manager = meeting ? meeting->meetingControlManager() : nullptr;
    if (!manager)
        return nullptr;
    bool started = false;
    ZeTestModal::whenVisible(
        manager, [manager]() -> QWidget * { return manager ? manager->alertDialog() : nullptr; },
        [&started](QWidget *alert) {
            const QList<ZeDialogButton *> buttons = alert->findChildren<ZeDialogButton *>();
            for (ZeDialogButton *button : buttons) {
                if (button->text() == roadText(QStringLiteral("开始投票"))) {
                    completeShot(alert, "vote_alert");
                    started = true;
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
        });
    const bool shown = QTest::qWaitFor(
        [&] { return started && manager && manager->answerWindow() && manager->answerWindow()->isVisible(); },
        kRoadWaitMs);
    return shown ? manager->answerWindow() : nullptr;
}

} // namespace ZeRoadCompleteSteps
