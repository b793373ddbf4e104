#pragma once

#include "BaseFramelessWidget.h"
#include "DualWindowType.h"

#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QString>

class BaseTitleBar;
class MeetingLayout;
class VideoCell;

/// One second-display window: a frameless top-level window with a title bar and a video area that
/// holds one pooled video cell, lent by the render manager's pool and never deleted here. The
/// second-display group makes, places, fills and releases these windows; a close that the group
/// did not ask for (`takeClose`) is reported and refused, so the window stays until the group lets
/// it go. GUI thread only.
class DualWindow : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DualWindow)
public:
    DualWindow(DualWindowType type, bool transparent);
    ~DualWindow() override;

    void setVideoCell(VideoCell *cell);
    VideoCell *videoCell() const;
    /// Binds the window to a screen and centres it there, also on a screen of another desktop.
    void setScreen(QScreen *screen);
    QScreen *screen() const { return _screen.data(); }
    void setTitle(const QString &title);
    QString title() const { return _title; }
    void setFaceMode(int mode);
    /// Where a content window first shows itself; it keeps its place after that.
    void setInitialPosition(const QPoint &position) { _initialPosition = position; }
    /// Closes the window for good: the close is not reported as the user's.
    void takeClose();
    bool isMinimized() const;
    QPoint videoHolderGlobalPos() const;
    /// The overlay container glued over the video area, or null.
    QWidget *videoTopLevelWidget() const;
    void setWindowType(DualWindowType type) { _type = type; }
    DualWindowType windowType() const { return _type; }
    /// A content window shrunk by its minimise button.
    bool isSmallLook() const { return _smallLook; }
    BaseTitleBar *titleBar() const { return _titleBar; }
    /// The text the title bar shows.
    QString shownTitle() const;

public Q_SLOTS:
    void resizeDefaultSize();
    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;
    /// The title bar's close button: reported, never a close by itself.
    void onCloseAction() override;

Q_SIGNALS:
    void sigMinimizedChanged();
    /// `initiative`: the title bar's close button (true) or a close from elsewhere (false).
    void sigCloseAction(bool initiative);
    /// Kept for an annotation button; this window has none, so it is never emitted.
    void sigAnnotationButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void onLogicalDotsPerInchChanged() override;

private:
    void _buildForm();
    void _setUp();
    void _resizeMinimizedSize();
    void _onMaximizedChanged(bool maximized);

    BaseTitleBar *_titleBar = nullptr;
    QWidget *_videoHolder = nullptr;
    QWidget *_videoArea = nullptr;
    QPointer<VideoCell> _videoCell; // the pool may take a cell back while the window holds it
    bool _takingClose = false;
    QPointer<QScreen> _screen;
    DualWindowType _type = DualWindowType::Dual;
    bool _smallLook = false;
    QPoint _initialPosition;
    bool _initialPositionApplied = false;
    QString _title;
    int _faceMode = 0;
    MeetingLayout *_videoLayout = nullptr; // owned by the video area
    bool _transparent = false;
};
