#include "OrvaSdkEntry.h"
#include "ZeEnginePreload.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <link.h>

#include <set>
#include <string>

namespace {

std::set<std::string> loadedObjects()
{
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            static_cast<std::set<std::string> *>(data)->insert(info->dlpi_name ? info->dlpi_name : "");
            return 0;
        },
        &names);
    return names;
}

bool engineLoaded()
{
    void *handle = ::dlopen(OrvaSDK::kEngineLibraryName, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

} // namespace

// The start-up loads the engine library's dependencies on a thread of its own; the engine itself,
// with its initialisers, is left to the bridge on the GUI thread.
class tst_ZeEnginePreload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dependenciesWithoutTheEngine();
    void unreadableFiles_data();
    void unreadableFiles();
};

void tst_ZeEnginePreload::dependenciesWithoutTheEngine()
{
    QVERIFY(!engineLoaded());
    const std::set<std::string> before = loadedObjects();
    ZeEnginePreload::start();
    ZeEnginePreload::start(); // once
    ZeEnginePreload::wait();
    ZeEnginePreload::wait();
    const std::set<std::string> after = loadedObjects();
    QVERIFY2(after.size() > before.size(), "the stand-in's media libraries are not loaded by this test program");
    QVERIFY(!engineLoaded());
    for (const std::string &name : after)
        QVERIFY2(name.find(OrvaSDK::kEngineLibraryName) == std::string::npos, name.c_str());
}

void tst_ZeEnginePreload::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QByteArray elf32(64, '\0');
    elf32.replace(0, 5,
                  QByteArray("\x7f"
                             "ELF\x01",
                             5));
    QByteArray noSegments(64, '\0');
    noSegments.replace(0, 5,
                       QByteArray("\x7f"
                                  "ELF\x02",
                                  5));
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("text") << QByteArray("INPUT(-lc)\n");
    QTest::newRow("32-bit ELF") << elf32;
    QTest::newRow("64-bit ELF without program headers") << noSegments;
    // Its headers whole, its dynamic section cut off.
    QFile standin(QDir(qEnvironmentVariable("ZE_TEST_BUILD_DIR")).filePath(QStringLiteral("lib/librtcsdk.so")));
    QVERIFY(standin.open(QIODevice::ReadOnly));
    QTest::newRow("the stand-in's first page") << standin.read(4096);
}

void tst_ZeEnginePreload::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("librtcsdk.so"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(ZeEnginePreload::loadDependenciesOf(QFile::encodeName(path).toStdString()), -1);
}

ZE_TEST_MAIN(tst_ZeEnginePreload)
#include "tst_ZeEnginePreload.moc"
