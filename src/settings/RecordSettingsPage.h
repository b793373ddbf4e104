#pragma once

#include "BasePagerWidget.h"

/// The recording page of the home window's settings stack, made once by the home window and kept.
/// Its settings are not part of this version: the page is blank, and each operation that would
/// act on them logs one detail line instead. GUI thread only.
class RecordSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordSettingsPage)
public:
    explicit RecordSettingsPage(QWidget *parent = nullptr);
    ~RecordSettingsPage() override;

    /// Would request the meeting-room configuration.
    void pageWillAppear();
    /// Would send pending setting changes.
    void pageWillDisappear();

    void onPagerStateChanged(bool) override {}
};
