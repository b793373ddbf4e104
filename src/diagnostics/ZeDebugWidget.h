#pragma once

#include "BaseFramelessWidget.h"

class Ui_ZeDebugWidget;

namespace OrvaSDK {
struct ZeDetailStatistics;
}

/// The hidden diagnostics panel: the engine's detailed media statistics as eleven text blocks, one
/// per tab, read when the panel is made and on "Refresh"; eight media dump switches, applied to the
/// engine as one mask; and the engine's audio dump, saved on request. Every block is shown as plain
/// text, the participants' names of the roster included.
///
/// The home window (a left double click on its title) and the meeting window (a right double
/// click on its clock) each make one panel without a parent, show it again on later gestures and
/// delete it when they go; closing only hides it. The switches show the engine bridge's map as it
/// was when the panel was made. GUI thread only.
class ZeDebugWidget : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeDebugWidget)
public:
    explicit ZeDebugWidget(QWidget *parent = nullptr);
    ~ZeDebugWidget() override;

    /// Fills the eleven blocks from the engine's current detail statistics; without a record
    /// they are emptied.
    void refresh();
    /// Fills the eleven blocks from one detail record.
    void showDetail(const OrvaSDK::ZeDetailStatistics &record);
    /// Sets the eight switches from the bridge's dump map.
    void _setDumpCheckbox();

    Ui_ZeDebugWidget *form() const { return _ui; }

private Q_SLOTS:
    void on_Refresh_clicked();
    void on_bt_updateDump_clicked();
    void on_bt_saveDump_clicked();

private:
    Ui_ZeDebugWidget *_ui;
};
