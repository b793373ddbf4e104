#include "ZeShownWindowRecorder.h"

#include "ZeWidgetShot.h"

#include <QApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// Long enough for a window's web page to arrive; the picture is for eyes only.
constexpr int kSecondShotDelayMs = 800;

} // namespace

void ZeShownWindowRecorder::install()
{
    static ZeShownWindowRecorder *recorder = nullptr;
    if (recorder || !qApp)
        return;
    recorder = new ZeShownWindowRecorder;
    recorder->setParent(qApp);
    qApp->installEventFilter(recorder);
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

ZeShownWindowRecorder::ZeShownWindowRecorder()
    : _file(QString::fromLocal8Bit(qgetenv("ZE_SHOWN_WINDOWS")))
    , _language(QLocale::system().name().startsWith(QLatin1String("en")) ? QStringLiteral("en") : QStringLiteral("zh"))
{
}

bool ZeShownWindowRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow()) {
            const QString name = classOf(widget);
            record(name);
            photograph(widget, name);
        }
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

void ZeShownWindowRecorder::photograph(QWidget *window, const QString &name)
{
    if (_photographed.contains(name))
        return;
    _photographed.insert(name);
    const QString shot = QStringLiteral("window_%1_%2").arg(name, _language);
    QPointer<QWidget> guarded(window);
    // As it first paints: later the road may already have moved on (a form being sent).
    QTimer::singleShot(0, window, [guarded, shot] {
        if (guarded && guarded->isVisible())
            ZeWidgetShot::save(guarded, shot);
    });
    // A web page paints outside the widget's own painting and arrives later: that picture is read
    // from the screen once the page had a moment.
    QTimer::singleShot(kSecondShotDelayMs, window, [guarded, shot] {
        if (!guarded || !guarded->isVisible())
            return;
        const QList<QWidget *> children = guarded->findChildren<QWidget *>();
        for (const QWidget *child : children) {
            if (child->inherits("QWebEngineView") && child->isVisible()) {
                ZeWidgetShot::saveFromScreen(guarded, shot);
                return;
            }
        }
    });
}
