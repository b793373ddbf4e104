#pragma once

#include <QString>

#include <functional>

class QWidget;

// Saves what a widget or window looks like as "<build folder>/shots/<name>.png", so that people can
// look at the widgets while they work on them. The pictures are for eyes only: tests never compare
// them, and they are not committed. GUI thread only.
class ZeWidgetShot
{
public:
    // The widget as it paints itself (QWidget::grab). Returns the file path, or an empty text when
    // nothing could be saved (no build folder, a hidden or empty widget, a write error).
    static QString save(QWidget *widget, const QString &name);
    // The widget's window as the X server shows it, children laid over it included (toasts,
    // backdrops, other windows on top). Falls back to save() when the screen cannot be read. Runs
    // events first (pending paints), so the window may be gone on return: nothing is saved then.
    static QString saveFromScreen(QWidget *widget, const QString &name);
    // "<ZE_TEST_BUILD_DIR>/shots", made on demand; empty without a build folder.
    static QString folder();
    // Called with the widget (or window) each picture shows, just before it is taken: a check of
    // what the picture is of, at the moment a test thought it worth showing (ZeCutTextWatch).
    using Inspector = std::function<void(QWidget *shown)>;
    static void setInspector(Inspector inspector);
};
