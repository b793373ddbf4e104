#include "MeetingShareFixture.h"

#include "IOrvaSDKCallbacks.h"
#include "MeetingWindow.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"
#include "ZeMeetingController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeNetworkDetector.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeTestModal.h"
#include "ZeToastDialog.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QTest>

namespace {

// A connection that stays down.
class MeetingShareOfflineSource : public IZeNetworkStateSource
{
public:
    bool isConnected() const override { return false; }
    QMetaObject::Connection connectReports(QObject *, std::function<void(bool)>) override
    {
        return QMetaObject::Connection();
    }
};

// Keeps the text of every toast as it is shown: a toast replaces the one before it.
class MeetingShareToastRecorder : public QObject
{
public:
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *toast = qobject_cast<ZeToastDialog *>(watched)) {
                if (toast->textLabel())
                    texts << toast->textLabel()->text().remove(QRegularExpression(QStringLiteral("\\s")));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool MeetingShareFixture::start(QString *error)
{
    if (!session.start(error))
        return false;
    _toastRecorder = std::make_unique<MeetingShareToastRecorder>();
    qApp->installEventFilter(_toastRecorder.get());
    // The picker opens only online, as the program sees the engine's connection.
    ZeNetworkDetector::setSource(&_network);
    if (!QTest::qWaitFor([] { return ZeNetworkDetector::instance()->isOnline(); }, 10000)) {
        *error = QStringLiteral("the engine did not report a connection");
        return false;
    }
    if (!_wm.ensureRunning()) {
        *error = QStringLiteral("no window manager");
        return false;
    }
    if (!_compositor.ensureRunning()) {
        *error = QStringLiteral("no compositing manager");
        return false;
    }
    return true;
}

void MeetingShareFixture::setOffline(bool offline)
{
    if (offline && !_offline)
        _offline = std::make_unique<MeetingShareOfflineSource>();
    ZeNetworkDetector::setSource(offline ? _offline.get() : static_cast<IZeNetworkStateSource *>(&_network));
}

bool MeetingShareFixture::setCompositing(bool on)
{
    return on ? _compositor.ensureRunning() : _compositor.stop();
}

void MeetingShareFixture::stop()
{
    ZeNetworkDetector::setSource(nullptr);
    qApp->removeEventFilter(_toastRecorder.get());
    (void)_compositor.stop();
    _wm.stop();
}

bool MeetingShareFixture::join(const QString &number, bool shareJoin)
{
    if (!session.open(shareJoin) || !session.join(number))
        return false;
    window()->move(200, 100);
    if (!QTest::qWaitForWindowExposed(window()))
        return false;
    MeetingWindowTestSession::clearLog();
    static_cast<MeetingShareToastRecorder *>(_toastRecorder.get())->texts.clear();
    return true;
}

void MeetingShareFixture::close()
{
    // The call ends in the engine first, as when the user leaves: a share still running ends with it
    // (also after a meeting that ended in the window only, such as a kick-out whose sign-out the
    // stand-in only recorded).
    const auto connected = [this] {
        return session.data() && session.controller() && !session.controller()->isMeetingFinished()
               && session.data()->callStateInfo().callState == OrvaSDK::ZeCallState_Connected;
    };
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (connected() || bridge->isContentSharing()) {
        bridge->dropCall();
        const bool ended = QTest::qWaitFor(
            [this, &connected, bridge] {
                session.settle();
                return !connected() && !bridge->isContentSharing();
            },
            10000);
        if (!ended)
            qWarning("the call did not end");
    }
    session.close();
    for (int slot : qAsConst(_answeredSlots))
        session.standin.clearAnswer(slot);
    _answeredSlots.clear();
    session.settle();
}

int MeetingShareFixture::kind() const
{
    return session.data() ? session.data()->shareInfo()->shareState : -1;
}

ZeShareSelectionWidget *MeetingShareFixture::openPicker()
{
    window()->shareButtonClicked();
    ZeShareSelectionWidget *picker = window()->sharePicker();
    if (!picker) {
        qWarning("the share button made no picker");
        return nullptr;
    }
    if (!QTest::qWaitForWindowExposed(picker)) {
        qWarning("the picker was not shown");
        return nullptr;
    }
    // The windows the picker shows come from the pool thread after the first list.
    if (!QTest::qWaitFor([picker] { return !picker->isFetchingApps(); }, 10000)) {
        qWarning("the picker's windows did not come");
        return nullptr;
    }
    return picker;
}

bool MeetingShareFixture::choose(ShareSourceType type)
{
    ZeShareSelectionWidget *picker = window()->sharePicker();
    if (!picker)
        return false;
    int position = -1;
    const QVector<ShareSource> &sources = picker->sources();
    for (int i = 0; i < sources.size() && i < ZeShareSelectionWidget::kTilesPerPage; ++i) {
        if (sources.at(i).type == type) {
            position = i;
            break;
        }
    }
    if (position < 0 || !picker->tile(position)) {
        qWarning("the picker shows no source of type %d", int(type));
        return false;
    }
    picker->tile(position)->select();
    // The slot itself: a question's modal loop may delete the picker before it returns.
    QMetaObject::invokeMethod(picker, "on_shareButton_clicked", Qt::DirectConnection);
    return true;
}

void MeetingShareFixture::answerConflictQuestion(int sign)
{
    QPointer<MeetingWindow> meeting = window();
    ZeTestModal::whenVisible(
        meeting,
        [meeting]() -> QWidget * {
            ZeShareSelectionWidget *picker = meeting ? meeting->sharePicker() : nullptr;
            return picker ? picker->conflictDialog() : nullptr;
        },
        [sign](QWidget *dialog) {
            for (ZeDialogButton *button : dialog->findChildren<ZeDialogButton *>()) {
                if (button->sign() == sign) {
                    button->click();
                    return;
                }
            }
        });
}

bool MeetingShareFixture::share(ShareSourceType type)
{
    const int starts = session.requests(MeetingShareSlots::startContentSharing);
    if (!openPicker() || !choose(type))
        return false;
    const bool shared = QTest::qWaitFor(
        [this, starts] {
            session.settle();
            return session.requests(MeetingShareSlots::startContentSharing) > starts && kind() == 2
                   && OrvaSdkAdaptor::getInstance()->isContentSharing();
        },
        10000);
    if (!shared)
        qWarning("no share: %d start requests before, %d now, kind %d, engine sharing %d", starts,
                 session.requests(MeetingShareSlots::startContentSharing), kind(),
                 OrvaSdkAdaptor::getInstance()->isContentSharing() ? 1 : 0);
    return shared;
}

QJsonObject MeetingShareFixture::lastRequest(int slot) const
{
    return QJsonDocument::fromJson(session.lastArguments(slot)).object();
}

void MeetingShareFixture::reportContentState(int state)
{
    session.standin.inject([state](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        callbacks->onContentStateChanged(static_cast<OrvaSDK::ZeContentState>(state));
    });
    session.settle();
}

void MeetingShareFixture::reportCapture(bool noExternalScreen, bool closed, bool occluded, bool paused)
{
    session.standin.inject([=](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        if (noExternalScreen)
            callbacks->onAppWindowCapture_noExternalScreenStateChanged(closed, occluded, paused);
        else
            callbacks->onAppWindowCaptureStateChanged(closed, occluded, paused);
    });
    session.settle();
}

QStringList MeetingShareFixture::toasts() const
{
    return static_cast<MeetingShareToastRecorder *>(_toastRecorder.get())->texts;
}

void MeetingShareFixture::answer(int slot, const StandinCallback &callback)
{
    session.standin.setAnswer(slot, 0, callback);
    _answeredSlots.append(slot);
}
