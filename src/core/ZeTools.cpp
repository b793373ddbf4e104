#include "ZeTools.h"

#include "UILogImpl.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRegExp>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString kEllipsis = QStringLiteral("...");

// Drops the last character, taking a surrogate pair as one character so that no half of it is left.
void chopCharacter(QString &text)
{
    if (text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate())
        text.chop(2);
    else
        text.chop(1);
}

// The common CJK ideographs and the plain space are the only places a line may break.
bool isBreakCharacter(QChar c)
{
    const ushort code = c.unicode();
    return (code >= 0x4E00 && code <= 0x9FA5) || code == 0x0020;
}

// Marks that end what stands before them, in Latin and in Chinese text.
bool isClosingMark(QChar c)
{
    const ushort code = c.unicode();
    return QStringLiteral(".,;:!?)]}%").contains(c) || (code >= 0x3000 && code <= 0x303F)
           || (code >= 0xFF00 && code <= 0xFFEF);
}

// The patterns use the classic syntax and pass only when the validator takes the whole text.
bool acceptedBy(const QString &pattern, const QString &text)
{
    const QRegExpValidator validator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp));
    QString input = text;
    int position = 0;
    return validator.validate(input, position) == QValidator::Acceptable;
}

// The allowed list's entries with their "\uXXXX" escapes written out, as one set of characters.
// The list is split first so that an escaped ";" is a character like any other.
QSet<uint> allowedCharacters(const QString &allowed)
{
    static const QRegularExpression escape(QStringLiteral("\\\\u([0-9a-fA-F]{4})"));
    QSet<uint> characters;
    const QStringList entries = allowed.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        QString decoded;
        int from = 0;
        QRegularExpressionMatchIterator it = escape.globalMatch(entry);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            decoded += entry.midRef(from, match.capturedStart() - from);
            decoded += QChar(ushort(match.captured(1).toUShort(nullptr, 16)));
            from = match.capturedEnd();
        }
        decoded += entry.midRef(from);
        const QVector<uint> codes = decoded.toUcs4();
        for (uint code : codes)
            characters.insert(code);
    }
    return characters;
}

} // namespace

int ZeTools::horizontalAdvance(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text);
}

QString ZeTools::truncateString(const QString &text, int maxWidth, const QFont &font)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= maxWidth)
        return text;
    QString current = text;
    while (!current.isEmpty() && metrics.horizontalAdvance(current + kEllipsis) > maxWidth)
        chopCharacter(current);
    // Four characters more than needed are dropped, which leaves the shortened text some room.
    for (int i = 0; i < 4 && !current.isEmpty(); ++i)
        chopCharacter(current);
    return current + kEllipsis;
}

int ZeTools::textWrapContent(QString &text, const QFontMetrics &metrics, int maxWidth)
{
    if (metrics.horizontalAdvance(text) <= maxWidth)
        return 1;

    QString copy = text;
    copy.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));

    QString result;
    QString line;
    QString word;
    int count = 1;
    const auto tooWide = [&metrics, maxWidth](const QString &probe) {
        return metrics.horizontalAdvance(probe) > maxWidth;
    };
    // A line that wraps ends without the space it broke at, and the next one starts with its first
    // word: a space at either end would indent it or push it off its centre.
    const auto endLine = [&result, &count](QString ended) {
        while (ended.endsWith(QLatin1Char(' ')))
            ended.chop(1);
        result += ended + QLatin1Char('\n');
        ++count;
    };
    const auto withoutLeadingSpaces = [](QString text) {
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
        return text;
    };
    // Ends the current line before the pending word when the word does not fit on it. An empty
    // line is never ended: that would only add a blank line before a word that is too wide anyway.
    const auto wrapBeforeWord = [&]() {
        if (line.isEmpty() || word.isEmpty() || !tooWide(line + word))
            return;
        endLine(line);
        line.clear();
        word = withoutLeadingSpaces(word);
    };

    for (const QChar c : qAsConst(copy)) {
        if (c == QLatin1Char('\n')) {
            wrapBeforeWord();
            result += line + word + QLatin1Char('\n');
            line.clear();
            word.clear();
            ++count;
        } else if (isBreakCharacter(c)) {
            const QString probe = word.isEmpty() ? line + c : line + word;
            if (!line.isEmpty() && tooWide(probe)) {
                endLine(line);
                line = withoutLeadingSpaces(word);
                // A space with no word before it would start the new line.
                word = c == QLatin1Char(' ') && line.isEmpty() ? QString() : QString(c);
            } else if (c != QLatin1Char(' ') && !word.isEmpty() && tooWide(line + word + c)) {
                // The pending word (a full-width comma, say) still fits but the ideograph after it
                // does not: the line ends after the word, so no line starts with punctuation.
                endLine(line + word);
                line.clear();
                word = c;
            } else {
                line += word + c;
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!line.isEmpty() || !word.isEmpty()) {
        wrapBeforeWord();
        result += line + word;
    }

    text = result.isEmpty() ? copy : result;
    return count;
}

QString ZeTools::textWrapContent(const QLabel *label, QString &text)
{
    if (!label)
        return text;
    textWrapContent(text, label->fontMetrics(), label->width());
    return text;
}

bool ZeTools::isValidEmail(const QString &text)
{
    return acceptedBy(QStringLiteral("^[a-zA-Z0-9_-][+.a-zA-Z0-9_-]*@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$"), text);
}

bool ZeTools::isValidPhone(const QString &text)
{
    return acceptedBy(QStringLiteral("\\+86-\\d{11}|(?!\\+86-)\\+\\d{1,4}-\\d{1,}"), text);
}

bool ZeTools::isValidPassword(const QString &text)
{
    return acceptedBy(
        QStringLiteral("^(?=.*\\d)(?=.*[a-z])(?=.*[A-Z])[a-zA-Z0-9-\\(\\).&@?'\"#,/+!$%*~`^=_{}|\\[\\];:]{8,64}$"),
        text);
}

bool ZeTools::isEnhancePassword(const QString &text)
{
    return acceptedBy(QStringLiteral("^(?=.*\\w)(?=.*[-().&@?'\"#,/+!$%*~`^=_\\{\\}\\|\\[\\];:]).{8,64}$"), text);
}

bool ZeTools::isPureNumeric(const QString &text)
{
    // Anchored as a whole: a plain "$" would also let a trailing line feed through.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    return digits.match(text).hasMatch();
}

QString ZeTools::joinLabel(const QString &label, const QString &value)
{
    if (label.isEmpty() || value.isEmpty() || label.back().isSpace() || value.front().isSpace()
        || QStringLiteral("([{\u201C\u2018").contains(label.back()) || isClosingMark(value.front()))
        return label + value;
    // The label's last letter, behind its closing marks, digits and blanks ("Public Lines 1:").
    int last = label.size() - 1;
    while (last > 0 && !label.at(last).isLetter())
        --last;
    // Below the CJK blocks (from U+2E80) a letter is Latin, Greek or Cyrillic text.
    const QChar letter = label.at(last);
    if (letter.isLetter() && letter.unicode() < 0x2E80)
        return label + QLatin1Char(' ') + value;
    return label + value;
}

bool ZeTools::isFullSpace(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

bool ZeTools::isSupportCharacters(const QString &text, const QString &allowed)
{
    if (allowed.isEmpty())
        return true;
    const QSet<uint> characters = allowedCharacters(allowed);
    const QVector<uint> codes = text.toUcs4();
    return std::all_of(codes.cbegin(), codes.cend(), [&characters](uint code) { return characters.contains(code); });
}

QString ZeTools::meetingNumberRegPattern()
{
    return QStringLiteral("^\\s*[a-zA-Z0-9\\.#\\*@]+\\s*$");
}

qint64 ZeTools::toSecsSinceEpoch(const QDateTime &dateTime)
{
    return dateTime.toSecsSinceEpoch();
}

QString ZeTools::getCurrentYear()
{
    return yearText(QDate::currentDate());
}

QString ZeTools::yearText(const QDate &today)
{
    // A machine whose clock was never set must not show a year before the release.
    constexpr int kEarliestYear = 2023;
    const int year = today.isValid() ? today.year() : kEarliestYear;
    return QString::number(std::max(year, kEarliestYear));
}

QString ZeTools::getHostName()
{
    return QDir(QDir::homePath()).dirName();
}

QStringList ZeTools::searchFileNameList(const QString &folder, const QString &nameFilter)
{
    if (folder.isEmpty() || nameFilter.isEmpty())
        return {};
    return QDir(folder).entryList(QStringList(nameFilter), QDir::Files, QDir::Name);
}

QList<QFileInfo> ZeTools::searchFileInfoList(const QString &folder, const QString &nameFilter)
{
    if (folder.isEmpty() || nameFilter.isEmpty())
        return {};
    return QDir(folder).entryInfoList(QStringList(nameFilter), QDir::Files, QDir::Name);
}

bool ZeTools::deleteFileOrFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A link is removed as a file: following it would empty a folder somewhere else.
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return false;
    if (info.isDir())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QPair<bool, QString> ZeTools::compressImage(const QString &path, QSize size, qint64 maxBytes)
{
    QPair<bool, QString> result(false, QString());
    if (QFileInfo(path).size() <= maxBytes)
        return result;

    // The copy goes beside the original, whatever dots the folder names hold.
    const QFileInfo source(path.trimmed());
    const QString suffix = source.suffix();
    QString fileName = source.completeBaseName() + QStringLiteral("_tmp");
    if (!suffix.isEmpty())
        fileName += QLatin1Char('.') + suffix;
    const QString newPath = QDir(source.path()).filePath(fileName);
    result.second = newPath;

    const QImage picture(path);
    if (picture.isNull()) {
        UILogImpl("UI", 1, "%s, cannot read the picture %s", __FUNCTION__, path.toUtf8().constData());
        return result;
    }
    const QImage scaled = picture.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation)
                              .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QByteArray format = suffix.isEmpty() ? QByteArray("png") : suffix.toLatin1();

    result.first = scaled.save(newPath, format.constData());
    int quality = 100;
    while (result.first && quality > 0 && QFileInfo(newPath).size() > maxBytes) {
        quality -= 5;
        result.first = scaled.save(newPath, format.constData(), quality);
    }
    if (!result.first)
        UILogImpl("UI", 1, "%s, cannot write %s", __FUNCTION__, newPath.toUtf8().constData());
    return result;
}
