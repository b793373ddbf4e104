#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

/// The join page, first page of the meetings stack. This version has the number field, the camera
/// and microphone switches (loaded from the user's stored defaults) and the join button; the call
/// history list, the next-meeting strip and the defaults prompt come with the full page. It never
/// places a call: it emits `sigMeetingStart` and the home window reads the switches. GUI thread
/// only.
class JoinMeetingPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(JoinMeetingPage)
public:
    explicit JoinMeetingPage(QWidget *parent = nullptr);
    ~JoinMeetingPage() override;

    bool isMuteCamera() const;
    bool isMuteAudio() const;
    /// Reloads both switches from the stored defaults.
    void loadAVDefaultSetting();
    /// The user's own room number, offered first.
    void userMeetingNumber(const QString &number);
    QString ownRoomNumber() const { return _ownRoomNumber; }
    void clearMeetingNumber();
    QString meetingNumber() const;
    void SetAvdsDialogVsible(bool visible);
    QSet<QWidget *> includeDragRegionWidgets() const;

Q_SIGNALS:
    void sigMeetingStart(QString callNumber, QString scheduleEventId, QString displayName);

private:
    void _onJoinClicked();

    QLineEdit *_numberEdit = nullptr;
    QCheckBox *_cameraOff = nullptr;
    QCheckBox *_micMuted = nullptr;
    QPushButton *_joinButton = nullptr;
    QWidget *_titleArea = nullptr;
    QString _ownRoomNumber;
};
