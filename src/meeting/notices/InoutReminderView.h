#pragma once

#include "BaseWidget.h"
#include "InoutReminder.h"

#include <QIcon>
#include <QVector>

class QFontMetrics;
class QLabel;
class QTimer;
namespace Ui {
class InoutReminderView;
}

/// The panel at the bottom-left of the meeting video that tells who joined or left: at most four
/// lines, newest at the bottom, with a button that folds the list away or opens it again. It hides
/// itself ten seconds after the last change and then forgets its lines, so that a quiet meeting
/// shows no stale names. A child of the notification strip; GUI thread only.
class InoutReminderView : public BaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(InoutReminderView)
public:
    explicit InoutReminderView(QWidget *parent);
    ~InoutReminderView() override;

    /// Adds one line; `kind` "out" is a leave, any other text a join.
    void loadInoutData(const QString &name, const QString &kind);
    void refreshReminder();
    void showHideAction();
    void showReminder();
    void hideReminder();
    void reset();
    void resetTimer() const;
    void hideAllView();
    void initSizePolicy() const;
    /// The line for a label `width` pixels wide: the name, cut at the right where it would not fit,
    /// then the action, always whole.
    InoutReminder inoutReminder(int width, const QFontMetrics &fm, const QString &name, const QString &action) const;
    void updateInoutReminderText(const QWidget *row, QLabel *label, const QString &name, const QString &action);

    bool isExpanded() const { return _expanded; }
    const QVector<InoutReminder> &entries() const { return _entries; }
    QTimer *hideTimer() const { return _hideTimer; }

Q_SIGNALS:
    void sigShowHideAction(bool isShow);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onInoutTimerEvent();

private:
    QWidget *_row(int index) const;
    QLabel *_label(int index) const;

    Ui::InoutReminderView *_ui;
    // The fold button's two pictures, read once: every join and leave sets one of them again, and
    // each picture read anew would leave one more scaled copy in the program's pixmap cache, until
    // a long meeting has filled it.
    const QIcon _hideIcon;
    const QIcon _showIcon;
    bool _expanded = true;
    QVector<InoutReminder> _entries; // oldest first, at most kMaxLines
    QTimer *_hideTimer = nullptr;
};
