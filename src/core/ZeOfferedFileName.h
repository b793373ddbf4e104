#pragma once

#include <QString>

class QChar;

/// The one rule for a file name that comes from outside: a server's name for a download, a chat
/// file's name, the last part of an export's address. The name becomes one plain file of the
/// folder it is put in, which it cannot leave, hide in or overlong; a name already taken there gets
/// a number instead of replacing the file; and a file the desktop would run instead of showing is
/// recognised. Static, any thread.
class ZeOfferedFileName
{
public:
    /// The longest name the file systems of the platform accept, in UTF-8 bytes.
    static constexpr int kMaxBytes = 255;

    /// `offered` as one plain file name: only its last path component ('/' and '\\' both count),
    /// without control, line-separator and bidirectional embedding, override, isolate or mark
    /// characters (which would make a name read as another) or broken surrogates, without any
    /// leading run of dots, characters that read as a dot (by their compatibility form or
    /// Unicode's confusables: U+2024, U+FF0E, U+0660 ...) and characters that show nothing (white
    /// space, controls, format, private and unassigned code points, combining marks, default
    /// ignorables, the blank Braille pattern), in whatever order (no hidden files, nor names that
    /// read as one) and without surrounding white space; a name over
    /// kMaxBytes has its stem shortened on a character boundary and keeps its extension. Empty when
    /// nothing is left, as for "", ".", ".." and ". .".
    static QString clean(const QString &offered);
    /// clean(offered), or `fallback` when that is empty.
    static QString clean(const QString &offered, const QString &fallback);

    /// `name` if `folder` holds no entry of that name, else the first free "stem(n).ext" (n from
    /// 1; the extension is the part after the last dot, a name without one becomes "name(n)"),
    /// with the stem shortened so that the number stays within kMaxBytes.
    static QString freeName(const QString &folder, const QString &name);

    /// Whether the desktop would run the file rather than show it: a program, a script, a package
    /// or a launcher by its extension or content type, or a file with an executable bit.
    static bool isLaunchable(const QString &path);

    /// Whether `c` is never kept in a file name or a part of one (control, separator of lines,
    /// bidirectional formatting).
    static bool isRefusedCharacter(QChar c);

private:
    ZeOfferedFileName() = delete;
};
