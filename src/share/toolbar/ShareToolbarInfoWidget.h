#pragma once

#include "ShareOperationButton.h"

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class ShareOperationButtonClickResponseDelegate;

/// The share toolbar's 28 px strip: pause (or resume) on the left, the blue area with the network
/// and lock icons and the meeting number, stop on the right; orange with "您的屏幕共享已暂停" while
/// the share is paused. With widget composition it lives inside the bar, otherwise it is a window of
/// its own placed under the bar. It only reports. GUI thread only.
class ShareToolbarInfoWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareToolbarInfoWidget)
public:
    explicit ShareToolbarInfoWidget(QWidget *parent = nullptr);
    ~ShareToolbarInfoWidget() override;

    void addPauseDelegate(ShareOperationButtonClickResponseDelegate *delegate);
    void updatePauseBtnOperationType(OperationType type);
    void updateStopBtnOperationType(OperationType type);
    /// Hides or shows the pause button; the strip narrows or widens by the button's width.
    void hidePauseBtn(bool hide);
    void updateShareStateChanged(bool paused);
    /// A number equal to the stored one changes nothing, even while the paused text shows.
    void updateMeetingNumber(const QString &number);
    /// The network icon's picture.
    void updateNetworkLevel(const QString &path);
    QLabel *networkInfoLevel() const { return _networkInfoLabel; }
    QLabel *securityInfoLabel() const { return _securityInfoLabel; }
    /// Places the strip under `anchor`, centred on it, and shows it.
    void showAnchor(QWidget *anchor);
    void setInfoContainerMargin(int left, int right);
    void moveContainer(int y, bool flag);

    // For tests
    ShareOperationButton *pauseButton() const { return _pauseShareBtn; }
    ShareOperationButton *stopButton() const { return _stopShareBtn; }
    QWidget *meetingInfoContainer() const { return _meetingInfoContainer; }
    QLabel *meetingNumberLabel() const { return _meetingNumberLabel; }
    QWidget *infoWidget() const { return _shareToolbarInfoWidget; }
    QString networkIcon() const { return _networkIcon; }

Q_SIGNALS:
    void pauseBtnClicked(OperationType type);
    void stopBtnClicked(OperationType type);

private:
    /// The number or the paused notice whole: the strip grows to hold it.
    void _fitInfoText();

    QWidget *_shareToolbarInfoWidget = nullptr;
    ShareOperationButton *_pauseShareBtn = nullptr;
    QWidget *_meetingInfoContainer = nullptr;     // "shareToolbarMeetingInfoContainer"
    QHBoxLayout *_meetingInfoContainerLayout = nullptr;
    QWidget *_meetingInfoWidget = nullptr;        // "shareToolbarMeetingInfoWidget"
    QLabel *_networkInfoLabel = nullptr;
    QLabel *_securityInfoLabel = nullptr;
    QLabel *_meetingNumberLabel = nullptr;
    ShareOperationButton *_stopShareBtn = nullptr;
    QString _meetingNumber;
    int _baseWidth = 0; // the strip's width without a text's growth; 0 until first known
    QString _networkIcon;
};
