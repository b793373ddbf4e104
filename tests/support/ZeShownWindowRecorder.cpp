#include "ZeShownWindowRecorder.h"

#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// How often at most a watched window's condition is checked: often enough to catch a short state
// (a short file playing), rarely enough that reading the screen back does not slow the road. The
// windows are asked to draw a little less often, so that each such draw is looked at.
constexpr int kLookGapMs = 100;
constexpr int kRedrawMs = 150;

} // namespace

ZeShownWindowRecorder *ZeShownWindowRecorder::_self = nullptr;

void ZeShownWindowRecorder::install(Rule rule)
{
    if (_self || !qApp)
        return;
    _self = new ZeShownWindowRecorder(std::move(rule));
    _self->setParent(qApp);
    qApp->installEventFilter(_self);
}

bool ZeShownWindowRecorder::settled(const QWidget *window)
{
    if (!_self || !window)
        return true;
    const auto isWindow = [window](const auto &entry) { return entry.window == window; };
    return std::none_of(_self->_watched.begin(), _self->_watched.end(), isWindow)
           && std::none_of(_self->_shooting.begin(), _self->_shooting.end(), isWindow);
}

QString ZeShownWindowRecorder::classOf(const QWidget *widget)
{
    if (!widget)
        return QString();
    const char *mangled = typeid(*widget).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
    const int scope = name.lastIndexOf(QLatin1String("::"));
    return scope >= 0 ? name.mid(scope + 2) : name;
}

ZeShownWindowRecorder::ZeShownWindowRecorder(Rule rule)
    : _file(QString::fromLocal8Bit(qgetenv("ZE_SHOWN_WINDOWS")))
    , _language(QLocale::system().name().startsWith(QLatin1String("en")) ? QStringLiteral("en") : QStringLiteral("zh"))
    , _rule(std::move(rule))
    , _redraw(new QTimer(this))
{
    _redraw->setInterval(kRedrawMs);
    connect(_redraw, &QTimer::timeout, this, [this] {
        for (const Watched &w : qAsConst(_watched)) {
            if (w.window && w.window->isVisible())
                w.window->update();
        }
    });
}

bool ZeShownWindowRecorder::eventFilter(QObject *watched, QEvent *event)
{
    // Nothing here may run events, but should a window be deleted meanwhile all the same, its event
    // must not reach it.
    const QPointer<QObject> receiver(watched);
    // A watched window is looked at as its draw is delivered (the recorder's timer only asks for
    // draws): never from a timer, which could come while the window is half destroyed inside a
    // nested loop.
    if (event->type() == QEvent::UpdateRequest && !_watched.isEmpty() && !_checking) {
        const auto found = std::find_if(_watched.begin(), _watched.end(),
                                        [watched](const Watched &w) { return w.window == watched; });
        if (found != _watched.end() && (!found->lastLook.isValid() || found->lastLook.hasExpired(kLookGapMs))) {
            found->lastLook.start();
            checkWatched(static_cast<QWidget *>(watched));
        }
    }
    // A window hidden before it was ready is looked at no more.
    if (event->type() == QEvent::Hide && !_watched.isEmpty() && !_checking)
        checkWatched(qobject_cast<QWidget *>(watched));
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow()) {
            const QString name = classOf(widget);
            record(name);
            photograph(widget, name);
        }
    }
    if (!receiver) {
        std::fprintf(stderr, "ZeShownWindowRecorder: a window was deleted while it was looked at\n");
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ZeShownWindowRecorder::record(const QString &name)
{
    if (_file.isEmpty() || _recorded.contains(name))
        return;
    _recorded.insert(name);
    // Written at once: a road that crashes later still tells what it reached.
    QDir().mkpath(QFileInfo(_file).absolutePath());
    QFile file(_file);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(name.toUtf8() + '\n');
}

QString ZeShownWindowRecorder::shotName(const QString &name) const
{
    return QStringLiteral("window_%1_%2").arg(name, _language);
}

void ZeShownWindowRecorder::photograph(QWidget *window, const QString &name)
{
    if (_ready.contains(name))
        return;
    for (const Watched &watched : qAsConst(_watched)) {
        if (watched.window == window)
            return;
    }
    QPointer<QWidget> guarded(window);
    // As it first paints: later the road may already have moved on (a form being sent).
    QTimer::singleShot(0, window, [this, guarded, name] {
        if (guarded && guarded->isVisible())
            firstPaint(guarded, name);
    });
}

void ZeShownWindowRecorder::firstPaint(QWidget *window, const QString &name)
{
    const Readiness readiness = _rule ? _rule(window, name) : Readiness();
    const QString shot = shotName(name);
    if (!_photographed.contains(name)) {
        _photographed.insert(name);
        // A window that becomes ready later keeps a ready picture an earlier road took.
        const QString folder = ZeWidgetShot::folder();
        if (!readiness.ready || folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(shot + QStringLiteral(".png"))))
            ZeWidgetShot::save(window, shot);
    }
    if (!readiness.ready)
        return;
    _watched.append({window, name, readiness, QElapsedTimer()});
    _redraw->start();
    checkWatched(window);
}

void ZeShownWindowRecorder::checkWatched(QWidget *only)
{
    // A condition may paint (a widget's grab), which must not look again.
    if (_checking)
        return;
    _checking = true;
    const QList<Watched> watchedNow = _watched;
    QSet<QWidget *> done;
    for (const Watched &watched : watchedNow) {
        QWidget *window = watched.window;
        if (window && window != only)
            continue;
        if (_ready.contains(watched.name)) {
            done.insert(window);
            continue;
        }
        // A window being destroyed (a nested event loop may run in its children's destructors) is
        // no longer of its class, and its parts are no longer there to be looked at.
        if (!window || !window->isVisible() || classOf(window) != watched.name) {
            // Another window of the class may still get there; the gallery's check refuses a
            // picture that shows nothing.
            std::fprintf(stderr, "ZeShownWindowRecorder: a %s went away before it was ready\n",
                         qPrintable(watched.name));
            done.insert(window);
            continue;
        }
        // Not on the screen yet: the screen there still shows what lies beneath.
        if (!window->windowHandle() || !window->windowHandle()->isExposed())
            continue;
        if (!watched.readiness.ready(window) || !watched.window)
            continue;
        _ready.insert(watched.name);
        done.insert(window);
        // Taken once the event that showed it ready is delivered (the picture runs events), from
        // the recorder's own timer: a window that went meanwhile leaves its class to another.
        const Shot shot{window, watched.name};
        _shooting.append(shot);
        const bool fromScreen = watched.readiness.fromScreen;
        QTimer::singleShot(0, this, [this, shot, fromScreen] { takeReadyPicture(shot, fromScreen); });
    }
    _watched.erase(std::remove_if(_watched.begin(), _watched.end(),
                                  [&done](const Watched &w) { return !w.window || done.contains(w.window); }),
                   _watched.end());
    if (_watched.isEmpty())
        _redraw->stop();
    _checking = false;
}

void ZeShownWindowRecorder::takeReadyPicture(const Shot &shot, bool fromScreen)
{
    QString saved;
    if (shot.window && shot.window->isVisible()) {
        const QString name = shotName(shot.name);
        saved = fromScreen ? ZeWidgetShot::saveFromScreen(shot.window, name) : ZeWidgetShot::save(shot.window, name);
    }
    _shooting.erase(std::remove_if(_shooting.begin(), _shooting.end(),
                                   [&shot](const Shot &s) { return !s.window || s.window == shot.window; }),
                    _shooting.end());
    if (saved.isEmpty()) {
        std::fprintf(stderr, "ZeShownWindowRecorder: a %s went away before its ready picture\n", qPrintable(shot.name));
        _ready.remove(shot.name);
    }
}
