#include "MeetingCommonTools.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeTestMedia.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>

using MediaTypes = QMap<QString, QVector<int>>; // file: type, width, height
Q_DECLARE_METATYPE(MediaTypes)

// The media-file filter: which picked files may be shared, and the reason reported for the others.
class tst_MeetingCommonTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filterIllegalFile_data();
    void filterIllegalFile();
    void filterAsksTheEngine();
    void engineReadsTheKind_data();
    void engineReadsTheKind();
};

void tst_MeetingCommonTools::filterIllegalFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<MediaTypes>("types");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("reason"); // -1: left as the caller set it

    const QString a = QStringLiteral("/media/a.mp4");
    const QString b = QStringLiteral("/media/b.mkv");
    const QString c = QStringLiteral("/media/c.mp3");
    QTest::newRow("1920 x 1080 passes") << QStringList{a} << MediaTypes{{a, {1, 1920, 1080}}} << QStringList{a} << -1;
    QTest::newRow("1920 x 1081 is too large")
        << QStringList{a} << MediaTypes{{a, {1, 1920, 1081}}} << QStringList{} << 1;
    QTest::newRow("audio without a picture passes")
        << QStringList{c} << MediaTypes{{c, {2, 0, 0}}} << QStringList{c} << -1;
    QTest::newRow("unrecognised") << QStringList{a} << MediaTypes{{a, {0, 1280, 720}}} << QStringList{} << 2;
    QTest::newRow("unrecognised then too large: the last reason")
        << QStringList{a, b} << MediaTypes{{a, {0, 0, 0}}, {b, {1, 3840, 2160}}} << QStringList{} << 1;
    QTest::newRow("too large then unrecognised: the last reason")
        << QStringList{a, b} << MediaTypes{{a, {1, 3840, 2160}}, {b, {0, 0, 0}}} << QStringList{} << 2;
    QTest::newRow("the others keep their order")
        << QStringList{a, b, c} << MediaTypes{{a, {1, 1280, 720}}, {b, {0, 0, 0}}, {c, {2, 0, 0}}} << QStringList{a, c}
        << 2;
    QTest::newRow("a size past 32 bits is too large, not wrapped to 0")
        << QStringList{a} << MediaTypes{{a, {1, 65536, 65536}}} << QStringList{} << 1;
    QTest::newRow("no files") << QStringList{} << MediaTypes{} << QStringList{} << -1;
}

void tst_MeetingCommonTools::filterIllegalFile()
{
    QFETCH(QStringList, files);
    QFETCH(MediaTypes, types);
    QFETCH(QStringList, expected);
    QFETCH(int, reason);

    QStringList asked;
    const QStringList picked = files;
    int result = -1;
    const QStringList passed = MeetingCommonTools::filterIllegalFile(files, result, [&](const QString &path) {
        asked.append(path);
        const QVector<int> type = types.value(path, {0, 0, 0});
        return OrvaSDK::ZeMediaFileType{type.at(0), type.at(1), type.at(2)};
    });
    QCOMPARE(passed, expected);
    QCOMPARE(result, reason);
    QCOMPARE(asked, picked); // each file once, in order
    QCOMPARE(files, picked);
}

void tst_MeetingCommonTools::filterAsksTheEngine()
{
    StandinTestClient standin;
    QString error;
    QVERIFY2(standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);

    // The stand-in reads the files: their content decides, not their names.
    const QDir media(QDir(ZeTestEnv::home()).filePath(QStringLiteral("media")));
    QString mediaError;
    QVERIFY2(ZeTestMedia::writeSet(media.path(), &mediaError), qPrintable(mediaError));
    const QString talk = media.filePath(QStringLiteral("clip.mp4"));
    const QString tone = media.filePath(QStringLiteral("tone.wav"));
    QStringList files{talk, media.filePath(QStringLiteral("notes.avi")), media.filePath(QStringLiteral("too-high.mp4")),
                      media.filePath(QStringLiteral("full-hd.mp4")), tone};
    int reason = 0;
    const int before = standin.requestCount(105);
    QCOMPARE(MeetingCommonTools::filterIllegalFile(files, reason),
             (QStringList{talk, media.filePath(QStringLiteral("full-hd.mp4")), tone}));
    QCOMPARE(reason, 1);
    QCOMPARE(standin.requestCount(105) - before, 5);
    const QJsonObject last = QJsonDocument::fromJson(standin.lastArguments(105)).object();
    QCOMPARE(last.value(QStringLiteral("path")).toString(), tone);
    QCOMPARE(files.size(), 5);
}

void tst_MeetingCommonTools::engineReadsTheKind_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVector<int>>("kind"); // type, width, height
    QTest::newRow("video") << "clip.mp4" << QVector<int>{3, 320, 240};
    QTest::newRow("odd name") << "clip #1 100%.mp4" << QVector<int>{3, 320, 240};
    QTest::newRow("1080p") << "full-hd.mp4" << QVector<int>{3, 1920, 1080};
    QTest::newRow("audio") << "tone.wav" << QVector<int>{1, 0, 0};
    QTest::newRow("random bytes") << "broken.mp4" << QVector<int>{0, 0, 0};
    QTest::newRow("empty") << "empty.mp3" << QVector<int>{0, 0, 0};
    QTest::newRow("text") << "notes.avi" << QVector<int>{0, 0, 0};
    QTest::newRow("missing") << "gone.mp4" << QVector<int>{0, 0, 0};
}

void tst_MeetingCommonTools::engineReadsTheKind()
{
    QFETCH(QString, file);
    QFETCH(QVector<int>, kind);
    StandinTestClient standin;
    QString error;
    QVERIFY2(standin.load(&error), qPrintable(error));
    const QDir media(QDir(ZeTestEnv::home()).filePath(QStringLiteral("kinds")));
    if (!media.exists(QStringLiteral("clip.mp4")))
        QVERIFY2(ZeTestMedia::writeSet(media.path(), &error), qPrintable(error));
    const std::wstring path = QDir::toNativeSeparators(media.filePath(file)).toStdWString();
    const OrvaSDK::ZeMediaFileType type = standin.engine->getMediaFileType(path.c_str());
    QCOMPARE((QVector<int>{type.type, type.width, type.height}), kind);
}

ZE_TEST_MAIN(tst_MeetingCommonTools)
#include "tst_MeetingCommonTools.moc"
