#pragma once

#include "BasePagerWidget.h"
#include "OrvaSdkAdaptor.h"

#include <QPointer>

#include <memory>

class Ui_RecordSettingsPage;
#include "ZeBubbleWidget.h"

/// The recording page of the home window's settings stack: the cloud recording resolution and
/// switches of the user's own meeting room. Changes leave through the program's
/// `MeetingRoomConfigUpdate`, like those of the cloud meeting room page. It applies answers only
/// while it is on screen, and a new answer keeps the changes that are still waiting for their
/// batch. Made once by the home window and kept; GUI thread only.
class RecordSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordSettingsPage)
public:
    explicit RecordSettingsPage(QWidget *parent = nullptr);
    ~RecordSettingsPage() override;

    /// The page became the current settings page: asks for the room's configuration.
    void pageWillAppear();
    /// Another page replaced this one: the pending changes leave at once.
    void pageWillDisappear();

    void onPagerStateChanged(bool) override {}

    Ui_RecordSettingsPage *form() const { return _ui.get(); }
    const OrvaSDK::ZeCloudMeetingRoomResult &roomCopy() const { return _copy; }
    ZeBubbleWidget *bubble() const { return _bubble; }

    /// "720P" 1, "1080P" 2, "4K" 3, "8K" 4; any other text 1.
    static int strResolution2IntVal(const QString &text);
    static QString nResolution2StrResolution(int value);

public Q_SLOTS:
    void recordresolutionComboBoxChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    /// The edition's login type; "ovik" editions record at the resolution the service chooses.
    virtual QString loginType() const;

private Q_SLOTS:
    void loadConSetting(const OrvaSDK::ZeCloudMeetingRoomResult &result);
    void updateConfConfigResult(int code);
    void checkBoxStateChanged(int state);

private:
    void reloadUI();
    void initRecordComboxItem(const OrvaSDK::ZeCloudMeetingRoomResult &room);
    void createUpdateConfTimer();
    void updateConfConfig();
    void _tipEnter();
    void _tipLeave();

    std::unique_ptr<Ui_RecordSettingsPage> const _ui;
    bool _loaded = false;
    bool _resolutionReady = false;
    OrvaSDK::ZeCloudMeetingRoomResult _copy;
    QPointer<ZeBubbleWidget> _bubble;
};
