#include "ZeTestEnv.h"

#include "StandinWebCertificates.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string &homePath()
{
    static std::string path;
    return path;
}

void removeHome()
{
    if (!homePath().empty())
        QDir(QString::fromStdString(homePath())).removeRecursively();
}

} // namespace

void ZeTestEnv::setUp()
{
    if (!homePath().empty())
        return;
    const char *tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp ? tmp : "/tmp";
    std::string pattern = folder + "/ze-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        // A test must never fall back to the real home: it ends here, saying why.
        const int failure = errno;
        std::fprintf(stderr, "cannot make a private home in %s: %s\n", folder.c_str(), std::strerror(failure));
        std::_Exit(1);
    }
    homePath() = pattern;
    const std::string home = pattern;
    const struct {
        const char *name;
        const char *sub;
    } dirs[] = {
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_STATE_HOME", "/.local/state"},
    };
    setenv("HOME", home.c_str(), 1);
    for (const auto &d : dirs) {
        const std::string path = home + d.sub;
        QDir().mkpath(QString::fromStdString(path));
        setenv(d.name, path.c_str(), 1);
    }
    // XDG_RUNTIME_DIR must be private (0700) or Qt warns; keep it inside the home as well.
    const std::string runtime = home + "/.runtime";
    QDir().mkpath(QString::fromStdString(runtime));
    chmod(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::atexit(removeHome);
}

QString ZeTestEnv::home()
{
    return QString::fromStdString(homePath());
}

QString ZeTestEnv::buildDir()
{
    return qEnvironmentVariable("ZE_TEST_BUILD_DIR");
}

QString ZeTestEnv::sourceDir()
{
    return qEnvironmentVariable("ZE_TEST_SOURCE_DIR");
}

QString ZeTestEnv::standinWebFolder()
{
    return QDir(buildDir()).filePath(QStringLiteral("lib/standin-web"));
}

bool ZeTestEnv::trustStandinWeb(QString *error)
{
    // As the stand-in trusts a user's own: the authority checked first, then added once.
    const QString ca = QDir(standinWebFolder()).filePath(QStringLiteral("ca.crt"));
    if (!QFileInfo::exists(ca)) {
        if (error)
            *error = QStringLiteral("no stand-in certificate authority at ") + ca;
        return false;
    }
    return StandinWebCertificates::trust(ca, QDir(home()).filePath(QStringLiteral(".pki/nssdb")),
                                         QStringLiteral("Vemora stand-in (local build)"), nullptr, error);
}
