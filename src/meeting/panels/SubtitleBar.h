#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class QLabel;
class ZeLabelTicker;

/// The 50 px caption bar over the video area: the meeting's caption, scrolling or static, at the
/// top, middle or bottom of the area. Each caption replaces the previous one entirely; the bar
/// never takes the mouse, so the video under it stays usable. GUI thread only.
class SubtitleBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SubtitleBar)
public:
    explicit SubtitleBar(QWidget *parent = nullptr);

    /// location 0 top, 1 middle, 2 bottom of the area; sizeCode 0, 1, 2 for 18, 22 and 26 pt.
    void startSubtitle(int location, bool scroll, int sizeCode, int width, int areaHeight, const QColor &textColor,
                       const QColor &backgroundColor, const QString &text, QPoint areaTopLeft);

    ZeLabelTicker *ticker() const { return _ticker; }
    QLabel *label() const { return _label; }

public Q_SLOTS:
    void onTimeout();

Q_SIGNALS:
    void visibleChanged(bool visible);
    /// For listeners that re-place the bar; the bar itself never emits it.
    void positionChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void _restartTicker();

    QWidget *_trueWidget = nullptr;
    ZeLabelTicker *_ticker = nullptr;
    QLabel *_label = nullptr;
};
