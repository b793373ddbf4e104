#include "IMFileNames.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The names and files of chat downloads: a service's name never leaves the download's folder or
// hides a file, a clash gets the first free number, and programs are not handed to the desktop.
class tst_IMFileNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void safeFileName_data();
    void safeFileName();
    void freeFileName_data();
    void freeFileName();
    void launchable_data();
    void launchable();
};

void tst_IMFileNames::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << "report.pdf" << "report.pdf";
    QTest::newRow("Chinese") << "季度报告 v2.pdf" << "季度报告 v2.pdf";
    QTest::newRow("up and out") << "../../x.desktop" << "x.desktop";
    QTest::newRow("into autostart") << "../../.config/autostart/x.desktop" << "x.desktop";
    QTest::newRow("absolute") << "/etc/passwd" << "passwd";
    QTest::newRow("backslashes") << "..\\..\\win.ini" << "win.ini";
    QTest::newRow("a hidden file") << ".bashrc" << "bashrc";
    QTest::newRow("dots only") << "..." << "file";
    QTest::newRow("a line break") << "re\nport\r.pdf" << "report.pdf";
    QTest::newRow("other controls") << QString("a") + QChar(0x1B) + QChar(0x7F) + QChar(0x2028) + "b.txt" << "ab.txt";
    QTest::newRow("empty") << "" << "file";
    QTest::newRow("a folder") << "docs/" << "file";
    QTest::newRow("dot") << "." << "file";
    QTest::newRow("dot dot") << ".." << "file";
}

void tst_IMFileNames::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(IMFileNames::safeFileName(name), safe);
}

void tst_IMFileNames::freeFileName_data()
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
}

void tst_IMFileNames::freeFileName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, free);
    QTemporaryDir folder;
    for (const QString &file : existing) {
        QFile f(QDir(folder.path()).filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(IMFileNames::freeFileName(folder.path(), name), free);
}

void tst_IMFileNames::launchable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("launchable");
    QTest::newRow("a pdf") << "report.pdf" << QByteArray("%PDF-1.4\n") << false << false;
    QTest::newRow("a text") << "notes.txt" << QByteArray("hello\n") << false << false;
    QTest::newRow("a picture") << "board.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << false << false;
    QTest::newRow("a launcher") << "x.desktop" << QByteArray("[Desktop Entry]\nType=Application\nExec=sh\n") << false
                                << true;
    QTest::newRow("a shell script") << "run.sh" << QByteArray("#!/bin/sh\necho\n") << false << true;
    QTest::newRow("a script without a suffix") << "run" << QByteArray("#!/bin/sh\necho\n") << false << true;
    QTest::newRow("a python script") << "tool.py" << QByteArray("print(1)\n") << false << true;
    QTest::newRow("a program") << "app" << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0", 18) << false
                               << true;
    QTest::newRow("an executable bit") << "data.bin" << QByteArray("1234") << true << true;
}

void tst_IMFileNames::launchable()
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
    QCOMPARE(IMFileNames::isLaunchable(file.fileName()), launchable);
}

ZE_TEST_MAIN(tst_IMFileNames)
#include "tst_IMFileNames.moc"
