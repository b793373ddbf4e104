#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class ZeWatermark;

/// The watermark's state and its cached pattern; rebuilt lazily when something it depends on
/// changes.
class ZeWatermarkPrivate
{
public:
    explicit ZeWatermarkPrivate(ZeWatermark *owner);

    void setWatermark(const QString &text);
    void setTextColor(const QColor &color);
    void setTextStrokeColor(const QColor &color);
    void setTextStrokeWidth(int width);
    void setFont(const QFont &font);
    void setColumnSpacing(int spacing);
    void setRowSpacing(int spacing);
    void setFilterMask(const QRect &mask);

    QString watermark() const { return text; }
    bool isFilterMask() const { return filterMask.isValid(); }
    void update();
    qreal pixmapPixelRatio() const { return pixmap.devicePixelRatioF(); }
    QPixmap watermarkPixmap();
    void _updateWatermarkPixmap();

    ZeWatermark *q;
    QString text;
    QColor textColor{255, 255, 255, 55};
    QColor strokeColor{32, 33, 36, 20};
    int strokeWidth = 1;
    bool dirty = false;
    int columnSpacing = 160;
    int rowSpacing = 120;
    QFont font;
    QRect filterMask;
    QPixmap pixmap;

private:
    template <typename T> void _set(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        dirty = true;
    }
};
