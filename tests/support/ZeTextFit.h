#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QAbstractItemView;
class QWidget;

// Whether a widget shows its whole text: a label's text, a button's caption or an empty line
// edit's placeholder measured with the widget's font against the room the widget draws it in
// (its contents rectangle, or the style's contents rectangle of a button or a line edit, within
// what its parents leave visible), word wrap and rich text laid out as the widget lays them out.
// A text shortened with an ellipsis whose whole stands in the widget's tooltip fits, and is told
// apart (`shortened`, `whole`), so that a check can still refuse a text that must never be
// shortened. GUI thread only.
class ZeTextFit
{
public:
    struct Measure
    {
        bool measured = false;  // the widget shows a text of a kind measured here
        QString text;           // the text as the widget shows it (mnemonic marks taken out)
        QSize needed;           // what the text needs, laid out as the widget lays it out
        QSize room;             // what the widget gives it
        bool wraps = false;     // a label that breaks its text into lines as its width asks
        bool overflows = false; // the text needs more than its room
        bool clipped = false;   // the text reaches past what the widget's parents leave visible
        bool covered = false;   // a sibling laid over the widget hides a part of the text
        bool shortened = false; // shortened with an ellipsis, whole in the tooltip
        QString whole;          // the tooltip's text when shortened
        bool wholeFits = false; // shortened, though its whole would fit its room on its line
        bool elided = false;    // shows an ellipsis that no tooltip's whole accounts for
        QString item;           // an item view's text: where it is drawn, for a report

        // The text is not shown whole: it needs more than its room, or its parents cut it.
        bool cut() const;
        // How many pixels the text has left across (negative when it needs more).
        int slack() const { return room.width() - needed.width(); }
    };

    // What `widget` shows: measured only for a visible label (text, not a picture), a button with
    // a caption and an empty line edit with a placeholder.
    static Measure measure(const QWidget *widget);
    // Every text an item view's rows draw (its delegate's painting, ZePaintedTexts), each against
    // the box its painter clips it to and the view's width; a row scrolled partly out of view at
    // the top or the bottom is not cut. A shortened text's whole is the row's tooltip.
    static QVector<Measure> measureItems(QAbstractItemView *view);
    // Whether `text` is a link: shortened, it can no longer be read or copied.
    static bool isLink(const QString &text);
    // A short name for `widget` in a report: its window's class, then the class or object name of
    // each widget on the way down that has one worth telling.
    static QString describe(const QWidget *widget);
};
