#pragma once

#include "BasePagerWidget.h"

/// The feedback page of the home window's settings stack, made once by the home window and kept.
/// Its settings are not part of this version: the page is blank, and each operation that would
/// act on them logs one detail line instead. GUI thread only.
class FeedbackSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FeedbackSettingsPage)
public:
    explicit FeedbackSettingsPage(QWidget *parent = nullptr);
    ~FeedbackSettingsPage() override;


    void onPagerStateChanged(bool) override {}

Q_SIGNALS:
    void sigMeetingStart(QString callNumber);
};
