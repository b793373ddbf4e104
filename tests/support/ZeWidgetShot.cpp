#include "ZeWidgetShot.h"

#include "ZeTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace {

QString shotPath(const QString &name)
{
    const QString dir = ZeWidgetShot::folder();
    if (dir.isEmpty())
        return QString();
    QString safe = name;
    // Keep the file inside the shots folder whatever the caller passes.
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    if (safe.isEmpty() || safe.startsWith(QLatin1Char('.')))
        safe.prepend(QLatin1Char('_'));
    return QDir(dir).filePath(safe + QStringLiteral(".png"));
}

ZeWidgetShot::Inspector &inspector()
{
    static ZeWidgetShot::Inspector inspector;
    return inspector;
}

void inspect(QWidget *shown)
{
    if (inspector())
        inspector()(shown);
}

// A picture paints at once: the layouts a text or a size change asked for go first, as they do
// before any paint the window gets from the event loop. True while the widget is still there.
bool layOut(QWidget *widget)
{
    const QPointer<QWidget> guarded(widget);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return guarded;
}

QString write(const QPixmap &picture, const QString &name)
{
    const QString path = shotPath(name);
    if (path.isEmpty() || picture.isNull())
        return QString();
    return picture.save(path, "PNG") ? path : QString();
}

} // namespace

QString ZeWidgetShot::folder()
{
    const QString build = ZeTestEnv::buildDir();
    if (build.isEmpty())
        return QString();
    const QString dir = QDir(build).filePath(QStringLiteral("shots"));
    if (!QDir().mkpath(dir))
        return QString();
    return dir;
}

void ZeWidgetShot::setInspector(Inspector inspector)
{
    ::inspector() = std::move(inspector);
}

QString ZeWidgetShot::save(QWidget *widget, const QString &name)
{
    if (!widget || !layOut(widget) || widget->size().isEmpty())
        return QString();
    inspect(widget);
    return write(widget->grab(), name);
}

QString ZeWidgetShot::saveFromScreen(QWidget *widget, const QString &name)
{
    if (!widget)
        return QString();
    QWidget *window = widget->window();
    QScreen *screen = window->screen();
    if (!screen || !window->isVisible())
        return save(widget, name);
    // Paint what is pending and hand it to the X server before reading the screen back. The
    // events run meanwhile may close the window.
    const QPointer<QWidget> guarded(window);
    if (!layOut(window))
        return QString();
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::sync();
    if (!guarded || !window->isVisible())
        return QString();
    // Read from where the X server has the window, frame included (a window just shown or moved
    // may not be where the program asked yet).
    inspect(window);
    const QRect frame = window->frameGeometry().translated(-window->geometry().topLeft());
    const QPixmap picture = screen->grabWindow(window->winId(), frame.x(), frame.y(), frame.width(), frame.height());
    if (picture.isNull())
        return save(widget, name);
    return write(picture, name);
}
