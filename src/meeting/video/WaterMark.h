#pragma once

#include <QPixmap>
#include <QWidget>

class QGridLayout;

/// The older watermark: the text along the widget's diagonal on a cached background. Kept for
/// windows that still expect it; the cells use `ZeWatermark`.
class WaterMark : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(WaterMark)
public:
    explicit WaterMark(QWidget *parent = nullptr);

    void setWaterMask(const QString &text);
    void setFixOffsetMask(bool fixed);
    void displayWaterMark(int width, int height, const QString &text);
    void setVisible(bool visible) override;
    static QPixmap CreateWatermarkBg(const QSize &size, const QString &text, bool fixedOffset);

    const QPixmap &background() const { return _background; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap _background;
    QString _text;
    bool _fixedOffset = false;
    QSize _lastSize;
};
