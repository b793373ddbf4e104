#pragma once

#include <QPolygon>
#include <QWidget>

#include <memory>

namespace Ui {
class ZeBubbleWidget;
}

/// A frameless tip bubble with a small pointer triangle, shown next to a control by settings pages
/// and toolbars. The owner sets its text, places and shows it. GUI thread only.
class ZeBubbleWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeBubbleWidget)
public:
    enum TRIANGLETYPE : int {
        TopAtStart = 0, // pointer on the top edge at the start position
        TopCentred = 1, // pointer on the top edge, centred and shifted by the start position
        BottomCentred = 2,
    };
    Q_ENUM(TRIANGLETYPE)

    /// The text is not shown: owners call setText.
    ZeBubbleWidget(const QString &text, QWidget *parent, TRIANGLETYPE side);
    ~ZeBubbleWidget() override;

    void setText(const QString &text);
    QString text() const;
    /// How the text is read; Qt's automatic detection unless set. An owner showing outside text
    /// sets plain text, so that markup in it stays text.
    void setTextFormat(Qt::TextFormat format);
    void setStartPos(int position);
    void setSingleLine(bool singleLine);
    /// The pointer's three corners; empty for a side without a pointer.
    QPolygon pointerTriangle() const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int _startPos = 0;
    std::unique_ptr<Ui::ZeBubbleWidget> const _ui;
    bool _singleLine = false;
    int _side;
};
