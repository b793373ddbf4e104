#pragma once

#include "BasePagerWidget.h"
#include "UpgradeCheckFromType.h"

/// The about page of the home window's settings stack, made once by the home window and kept.
/// Its settings are not part of this version: the page is blank, and each operation that would
/// act on them logs one detail line instead. GUI thread only.
class AboutSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AboutSettingsPage)
public:
    explicit AboutSettingsPage(QWidget *parent = nullptr);
    ~AboutSettingsPage() override;


    void onPagerStateChanged(bool) override {}

Q_SIGNALS:
    void sigUpButtonClicked(UpgradeCheckFromType from);
};
