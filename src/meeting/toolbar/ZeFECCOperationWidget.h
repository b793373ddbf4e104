#pragma once

#include "ZeFECCButton.h"

#include <QString>
#include <QWidget>

/// The far-end camera dialog's round direction pad: four buttons around a lit background. It
/// remembers whether a movement runs (a step or turn sent without its stop) and sends the matching
/// stop when it is hidden or when another participant is chosen, before it takes the new one. GUI
/// thread only.
class ZeFECCOperationWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeFECCOperationWidget)
public:
    explicit ZeFECCOperationWidget(QWidget *parent = nullptr);
    ~ZeFECCOperationWidget() override;

    /// Sends the stop of the movement that runs, if any.
    void sendUnexpectedStop();
    bool isMoving() const { return _moving; }
    /// The participant the pad steers; commands it emits are meant for this call address.
    QString callUri() const { return _callUri; }
    ZeFECCButton *button(ZeFECCButton::ZeFECCButtonType type) const;

public Q_SLOTS:
    void onFECCOperationOccurred(ZeFECCButton::UIFECCCommand command);
    void on_sigFeccSetCapability(int capability, int participantId, QString callUri);

Q_SIGNALS:
    /// `callUri` is the participant the command is for, fixed when it is emitted.
    void sigFECCOperationOccurred(ZeFECCButton::UIFECCCommand command, QString callUri);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void _showEllipse(const QString &picture);
    void _hideEllipse();

    QWidget *_background = nullptr;
    ZeFECCButton *_up = nullptr;
    ZeFECCButton *_left = nullptr;
    ZeFECCButton *_right = nullptr;
    ZeFECCButton *_down = nullptr;
    bool _hasParticipant = false;
    int _participantId = 0;
    QString _callUri;
    bool _moving = false;
    int _lastCommand = ZeFECCButton::NoCommand;
};
