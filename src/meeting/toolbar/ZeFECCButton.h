#pragma once

#include <QPushButton>
#include <QTimer>

/// A far-end camera button: a short click sends a step then a stop; holding it for 300 ms sends
/// a continuous turn, which the release stops. A pointer that leaves the button while it is held
/// ends the press, so the far camera never keeps turning unattended. GUI thread only.
class ZeFECCButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeFECCButton)
public:
    enum ZeFECCButtonType {
        Left = 0,
        Right = 1,
        Up = 2,
        Down = 3,
        ZoomIn = 4,
        ZoomOut = 5,
    };
    /// The engine's far-end camera command numbers; 24 means no command.
    enum UIFECCCommand {
        TurnLeft = 0,
        StepLeft = 1,
        TurnRight = 2,
        StepRight = 3,
        StopPan = 4,
        TurnUp = 5,
        StepUp = 6,
        TurnDown = 7,
        StepDown = 8,
        StopTilt = 9,
        ZoomInContinuous = 10,
        ZoomOutContinuous = 11,
        ZoomInStep = 12,
        ZoomOutStep = 13,
        StopZoom = 14,
        NoCommand = 24,
    };
    Q_ENUM(UIFECCCommand)

    explicit ZeFECCButton(QWidget *parent = nullptr);
    ~ZeFECCButton() override;

    void setButtonType(ZeFECCButtonType type);
    int buttonType() const { return _type; }
    /// Stops the long-press timer (the button is being disabled).
    void releaseTimer();
    QTimer *longPressTimer() { return &_longPressTimer; }

    static UIFECCCommand stepCommand(int type);
    static UIFECCCommand turnCommand(int type);
    static UIFECCCommand stopCommand(int type);

Q_SIGNALS:
    void sigFECCOperationOccurred(ZeFECCButton::UIFECCCommand command);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void handleLongPress();

private:
    void _endPressOutside();

    QTimer _longPressTimer;
    bool _pressed = false;
    bool _turned = false; // the long press fired: a turn went out and needs its stop
    qint64 _pressTime = 0;
    int _type = -1;
};
