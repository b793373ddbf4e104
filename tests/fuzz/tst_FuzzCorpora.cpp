#include "ZeFuzzTargets.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QObject>

namespace {

using Target = int (*)(const std::uint8_t *, std::size_t);

struct NamedTarget
{
    const char *name; // the corpus folder
    Target run;
};

const NamedTarget kTargets[] = {
    {"json", &zeFuzzJson},
    {"scheme", &zeFuzzScheme},
    {"kvstore", &zeFuzzKvStore},
    {"tcpframing", &zeFuzzTcpFraming},
};

} // namespace

// Runs every committed input of every fuzz target (seeds and the reproducers of mended faults)
// through its target function: a target aborts on a broken promise, which fails this test.
class tst_FuzzCorpora : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTargetHasSeeds();
    void replay_data();
    void replay();
};

void tst_FuzzCorpora::everyTargetHasSeeds()
{
    for (const NamedTarget &target : kTargets) {
        const QDir folder(QStringLiteral(ZE_FUZZ_CORPUS_DIR "/") + QLatin1String(target.name));
        QVERIFY2(!folder.entryList(QDir::Files).isEmpty(), target.name);
    }
}

void tst_FuzzCorpora::replay_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    for (int i = 0; i < int(sizeof kTargets / sizeof kTargets[0]); ++i) {
        const QDir folder(QStringLiteral(ZE_FUZZ_CORPUS_DIR "/") + QLatin1String(kTargets[i].name));
        for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
            const QString row = QLatin1String(kTargets[i].name) + QLatin1Char('/') + file;
            QTest::newRow(row.toUtf8().constData()) << i << folder.filePath(file);
        }
    }
}

void tst_FuzzCorpora::replay()
{
    QFETCH(int, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    QCOMPARE(kTargets[target].run(reinterpret_cast<const std::uint8_t *>(input.constData()),
                                  static_cast<std::size_t>(input.size())),
             0);
}

ZE_TEST_MAIN(tst_FuzzCorpora)
#include "tst_FuzzCorpora.moc"
