#include "ZeLabelLine.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>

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
    if (!label || text.isEmpty() || text.contains(QLatin1Char('\n')))
        return false;
    const QFontMetrics metrics = label->fontMetrics();
    const int line = metrics.height();
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    int top = (height - line) / 2;
    if (vertical & Qt::AlignTop)
        top = 0;
    else if (vertical & Qt::AlignBottom)
        top = height - line;
    const QRect ink = metrics.tightBoundingRect(text);
    const int baseline = top + metrics.ascent();
    return baseline + ink.top() >= 0 && baseline + ink.bottom() < height;
}
