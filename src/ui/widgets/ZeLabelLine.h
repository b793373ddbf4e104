#pragma once

class QLabel;
class QString;
class QWidget;

/// A one-line label (a title) whose form gives it a fixed height: where the label's font needs a
/// taller line than that (large glyphs, a Latin title's descenders), the label, or the bar that
/// holds it, gets the line's height, so that the glyphs are not cut at the top or the bottom.
/// Measured with the style sheet's font, which applies at polishing. GUI thread only.
class ZeLabelLine
{
public:
    /// The label's least and greatest heights at least its font's line.
    static void holdLine(QLabel *label);
    /// `bar`'s fixed height at least the line of `label`, which it holds.
    static void holdLineIn(QWidget *bar, QLabel *label);
    /// Whether `text` in `label`'s font, placed as the label aligns it, keeps its glyphs within
    /// `height` pixels: a line box taller than that loses only blank leading. Several lines are
    /// measured only from the top, where the last line's blank descent may pass the edge.
    static bool inkFits(const QLabel *label, const QString &text, int height);
};
