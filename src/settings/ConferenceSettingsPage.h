#pragma once

#include "BasePagerWidget.h"
#include "OrvaSdkAdaptor.h"
#include "ZeCloudConfigInterface.h"

#include <QPointer>

#include <memory>

class QPushButton;
class Ui_ConferenceSettingsPage;
#include "ZeBubbleWidget.h"

/// The cloud meeting room page of the home window's settings stack: the user's own room as the
/// service keeps it (name, number, capacity, passwords, join rules, encryption, interpretation,
/// watermark, sharing). Every change is recorded under its update key and leaves through the
/// program's `MeetingRoomConfigUpdate`; the scheduled-call switch goes through the scheduled-meeting
/// configuration. The controls take changes only once the scheduled-call answer has arrived, and
/// are disabled until then. Made once by the home window and kept; GUI thread only.
class ConferenceSettingsPage : public BasePagerWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(ConferenceSettingsPage)
public:
    enum hoverTipsType {
        TipWaitingRoom = 0,
        TipOnlyScheduledCall = 1,
        TipContentOnHold = 2,
        TipOnlyOwnerInvite = 3,
    };

    explicit ConferenceSettingsPage(QWidget *parent = nullptr);
    ~ConferenceSettingsPage() override;

    /// The page became the current settings page: asks for the room's configuration.
    void pageWillAppear();
    /// Another page replaced this one: the pending changes leave at once.
    void pageWillDisappear();

    void onPagerStateChanged(bool) override {}
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    Ui_ConferenceSettingsPage *form() const { return _ui.get(); }
    /// The page's own copy of the room record.
    const OrvaSDK::ZeCloudMeetingRoomResult &roomCopy() const { return _copy; }
    bool editingEnabled() const { return _editing; }
    /// The tip's bubble while the pointer is over its button.
    ZeBubbleWidget *bubble(hoverTipsType type) const { return _bubbles[type]; }

    void tipsHoverEnter(hoverTipsType type);
    void tipsHoverLeave(hoverTipsType type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    /// The edition's login type; "ovik" editions record their own defaults once.
    virtual QString loginType() const;

private Q_SLOTS:
    void loadConSetting(const OrvaSDK::ZeCloudMeetingRoomResult &result);
    void updateConfConfigResult(int code);
    void onGetChargeMeetingConfConfig(const OrvaSDK::ZeOnlySchemeMeetingInfo &info);
    void onUpdateChargeMeetingConfConfig(int code);
    void onGetMeetingCapacity(const OrvaSDK::ZeMeetingCapacityInfo &info);
    void onClientConfigCallback();
    void onGetCapabilityResult();
    void lineEditTextChanged(const QString &text);
    void checkBoxStateChanged(int state);
    void radioStateChanged(bool checked);
    void onCbbSelect(const QString &text);
    void contentUpdateAction();

private:
    void reloadUI();
    void initMultiShareContentSettings();
    QString getMeetingCapcaity() const;
    void _updateWatermarkSettings();
    void _updateWatermarkUiSettings(int mode);
    void createUpdateConfTimer();
    void updateConfConfig();
    void updateOnlyScheduleCallConfig();
    void _setEditing(bool on);
    void _fillCallScope();
    void _selectFromRecord(const OrvaSDK::ZeCloudMeetingRoomResult &room);
    void _applyUpgradeRule(const QString &showUpgrade);
    // The upgrade button as wide as its text, in the language now shown.
    void _fitUpgradeButton();
    OrvaSDK::ZeCloudMeetingRoomResult _shownRecord() const;
    QPushButton *_tipButton(hoverTipsType type) const;
    static QString _sIntelligentMuteStr();
    static QString _sAllMuteStr();
    static QString _sNoMuteStr();
    static QString _sAllowAllStr();
    static QString _sAllowContactsStr();
    static QString _sAllowNoAnonymousStr();

    std::unique_ptr<Ui_ConferenceSettingsPage> const _ui;
    OrvaSDK::ZeCloudMeetingRoomResult _copy;
    bool _editing = false;
    bool _approval = false; // the service holds the scheduled-call switch
    OrvaSDK::ZeMeetingCapacityInfo _capacity;
    QPointer<ZeBubbleWidget> _bubbles[4];
    bool _firstReload = true;
};
