#pragma once

#include <QLocale>
#include <QString>

// One row of the observer's language table.
struct ZeLang
{
    QLocale locale; // its name (language_COUNTRY) is also the base name of the row's translation file
    QString code;   // the language tags the row answers to, separated by ";"
};
