#pragma once

#include "MeetingWindowTestSession.h"
#include "ShareSource.h"
#include "ZeEngineNetworkSource.h"
#include "ZeTestCompositor.h"
#include "ZeTestWindowManager.h"

#include <QJsonObject>
#include <QPointer>

#include <functional>
#include <memory>

class MeetingWindow;
class ZeShareSelectionWidget;

// The share road of the main meeting window in a real meeting against the stand-in engine, with a
// window manager (the window minimises for real) and a compositing manager (the frame around the
// share needs one), under the program's application object.
class MeetingShareFixture
{
public:
    /// Signs in, follows the engine's network state, starts openbox and xcompmgr when none runs.
    bool start(QString *error);
    void stop();
    /// A new meeting (share-join when `shareJoin`) connected to `number`, its window shown.
    bool join(const QString &number = QStringLiteral("8000001"), bool shareJoin = false);
    /// Ends the meeting and waits until its windows are gone; answers set on the stand-in go.
    void close();

    MeetingWindow *window() const { return session.window(); }
    /// The network detector sees the engine offline (true) or follows the engine again.
    void setOffline(bool offline);
    /// Runs the compositing manager (the start state) or stops it, for the windows that look and
    /// behave otherwise without one; true once the application sees the change.
    bool setCompositing(bool on);
    /// The share kind the meeting holds: 0 none, 1 whiteboard, 2 content.
    int kind() const;
    /// Opens the picker as the toolbar's share button does and waits until its lists are in.
    ZeShareSelectionWidget *openPicker();
    /// Selects the first source of `type` on the picker and presses its share button; a question
    /// the picker asks on the way must be answered from a timer (answerConflictQuestion, before).
    bool choose(ShareSourceType type);
    /// Answers the picker's next question (the conflict question) with its button of `sign`.
    void answerConflictQuestion(int sign);
    /// Opens the picker, shares the first source of `type` and waits until the engine shares.
    bool share(ShareSourceType type);
    /// The arguments of the last request of `slot` (see MeetingWindowSlots).
    QJsonObject lastRequest(int slot) const;
    /// The engine reports a content state, as it does on its own thread.
    void reportContentState(int state);
    /// The engine reports on the captured application window.
    void reportCapture(bool noExternalScreen, bool closed, bool occluded, bool paused);
    /// Until close() the stand-in answers request `slot` with `callback` (empty: only records it).
    void answer(int slot, const StandinCallback &callback = StandinCallback());
    /// The texts of the toasts shown since the meeting connected, in order, without the blanks and
    /// line breaks a long toast is wrapped with.
    QStringList toasts() const;
    /// Whether a log line holding `fragment` was written since the last clearLog().
    static bool logged(const QString &fragment) { return MeetingWindowTestSession::logged(fragment); }

    MeetingWindowTestSession session;

private:
    ZeEngineNetworkSource _network;
    std::unique_ptr<IZeNetworkStateSource> _offline;
    std::unique_ptr<QObject> _toastRecorder;
    ZeTestWindowManager _wm;
    ZeTestCompositor _compositor;
    QVector<int> _answeredSlots;
};

namespace MeetingShareSlots {
constexpr int logout = 25;
constexpr int dropCall = 51;
constexpr int stopCamera = 66;
constexpr int startContentSharing = 93;
constexpr int stopContentSharing = 94;
constexpr int startContentCapture = 95;
constexpr int pauseContentCapture = 96;
constexpr int resumeContentCapture = 97;
constexpr int stopContentCapture = 98;
constexpr int updateContentCaptureRegion = 104;
constexpr int startAnnotation = 115;
} // namespace MeetingShareSlots
