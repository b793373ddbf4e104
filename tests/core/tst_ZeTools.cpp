#include "ZeTestMain.h"
#include "ZeTools.h"

#include <QImageReader>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegExpValidator>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

#include <unistd.h>

namespace {

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A picture of noise compresses badly, so its files are large at every quality.
QImage noiseImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator generator(42);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (generator.generate() & 0x00ffffffu);
    }
    return image;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class tst_ZeTools : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void horizontalAdvance();
    void truncateString_data();
    void truncateString();
    void truncateKeepsSurrogatePairsWhole();

    void textWrapContent_data();
    void textWrapContent();
    void textWrapContentWithLabel();
    void joinLabel_data();
    void joinLabel();

    void isValidEmail_data();
    void isValidEmail();
    void isValidPhone_data();
    void isValidPhone();
    void isValidPassword_data();
    void isValidPassword();
    void isEnhancePassword_data();
    void isEnhancePassword();
    void isPureNumeric_data();
    void isPureNumeric();
    void isFullSpace_data();
    void isFullSpace();
    void isSupportCharacters_data();
    void isSupportCharacters();
    void meetingNumberRegPattern_data();
    void meetingNumberRegPattern();

    void toSecsSinceEpoch_data();
    void toSecsSinceEpoch();
    void yearText_data();
    void yearText();
    void currentYearIsFourDigits();

    void getHostName_data();
    void getHostName();
    void searchFiles();
    void searchFilesWithoutFolderOrFilter_data();
    void searchFilesWithoutFolderOrFilter();
    void deleteFileOrFolder();
    void deleteSymlinkKeepsTarget();
    void deleteReportsFailure();

    void compressImageLeavesSmallFiles();
    void compressImage_data();
    void compressImage();
    void compressImageOfDamagedFile();
};

void tst_ZeTools::horizontalAdvance()
{
    const QFontMetrics metrics(testFont());
    const QString text = QStringLiteral("Meeting 会议");
    QCOMPARE(ZeTools::horizontalAdvance(metrics, text), metrics.horizontalAdvance(text));
}

// The width is given as the text whose advance it is, plus a pixel offset, so that every row holds
// for any font.
void tst_ZeTools::truncateString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("fits exactly") << alphabet << alphabet << 0 << alphabet;
    // The longest prefix fitting with "..." has 24 letters; four more go.
    QTest::newRow("24 letters with ellipsis fit")
        << alphabet << QStringLiteral("abcdefghijklmnopqrstuvwx...") << 0 << QStringLiteral("abcdefghijklmnopqrst...");
    QTest::newRow("ten letters with ellipsis fit")
        << alphabet << QStringLiteral("abcdefghij...") << 0 << QStringLiteral("abcdef...");
    QTest::newRow("short text") << QStringLiteral("abcd") << QStringLiteral("abcd") << -1 << QStringLiteral("...");
    QTest::newRow("no room at all") << alphabet << QString() << 0 << QStringLiteral("...");
    QTest::newRow("ideographs") << QStringLiteral("中文会议名称很长的会议") << QStringLiteral("中文会议名称...") << 0
                                << QStringLiteral("中文...");
}

void tst_ZeTools::truncateString()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(int, offset);
    QFETCH(QString, expected);
    const QFont font = testFont();
    const int width = QFontMetrics(font).horizontalAdvance(widthOf) + offset;
    const QString result = ZeTools::truncateString(text, width, font);
    QCOMPARE(result, expected);
    if (result != text)
        QVERIFY(QFontMetrics(font).horizontalAdvance(result) <= std::max(width, 0) || result == QLatin1String("..."));
}

void tst_ZeTools::truncateKeepsSurrogatePairsWhole()
{
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QString text = repeated(smile, 12);
    const QFont font = testFont();
    const int width = QFontMetrics(font).horizontalAdvance(repeated(smile, 6) + QStringLiteral("..."));
    QCOMPARE(ZeTools::truncateString(text, width, font), repeated(smile, 2) + QStringLiteral("..."));
}

// The width is given as the advance of a text ("widthOf") times a factor, so that each row holds
// for any font: the factor keeps the decisions clear of glyph-width differences.
void tst_ZeTools::textWrapContent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("lines");

    QTest::newRow("fits: tags stay") << QStringLiteral("aaa<br/>bbb") << QStringLiteral("aaa<br/>bbb") << 1.0
                                     << QStringLiteral("aaa<br/>bbb") << 1;
    QTest::newRow("long word is never split") << QStringLiteral("abcdefghijklmnop") << QStringLiteral("abc") << 1.0
                                              << QStringLiteral("abcdefghijklmnop") << 1;
    QTest::newRow("break at a space") << QStringLiteral("aaa bbb aaa bbb") << QStringLiteral("aaa bbb") << 1.0
                                      << QStringLiteral("aaa bbb\naaa bbb") << 2;
    QTest::newRow("last word wraps too") << QStringLiteral("aaa bbb ccc") << QStringLiteral("aaa bbb") << 1.0
                                         << QStringLiteral("aaa bbb\nccc") << 2;
    QTest::newRow("three lines") << QStringLiteral("aa bb aa bb aa bb") << QStringLiteral("aa bb") << 1.0
                                 << QStringLiteral("aa bb\naa bb\naa bb") << 3;
    QTest::newRow("CJK breaks between ideographs")
        << QStringLiteral("中文中文中文") << QStringLiteral("中") << 3.5 << QStringLiteral("中文中\n文中文") << 2;
    QTest::newRow("CJK, three lines") << QStringLiteral("会议会议会议会议") << QStringLiteral("会") << 3.5
                                      << QStringLiteral("会议会\n议会议\n会议") << 3;
    QTest::newRow("br ends its line") << QStringLiteral("aaa bbb<br/>ccc") << QStringLiteral("aaa bbb") << 1.0
                                      << QStringLiteral("aaa bbb\nccc") << 2;
    QTest::newRow("br after a wrap") << QStringLiteral("aaa bbb aaa<br/>ccc") << QStringLiteral("aaa bbb") << 1.0
                                     << QStringLiteral("aaa bbb\naaa\nccc") << 3;
    QTest::newRow("trailing br keeps its line feed") << QStringLiteral("aaa bbb ccc<br/>") << QStringLiteral("aaa bbb")
                                                     << 1.0 << QStringLiteral("aaa bbb\nccc\n") << 3;
    QTest::newRow("BR is not a tag") << QStringLiteral("aaa<BR/>bbb ccc") << QStringLiteral("aaa<BR/>bbb") << 1.0
                                     << QStringLiteral("aaa<BR/>bbb\nccc") << 2;
    QTest::newRow("over-wide first word gives no blank line")
        << QStringLiteral("abcdefgh ab") << QStringLiteral("abc") << 1.0 << QStringLiteral("abcdefgh\nab") << 2;
    QTest::newRow("mixed scripts") << QStringLiteral("进入会议 room now") << QStringLiteral("进入会议 room") << 1.0
                                   << QStringLiteral("进入会议 room\nnow") << 2;
}

void tst_ZeTools::textWrapContent()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(double, factor);
    QFETCH(QString, expected);
    QFETCH(int, lines);
    const QFontMetrics metrics(testFont());
    const int width = int(metrics.horizontalAdvance(widthOf) * factor);
    QString wrapped = text;
    QCOMPARE(ZeTools::textWrapContent(wrapped, metrics, width), lines);
    QCOMPARE(wrapped, expected);
}

void tst_ZeTools::textWrapContentWithLabel()
{
    QLabel label;
    label.setFont(testFont());
    const int width = label.fontMetrics().horizontalAdvance(QStringLiteral("aaa bbb"));
    label.setFixedWidth(width);
    QString text = QStringLiteral("aaa bbb aaa bbb");
    QCOMPARE(ZeTools::textWrapContent(&label, text), QStringLiteral("aaa bbb\naaa bbb"));
    QCOMPARE(text, QStringLiteral("aaa bbb\naaa bbb"));
}

// A label and its value read as the label's language writes them; the Chinese labels keep the
// value close, as their texts always showed it.
void tst_ZeTools::joinLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("joined");

    QTest::newRow("English colon") << QStringLiteral("Meeting Number:") << QStringLiteral("8000001")
                                   << QStringLiteral("Meeting Number: 8000001");
    QTest::newRow("English words") << QStringLiteral("Sent SMS code to") << QStringLiteral("+86-13812345678")
                                   << QStringLiteral("Sent SMS code to +86-13812345678");
    QTest::newRow("English label, Chinese name")
        << QStringLiteral("Host:") << QStringLiteral("张三") << QStringLiteral("Host: 张三");
    QTest::newRow("label with its blank")
        << QStringLiteral("Version: ") << QStringLiteral("1.2") << QStringLiteral("Version: 1.2");
    QTest::newRow("full-width colon") << QStringLiteral("会议号：") << QStringLiteral("8000001")
                                      << QStringLiteral("会议号：8000001");
    QTest::newRow("Chinese text") << QStringLiteral("已向") << QStringLiteral("+86-13812345678")
                                  << QStringLiteral("已向+86-13812345678");
    QTest::newRow("Chinese with an ASCII colon")
        << QStringLiteral("版本号:") << QStringLiteral("1.2") << QStringLiteral("版本号:1.2");
    QTest::newRow("English label ending in a number")
        << QStringLiteral("Public Lines 1:") << QStringLiteral("Beijing") << QStringLiteral("Public Lines 1: Beijing");
    QTest::newRow("Chinese label ending in a number")
        << QStringLiteral("公共线路1:") << QStringLiteral("Beijing") << QStringLiteral("公共线路1:Beijing");
    QTest::newRow("digits alone") << QStringLiteral("+86-138") << QStringLiteral("0000")
                                  << QStringLiteral("+86-1380000");
    QTest::newRow("value opens with a mark")
        << QStringLiteral("Downloading") << QStringLiteral("%") << QStringLiteral("Downloading%");
    QTest::newRow("label opens a bracket")
        << QStringLiteral("Speaker (") << QStringLiteral("USB") << QStringLiteral("Speaker (USB");
    QTest::newRow("empty value") << QStringLiteral("Or call:") << QString() << QStringLiteral("Or call:");
    QTest::newRow("empty label") << QString() << QStringLiteral("8000001") << QStringLiteral("8000001");
}

void tst_ZeTools::joinLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, joined);
    QCOMPARE(ZeTools::joinLabel(label, value), joined);
}

void tst_ZeTools::isValidEmail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("alice@example.com") << true;
    QTest::newRow("dots, plus and dash") << QStringLiteral("a.b+c-d_e@mail-1.example.cn") << true;
    QTest::newRow("plus first") << QStringLiteral("+alice@example.com") << false;
    QTest::newRow("dot first") << QStringLiteral(".alice@example.com") << false;
    QTest::newRow("no domain dot") << QStringLiteral("alice@example") << false;
    QTest::newRow("trailing dot") << QStringLiteral("alice@example.com.") << false;
    QTest::newRow("two at signs") << QStringLiteral("alice@@example.com") << false;
    QTest::newRow("blank inside") << QStringLiteral("alice@exa mple.com") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("non-ASCII") << QStringLiteral("张三@example.com") << false;
}

void tst_ZeTools::isValidEmail()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ZeTools::isValidEmail(text), valid);
}

void tst_ZeTools::isValidPhone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("+86 with 11 digits") << QStringLiteral("+86-13800138000") << true;
    QTest::newRow("+86 with 10 digits") << QStringLiteral("+86-1380013800") << false;
    QTest::newRow("+86 with 12 digits") << QStringLiteral("+86-138001380001") << false;
    QTest::newRow("other code, any length") << QStringLiteral("+1-5551234") << true;
    QTest::newRow("four-digit code") << QStringLiteral("+1234-5") << true;
    QTest::newRow("code 861 is not 86") << QStringLiteral("+861-1") << true;
    QTest::newRow("five-digit code") << QStringLiteral("+12345-1") << false;
    QTest::newRow("no digits after dash") << QStringLiteral("+1-") << false;
    QTest::newRow("no plus") << QStringLiteral("86-13800138000") << false;
    QTest::newRow("no code") << QStringLiteral("13800138000") << false;
    QTest::newRow("letter") << QStringLiteral("+1-555a") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_ZeTools::isValidPhone()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ZeTools::isValidPhone(text), valid);
}

void tst_ZeTools::isValidPassword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("8 characters") << QStringLiteral("Abcdefg1") << true;
    QTest::newRow("with symbols") << QStringLiteral("Ab1\"#,/+!$%*~`^=_{}|[];:().&@?'") << true;
    QTest::newRow("64 characters") << QStringLiteral("Ab1") + repeated(QStringLiteral("x"), 61) << true;
    QTest::newRow("65 characters") << QStringLiteral("Ab1") + repeated(QStringLiteral("x"), 62) << false;
    QTest::newRow("7 characters") << QStringLiteral("Abcdef1") << false;
    QTest::newRow("no upper case") << QStringLiteral("abcdefg1") << false;
    QTest::newRow("no lower case") << QStringLiteral("ABCDEFG1") << false;
    QTest::newRow("no digit") << QStringLiteral("Abcdefgh") << false;
    QTest::newRow("blank") << QStringLiteral("Abcd 1234") << false;
    QTest::newRow("ideograph") << QStringLiteral("Abcd中1234") << false;
    QTest::newRow("symbol outside the list") << QStringLiteral("Abcd<1234") << false;
}

void tst_ZeTools::isValidPassword()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ZeTools::isValidPassword(text), valid);
}

void tst_ZeTools::isEnhancePassword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("letters and #") << QStringLiteral("abcdefg#") << true;
    QTest::newRow("letters and digits only") << QStringLiteral("abcd1234") << false;
    QTest::newRow("one letter, rest symbols") << QStringLiteral("####a###") << true;
    QTest::newRow("blanks are allowed") << QStringLiteral("ab cd ef-") << true;
    QTest::newRow("symbols only") << QStringLiteral("########") << false;
    QTest::newRow("7 characters") << QStringLiteral("abcdef#") << false;
    QTest::newRow("64 characters") << QStringLiteral("#") + repeated(QStringLiteral("a"), 63) << true;
    QTest::newRow("65 characters") << QStringLiteral("#") + repeated(QStringLiteral("a"), 64) << false;
    QTest::newRow("double quote counts") << QStringLiteral("abcdefg\"") << true;
    QTest::newRow("less-than does not count") << QStringLiteral("abcdefg<") << false;
}

void tst_ZeTools::isEnhancePassword()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ZeTools::isEnhancePassword(text), valid);
}

void tst_ZeTools::isPureNumeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("digits") << QStringLiteral("0123456789") << true;
    QTest::newRow("one digit") << QStringLiteral("7") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letter") << QStringLiteral("12a") << false;
    QTest::newRow("blank") << QStringLiteral(" 12") << false;
    QTest::newRow("trailing line feed") << QStringLiteral("12\n") << false;
    QTest::newRow("minus") << QStringLiteral("-12") << false;
    QTest::newRow("other digits") << QStringLiteral("١٢") << false;
}

void tst_ZeTools::isPureNumeric()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(ZeTools::isPureNumeric(text), numeric);
}

void tst_ZeTools::isFullSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blank");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("mixed whitespace") << QStringLiteral(" \t\r\n ") << true;
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << true;
    QTest::newRow("text inside blanks") << QStringLiteral("  a  ") << false;
}

void tst_ZeTools::isFullSpace()
{
    QFETCH(QString, text);
    QFETCH(bool, blank);
    QCOMPARE(ZeTools::isFullSpace(text), blank);
}

void tst_ZeTools::isSupportCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<bool>("supported");
    const QString escapes = QStringLiteral("\\u4e2d;\\u6587;a;");
    QTest::newRow("empty list allows all") << QStringLiteral("任何<text>]") << QString() << true;
    QTest::newRow("escapes, trailing ;") << QStringLiteral("中文a中") << escapes << true;
    QTest::newRow("escapes, other character") << QStringLiteral("中文b") << escapes << false;
    QTest::newRow("empty text") << QString() << escapes << true;
    QTest::newRow("upper-case hex") << QStringLiteral("中") << QStringLiteral("\\u4E2D") << true;
    QTest::newRow("entry of several characters") << QStringLiteral("cabbage") << QStringLiteral("abc;eg") << true;
    QTest::newRow("entry of several, other character") << QStringLiteral("cabd") << QStringLiteral("abc;eg") << false;
    QTest::newRow("dash is no range") << QStringLiteral("m") << QStringLiteral("a-z") << false;
    QTest::newRow("dash itself") << QStringLiteral("z-a") << QStringLiteral("a-z") << true;
    QTest::newRow("brackets, caret, backslash") << QStringLiteral("]^\\[") << QStringLiteral("];^;\\;[") << true;
    QTest::newRow("caret is no negation") << QStringLiteral("x") << QStringLiteral("^a") << false;
    QTest::newRow("escaped separator") << QStringLiteral("a;a") << QStringLiteral("a;\\u003b") << true;
    QTest::newRow("emoji") << QString::fromUcs4(U"\U0001F600") << QString::fromUcs4(U"\U0001F600") << true;
    QTest::newRow("emoji sharing a surrogate")
        << QString::fromUcs4(U"\U0001F601") << QString::fromUcs4(U"\U0001F600") << false;
    QTest::newRow("separators only") << QStringLiteral("a") << QStringLiteral(";") << false;
}

void tst_ZeTools::isSupportCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, allowed);
    QFETCH(bool, supported);
    QCOMPARE(ZeTools::isSupportCharacters(text, allowed), supported);
}

void tst_ZeTools::meetingNumberRegPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("digits") << QStringLiteral("9001234") << true;
    QTest::newRow("blanks around, symbols") << QStringLiteral("  abc.12#*@ ") << true;
    QTest::newRow("blank inside") << QStringLiteral("12 34") << false;
    QTest::newRow("dash") << QStringLiteral("12-34") << false;
    QTest::newRow("blank only") << QStringLiteral("  ") << false;
}

void tst_ZeTools::meetingNumberRegPattern()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(ZeTools::meetingNumberRegPattern(), QStringLiteral("^\\s*[a-zA-Z0-9\\.#\\*@]+\\s*$"));
    const QRegExp pattern(ZeTools::meetingNumberRegPattern());
    QRegExpValidator validator(pattern);
    int position = 0;
    QCOMPARE(validator.validate(text, position) == QValidator::Acceptable, accepted);
}

void tst_ZeTools::toSecsSinceEpoch_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("epoch") << QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC) << qint64(0);
    QTest::newRow("offset is honoured") << QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::OffsetFromUTC, 8 * 3600)
                                        << qint64(1704067200);
    QTest::newRow("before the epoch") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC) << qint64(-1);
}

void tst_ZeTools::toSecsSinceEpoch()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(qint64, seconds);
    QCOMPARE(ZeTools::toSecsSinceEpoch(dateTime), seconds);
}

void tst_ZeTools::yearText_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("year");
    QTest::newRow("clock in 2021") << QDate(2021, 6, 1) << QStringLiteral("2023");
    QTest::newRow("last day of 2022") << QDate(2022, 12, 31) << QStringLiteral("2023");
    QTest::newRow("2023") << QDate(2023, 1, 1) << QStringLiteral("2023");
    QTest::newRow("2031") << QDate(2031, 3, 9) << QStringLiteral("2031");
    QTest::newRow("clock at the epoch") << QDate(1970, 1, 1) << QStringLiteral("2023");
    QTest::newRow("no date") << QDate() << QStringLiteral("2023");
}

void tst_ZeTools::yearText()
{
    QFETCH(QDate, today);
    QFETCH(QString, year);
    QCOMPARE(ZeTools::yearText(today), year);
}

void tst_ZeTools::currentYearIsFourDigits()
{
    const QString year = ZeTools::getCurrentYear();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}$")).match(year).hasMatch(), qPrintable(year));
    QVERIFY(year.toInt() >= 2023);
    QVERIFY(year.toInt() >= QDate::currentDate().year());
}

void tst_ZeTools::getHostName_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("/home/alice") << QStringLiteral("alice");
    QTest::newRow("trailing slash") << QStringLiteral("/home/bob/") << QStringLiteral("bob");
    QTest::newRow("deeper") << QStringLiteral("/srv/users/carol.smith") << QStringLiteral("carol.smith");
}

void tst_ZeTools::getHostName()
{
    QFETCH(QString, home);
    QFETCH(QString, name);
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
    const QString result = ZeTools::getHostName();
    qputenv("HOME", saved);
    QCOMPARE(result, name);
}

void tst_ZeTools::searchFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"b.png", "a.png", "c.jpg", "A.PNG", ".hidden.png"})
        QVERIFY(writeFile(dir.filePath(QString::fromLatin1(name)), "x"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));

    const QStringList names = ZeTools::searchFileNameList(dir.path(), QStringLiteral("*.png"));
    // Plain, visible files only; the filter ignores case, the order does not.
    QCOMPARE(names, QStringList({QStringLiteral("A.PNG"), QStringLiteral("a.png"), QStringLiteral("b.png")}));

    const QList<QFileInfo> infos = ZeTools::searchFileInfoList(dir.path(), QStringLiteral("*.png"));
    QCOMPARE(infos.size(), 3);
    QCOMPARE(infos.at(1).absoluteFilePath(), QDir(dir.path()).absoluteFilePath(QStringLiteral("a.png")));
    QCOMPARE(infos.at(2).fileName(), QStringLiteral("b.png"));

    QCOMPARE(ZeTools::searchFileNameList(dir.path(), QStringLiteral("*")).size(), 4);
}

void tst_ZeTools::searchFilesWithoutFolderOrFilter_data()
{
    QTest::addColumn<bool>("useFolder");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("subFolder");
    QTest::newRow("empty folder path") << false << QStringLiteral("*") << QString();
    QTest::newRow("empty filter") << true << QString() << QString();
    QTest::newRow("missing folder") << true << QStringLiteral("*") << QStringLiteral("missing");
}

void tst_ZeTools::searchFilesWithoutFolderOrFilter()
{
    QFETCH(bool, useFolder);
    QFETCH(QString, filter);
    QFETCH(QString, subFolder);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a.png")), "x"));
    const QString folder = useFolder ? QDir(dir.path()).filePath(subFolder) : QString();
    QVERIFY(ZeTools::searchFileNameList(folder, filter).isEmpty());
    QVERIFY(ZeTools::searchFileInfoList(folder, filter).isEmpty());
}

void tst_ZeTools::deleteFileOrFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("avatar.png"));
    const QString folder = dir.filePath(QStringLiteral("crop"));
    QVERIFY(writeFile(file, "x"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/deep/deeper")));
    QVERIFY(writeFile(folder + QStringLiteral("/deep/deeper/part.png"), "x"));
    QVERIFY(writeFile(folder + QStringLiteral("/.hidden"), "x"));

    QVERIFY(!ZeTools::deleteFileOrFolder(QString()));
    QVERIFY(!ZeTools::deleteFileOrFolder(dir.filePath(QStringLiteral("missing"))));

    QVERIFY(ZeTools::deleteFileOrFolder(file));
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(ZeTools::deleteFileOrFolder(folder));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo::exists(dir.path()));

    QVERIFY(!ZeTools::deleteFileOrFolder(file)); // gone already
}

void tst_ZeTools::deleteSymlinkKeepsTarget()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("keep"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + QStringLiteral("/precious.txt"), "x"));
    const QString link = dir.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(target, link));
    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));

    QVERIFY(ZeTools::deleteFileOrFolder(link));
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/precious.txt")));

    QVERIFY(ZeTools::deleteFileOrFolder(dangling));
    QVERIFY(!QFileInfo(dangling).isSymLink());
}

void tst_ZeTools::deleteReportsFailure()
{
    if (::geteuid() == 0)
        QSKIP("root may delete from a read-only folder");
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    const QString file = locked + QStringLiteral("/file.txt");
    QVERIFY(writeFile(file, "x"));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const bool deleted = ZeTools::deleteFileOrFolder(file);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!deleted);
    QVERIFY(QFileInfo::exists(file));
}

void tst_ZeTools::compressImageLeavesSmallFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.jpg"));
    QVERIFY(noiseImage(40, 30).save(path, "jpg"));
    const qint64 size = QFileInfo(path).size();

    QCOMPARE(ZeTools::compressImage(path, QSize(270, 270), size), qMakePair(false, QString()));
    QCOMPARE(ZeTools::compressImage(dir.filePath(QStringLiteral("missing.jpg")), QSize(270, 270), 100),
             qMakePair(false, QString()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(QStringLiteral("small.jpg")));
}

void tst_ZeTools::compressImage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<bool>("fitsLimit");
    QTest::newRow("jpeg, limit reached by lowering quality")
        << QStringLiteral("photos") << QStringLiteral("me.jpg") << QByteArray("jpg") << qint64(30000)
        << QStringLiteral("me_tmp.jpg") << true;
    QTest::newRow("dot in the folder name")
        << QStringLiteral("pics.v2") << QStringLiteral("me.jpeg") << QByteArray("jpeg") << qint64(200000)
        << QStringLiteral("me_tmp.jpeg") << true;
    QTest::newRow("several dots in the name")
        << QStringLiteral("pics") << QStringLiteral("me.2024.jpg") << QByteArray("jpg") << qint64(200000)
        << QStringLiteral("me.2024_tmp.jpg") << true;
    QTest::newRow("limit out of reach") << QStringLiteral("pics") << QStringLiteral("me.jpg") << QByteArray("jpg")
                                        << qint64(100) << QStringLiteral("me_tmp.jpg") << false;
    QTest::newRow("no suffix: png") << QStringLiteral("pics.v2") << QStringLiteral("me") << QByteArray("png")
                                    << qint64(100000) << QStringLiteral("me_tmp") << false;
}

void tst_ZeTools::compressImage()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(qint64, maxBytes);
    QFETCH(QString, expectedName);
    QFETCH(bool, fitsLimit);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(folder));
    const QString folderPath = QDir(dir.path()).filePath(folder);
    const QString path = QDir(folderPath).filePath(fileName);
    const QImage original = noiseImage(1200, 900);
    QVERIFY(original.save(path, format.constData(), 100));
    QVERIFY(QFileInfo(path).size() > maxBytes);

    const QPair<bool, QString> result = ZeTools::compressImage(path, QSize(270, 270), maxBytes);
    QVERIFY(result.first);
    QCOMPARE(result.second, QDir(folderPath).filePath(expectedName));

    QImageReader reader(result.second);
    QCOMPARE(reader.format(), format == "png" ? QByteArray("png") : QByteArray("jpeg"));
    const QImage written = reader.read();
    QCOMPARE(written.size(), original.size().scaled(QSize(270, 270), Qt::KeepAspectRatio));
    QCOMPARE(QFileInfo(result.second).size() <= maxBytes, fitsLimit);
    // The original is left alone.
    QCOMPARE(QImage(path).size(), original.size());
}

void tst_ZeTools::compressImageOfDamagedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.jpg"));
    QVERIFY(writeFile(path, QByteArray("\xff\xd8\xff\xe0 not really a jpeg ") + QByteArray(4096, 'x')));

    const QPair<bool, QString> result = ZeTools::compressImage(path, QSize(270, 270), 1024);
    QVERIFY(!result.first);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("broken_tmp.jpg"))));
}

ZE_TEST_MAIN(tst_ZeTools)
#include "tst_ZeTools.moc"
