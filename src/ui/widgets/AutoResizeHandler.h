#pragma once

#include <QObject>
#include <QString>

class QWidget;

/// The static helpers the base windows share: reading a style sheet from the resource tree, centring
/// a widget on its screen and testing whether a widget is larger than its screen's free area. Never
/// instantiated by the program; GUI thread only.
class AutoResizeHandler : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AutoResizeHandler)
public:
    /// The widget is not used and the object gets no parent.
    explicit AutoResizeHandler(QWidget *widget);

    /// The file's text, passed through the translation lookup of this class's context so that a
    /// translation could replace a whole style sheet for one language; empty when it cannot be read.
    static QString readStyleSheet(const QString &path);
    /// Centres the widget on the full geometry of the screen containing its position; does nothing
    /// when `on` is false, the widget is maximised or full screen, or no screen contains it.
    static void doAutoResize(QWidget *widget, bool on);
    /// Whether the widget is wider, or else taller, than its screen's available area.
    static bool isOutScreen(const QWidget *widget);
};
