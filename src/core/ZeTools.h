#pragma once

#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

class QDate;
class QDateTime;
class QFont;
class QFontMetrics;
class QLabel;

// Small shared helpers: measuring, shortening and wrapping text to a pixel width, the input
// patterns of the program, and file helpers. Stateless; the text functions need the GUI thread
// only because fonts do.
class ZeTools
{
public:
    ZeTools() = delete;

    // Text measuring and layout.
    static int horizontalAdvance(const QFontMetrics &metrics, const QString &text);
    // The text, or a prefix ending in "..." that fits maxWidth.
    static QString truncateString(const QString &text, int maxWidth, const QFont &font);
    // Breaks the text in place before CJK ideographs and spaces so that it fits maxWidth; "<br/>"
    // counts as a line feed. A wrapped line continues after a line feed and one space. Returns the
    // number of lines.
    static int textWrapContent(QString &text, const QFontMetrics &metrics, int maxWidth);
    // The same with the label's font and current width; returns the wrapped text.
    static QString textWrapContent(const QLabel *label, QString &text);
    // A translated label followed by its value, as the label's language writes them: one blank
    // between the two when the label's last word is Latin, whatever marks or digits follow it
    // ("Meeting Number:" and "8000001" read "Meeting Number: 8000001"); none after Chinese text
    // ("会议号：8000001", "公共线路1:Beijing"), after a blank, or before a value that begins with
    // a blank or a closing mark.
    static QString joinLabel(const QString &label, const QString &value);

    // Input patterns; each is a whole-text match.
    static bool isValidEmail(const QString &text);
    static bool isValidPhone(const QString &text);
    static bool isValidPassword(const QString &text);
    static bool isEnhancePassword(const QString &text);
    static bool isPureNumeric(const QString &text);
    static bool isFullSpace(const QString &text);
    // Whether every character of the text is allowed. The list holds entries separated by ";";
    // each entry allows each of its characters, and "\uXXXX" in it writes the character with that
    // code. An empty list allows everything.
    static bool isSupportCharacters(const QString &text, const QString &allowed);
    static QString meetingNumberRegPattern();

    // Dates.
    static qint64 toSecsSinceEpoch(const QDateTime &dateTime);
    // The current local year, never earlier than 2023 (a machine clock left in the past).
    static QString getCurrentYear();
    // The year that getCurrentYear shows on the given day.
    static QString yearText(const QDate &today);

    // Files.
    static QString getHostName();
    static QStringList searchFileNameList(const QString &folder, const QString &nameFilter);
    static QList<QFileInfo> searchFileInfoList(const QString &folder, const QString &nameFilter);
    // Deletes a file, or a folder with all its contents; a symbolic link is removed itself, never
    // what it points to. Returns whether the path is gone.
    [[nodiscard]] static bool deleteFileOrFolder(const QString &path);
    // Writes a copy of a picture that is longer than maxBytes, scaled to fit size, beside it as
    // "<name>_tmp.<suffix>", lowering the quality until it fits. Returns whether the last save
    // worked and the copy's path; (false, "") when the file is already small enough.
    static QPair<bool, QString> compressImage(const QString &path, QSize size, qint64 maxBytes);
};
