#include "UILogImpl.h"

#include <QString>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>

namespace {

// The sink changes only at engine start and shutdown, but lines may be written from engine threads
// meanwhile, so the pointer itself is read and written atomically.
std::atomic<ZeLogSink::Writer> g_writer{nullptr};

constexpr int kLineBufferSize = 500; // the formatted text keeps at most 499 bytes

} // namespace

void ZeLogSink::install(Writer writer)
{
    g_writer.store(writer);
}

ZeLogSink::Writer ZeLogSink::current()
{
    return g_writer.load();
}

void UILogImpl(const char *tag, int level, const char *format, ...)
{
    Q_UNUSED(level)
    const ZeLogSink::Writer writer = g_writer.load();
    if (!writer || !format)
        return;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kLineBufferSize]);
    if (!buffer)
        return;
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer.get(), kLineBufferSize, format, args);
    va_end(args);
    if (written < 0)
        return;
    const QString line = QString::fromLatin1(tag ? tag : "") + QLatin1Char(' ') + QString::fromUtf8(buffer.get());
    writer(line.toUtf8().constData());
}
