#pragma once

#include "ZeToast.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

/// One toast: a dark box with white text, or the custom variant with the caller's colours and an
/// optional icon. It is a child widget laid over its parent and follows that window's moves. Made
/// and deleted by ZeToast; a toast without a parent is a top-level tool tip window on the primary
/// screen; where no compositing manager draws see-through windows, that window is opaque and cut to
/// the toast's rounded box. GUI thread only.
class ZeToastDialog : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeToastDialog)
public:
    ZeToastDialog(QWidget *parent, const QString &labelStyleSheet, bool custom);
    ~ZeToastDialog() override;

    void show(ZeToast::ZeLevel level, const QString &text);
    void showCustomToast(const QString &text, ZeToast::ZeToastPosition position, const QString &textColor,
                         const QString &backgroundColor, bool singleLine, QString iconPath, QPoint point);
    ZeToast::ZeToastPosition position() const { return _position; }
    QLabel *textLabel() const { return _textLabel; }

Q_SIGNALS:
    void dialogDestory();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _updatePos();
    QWidget *_filterWidget() const;
    /// The width the text may take: the parent's width less 60 when that is narrower than the toast
    /// may be, else 380.
    int _textLimit() const;
    QFont _measureFont() const;
    /// The label's width beside its text's: its frame and margins.
    int _labelChrome() const;
    void _watchAndShow();
    /// An opaque toast window takes the shape of its box.
    void _cutToTheBox();

    QLabel *_textLabel = nullptr;
    QLabel *_iconLabel = nullptr;
    ZeToast::ZeToastPosition _position = ZeToast::Center;
    QPointer<QWidget> _watched; // the window whose moves the toast follows
    QWidget *_box = nullptr;     // the custom variant's white box ("trueWidget")
    bool _opaque = false;        // a window of its own that cannot be see-through
};
