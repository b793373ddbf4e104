#pragma once

#include "BaseFramelessWidget.h"

/// The AI video effects panel as its makers see it: the home window's settings stack shows it as
/// a page, the meeting window as a tool window of its own. `create` makes the panel
/// (`AIVideoSetting`). GUI thread only.
class ZeAIVideoSetting : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAIVideoSetting)
public:
    /// A new panel for one context: opened from the home window's settings, effects usable, the
    /// meeting forbids virtual backgrounds. The caller owns it (Qt parent, or the stack it joins).
    static ZeAIVideoSetting *create(bool openedFromHomeSettings, bool effectsUsable, bool meetingForbidsBackground,
                                    QWidget *parent);
    ~ZeAIVideoSetting() override;

    bool openedFromHomeSettings() const { return _fromHome; }

protected:
    ZeAIVideoSetting(bool openedFromHomeSettings, QWidget *parent);

private:
    bool _fromHome = false;
};
