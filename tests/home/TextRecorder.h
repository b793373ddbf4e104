#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPointF>
#include <QString>

#include <vector>

// A paint device that keeps every text drawn on it with the pen it was drawn in, so tests can ask
// which part of a row came out in which colour without comparing pixels.
class TextRecorder : public QPaintDevice
{
public:
    struct Piece
    {
        QString text;
        QColor colour;
        QPointF at;
    };

    TextRecorder();
    QPaintEngine *paintEngine() const override;
    std::vector<Piece> pieces;

    /// The first piece drawn with exactly this text, or null.
    const Piece *find(const QString &text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *owner)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , _owner(owner)
        {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyPen)
                _pen = state.pen();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            _owner->pieces.push_back({item.text(), _pen.color(), at});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextRecorder *_owner;
        QPen _pen;
    };
    Engine _engine;
};
