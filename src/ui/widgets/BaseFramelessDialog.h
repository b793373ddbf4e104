#pragma once

#include "ZeFramelessDialog.h"

#include <QPointer>

/// The base of every frameless dialog. It centres the dialog each time it is shown (over its
/// parent, or in the middle of the screen while the parent is hidden), ignores the Escape key (a
/// frameless dialog closes only through its own buttons), and can lay a dimmed backdrop over the
/// parent window, or over a container widget when it has no parent, while it is up. The backdrop
/// is a child of that window, made at every show and removed at hide or close. GUI thread only.
class BaseFramelessDialog : public ZeFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseFramelessDialog)
public:
    explicit BaseFramelessDialog(QWidget *parent = nullptr);
    ~BaseFramelessDialog() override;

    /// Centres the dialog over the widget.
    void center(const QWidget *widget);
    /// A dialog with a backdrop cannot be dragged. Takes effect at the next show.
    void setBackgroundEnable(bool on);
    void setMoveToCenterWhenVisible(bool on);
    /// The widget the backdrop covers when the dialog has no parent; not owned.
    void setContainerWidget(QWidget *container);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    QWidget *_topLevelParentWidget() const;
    void _hideBackground();

private:
    bool _backgroundEnabled = false;
    bool _moveToCenterWhenVisible = true;
    QPointer<QWidget> _background; // child of the covered window, alive only while shown
    QPointer<QWidget> _containerWidget;
};
