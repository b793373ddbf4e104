#include "ZePaintedTexts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace {

bool g_recording = false;

// Draws nothing and notes every text with where it goes and what the painter's clip leaves of it.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(const QRect &area)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , _area(area)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}

    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        QPainter *drawing = painter();
        const QTransform transform = drawing->combinedTransform();
        ZePaintedTexts::Text text;
        text.text = item.text();
        const QRectF line(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        text.box = transform.mapRect(line).toAlignedRect();
        text.baseline = transform.map(at).toPoint();
        text.clip =
            drawing->hasClipping() ? transform.mapRect(drawing->clipBoundingRect()).toAlignedRect() & _area : _area;
        text.font = item.font();
        texts << text;
    }

    QVector<ZePaintedTexts::Text> texts;

private:
    QRect _area;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QWidget *widget)
        : _widget(widget)
        , _engine(widget->rect())
    {}

    QPaintEngine *paintEngine() const override { return &_engine; }
    RecordingEngine &engine() { return _engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return _widget->width();
        case PdmHeight:
            return _widget->height();
        case PdmWidthMM:
            return _widget->widthMM();
        case PdmHeightMM:
            return _widget->heightMM();
        case PdmDpiX:
            return _widget->logicalDpiX();
        case PdmDpiY:
            return _widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return _widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return _widget->physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        }
        return 0;
    }

private:
    const QWidget *_widget;
    mutable RecordingEngine _engine;
};

} // namespace

QVector<ZePaintedTexts::Text> ZePaintedTexts::of(QWidget *widget)
{
    if (!widget || g_recording || widget->size().isEmpty())
        return {};
    RecordingDevice device(widget);
    g_recording = true;
    widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    g_recording = false;
    return device.engine().texts;
}

bool ZePaintedTexts::recording()
{
    return g_recording;
}
