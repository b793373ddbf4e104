#pragma once

#include <QString>

/// Turns an outside text (a display name, a meeting number) into one part of a file or folder
/// name that cannot leave the folder it is put in: path separators, the characters other
/// desktops refuse, the characters no file name keeps (`ZeOfferedFileName::isRefusedCharacter`)
/// and leading dots become "_", and the part is limited to 64 characters. An empty text stays
/// empty.
class ZeFileNamePart
{
public:
    static constexpr int kMaxLength = 64;

    static QString sanitize(const QString &text);
};
