#pragma once

#include "BaseFramelessDialog.h"
#include "ZeFECCButton.h"

#include <QString>

class QLabel;
class ZeFECCOperationWidget;

/// The small translucent dialog that steers another participant's camera: the direction pad
/// between a zoom-in and a zoom-out button. Commands go to the engine for the call address of the
/// participant chosen by "sigFeccSetCapability"; a capability of 0 closes the dialog. It keeps the
/// far-end camera bundle registered for its whole life. Made by the in-meeting menu with the
/// meeting window as parent; GUI thread only.
class ZeFECCDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeFECCDialog)
public:
    explicit ZeFECCDialog(QWidget *parent = nullptr);
    ~ZeFECCDialog() override;

    ZeFECCOperationWidget *pad() const { return _pad; }
    ZeFECCButton *zoomInButton() const { return _zoomIn; }
    ZeFECCButton *zoomOutButton() const { return _zoomOut; }
    QString callUri() const { return _callUri; }

public Q_SLOTS:
    void on_bt_close_clicked();
    void onFECCOperationOccurred(ZeFECCButton::UIFECCCommand command);
    void on_sigFeccSetCapability(int capability, int participantId, QString callUri);

Q_SIGNALS:
    void closeRemoteCamera();

private:
    void _send(ZeFECCButton::UIFECCCommand command, const QString &callUri);

    ZeFECCOperationWidget *_pad = nullptr;
    ZeFECCButton *_zoomIn = nullptr;
    ZeFECCButton *_zoomOut = nullptr;
    QLabel *_background = nullptr;
    QString _callUri;
};
