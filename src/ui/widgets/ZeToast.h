#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;
class ZeToastDialog;

/// The process-wide toast manager: a short message over a window that goes away by itself after
/// 2000 ms. One toast at a time; a new request replaces the shown toast at once and restarts the
/// time. The toast is a child widget of its parent window (the active window when the caller gives
/// none); with neither, it is a small top-level window on the primary screen. GUI thread only.
class ZeToast : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeToast)
public:
    /// 1 and 2 leave the toast without its dark box; every other level gets it. Callers pass 0.
    enum ZeLevel {
        Info = 0,
        Plain = 1,
        Plain2 = 2,
        Notice = 3,
    };
    Q_ENUM(ZeLevel)
    /// Where a custom toast sits in its parent; any value outside 0..2 uses the caller's point.
    enum ZeToastPosition {
        Top = 0,
        Center = 1,
        Bottom = 2,
        AtPoint = 3,
    };
    Q_ENUM(ZeToastPosition)

    static ZeToast *instance();
    ~ZeToast() override;

    /// The plain toast; an empty style sheet selects the default white text.
    void show(QWidget *parent, const QString &text, ZeToast::ZeLevel level = Info,
              const QString &labelStyleSheet = QString());
    /// The custom toast with the caller's colours (style-sheet colour values), an optional 16 px icon
    /// and a position; `point` is used only for positions outside 0..2.
    void showCustomToast(const QString &text, QWidget *parent, ZeToast::ZeToastPosition position,
                         const QString &textColor, const QString &backgroundColor, bool singleLine = false,
                         QString iconPath = QString(), bool unused = false, QPoint point = QPoint());

    /// The toast shown now, if any.
    ZeToastDialog *currentToast() const;

public Q_SLOTS:
    void onATimerOut();
    void onDialogDestory();

private:
    ZeToast();
    void _dropCurrent();
    static QWidget *_parentOrActive(QWidget *parent);

    QPointer<ZeToastDialog> _toast;
    QTimer *_timer = nullptr; // child of the manager, "toastTimer"
};
