#include "ZeLabelLine.h"

#include <QFontMetrics>
#include <QLabel>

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
