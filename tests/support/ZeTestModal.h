#pragma once

#include <QApplication>
#include <QObject>
#include <QWidget>

#include <functional>

// Questions and warnings run modal loops, and the call that opens one returns only when it is
// answered: a test acts on them from a timer inside the loop. GUI thread.
namespace ZeTestModal {

/// Runs `act` once, as soon as the widget `get` returns is visible. The poll belongs to `context`,
/// so that it never asks an object that is gone.
void whenVisible(QObject *context, std::function<QWidget *()> get, std::function<void(QWidget *)> act);

/// The first visible top-level window of the type `Window`, or null: what `whenVisible` waits for
/// when the question is known by its class.
template <typename Window> QWidget *visibleWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<Window *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace ZeTestModal
