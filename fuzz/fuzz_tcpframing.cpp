#include "ZeFuzzTargets.h"
#include "ZeTcpMessageFramer.h"

#include <QByteArray>
#include <QList>

namespace {

// Small, so that short inputs reach the dropping of an endless value.
constexpr int kLimit = 64;

struct Outcome
{
    QList<QByteArray> values; // messages that start a value; text between values may come in pieces
    int pending = 0;
};

Outcome frame(const QByteArray &stream, const QList<int> &cuts)
{
    ZeTcpMessageFramer framer(kLimit);
    Outcome outcome;
    int at = 0;
    const auto feed = [&](int end) {
        const QList<QByteArray> messages = framer.feed(stream.mid(at, end - at));
        for (const QByteArray &message : messages) {
            ZE_FUZZ_CHECK("tcpframing", message.size() <= kLimit);
            ZE_FUZZ_CHECK("tcpframing", !message.contains('\0'));
            if (message.startsWith('{') || message.startsWith('['))
                outcome.values << message;
        }
        ZE_FUZZ_CHECK("tcpframing", framer.pendingBytes() <= kLimit);
        at = end;
    };
    for (int cut : cuts)
        feed(cut);
    feed(stream.size());
    outcome.pending = framer.pendingBytes();
    // Each byte is scanned once and moved at most once per read it waits through.
    ZE_FUZZ_CHECK("tcpframing", framer.work() <= qint64(stream.size()) * (cuts.size() + 2));
    return outcome;
}

} // namespace

// The first byte picks where the rest of the input is cut into reads; the messages that start a
// value, and what is held at the end, are the same as for one read of the whole.
int zeFuzzTcpFraming(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int step = 1 + data[0] % 17;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    QList<int> cuts;
    for (int cut = step; cut < stream.size(); cut += step + (cut % 5))
        cuts << cut;
    const Outcome whole = frame(stream, {});
    const Outcome pieces = frame(stream, cuts);
    ZE_FUZZ_CHECK("tcpframing", whole.values == pieces.values);
    ZE_FUZZ_CHECK("tcpframing", whole.pending == pieces.pending);
    return 0;
}

#ifdef ZE_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return zeFuzzTcpFraming(data, size);
}
#endif
