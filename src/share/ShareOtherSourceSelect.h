#pragma once

#include "BaseFramelessWidget.h"
#include "ZeVideoCapture.h"
#include "shareOtherSourceMsg.h"

#include <QList>

class ImageButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// The small window in which the user picks another video source to share: a second camera of
/// the camera manager's list, or a network stream by its address. OK selects the camera in the
/// engine as the second device, emits the choice once and closes; cancel and the close button
/// emit nothing. A network address that names no stream is refused there, with a toast. It follows hot-plugged cameras while open and deletes itself when closed. GUI
/// thread only.
class ShareOtherSourceSelect : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareOtherSourceSelect)
public:
    /// `offerSelectedCamera`: list the meeting's own camera too (a share-join meeting uses none).
    explicit ShareOtherSourceSelect(bool offerSelectedCamera, QWidget *parent = nullptr);
    ~ShareOtherSourceSelect() override;

    /// Whether `text` names a stream: a scheme and a host (surrounding blanks aside).
    static bool isStreamAddress(const QString &text);

    // The form's parts, for tests.
    QComboBox *deviceList() const { return _deviceList; }
    QLineEdit *addressField() const { return _addressField; }
    QRadioButton *videoInputButton() const { return _videoInputButton; }
    QRadioButton *networkButton() const { return _networkButton; }
    QPushButton *okButton() const { return _okButton; }
    QPushButton *cancelButton() const { return _cancelButton; }
    ImageButton *closeButton() const { return _closeButton; }

Q_SIGNALS:
    void sendSiginal(shareOtherSourceMsg msg);

private Q_SLOTS:
    // Connected by name to the form.
    void on_rtButton_onlinteSource_clicked();
    void on_rtButton_videoInput_clicked();
    void on_pushButton_OK_clicked();
    void onUpdateDevice();

private:
    void _buildForm();
    void _fillDevices(const QString &keepId);

    bool const _offerSelectedCamera;
    QList<ZeVideoCapture> _cameras; // the camera manager's list last seen
    QWidget *_title = nullptr;      // the form's children from here on
    ImageButton *_closeButton = nullptr;
    QRadioButton *_videoInputButton = nullptr;
    QComboBox *_deviceList = nullptr;
    QRadioButton *_networkButton = nullptr;
    QLineEdit *_addressField = nullptr;
    QPushButton *_okButton = nullptr;
    QPushButton *_cancelButton = nullptr;
};
