#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QVector>

class QWidget;

// The texts a widget paints itself (not its children), as its paint event draws them: each drawn
// piece of text with the box its line takes and the clip it is drawn within, in the widget's
// coordinates. It sees what a custom painter draws, an item view's delegate above all, where no
// label or button tells its text. GUI thread only.
class ZePaintedTexts
{
public:
    struct Text
    {
        QString text;
        QRect box;       // the line's box: its advance across, its ascent and descent up and down
        QPoint baseline; // where the line's baseline starts
        QRect clip;      // what the painter lets through; the widget's rectangle without a clip
        QFont font;      // the font it is drawn in
    };

    // Paints `widget` once into a recorder; its children are not painted.
    static QVector<Text> of(QWidget *widget);
    // True while `of` paints a widget: the paint event that `of` sends is not one the screen sees.
    static bool recording();
};
