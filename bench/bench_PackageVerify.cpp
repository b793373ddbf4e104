// The fresh check of a downloaded package, as the dialog context runs it on the GUI thread when a
// download has finished: the SHA-256 of a 64 MB file that was just written (so in the page cache,
// as a finished download is). Goal: under 300 ms per check.
//
//   bench_PackageVerify --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchSkip.h"
#include "UpgradePackage.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kPackageBytes = qint64(64) << 20;

void BM_FreshPackageVerification(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("com.vemora.linuxclient_3.10.1_amd64.deb"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) {
        BenchSkip::skip(state, "cannot write the package");
        return;
    }
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) ^ (i >> 7));
    for (qint64 written = 0; written < kPackageBytes; written += block.size())
        file.write(block);
    file.close();
    QString hash;
    for (auto _ : state) {
        hash = UpgradePackage::fileSha256(path);
        benchmark::DoNotOptimize(hash);
    }
    if (hash.size() != 64)
        state.SkipWithError("the package was not hashed");
    state.SetBytesProcessed(state.iterations() * kPackageBytes);
}
BENCHMARK(BM_FreshPackageVerification)->Unit(benchmark::kMillisecond);

} // namespace
