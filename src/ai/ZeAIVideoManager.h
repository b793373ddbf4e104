#pragma once

#include <QObject>

#include <memory>

/// The AI video effects switches of the session: whether the meeting forbids virtual backgrounds,
/// whether they may be used at all, and whether the item for uploading an own background shows.
/// One per program, GUI thread only; the effects pages read the switches and follow the signals.
class ZeAIVideoManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAIVideoManager)
public:
    static ZeAIVideoManager *instance();
    ~ZeAIVideoManager() override;

    bool meetingDisablesVirtualBackground() const { return _meetingDisableVB; }
    bool canUseVideoVirtualBackground() const { return _canUseVB; }
    bool addUploadBtnVisible() const { return _addUploadBtnVisible; }

public Q_SLOTS:
    void onMeetingDisableVirtualBackground(bool disable);
    void onCanUseVideoVirtualBackground(bool canUse);
    void setAddUploadBtnVisible(bool visible);

Q_SIGNALS:
    void sigVirtualBackgroundAvailabilityChanged();
    void sigAddUploadBtnVisibleChanged(bool visible);

private:
    ZeAIVideoManager();
    bool _meetingDisableVB = false;
    bool _canUseVB = false;
    bool _addUploadBtnVisible = true;
};
