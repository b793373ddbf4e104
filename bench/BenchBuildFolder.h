#pragma once

#include "ZeTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QString>

#include <cstdio>

// The build a benchmark belongs to, for what the build made beside it (the resource bundles, the
// stand-in's web certificates), found as the tests find it: through ZE_TEST_BUILD_DIR
// (`ZeTestEnv::buildDir`).
namespace BenchBuildFolder {

// Points ZE_TEST_BUILD_DIR at the build this program lies in, unless the caller named one: the
// folder above the program's own (`bench` or `bin`), so a benchmark run from any working folder
// reads the files of its own build, as the program reads its bundles from beside itself. Call it
// before the application object exists. The build folder it names.
inline QString use()
{
    if (qEnvironmentVariableIsEmpty("ZE_TEST_BUILD_DIR")) {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QString build = QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/.."));
        qputenv("ZE_TEST_BUILD_DIR", QFile::encodeName(build));
    }
    return ZeTestEnv::buildDir();
}

// Registers the build's resource bundle `name` (in its `bin` folder), as the program has it. False,
// said on stderr, when it is not built or cannot be read: the benchmark would measure its windows
// without their pictures.
inline bool registerBundle(const char *bench, const QString &name)
{
    const QString path = QDir(use()).filePath(QStringLiteral("bin/") + name);
    if (QResource::registerResource(path))
        return true;
    std::fprintf(stderr, "%s: the resource bundle %s is %s\n", bench, qPrintable(path),
                 QFileInfo::exists(path) ? "not readable" : "not built");
    return false;
}

// Makes this run's private home trust the web authority of the build's stand-in, as a user's home
// trusts it (scripts/run.sh): without it the pages of the stand-in's web server fail their TLS
// handshake and retry. Call it before the first web view exists. False, said on stderr with what
// will not load (`pages`), when it cannot.
inline bool trustStandinWeb(const char *bench, const char *pages)
{
    use();
    QString error;
    if (ZeTestEnv::trustStandinWeb(&error))
        return true;
    std::fprintf(stderr, "%s: %s will not load: %s\n", bench, pages, qPrintable(error));
    return false;
}

} // namespace BenchBuildFolder
