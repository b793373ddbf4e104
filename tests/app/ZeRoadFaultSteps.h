#pragma once

#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ShareToolbar.h"
#include "StandinFaultControl.h"
#include "ZeRoadText.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"
#include "ZeTestWaits.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QComboBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWindow>

#include <cstdio>
#include <memory>

// How the steps wait: with the toolkit's waits, as the tests do. A benchmark, whose figures must
// come from the event loop the program runs, names its own waits before it includes this file.
#ifndef ZE_ROAD_WAIT_FOR
#define ZE_ROAD_WAIT_FOR QTest::qWaitFor
#define ZE_ROAD_WAIT_FOR_EXPOSED QTest::qWaitForWindowExposed
#endif

// The steps of the user's road that the fault runs share, each done as a user does it: windows and
// widgets are found by their object names (or the texts the user reads), typed into and clicked.
// Each step returns false (or null) when the program did not get where a user would be, so the
// calling test fails at the step that went wrong. GUI thread only.
namespace ZeRoadFaultSteps {

// The demo account of the stand-in service.
inline QString demoAccount()
{
    return QStringLiteral("demo@vemora.test");
}
inline QString demoPassword()
{
    return QStringLiteral("Demo@2024");
}

template <typename T> T *visibleWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *typed = qobject_cast<T *>(window); typed && window->isVisible())
            return typed;
    }
    return nullptr;
}

template <typename T = QWidget> T *findIn(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
}

inline void shot(QWidget *window, const QString &name)
{
    if (window)
        ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_fault_") + name);
}

// The text a user reads: labels wrap long texts with line breaks, which are not part of the text
// (a translation may carry its own, beside the spaces between its words: what is left of the
// spaces around a break is one space, and a break between two words is one).
inline QString plainText(QString text)
{
    text.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    // A break between ideographs joins them; one between words stands for the space it broke at.
    const auto ideograph = [](QChar c) {
        return (c.unicode() >= 0x2e80 && c.unicode() <= 0x9fff) || (c.unicode() >= 0xff00 && c.unicode() <= 0xffef);
    };
    QString joined;
    joined.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\n')) {
            joined += text.at(i);
            continue;
        }
        const QChar before = joined.isEmpty() ? QChar() : joined.back();
        const QChar after = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (!before.isNull() && !after.isNull() && !ideograph(before) && !ideograph(after))
            joined += QLatin1Char(' ');
    }
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    return joined.replace(spaces, QStringLiteral(" "));
}

inline QString readText(const QLabel *label)
{
    return plainText(label->text());
}

// A visible label of any window that shows exactly `text`.
inline QLabel *visibleLabel(const QString &text)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->isVisible() && readText(label) == text)
                return label;
        }
    }
    return nullptr;
}

// A visible button of this window that shows exactly `text` or has it as its object name.
inline QAbstractButton *visibleButton(QWidget *window, const QString &text)
{
    if (!window)
        return nullptr;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && (button->text() == text || button->objectName() == text))
            return button;
    }
    return nullptr;
}

// A control function of the stand-in engine the program has loaded (the same library, found by
// the file name the bridge loads).
template <typename Function> Function standin(const char *name)
{
    static QLibrary library(QStringLiteral("librtcsdk.so"));
    return reinterpret_cast<Function>(library.resolve(name));
}

// The privacy notice, when the service asks for it, is accepted first.
inline LoginWindow *loginWindowAfterPrivacy()
{
    if (!ZE_ROAD_WAIT_FOR([] { return QApplication::activeModalWidget() || visibleWindow<LoginWindow>(); }, 30000))
        return nullptr;
    if (QWidget *notice = QApplication::activeModalWidget()) {
        if (auto *agree = findIn<QAbstractButton>(notice, "bt_agree"))
            QTest::mouseClick(agree, Qt::LeftButton);
    }
    LoginWindow *login = nullptr;
    if (!ZE_ROAD_WAIT_FOR([&login] { return (login = visibleWindow<LoginWindow>()) != nullptr; }, 30000))
        return nullptr;
    return ZE_ROAD_WAIT_FOR_EXPOSED(login) ? login : nullptr;
}

// Types the account and the password into the login form and presses the sign-in button.
inline bool typeAndSignIn(LoginWindow *login, const QString &accountText, const QString &passwordText)
{
    auto *account = findIn<QComboBox>(login, "tv_account");
    auto *password = findIn<QLineEdit>(login, "tv_password");
    auto *button = findIn<QAbstractButton>(login, "bt_login");
    if (!account || !password || !button)
        return false;
    QTest::mouseClick(account->lineEdit(), Qt::LeftButton);
    account->lineEdit()->selectAll();
    QTest::keyClicks(account->lineEdit(), accountText);
    QTest::mouseClick(password, Qt::LeftButton);
    password->selectAll();
    QTest::keyClicks(password, passwordText);
    if (!ZE_ROAD_WAIT_FOR([button] { return button->isEnabled(); }))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// The home window once it is on the screen.
inline HomeWidget *waitForHome(int timeoutMs = 30000)
{
    HomeWidget *home = nullptr;
    if (!ZE_ROAD_WAIT_FOR([&home] { return (home = visibleWindow<HomeWidget>()) != nullptr; }, timeoutMs))
        return nullptr;
    return ZE_ROAD_WAIT_FOR_EXPOSED(home) ? home : nullptr;
}

// The demo account's sign-in from the program's first window, as far as the home window: the
// privacy notice accepted, the form filled and sent. Null, with the step that went wrong written
// out, when the program did not get there; `login` (when given) keeps the login window, whose
// going the caller may wait for.
inline HomeWidget *signInAsDemo(QPointer<LoginWindow> *login = nullptr)
{
    LoginWindow *window = loginWindowAfterPrivacy();
    if (login)
        *login = window;
    const char *failed = !window                                                 ? "the login window did not show"
                         : !typeAndSignIn(window, demoAccount(), demoPassword()) ? "the login form could not be sent"
                                                                                 : nullptr;
    HomeWidget *home = failed ? nullptr : waitForHome();
    if (!failed && !home)
        failed = "the home window did not show after the sign-in";
    if (failed)
        std::fprintf(stderr, "the demo sign-in failed: %s\n", failed);
    return home;
}

// Joins a number from the home window's join page with the camera on, as far as the connected
// meeting: its title names the meeting and its toolbar shows.
inline MeetingWindow *joinFromHome(const QString &meetingNumber)
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    auto *number = findIn<QLineEdit>(home, "et_meeting_number");
    auto *cameraOff = findIn<QCheckBox>(home, "cb_camera");
    auto *join = findIn<QAbstractButton>(home, "bt_join_meeting");
    if (!number || !cameraOff || !join || !ZE_ROAD_WAIT_FOR([number] { return number->isVisible(); }))
        return nullptr;
    if (cameraOff->isChecked())
        QTest::mouseClick(cameraOff, Qt::LeftButton);
    QTest::mouseClick(number, Qt::LeftButton);
    number->selectAll();
    QTest::keyClicks(number, meetingNumber);
    if (!ZE_ROAD_WAIT_FOR([join] { return join->isEnabled(); }))
        return nullptr;
    QTest::mouseClick(join, Qt::LeftButton);
    QPointer<MeetingWindow> meeting;
    if (!ZE_ROAD_WAIT_FOR([&meeting] { return (meeting = visibleWindow<MeetingWindow>()) != nullptr; }, 30000)
        || !ZE_ROAD_WAIT_FOR_EXPOSED(meeting))
        return nullptr;
    // A call that fails closes its window, and its widgets go with it.
    const bool connected = ZE_ROAD_WAIT_FOR(
        [&] {
            auto *title = findIn<QLabel>(meeting, "tv_meeting_number");
            auto *toolbar = findIn<QWidget>(meeting, "bottom_bar");
            return title && toolbar && title->text().contains(meetingNumber) && toolbar->isVisible();
        },
        30000);
    return connected ? meeting.data() : nullptr;
}

// Waits until this window has gone from the screen (hidden or deleted). The guard is taken when
// the window is found: a window that hands over deletes itself later, at any time.
template <typename T> bool gone(const QPointer<T> &window, int timeoutMs = 30000)
{
    return ZE_ROAD_WAIT_FOR([&window] { return !window || !window->isVisible(); }, timeoutMs);
}

// Hangs up through the toolbar (a participant leaves without a question) and waits for home.
inline HomeWidget *hangUp(const QPointer<MeetingWindow> &meeting)
{
    auto *button = findIn<QWidget>(meeting, "toolbarButton_9");
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return gone(meeting) ? waitForHome() : nullptr;
}

// A poll that answers a modal dialog gives up on one that stays up this long without the button
// it waits for: the road would otherwise hang in the dialog's own event loop until the test
// function's time-out aborts the process, telling nothing about the dialog.
constexpr int kModalPatiencePolls = 1500; // of 20 ms

// Counts the polls for which `dialog` has been the modal dialog without the awaited button; at
// the limit says what the dialog offers instead and closes it, so the road's step fails where it
// is, and returns true (the poll ends).
inline bool giveUpOnModal(QWidget *dialog, const QString &buttonText, QPointer<QWidget> &last, int &polls)
{
    if (last != dialog) {
        last = dialog;
        polls = 0;
    }
    if (++polls < kModalPatiencePolls)
        return false;
    QStringList offered;
    const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (button->isVisible())
            offered << (button->text().isEmpty() ? button->objectName() : button->text());
    }
    std::fprintf(stderr, "FAIL! the modal %s offers no button \"%s\" (it offers: %s); closed\n",
                 dialog->metaObject()->className(), qPrintable(buttonText),
                 qPrintable(offered.join(QStringLiteral(" | "))));
    dialog->close();
    return true;
}

// What a modal dialog answered by `answerModal` showed.
struct ModalSeen
{
    bool answered = false;
    QStringList texts; ///< the texts of its visible labels, as the user reads them
    QString over;      ///< the class of the window it was shown over, if any
};

// Answers the next modal dialog that offers a button with `buttonText` (its text or its name): saves its picture, keeps
// the texts of its labels and clicks the button. A modal dialog runs its own event loop inside the
// code that opened it, so the answer comes from a timer, which that loop runs too.
inline std::shared_ptr<ModalSeen> answerModal(const QString &buttonText, const QString &shotName)
{
    auto seen = std::make_shared<ModalSeen>();
    auto *poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, seen, buttonText, shotName, last = QPointer<QWidget>(), polls = 0]() mutable {
                         QWidget *dialog = QApplication::activeModalWidget();
                         if (!dialog || !dialog->isVisible() || !dialog->windowHandle()
                             || !dialog->windowHandle()->isExposed())
                             return;
                         QAbstractButton *button = visibleButton(dialog, buttonText);
                         if (!button) {
                             if (giveUpOnModal(dialog, buttonText, last, polls))
                                 poll->deleteLater();
                             return;
                         }
                         const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
                         for (QLabel *label : labels) {
                             if (label->isVisible() && !label->text().isEmpty())
                                 seen->texts << readText(label);
                         }
                         if (QWidget *parent = dialog->parentWidget())
                             seen->over = QString::fromLatin1(parent->window()->metaObject()->className());
                         ZeWidgetShot::save(dialog, QStringLiteral("road_fault_") + shotName);
                         seen->answered = true;
                         poll->deleteLater();
                         QTest::mouseClick(button, Qt::LeftButton);
                     });
    poll->start();
    return seen;
}

// Runs a script in a page and answers its result, or an invalid value when the page did not answer
// within ten seconds.
inline QVariant pageAnswer(QWebEnginePage *page, const QString &script)
{
    // Shared: an answer after the wait gave up still has somewhere to go.
    auto answer = std::make_shared<QVariant>();
    auto done = std::make_shared<bool>(false);
    page->runJavaScript(script, [answer, done](const QVariant &value) {
        *answer = value;
        *done = true;
    });
    if (!QTest::qWaitFor([done] { return *done; }, 10000))
        qWarning("the page did not answer: %s", qPrintable(script));
    return *answer;
}

// The user points at the share bar: it unfolds, and it stays unfolded while the pointer is over it
// (its fold timer runs only after the pointer left). A bar that was given its five seconds while a
// loaded machine was slow has folded already; true once it is unfolded and on screen.
inline bool pointAtTheShareBar(ShareToolbar *bar)
{
    if (!bar)
        return false;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(bar, &enter);
    return ZE_ROAD_WAIT_FOR(
        [bar] {
            return bar->isExpanded() && bar->height() > 0 && bar->windowHandle() && bar->windowHandle()->isExposed();
        },
        kZeTestWaitMs);
}

// Opens the share picker from the meeting's toolbar: shown, with its list of sources fetched. Null
// when the program did not get there.
inline ZeShareSelectionWidget *openSharePicker(MeetingWindow *meeting)
{
    ZeToolBarButton *share = nullptr;
    for (ZeToolBarButton *button : meeting->findChildren<ZeToolBarButton *>()) {
        if (button->type() == ZeToolBarButton::TypeShare && button->isVisibleTo(meeting))
            share = button;
    }
    if (!share)
        return nullptr;
    QTest::mouseClick(share, Qt::LeftButton);
    ZeShareSelectionWidget *picker = meeting->sharePicker();
    if (!picker || !ZE_ROAD_WAIT_FOR_EXPOSED(picker))
        return nullptr;
    if (!ZE_ROAD_WAIT_FOR([picker] { return !picker->isFetchingApps(); }, 20000))
        return nullptr;
    return picker;
}

// Opens the share picker and chooses its first source, which must be a screen; the picker's shot
// `shotName` is taken once it is chosen. The picker's share button, not pressed yet, or null when
// the program did not get there.
inline QPushButton *chooseTheScreen(MeetingWindow *meeting, const QString &shotName)
{
    ZeShareSelectionWidget *picker = openSharePicker(meeting);
    if (!picker || picker->sources().isEmpty() || picker->sources().first().type != ShareSourceType_Screen)
        return nullptr;
    QTest::mouseClick(picker->tile(0), Qt::LeftButton);
    ZeWidgetShot::saveFromScreen(picker, shotName);
    return picker->findChild<QPushButton *>(QStringLiteral("shareButton"));
}

// The tray menu's Exit entry, which ends the program as a user ends it.
inline QAction *trayExit()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *menu = qobject_cast<QMenu *>(window)) {
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                if (action->text() == roadText(QStringLiteral("退出")))
                    return action;
            }
        }
    }
    return nullptr;
}

// Ends the program from the tray menu's Exit entry, as a user ends it; `chosen` is set before the
// entry is triggered, since the program may end inside the trigger. False when the menu has no Exit.
inline bool quitFromTray(bool &chosen)
{
    QAction *exit = trayExit();
    if (!exit)
        return false;
    chosen = true;
    exit->trigger();
    return true;
}

} // namespace ZeRoadFaultSteps
