#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/// One entry of an effects list: a background (section 0), a beauty preset (1) or a filter preset
/// (2). Backgrounds count their positions from the none entry (-2) and the add entry (-1), then blur
/// (0), the built-in or service pictures, then the user's own pictures; a preset's position is also
/// the engine's style number. A plain value, copied into every tile's model item.
struct AIItem
{
    int section = 0;
    int index = 0;
    int level = 0;         ///< strength of a beauty or filter preset; 0 for backgrounds
    bool isSystem = false; ///< every entry but the user's own pictures; only those can be deleted
    bool selected = false; ///< the stored choice of its section
    QString id;            ///< "clear", "blur", "vb_00", "vbr_00", "vbc_00", "add" or a preset name
    QString name;          ///< a preset's display name in the current language; empty for backgrounds
};

Q_DECLARE_METATYPE(AIItem)
Q_DECLARE_METATYPE(QList<AIItem>)
