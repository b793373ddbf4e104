#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

// What the benchmarks read of a process from /proc: its resident memory, that of the processes it
// started (the web engine's zygote, renderers and utility processes), its processor time, and its
// resident memory by mapping. Linux only; a process that is gone reads as -1.
namespace BenchProcessFigures {

// A "Key:   value kB" line of /proc/<pid>/`file`, in KiB; 0 when there is no such line (a zombie
// has none), -1 when the file cannot be read.
inline long fieldKiB(qint64 pid, const char *file, const char *key)
{
    QFile source(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!source.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted(key);
    for (const QByteArray &line : source.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// A line of /proc/<pid>/status, in KiB.
inline long statusKiB(qint64 pid, const char *key = "VmRSS:")
{
    return fieldKiB(pid, "status", key);
}

// The proportional set size of the process, in KiB: each page it shares with other processes
// counted as its share of the page (smaps_rollup).
inline long proportionalKiB(qint64 pid)
{
    return fieldKiB(pid, "smaps_rollup", "Pss:");
}

// The fields of /proc/<pid>/stat after the command name (which is in parentheses and may hold
// blanks): [0] the state, [1] the parent, [11] and [12] user and system time in clock ticks.
inline QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

// User and system time the process has used so far, in milliseconds.
inline double cpuMilliseconds(qint64 pid)
{
    const QList<QByteArray> fields = statFields(pid);
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Every process descended from `pid`, not `pid` itself.
inline QList<qint64> descendants(qint64 pid)
{
    QList<qint64> family{pid};
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Children start after their parents, so one pass in pid order finds nearly all; a second pass
    // catches those whose pid wrapped around.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString &entry : entries) {
            bool number = false;
            const qint64 id = entry.toLongLong(&number);
            if (number && !family.contains(id) && family.contains(statFields(id).value(1).toLongLong()))
                family << id;
        }
    }
    family.removeFirst();
    return family;
}

// The sum of `figure` (in KiB, negative when unknown) over every process descended from `pid`.
template <typename Figure>
inline long descendantsSum(qint64 pid, Figure figure)
{
    long total = 0;
    for (qint64 id : descendants(pid))
        total += std::max(0L, figure(id));
    return total;
}

// The resident memory of every process descended from `pid`, in KiB.
inline long descendantsKiB(qint64 pid)
{
    return descendantsSum(pid, [](qint64 id) { return statusKiB(id); });
}

// The proportional set size of every process descended from `pid`, in KiB.
inline long descendantsProportionalKiB(qint64 pid)
{
    return descendantsSum(pid, proportionalKiB);
}

// What a process of the web engine is, from its "--type=" switch ("zygote", "renderer", "utility",
// "gpu-process"), with "(no sandbox)" for the zygote that starts unsandboxed children; the
// command's file name for anything else. A zygote's child keeps the zygote's command line: one
// with no children of its own is a renderer. (In the sandbox the zygote the program started is
// the first process of the sandbox, and the zygote proper is its child.)
inline QByteArray processKind(qint64 pid, qint64 program)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("?");
    const QList<QByteArray> arguments = file.readAll().split('\0');
    QByteArray kind;
    bool unsandboxed = false;
    for (const QByteArray &argument : arguments) {
        if (argument.startsWith("--type="))
            kind = argument.mid(7);
        else if (argument == "--no-zygote-sandbox")
            unsandboxed = true;
    }
    if (kind.isEmpty())
        return arguments.value(0).mid(arguments.value(0).lastIndexOf('/') + 1);
    if (kind == "zygote" && statFields(pid).value(1).toLongLong() != program && descendants(pid).isEmpty())
        return QByteArrayLiteral("renderer (forked by the zygote)");
    return unsandboxed ? kind + " (no sandbox)" : kind;
}

// Resident KiB per mapping name (a file's path, "[heap]", "[anonymous]"), read from smaps.
inline std::map<QByteArray, long> residentByMapping(qint64 pid)
{
    std::map<QByteArray, long> sums;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return sums;
    QByteArray name;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.isEmpty() || fields.first().isEmpty())
            continue;
        if (fields.first().contains('-') && !fields.first().endsWith(':'))
            name = fields.size() > 5 ? fields.mid(5).join(' ') : QByteArrayLiteral("[anonymous]");
        else if (fields.first() == "Rss:" && fields.size() > 1)
            sums[name] += fields.at(1).toLong();
    }
    return sums;
}

// The `count` largest mappings of a residentByMapping result, largest first, with the sum of all.
inline void printLargestMappings(const char *title, const std::map<QByteArray, long> &sums, size_t count)
{
    std::vector<std::pair<long, QByteArray>> sorted;
    long total = 0;
    for (const auto &entry : sums) {
        sorted.emplace_back(entry.second, entry.first);
        total += entry.second;
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::fprintf(stderr, "%s: %.1f MiB in all\n", title, double(total) / 1024.0);
    for (size_t i = 0; i < sorted.size() && i < count; ++i)
        std::fprintf(stderr, "  %7.1f MiB  %s\n", double(sorted[i].first) / 1024.0, sorted[i].second.constData());
}

} // namespace BenchProcessFigures
