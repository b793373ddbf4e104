#pragma once

#include <QSet>
#include <QWidget>

class ICompereWindow;
class QLabel;

/// The host page. Its host console (a web window) is not part of this version: the page is
/// blank, has no console, and the console operations log one detail line. GUI thread only.
class HostMeetingPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HostMeetingPage)
public:
    explicit HostMeetingPage(QWidget *parent = nullptr);
    ~HostMeetingPage() override;

    void hideCompereWindow();
    void hideAndResetCompereWindow();
    void destroyCompereWindow();
    /// The host console, or null: always null in this version.
    ICompereWindow *getCompereWindow() const { return nullptr; }
    bool isCompereWindowVisible() const { return false; }
    void refreshMeetingnNumber();
    QSet<QWidget *> includeDragRegionWidgets() const;

private:
    QLabel *_title = nullptr;
};
