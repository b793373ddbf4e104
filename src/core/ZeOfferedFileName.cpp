#include "ZeOfferedFileName.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QSet>
#include <QStringList>

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>

namespace {

// Longer "extensions" are part of the name: cutting the stem must leave a real one intact, and a
// dot near the start of a long name must not protect the whole rest from the cut.
constexpr int kMaxExtensionChars = 16;

// Extensions the desktop or a double click runs, installs or hands to an interpreter: shells,
// scripts, packages and bundles of this platform, and the programs that Wine would start.
const QSet<QString> &launchableExtensions()
{
    static const QSet<QString> extensions{
        QStringLiteral("sh"),       QStringLiteral("bash"),        QStringLiteral("zsh"),
        QStringLiteral("csh"),      QStringLiteral("tcsh"),        QStringLiteral("ksh"),
        QStringLiteral("fish"),     QStringLiteral("dash"),        QStringLiteral("command"),
        QStringLiteral("run"),      QStringLiteral("bin"),         QStringLiteral("out"),
        QStringLiteral("elf"),      QStringLiteral("so"),          QStringLiteral("appimage"),
        QStringLiteral("flatpak"),  QStringLiteral("flatpakref"),  QStringLiteral("flatpakrepo"),
        QStringLiteral("snap"),     QStringLiteral("deb"),         QStringLiteral("udeb"),
        QStringLiteral("rpm"),      QStringLiteral("desktop"),     QStringLiteral("py"),
        QStringLiteral("pyc"),      QStringLiteral("pyw"),         QStringLiteral("pyz"),
        QStringLiteral("pl"),       QStringLiteral("pm"),          QStringLiteral("rb"),
        QStringLiteral("php"),      QStringLiteral("lua"),         QStringLiteral("tcl"),
        QStringLiteral("js"),       QStringLiteral("mjs"),         QStringLiteral("jar"),
        QStringLiteral("jnlp"),     QStringLiteral("exe"),         QStringLiteral("msi"),
        QStringLiteral("com"),      QStringLiteral("bat"),         QStringLiteral("cmd"),
        QStringLiteral("scr"),      QStringLiteral("ps1"),         QStringLiteral("vbs"),
        QStringLiteral("wsf"),      QStringLiteral("lnk"),
    };
    return extensions;
}

// Content types the desktop starts instead of showing, for files whose name says nothing. Most
// script types inherit text/plain, so each is named.
const QStringList &launchableTypes()
{
    static const QStringList types{
        QStringLiteral("application/x-executable"),  QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-sharedlib"),   QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-shellscript"), QStringLiteral("application/x-csh"),
        QStringLiteral("text/x-python"),             QStringLiteral("text/x-python3"),
        QStringLiteral("application/x-perl"),        QStringLiteral("application/x-ruby"),
        QStringLiteral("application/x-php"),         QStringLiteral("application/javascript"),
        QStringLiteral("application/x-msdownload"),  QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-ms-shortcut"), QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/x-java-archive"), QStringLiteral("application/x-java-jnlp-file"),
        QStringLiteral("application/x-deb"),         QStringLiteral("application/x-rpm"),
        QStringLiteral("application/vnd.debian.binary-package"), QStringLiteral("application/x-flatpak"),
        QStringLiteral("application/vnd.flatpak.ref"), QStringLiteral("application/vnd.flatpak.repo"),
        QStringLiteral("application/vnd.snap"),      QStringLiteral("application/x-bat"),
    };
    return types;
}

// The position of the extension's dot, or -1: after the first character, and short.
int extensionDot(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && name.size() - dot - 1 <= kMaxExtensionChars ? dot : -1;
}

int utf8Bytes(const QString &text)
{
    return text.toUtf8().size();
}

// `stem` cut on a character boundary until stem + tail fits the limit.
QString fitStem(QString stem, const QString &tail)
{
    const int room = ZeOfferedFileName::kMaxBytes - utf8Bytes(tail);
    while (!stem.isEmpty() && utf8Bytes(stem) > room) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.at(stem.size() - 1).isHighSurrogate())
            stem.chop(1);
    }
    return stem;
}

// Characters that show as nothing in front of a name: white space and separators of every kind,
// controls, format characters (zero-width space and joiners, the soft hyphen, tags), private and
// unassigned code points, combining marks (with nothing to sit on, or on the dot that follows),
// the default-ignorable code points, which render empty (Hangul fillers, variation selectors),
// and the two symbols drawn blank (the empty Braille pattern, the null notehead). In front of a
// name they only hide what follows. ICU's tables, so that the rule follows Unicode's.
bool showsNothing(UChar32 c)
{
    switch (u_charType(c)) {
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
        return true;
    default:
        break;
    }
    return c == 0x2800 || c == 0x1D159 || u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)
           || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Whether `c` reads as a full stop: its compatibility form (U+FF0E FULLWIDTH FULL STOP, U+FE52
// SMALL FULL STOP, U+2024 ONE DOT LEADER and the leaders of two and three dots) or the prototype
// Unicode's confusables give it (U+0660 ARABIC-INDIC DIGIT ZERO, U+0701 SYRIAC SUPRALINEAR FULL
// STOP, U+A4F8 LISU LETTER TONE MYA TI and the rest) begins with ".". The spoof checker is made
// once and only read afterwards, which ICU allows from any thread.
bool readsAsDot(UChar32 c)
{
    if (c == '.')
        return true;
    static const USpoofChecker *const checker = [] {
        UErrorCode error = U_ZERO_ERROR;
        USpoofChecker *made = uspoof_open(&error);
        return U_SUCCESS(error) ? made : nullptr;
    }();
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2 *compatibility = unorm2_getNFKCInstance(&error);
    if (!checker || !compatibility || U_FAILURE(error))
        return false;
    UChar one[U16_MAX_LENGTH];
    int32_t length = 0;
    U16_APPEND_UNSAFE(one, length, c);
    // A compatibility form is at most 18 code units long (U+FDFA), its skeleton a few times that.
    UChar normal[32];
    const int32_t normalLength = unorm2_normalize(compatibility, one, length, normal, 32, &error);
    UChar skeleton[128];
    const int32_t skeletonLength =
        U_SUCCESS(error) ? uspoof_getSkeleton(checker, 0, normal, normalLength, skeleton, 128, &error) : 0;
    return U_SUCCESS(error) && skeletonLength > 0 && skeleton[0] == u'.';
}

// `name` without what would hide it or read as a hidden name: every leading dot, look-alike of a
// dot and character that shows nothing, whatever their order (". .bashrc", ".\u00A0.bashrc",
// "\u2800.bashrc", "\uFF0Ebashrc"), and surrounding white space; again until nothing changes, so
// that no dot comes first after any of them. Empty for names made of nothing else, as ".", ".."
// and ". .".
QString withoutHidingStart(QString name)
{
    for (;;) {
        const QString before = name;
        name = name.trimmed();
        int from = 0;
        while (from < name.size()) {
            const QChar c = name.at(from);
            const bool pair = c.isHighSurrogate() && from + 1 < name.size() && name.at(from + 1).isLowSurrogate();
            const UChar32 code = pair ? UChar32(QChar::surrogateToUcs4(c, name.at(from + 1))) : UChar32(c.unicode());
            if (!showsNothing(code) && !readsAsDot(code))
                break;
            from += pair ? 2 : 1;
        }
        name = name.mid(from);
        if (name == before)
            return name;
    }
}

} // namespace

bool ZeOfferedFileName::isRefusedCharacter(QChar c)
{
    switch (c.unicode()) {
    case 0x061C: // arabic letter mark
    case 0x200E: // left-to-right and right-to-left marks
    case 0x200F:
    case 0x2028: // line and paragraph separators
    case 0x2029:
    case 0xFEFF: // byte order mark
        return true;
    default:
        break;
    }
    const ushort u = c.unicode();
    // Embeddings and overrides (U+202A to U+202E) and isolates (U+2066 to U+2069) reorder what
    // follows them: "cod\u202Efdp.exe" reads as "codexe.pdf".
    if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
        return true;
    return c.category() == QChar::Other_Control;
}

QString ZeOfferedFileName::clean(const QString &offered)
{
    const int cut = qMax(offered.lastIndexOf(QLatin1Char('/')), offered.lastIndexOf(QLatin1Char('\\')));
    const QString last = cut >= 0 ? offered.mid(cut + 1) : offered;
    QString kept;
    kept.reserve(last.size());
    for (int i = 0; i < last.size(); ++i) {
        const QChar c = last.at(i);
        if (c.isHighSurrogate() && i + 1 < last.size() && last.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += last.at(++i);
            continue;
        }
        // A lone half of a pair has no UTF-8 form; the file system would get a replacement.
        if (c.isSurrogate() || isRefusedCharacter(c))
            continue;
        kept += c;
    }
    kept = withoutHidingStart(kept);
    if (utf8Bytes(kept) <= kMaxBytes)
        return kept;
    const int dot = extensionDot(kept);
    const QString extension = dot >= 0 ? kept.mid(dot) : QString();
    const QString stem = fitStem(dot >= 0 ? kept.left(dot) : kept, extension);
    return withoutHidingStart(stem + extension);
}

QString ZeOfferedFileName::clean(const QString &offered, const QString &fallback)
{
    const QString name = clean(offered);
    return name.isEmpty() ? fallback : name;
}

QString ZeOfferedFileName::freeName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const auto taken = [&dir](const QString &candidate) {
        // A dangling link still holds its name.
        return QFileInfo(dir.filePath(candidate)).exists() || QFileInfo(dir.filePath(candidate)).isSymLink();
    };
    if (!taken(name))
        return name;
    const int dot = extensionDot(name);
    const QString stem = dot >= 0 ? name.left(dot) : name;
    const QString extension = dot >= 0 ? name.mid(dot) : QString();
    for (int n = 1;; ++n) {
        const QString tail = QStringLiteral("(%1)").arg(n) + extension;
        const QString candidate = fitStem(stem, tail) + tail;
        if (!taken(candidate))
            return candidate;
    }
}

bool ZeOfferedFileName::isLaunchable(const QString &path)
{
    const QFileInfo info(path);
    if (info.isExecutable())
        return true;
    if (launchableExtensions().contains(info.suffix().toLower()))
        return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    for (const QString &launchable : launchableTypes()) {
        if (type.inherits(launchable))
            return true;
    }
    return false;
}
