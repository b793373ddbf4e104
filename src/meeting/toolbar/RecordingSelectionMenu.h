#pragma once

#include <QFlags>
#include <QMap>
#include <QVariant>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class RecordingSelectionMenuItem;

/// The popup under or over a record button with two items, local and cloud recording. Each item
/// says what a click does, or that another participant records, or that cloud recording is not
/// available. The menu keeps its own copy of the recording state as flags: a click on a usable item
/// swaps the flag at once, tells the owner through `recordingItemClickedCallback` and hides the
/// menu; the owner later puts the flags right with `setupRecordingState`. A painted arrow on one
/// edge points at the button. Owned by a recording view; GUI thread only.
class RecordingSelectionMenu : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordingSelectionMenu)
public:
    enum RecordingStateFlag : int {
        CloudRecordingByMySelf = 1,
        CloudRecordingByOthers = 2,
        CloudRecordIdle = 4,
        CloudRecordDisabled = 8,
        LocalRecording = 16,
        LocalRecordIdle = 32,
    };
    Q_DECLARE_FLAGS(RecordingState, RecordingStateFlag)
    Q_FLAG(RecordingState)
    enum RecordingType : int {
        LocalRecordingType = 0,
        CloudRecordingType = 1,
    };
    Q_ENUM(RecordingType)
    enum ArrowDirection {
        ArrowUp = 0,
        ArrowLeft = 1,
        ArrowDown = 2,
        ArrowRight = 3,
    };
    enum MenuHost {
        MeetingWindowHost = 0,
        ShareToolbarHost = 1,
    };

    RecordingSelectionMenu(QWidget *parent, ArrowDirection arrowDirection, MenuHost host);
    ~RecordingSelectionMenu() override;

    /// Assigned by the owner; may stay empty.
    std::function<void(RecordingType recordingType, bool inRecording)> recordingItemClickedCallback;

    /// Shows and raises the menu with its top-left corner at the position.
    void show(const QPoint &position);
    void hide();
    RecordingState currentRecordingStates() const { return _recordingStates; }
    /// Replaces, group by group, the flags of the set; an empty set only refreshes.
    void setupRecordingState(RecordingState states);
    /// The menu x that puts the arrow tip over the widget's horizontal centre (top and bottom arrows).
    float getXDependingOnArrow(const QWidget *widget) const;
    /// The left margin of the visible panel.
    float getTrueWidgetX() const;
    /// Keeps the menu above a caption view raised after it; applies at the next show when hidden.
    void setRaised(bool raised);

    RecordingSelectionMenuItem *localItem() const { return _itemLocal; }
    RecordingSelectionMenuItem *cloudItem() const { return _itemCloud; }

public Q_SLOTS:
    void onMenuItemDidClicked(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QMap<int, QVariantMap> _getMenuItemUIStatesMap() const;
    bool _hasRecordingState(RecordingStateFlag flag) const;
    void _removeRecordingState(RecordingStateFlag flag);
    void _addRecordingStates(RecordingState states);
    void _refreshMenuItemUI();
    void _handleLocalItem();
    void _handleCloudItem();

    QVBoxLayout *_verticalLayout = nullptr;
    QWidget *_trueWidget = nullptr;
    RecordingSelectionMenuItem *_itemLocal = nullptr;
    RecordingSelectionMenuItem *_itemCloud = nullptr;
    RecordingState _recordingStates;
    ArrowDirection _arrowDirection;
    bool _isRaised = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RecordingSelectionMenu::RecordingState)
