#pragma once

#include "BasePagerWidget.h"

/// The cloud meeting room page of the home window's settings stack, made once by the home window and kept.
/// Its settings are not part of this version: the page is blank, and each operation that would
/// act on them logs one detail line instead. GUI thread only.
class ConferenceSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ConferenceSettingsPage)
public:
    explicit ConferenceSettingsPage(QWidget *parent = nullptr);
    ~ConferenceSettingsPage() override;

    /// Would request the meeting-room configurations.
    void pageWillAppear();
    /// Would send pending meeting-room setting changes.
    void pageWillDisappear();

    void onPagerStateChanged(bool) override {}
};
