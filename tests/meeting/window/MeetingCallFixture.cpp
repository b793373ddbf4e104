#include "MeetingCallFixture.h"

#include "MeetingStateWidget.h"
#include "MeetingWindow.h"
#include "ZeCache.h"
#include "ZeCapability.h"
#include "ZeCacheKey.h"
#include "ZeMeetingWindow.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeWindowController.h"

#include <QApplication>
#include <QLabel>
#include <QResource>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

MeetingWindow *findMeetingWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MeetingWindow *>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

bool MeetingCallFixture::start(QString *error)
{
    // Made before the sign-in, so that it keeps the service's answer with the abilities.
    ZeCapability::instance();
    if (!_engine.start(error))
        return false;
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, MeetingWindow::maker());
    QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc"));
    return true;
}

bool MeetingCallFixture::call(const QString &number, const QString &password, bool videoMute, bool audioMute)
{
    // One meeting at a time, as the home window runs them.
    if ((_facade || _window) && !finish())
        return false;
    _finished.clear();
    _facade = ZeMeetingWindow::create(false);
    _closed = false;
    QObject::connect(_facade.data(), &ZeMeetingWindow::sigMeetingFinished, _facade.data(), [this](const QString &reason) {
        _finished << reason;
        // As the home window does: the finished meeting's windows close with the facade.
        _close();
    });
    _window = findMeetingWindow();
    if (!_window)
        return false;
    _facade->makeCall(number, QStringLiteral("Demo User"), password, videoMute, audioMute, QString(), QString(),
                      OrvaSDK::ZeCallMode_Normal, false);
    return QTest::qWaitForWindowExposed(_window.data());
}

bool MeetingCallFixture::invite(const QString &displayName, const QString &number)
{
    if ((_facade || _window) && !finish())
        return false;
    _finished.clear();
    _closed = false;
    _facade = ZeMeetingWindow::create(false);
    QObject::connect(_facade.data(), &ZeMeetingWindow::sigMeetingFinished, _facade.data(), [this](const QString &reason) {
        _finished << reason;
        _close();
    });
    _window = findMeetingWindow();
    if (!_window)
        return false;
    OrvaSDK::ZeCallInfo call;
    const QByteArray text = number.toUtf8();
    call.text1 = text.constData();
    call.callNumber = "8000002";
    _facade->onMeetingInvited(displayName, call, false, false);
    _window->show();
    return QTest::qWaitForWindowExposed(_window.data());
}

bool MeetingCallFixture::waitConnected()
{
    return QTest::qWaitFor([this] {
        return _window && statePage() != -1 && !stateWidget()->isVisible() && clockTimer()->isActive();
    });
}

MeetingWindow *MeetingCallFixture::window() const
{
    return _window;
}

bool MeetingCallFixture::finish()
{
    if (_facade && !_closed && !_facade->isMeetingFinish() && _window) {
        // Leave as the hang-up button does when no question is asked.
        _window->realCloseMeeting(false);
    }
    _close();
    const bool gone = QTest::qWaitFor([this] { return _window.isNull() && _facade.isNull(); });
    _engine.settle();
    return gone;
}

void MeetingCallFixture::_close()
{
    if (_closed || !_facade)
        return;
    _closed = true;
    _facade->closeWindow(ZeMeetingWindow::FromHome);
}

MeetingStateWidget *MeetingCallFixture::stateWidget() const
{
    return _window ? _window->findChild<MeetingStateWidget *>() : nullptr;
}

ZeToolBarController *MeetingCallFixture::toolBar() const
{
    return _window ? _window->findChild<ZeToolBarController *>() : nullptr;
}

QLabel *MeetingCallFixture::clockLabel() const
{
    return _window ? _window->findChild<QLabel *>(QStringLiteral("tv_meeting_time")) : nullptr;
}

QTimer *MeetingCallFixture::clockTimer() const
{
    return _window ? _window->findChild<QTimer *>(QStringLiteral("meetingClock")) : nullptr;
}

int MeetingCallFixture::statePage() const
{
    MeetingStateWidget *pages = stateWidget();
    auto *stack = pages ? pages->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")) : nullptr;
    return stack ? stack->currentIndex() : -1;
}

QString MeetingCallFixture::storedEndReason() const
{
    return ZeCache::instance()->getString(ZeCacheKey::meetingResumeEndReason());
}

ZeToolBarButton *MeetingCallFixture::toolButton(int type) const
{
    ZeToolBarController *controller = toolBar();
    if (!controller || !controller->toolBar())
        return nullptr;
    for (ZeToolBarPosition position : {ZeToolBarPositionLeft, ZeToolBarPositionRight}) {
        for (ZeToolBarButton *button : controller->toolBar()->buttons(position)) {
            if (button->type() == type)
                return button;
        }
    }
    return nullptr;
}

void MeetingCallFixture::tick(int ticks)
{
    for (int i = 0; i < ticks && _window; ++i)
        QMetaObject::invokeMethod(_window.data(), "onTimerEvent");
}

int MeetingCallFixture::shownSeconds() const
{
    const QStringList parts = clockLabel() ? clockLabel()->text().split(QLatin1Char(':')) : QStringList();
    int seconds = 0;
    for (const QString &part : parts)
        seconds = seconds * 60 + part.toInt();
    return seconds;
}

ModalAnswer::ModalAnswer(std::function<void(QWidget *)> action)
    : _poll(new QTimer)
{
    QObject::connect(_poll.get(), &QTimer::timeout, [this, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || _answered)
            return;
        _answered = true;
        _poll->stop();
        action(modal);
    });
    _poll->start(0);
}

ModalAnswer::~ModalAnswer() = default;
