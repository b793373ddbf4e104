#pragma once

#include <QWidget>

#include <memory>

class ZeWatermarkPrivate;

/// The meeting's watermark text tiled over the video as a slanted pattern, with one rectangle
/// that can be left clear. The pattern is drawn once per change into a pixmap at the screen's
/// pixel ratio and blitted on every paint. A widget with an empty text never shows.
class ZeWatermark : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeWatermark)
public:
    explicit ZeWatermark(QWidget *parent = nullptr);
    ~ZeWatermark() override;

    void setWatermark(const QString &text);
    void setTextColor(const QColor &color);
    void setTextStrokeColor(const QColor &color);
    void setTextStrokeWidth(int width);
    void setFont(const QFont &font);
    void setColumnSpacing(int spacing);
    void setRowSpacing(int spacing);
    void setFilterMask(const QRect &mask);
    bool isFilterMask() const;

    void show();
    void setVisible(bool visible) override;

    ZeWatermarkPrivate *d() const { return _d.get(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::unique_ptr<ZeWatermarkPrivate> const _d;
};
