#pragma once

#include <QLabel>
#include <QString>

/// A label that scrolls one line of text from right to left and reports when the text has passed
/// (long captions). Only the ticker text is drawn, never the label's own text. Hiding stops the
/// timer but not the run; owners call stop() and start() to begin again. GUI thread only.
class ZeLabelTicker : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeLabelTicker)
public:
    explicit ZeLabelTicker(QWidget *parent = nullptr);
    ~ZeLabelTicker() override;

    void setTickerText(const QString &text);
    QString getSText() const { return _tickerText; }
    /// Font family, size in points, colours "r:g:b:a", pixels per tick, text.
    void setParam(const QString &family, const QString &pointSize, const QString &colors, const QString &step,
                  const QString &text);
    QSize sizeHint() const override;

    bool isRunning() const { return _running; }
    bool isTicking() const { return _timerId != 0; }
    int scrolledDistance() const { return _scrolled; }
    int step() const { return _step; }

public Q_SLOTS:
    void start();
    void stop();

Q_SIGNALS:
    void finish();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int _scrolled = 0;
    int _timerId = 0;
    bool _running = false;
    QString _fontFamily;
    QString _fontSize;
    QString _colors;
    int _step = 1;
    QString _tickerText;
};
