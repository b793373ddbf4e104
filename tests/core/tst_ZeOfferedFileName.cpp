#include "ZeFileNamePart.h"
#include "ZeOfferedFileName.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The one rule for names that come from outside: a name never leaves its folder, hides a file,
// reads as another name or outgrows what a file system takes; a clash gets the first free number;
// programs, scripts and packages are recognised so that they are not handed to the desktop.
class tst_ZeOfferedFileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clean_data();
    void clean();
    void cleanedNamesCanBeCreated_data();
    void cleanedNamesCanBeCreated();
    void fallback();
    void freeName_data();
    void freeName();
    void freeNameOfTheLongestName();
    void launchable_data();
    void launchable();
    void namePartsDropTheSameCharacters();
};

namespace {

const QChar kZhong(0x4E2D); // "中", three bytes in UTF-8

} // namespace

void tst_ZeOfferedFileName::clean_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    QTest::newRow("plain") << "report.pdf" << "report.pdf";
    QTest::newRow("Chinese") << "季度报告 v2.pdf" << "季度报告 v2.pdf";
    QTest::newRow("an emoji") << QStringLiteral("fun \U0001F600.png") << QStringLiteral("fun \U0001F600.png");
    QTest::newRow("up and out") << "../../x.desktop" << "x.desktop";
    QTest::newRow("into autostart") << "../../.config/autostart/x.desktop" << "x.desktop";
    QTest::newRow("absolute") << "/etc/passwd" << "passwd";
    QTest::newRow("backslashes") << "..\\..\\win.ini" << "win.ini";
    QTest::newRow("a hidden file") << ".bashrc" << "bashrc";
    QTest::newRow("hidden behind a space") << " .bashrc" << "bashrc";
    QTest::newRow("dots only") << "..." << "";
    // Dots, blanks and invisible characters in any order hide a name as well as one dot does.
    QTest::newRow("a space between dots") << ". .bashrc" << "bashrc";
    QTest::newRow("a no-break space between dots") << QStringLiteral(".\u00A0.bashrc") << "bashrc";
    QTest::newRow("an ideographic and a thin space") << QStringLiteral("\u3000.\u2009..profile") << "profile";
    QTest::newRow("a zero-width space before the dot") << QStringLiteral("\u200B.bashrc") << "bashrc";
    QTest::newRow("a soft hyphen and a word joiner") << QStringLiteral(".\u00AD.\u2060.bashrc") << "bashrc";
    QTest::newRow("a Hangul filler") << QStringLiteral("\u3164.bashrc") << "bashrc";
    QTest::newRow("a tag character") << QStringLiteral("\U000E0020.bashrc") << "bashrc";
    // What reads as a dot, or as nothing, in front of a dot reads as a hidden name.
    QTest::newRow("a one dot leader") << QStringLiteral("\u2024bashrc") << "bashrc";
    QTest::newRow("a fullwidth full stop") << QStringLiteral("\uFF0Ebashrc") << "bashrc";
    QTest::newRow("a small full stop") << QStringLiteral("\uFE52bashrc") << "bashrc";
    QTest::newRow("a two dot leader") << QStringLiteral("\u2025profile") << "profile";
    QTest::newRow("an Arabic-Indic zero") << QStringLiteral("\u0660bashrc") << "bashrc";
    QTest::newRow("a Syriac full stop") << QStringLiteral("\u0701bashrc") << "bashrc";
    QTest::newRow("a Lisu tone letter") << QStringLiteral("\uA4F8bashrc") << "bashrc";
    QTest::newRow("a Kharoshthi dot") << QStringLiteral("\U00010A50bashrc") << "bashrc";
    QTest::newRow("a blank Braille pattern before a dot") << QStringLiteral("\u2800.bashrc") << "bashrc";
    QTest::newRow("a null notehead before a dot") << QStringLiteral("\U0001D159.bashrc") << "bashrc";
    QTest::newRow("a halfwidth Hangul filler before a fullwidth stop")
        << QStringLiteral("\uFFA0\uFF0Ebashrc") << "bashrc";
    QTest::newRow("a combining mark before a dot") << QStringLiteral("\u0301.bashrc") << "bashrc";
    QTest::newRow("a combining mark on the dot") << QStringLiteral(".\u0323bashrc") << "bashrc";
    QTest::newRow("an enclosing circle before a dot") << QStringLiteral("\u20DD.bashrc") << "bashrc";
    QTest::newRow("a private-use character before a dot") << QStringLiteral("\uE000.bashrc") << "bashrc";
    QTest::newRow("an unassigned character before a dot") << QStringLiteral("\u0378.bashrc") << "bashrc";
    QTest::newRow("a Mongolian vowel separator before a dot") << QStringLiteral("\u180E.bashrc") << "bashrc";
    // A middle dot reads as itself, not as a full stop; and inside a name nothing is taken out.
    QTest::newRow("a middle dot stays") << QStringLiteral("\u00B7bashrc") << QStringLiteral("\u00B7bashrc");
    QTest::newRow("look-alikes inside stay")
        << QStringLiteral("a\u2024b\u2800c\uFF0Ed") << QStringLiteral("a\u2024b\u2800c\uFF0Ed");
    QTest::newRow("dots inside stay") << ". .a. .b" << "a. .b";
    QTest::newRow("dot space dot dot") << ". .." << "";
    QTest::newRow("dot space dot") << ". ." << "";
    QTest::newRow("dots and no-break spaces") << QStringLiteral("\u00A0.\u00A0.\u00A0") << "";
    QTest::newRow("a long name behind dots and spaces") << ". . " + QString(300, QLatin1Char('a')) + ".pdf"
                                                        << QString(251, QLatin1Char('a')) + ".pdf";
    QTest::newRow("surrounding spaces") << "  a.txt  " << "a.txt";
    QTest::newRow("a line break") << "re\nport\r.pdf" << "report.pdf";
    QTest::newRow("other controls") << QString("a") + QChar(0x1B) + QChar(0x7F) + QChar(0x2028) + QChar(0x85) + "b.txt"
                                    << "ab.txt";
    QTest::newRow("a zero") << QString("a") + QChar(0) + "b.txt" << "ab.txt";
    QTest::newRow("right-to-left override") << QStringLiteral("invoice\u202Efdp.exe") << "invoicefdp.exe";
    QTest::newRow("embeddings and pop") << QStringLiteral("a\u202Ab\u202Bc\u202Cd\u202De.txt") << "abcde.txt";
    QTest::newRow("isolates") << QStringLiteral("a\u2066b\u2067c\u2068d\u2069.txt") << "abcd.txt";
    QTest::newRow("marks") << QStringLiteral("a\u200Eb\u200F\u061Cc\uFEFF.txt") << "abc.txt";
    QTest::newRow("a lone surrogate") << QString("a") + QChar(0xD83D) + "b.txt" << "ab.txt";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("a folder") << "docs/" << "";
    QTest::newRow("dot") << "." << "";
    QTest::newRow("dot dot") << ".." << "";
    QTest::newRow("dot dot with a separator") << "a/.." << "";
    // Shortened to 255 UTF-8 bytes, the stem on a character boundary, the extension kept.
    QTest::newRow("304 characters") << QString(300, QLatin1Char('a')) + ".pdf" << QString(251, QLatin1Char('a')) + ".pdf";
    QTest::newRow("exactly 255 bytes") << QString(251, QLatin1Char('a')) + ".pdf" << QString(251, QLatin1Char('a')) + ".pdf";
    QTest::newRow("124 Chinese characters") << QString(124, kZhong) << QString(85, kZhong);
    QTest::newRow("124 Chinese characters and an extension") << QString(124, kZhong) + ".xlsx"
                                                             << QString(83, kZhong) + ".xlsx";
    QTest::newRow("emoji are not split") << QString(100, QLatin1Char('a')) + QStringLiteral("\U0001F600").repeated(50)
                                         << QString(100, QLatin1Char('a')) + QStringLiteral("\U0001F600").repeated(38);
    QTest::newRow("a long tail is no extension") << "a." + QString(300, QLatin1Char('b'))
                                                 << "a." + QString(253, QLatin1Char('b'));
}

void tst_ZeOfferedFileName::clean()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    const QString cleaned = ZeOfferedFileName::clean(name);
    QCOMPARE(cleaned, clean);
    QVERIFY(cleaned.toUtf8().size() <= ZeOfferedFileName::kMaxBytes);
    QVERIFY(!cleaned.startsWith(QLatin1Char('.')));
    QVERIFY(!cleaned.contains(QLatin1Char('/')));
}

// What the rule leaves is a name a file can be made under, in any folder, without leaving it.
void tst_ZeOfferedFileName::cleanedNamesCanBeCreated_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("304 characters") << QString(300, QLatin1Char('a')) + ".pdf";
    QTest::newRow("124 Chinese characters") << QString(124, kZhong);
    QTest::newRow("a path out") << "../../../x.desktop";
}

void tst_ZeOfferedFileName::cleanedNamesCanBeCreated()
{
    QFETCH(QString, name);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("in")));
    const QString folder = root.filePath(QStringLiteral("in"));
    QFile file(QDir(folder).filePath(ZeOfferedFileName::clean(name)));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.close();
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList());
}

void tst_ZeOfferedFileName::fallback()
{
    QCOMPARE(ZeOfferedFileName::clean(QStringLiteral(".."), QStringLiteral("export.xlsx")), QStringLiteral("export.xlsx"));
    QCOMPARE(ZeOfferedFileName::clean(QStringLiteral("\u202E"), QStringLiteral("file")), QStringLiteral("file"));
    QCOMPARE(ZeOfferedFileName::clean(QStringLiteral(". .."), QStringLiteral("file")), QStringLiteral("file"));
    QCOMPARE(ZeOfferedFileName::clean(QStringLiteral("a.txt"), QStringLiteral("file")), QStringLiteral("a.txt"));
}

void tst_ZeOfferedFileName::freeName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("free");
    QStringList ten{"report.pdf"};
    for (int n = 1; n <= 9; ++n)
        ten << QStringLiteral("report(%1).pdf").arg(n);
    QTest::newRow("no clash") << QStringList{"other.pdf"} << "report.pdf" << "report.pdf";
    QTest::newRow("one existing") << QStringList{"report.pdf"} << "report.pdf" << "report(1).pdf";
    QTest::newRow("two existing") << QStringList{"report.pdf", "report(1).pdf"} << "report.pdf" << "report(2).pdf";
    QTest::newRow("ten existing") << ten << "report.pdf" << "report(10).pdf";
    QTest::newRow("a gap is taken") << QStringList{"report.pdf", "report(2).pdf"} << "report.pdf" << "report(1).pdf";
    QTest::newRow("other names do not count") << QStringList{"report.pdf", "report-final(1).pdf"} << "report.pdf"
                                              << "report(1).pdf";
    QTest::newRow("no extension") << QStringList{"README"} << "README" << "README(1)";
    QTest::newRow("two extensions") << QStringList{"a.tar.gz"} << "a.tar.gz" << "a.tar(1).gz";
    QTest::newRow("the database's journal") << QStringList{"linux_pc_client.db-journal"}
                                            << "linux_pc_client.db-journal" << "linux_pc_client(1).db-journal";
}

void tst_ZeOfferedFileName::freeName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, free);
    QTemporaryDir folder;
    for (const QString &file : existing) {
        QFile f(QDir(folder.path()).filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(ZeOfferedFileName::freeName(folder.path(), name), free);
}

// A name at the limit makes room for its number in the stem, and a dangling link holds its name.
void tst_ZeOfferedFileName::freeNameOfTheLongestName()
{
    QTemporaryDir folder;
    const QString longest = ZeOfferedFileName::clean(QString(124, kZhong) + QStringLiteral(".txt"));
    QFile first(QDir(folder.path()).filePath(longest));
    QVERIFY(first.open(QIODevice::WriteOnly));
    first.close();
    const QString second = ZeOfferedFileName::freeName(folder.path(), longest);
    QCOMPARE(second, QString(82, kZhong) + QStringLiteral("(1).txt"));
    QFile numbered(QDir(folder.path()).filePath(second));
    QVERIFY2(numbered.open(QIODevice::WriteOnly), qPrintable(numbered.errorString()));

    QVERIFY(QFile::link(QStringLiteral("/nonexistent/target"), QDir(folder.path()).filePath(QStringLiteral("a.txt"))));
    QCOMPARE(ZeOfferedFileName::freeName(folder.path(), QStringLiteral("a.txt")), QStringLiteral("a(1).txt"));
}

void tst_ZeOfferedFileName::launchable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("launchable");
    QTest::newRow("a pdf") << "report.pdf" << QByteArray("%PDF-1.4\n") << false << false;
    QTest::newRow("a text") << "notes.txt" << QByteArray("hello\n") << false << false;
    QTest::newRow("a picture") << "board.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << false << false;
    QTest::newRow("an archive") << "photos.zip" << QByteArray("PK\x03\x04", 4) << false << false;
    QTest::newRow("a launcher") << "x.desktop" << QByteArray("[Desktop Entry]\nType=Application\nExec=sh\n") << false
                                << true;
    QTest::newRow("a shell script") << "run.sh" << QByteArray("#!/bin/sh\necho\n") << false << true;
    QTest::newRow("a script without a suffix") << "run" << QByteArray("#!/bin/sh\necho\n") << false << true;
    QTest::newRow("a python script") << "tool.py" << QByteArray("print(1)\n") << false << true;
    QTest::newRow("a program") << "app" << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0", 18) << false
                               << true;
    QTest::newRow("an executable bit") << "data.dat" << QByteArray("1234") << true << true;
    // Installers, packages and scripts that say what they are only by their name.
    QTest::newRow("an installer") << "setup.run" << QByteArray("\x1f\x8b\x08\0payload", 11) << false << true;
    QTest::newRow("a flatpak reference") << "app.flatpakref" << QByteArray("[Flatpak Ref]\nName=org.x\n") << false
                                         << true;
    QTest::newRow("a flatpak bundle") << "app.flatpak" << QByteArray("1234") << false << true;
    QTest::newRow("a bash script") << "tool.bash" << QByteArray("echo hi\n") << false << true;
    QTest::newRow("a zsh script") << "tool.zsh" << QByteArray("echo hi\n") << false << true;
    QTest::newRow("a fish script") << "tool.fish" << QByteArray("echo hi\n") << false << true;
    QTest::newRow("a korn script") << "tool.ksh" << QByteArray("echo hi\n") << false << true;
    QTest::newRow("a C shell script") << "tool.csh" << QByteArray("echo hi\n") << false << true;
    QTest::newRow("a perl script") << "tool.pl" << QByteArray("print 1;\n") << false << true;
    QTest::newRow("a program by name") << "tool.bin" << QByteArray("1234") << false << true;
    QTest::newRow("an AppImage, upper case") << "Tool.AppImage" << QByteArray("1234") << false << true;
    QTest::newRow("a Debian package") << "tool.deb" << QByteArray("!<arch>\n") << false << true;
    QTest::newRow("an RPM package") << "tool.rpm" << QByteArray("1234") << false << true;
    QTest::newRow("a snap") << "tool.snap" << QByteArray("1234") << false << true;
    QTest::newRow("a Java archive") << "tool.jar" << QByteArray("PK\x03\x04", 4) << false << true;
    QTest::newRow("a Windows program") << "setup.exe" << QByteArray("MZ") << false << true;
}

void tst_ZeOfferedFileName::launchable()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, launchable);
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    file.setPermissions(executable ? file.permissions() | QFile::ExeOwner : file.permissions() & ~QFile::ExeOwner);
    QCOMPARE(ZeOfferedFileName::isLaunchable(file.fileName()), launchable);
}

// Parts of names (a display name in a picture's name) lose the same characters as whole names.
void tst_ZeOfferedFileName::namePartsDropTheSameCharacters()
{
    QCOMPARE(ZeFileNamePart::sanitize(QStringLiteral("Eve\u202Egnp.exe")), QStringLiteral("Eve_gnp.exe"));
    QCOMPARE(ZeFileNamePart::sanitize(QStringLiteral("a\nb/c")), QStringLiteral("a_b_c"));
}

ZE_TEST_MAIN(tst_ZeOfferedFileName)
#include "tst_ZeOfferedFileName.moc"
