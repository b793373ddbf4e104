#pragma once

#include "BasePagerWidget.h"

/// The management page of the home window's settings stack, made once by the home window and kept.
/// Its settings are not part of this version: the page is blank, and each operation that would
/// act on them logs one detail line instead. GUI thread only.
class ManagerSettingPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ManagerSettingPage)
public:
    explicit ManagerSettingPage(QWidget *parent = nullptr);
    ~ManagerSettingPage() override;


    void onPagerStateChanged(bool) override {}
};
