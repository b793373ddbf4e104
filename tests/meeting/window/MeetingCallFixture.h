#pragma once

#include "MeetingTestEngine.h"
#include "ZeMeetingWindow.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class MeetingStateWidget;
class MeetingWindow;
class ZeToolBarButton;
class ZeToolBarController;
class QLabel;
class QTimer;

/// One meeting at a time through the real facade, controller, data provider and main meeting
/// window against the stand-in engine, as the home window runs it: the facade is made, the call
/// placed, and when the facade reports the meeting finished it is closed from home.
class MeetingCallFixture
{
public:
    /// Loads the engine, signs in the demo user and registers the main window's maker.
    bool start(QString *error);
    MeetingTestEngine &engine() { return _engine; }

    /// Places a call through a new facade and waits for the window to show.
    bool call(const QString &number, const QString &password = QString(), bool videoMute = false,
              bool audioMute = false);
    /// A new facade offered an invitation, as the home window hands one on without a meeting.
    bool invite(const QString &displayName, const QString &number);
    /// Waits until the window shows the running meeting (state pages hidden, clock running).
    bool waitConnected();
    /// Ends whatever runs (the meeting is left through the engine if needed) and waits until the
    /// window and the facade are gone. Request counts go on: tests compare them before and after.
    [[nodiscard]] bool finish();

    MeetingWindow *window() const;
    ZeMeetingWindow *facade() const { return _facade; }
    MeetingStateWidget *stateWidget() const;
    ZeToolBarController *toolBar() const;
    /// The toolbar's button of a type (either group), or null.
    ZeToolBarButton *toolButton(int type) const;
    /// Ticks the clock's slot `ticks` times, as its timer would.
    void tick(int ticks = 1);
    /// The seconds the clock label shows ("mm:ss" or "hh:mm:ss"; 0 when empty).
    int shownSeconds() const;
    QLabel *clockLabel() const;
    QTimer *clockTimer() const;
    int statePage() const;
    /// End reasons the facade reported, in order.
    QStringList finishedReasons() const { return _finished; }
    bool windowGone() const { return _window.isNull(); }
    QString storedEndReason() const;

private:
    void _close();

    MeetingTestEngine _engine;
    QPointer<ZeMeetingWindow> _facade;
    QPointer<MeetingWindow> _window;
    QStringList _finished;
    bool _closed = false; // the facade was closed from home
};

/// Answers the next modal window once it is up (a run the caller is about to start); polling ends
/// with the object, so an answer never outlives the test that set it up.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget *)> action);
    ~ModalAnswer();
    bool answered() const { return _answered; }

private:
    std::unique_ptr<QTimer> _poll;
    bool _answered = false;
};
