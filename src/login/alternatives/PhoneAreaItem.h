#pragma once

#include <QMetaType>
#include <QString>

/// One row of the country-code picker: the dialling code and the name in the language chosen when
/// the list was loaded. Travels inside a QVariant under the name "PhoneAreaItem".
struct PhoneAreaItem
{
    int code = 0;
    QString name;
};

Q_DECLARE_METATYPE(PhoneAreaItem)
