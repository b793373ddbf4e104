#pragma once

#include <QString>

/// The rules for the names and files of chat downloads. A downloaded file's name comes from the
/// service (outside input): only a harmless last component of it is ever used as a name, a
/// numbered name never leaves its folder, and a file that would run as a program is not handed to
/// the desktop. Static, any thread.
class IMFileNames
{
public:
    /// The last path component of `name` without control characters and leading dots, cut to 255
    /// UTF-8 bytes; "", "." and ".." become "file".
    static QString safeFileName(const QString &name);
    /// `name` if no file of that name is in `folder`, else the first free "base(n).ext" (n from 1;
    /// base is the name without its last extension; a name without one becomes "name(n)").
    static QString freeFileName(const QString &folder, const QString &name);
    /// Whether the desktop would run the file rather than show it: a program, a launcher or a
    /// script by its content type, or a file with an executable bit.
    static bool isLaunchable(const QString &path);

private:
    IMFileNames() = delete;
};
