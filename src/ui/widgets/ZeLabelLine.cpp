#include "ZeLabelLine.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>

void ZeLabelLine::holdLine(QLabel *label)
{
    if (!label)
        return;
    label->ensurePolished();
    const int line = label->fontMetrics().height();
    label->setMaximumHeight(std::max(label->maximumHeight(), line));
    label->setMinimumHeight(std::min(label->maximumHeight(), std::max(label->minimumHeight(), line)));
}

void ZeLabelLine::holdLineIn(QWidget *bar, QLabel *label)
{
    if (!bar || !label)
        return;
    label->ensurePolished();
    const int line = label->fontMetrics().height();
    if (bar->height() < line || bar->maximumHeight() < line)
        bar->setFixedHeight(std::max(bar->minimumHeight(), line));
}

bool ZeLabelLine::inkFits(const QLabel *label, const QString &text, int height)
{
    if (!label || text.isEmpty())
        return false;
    const QFontMetrics metrics = label->fontMetrics();
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    if (text.contains(QLatin1Char('\n'))) {
        // Lines from the top: the last one's box ends the block, and only what its glyphs leave
        // blank of its descent may pass the bottom edge.
        if (!(vertical & Qt::AlignTop))
            return false;
        const int block = metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                               Qt::AlignLeft | Qt::AlignTop, text)
                              .height();
        const QRect lastInk = metrics.tightBoundingRect(text.section(QLatin1Char('\n'), -1));
        const int blankBelow = lastInk.isEmpty() ? 0 : std::max(0, metrics.descent() - lastInk.bottom() - 1);
        return block - blankBelow <= height;
    }
    const int line = metrics.height();
    int top = (height - line) / 2;
    if (vertical & Qt::AlignTop)
        top = 0;
    else if (vertical & Qt::AlignBottom)
        top = height - line;
    const QRect ink = metrics.tightBoundingRect(text);
    const int baseline = top + metrics.ascent();
    return baseline + ink.top() >= 0 && baseline + ink.bottom() < height;
}
