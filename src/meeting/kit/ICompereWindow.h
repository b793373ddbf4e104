#pragma once

#include <QString>

class QWidget;

/// The meeting-control web window as the meeting controller sees it. The web pages library makes
/// the real one; the controller only loads pages into it and hides, shows, raises, closes and
/// titles its widget.
class ICompereWindow
{
public:
    virtual ~ICompereWindow() = default;
    /// The "conferenceNo" query value of the address last loaded; empty before any load.
    virtual QString getHostNumber() const = 0;
    /// Loads the meeting-control address with the title; shows the window unless told to stay hidden.
    virtual void loadCompere(const QString &title, const QString &url, bool stayHidden) = 0;
    /// The window itself, never null while the object lives.
    virtual QWidget *widget() = 0;
    /// Whether the window is to stay above the shared content while annotation and sharing run.
    virtual void setIsTop(bool top) = 0;
};
