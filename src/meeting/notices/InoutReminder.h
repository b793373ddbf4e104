#pragma once

#include <QString>

/// One line of the join and leave reminders: the rich text shown and the pixel width its label
/// needs for it.
struct InoutReminder
{
    int width = 0;
    QString text;
};
