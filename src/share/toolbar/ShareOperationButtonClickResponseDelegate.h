#pragma once

/// Asked by the strip's pause button before it acts on a press; a refusal swallows the press
/// (no report, no change of look). The share toolbar implements it. GUI thread only.
class ShareOperationButtonClickResponseDelegate
{
public:
    virtual ~ShareOperationButtonClickResponseDelegate() = default;
    virtual bool didShareOperationButtonShouldBeClicked() = 0;
};
