#pragma once

#include <QWidget>

/// The AI video effects panel (virtual background, beauty, filters). The effects are not part of
/// this version: `create` returns a blank panel, which the home window's settings stack shows on
/// its AI entry. GUI thread only.
class ZeAIVideoSetting : public QWidget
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

private:
    ZeAIVideoSetting(bool openedFromHomeSettings, QWidget *parent);
    bool _fromHome = false;
};
