#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

/// The base of small frameless panels and popups (profile popup, country-code list, privacy notice,
/// tips, progress overlay ...). It can be dragged by any point with the left button, centres itself
/// on its screen when shown, and reports its resizes. Without a parent it is a frameless top-level
/// window, with one a child widget. GUI thread only.
class BaseWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseWidget)
public:
    BaseWidget(QWidget *parent, bool pressToMove, bool moveToCenter);
    ~BaseWidget() override;

    void setPressedEnable(bool on);
    void setMoveToCenter(bool on);
    double getScaledValue() const;
    static QString readStyleSheet(const QString &path);

public Q_SLOTS:
    /// Full screen on a screen without panels, else the screen's available area. Hides the
    /// non-virtual QWidget::showMaximized.
    void showMaximized();

Q_SIGNALS:
    void onDidResize(QSize size, QSize oldSize);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPoint _pressPos;
    bool _pressed = false;
    bool _pressToMove;
    bool _moveToCenter;
};
