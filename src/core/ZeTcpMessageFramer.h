#pragma once

#include <QByteArray>
#include <QList>

// Cuts the byte stream of the local add-in connection into messages. The peer sends JSON objects or
// arrays with no framing, so a message ends where its outermost bracket closes; whatever arrives
// between messages that cannot start one is handed on as a message of its own, so that the owner
// refuses it. The messages that start with a bracket come out the same however the stream was split
// into reads: the scan of an unfinished value resumes where it stopped, and the size limit is
// counted in bytes of the value, not per read.
//
// A value that has not ended after maxMessageBytes(), or that nests deeper than maxDepth(), is
// dropped whole: its bytes are skipped with the scanner's state kept until the value really ends,
// so nothing inside it (a string the peer sent, an object below the depth limit) is ever read as a
// message. Memory stays bounded by the limit plus one read.
class ZeTcpMessageFramer
{
public:
    static constexpr int defaultMaxMessageBytes() { return 1024 * 1024; }

    // A limit below 2 bytes is raised to 2 (the shortest value).
    explicit ZeTcpMessageFramer(int maxMessageBytes = defaultMaxMessageBytes());

    // The longest message: a value that has not ended by then is dropped, text between values is
    // handed on in pieces of at most this size.
    int maxMessageBytes() const { return _maxMessageBytes; }
    // Deeper nesting than this drops the value. Brackets below this depth are only counted, so the
    // scanner's bracket stack stays bounded while the value is skipped to its end.
    static constexpr int maxDepth() { return 1000; }

    // Takes the next bytes of the stream and returns the messages they complete, in order, each cut
    // at its first zero byte.
    [[nodiscard]] QList<QByteArray> feed(const QByteArray &bytes);

    // Forgets everything held; the next byte starts a new stream. Returns the number of bytes of an
    // unfinished message that were dropped.
    int reset();

    // Bytes held of a message not complete yet.
    int pendingBytes() const { return _buffer.size() - _offset; }

    // Bytes scanned plus bytes moved inside the buffer since construction. Tests and benchmarks
    // check with it that the cost of a stream grows with its length, however it is split.
    qint64 work() const { return _work; }

private:
    enum class Scan { Complete, Broken, Incomplete, TooDeep };

    Scan _scan(const char *bytes, int size, int *used);
    void _restartScanner();
    // Skips the dropped value from _scanned on; false while it has not ended in the buffer.
    bool _skipRest();

    const int _maxMessageBytes;
    QByteArray _buffer; // unconsumed bytes start at _offset
    int _offset = 0;
    bool _inValue = false; // a value starts at _offset and is scanned up to _scanned
    int _scanned = 0;
    bool _skipping = false; // the value being scanned was dropped and is not kept
    qint64 _skippedBytes = 0;
    QByteArray _closers; // the brackets that close the open ones, innermost last
    qint64 _deeperBrackets = 0; // brackets open below maxDepth(), counted only
    bool _depthReported = false; // the value went too deep and was dropped for it (or for its size)
    bool _inString = false;
    bool _escaped = false;
    qint64 _work = 0;
};
