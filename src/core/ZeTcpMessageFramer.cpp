#include "ZeTcpMessageFramer.h"

#include "UILogImpl.h"

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
}

bool startsValue(char c)
{
    return c == '{' || c == '[';
}

QByteArray cutAtZero(const char *bytes, int size)
{
    const auto *zero = static_cast<const char *>(memchr(bytes, '\0', static_cast<size_t>(size)));
    return QByteArray(bytes, zero ? static_cast<int>(zero - bytes) : size);
}

} // namespace

ZeTcpMessageFramer::ZeTcpMessageFramer(int maxMessageBytes)
    : _maxMessageBytes(qMax(2, maxMessageBytes))
{
}

QList<QByteArray> ZeTcpMessageFramer::feed(const QByteArray &bytes)
{
    QList<QByteArray> messages;
    const char *data = bytes.constData();
    int size = bytes.size();
    if (_skipping) {
        // The dropped value's bytes are never kept: scan them where they are.
        int used = 0;
        const Scan scan = _scan(data, size, &used);
        _skippedBytes += used;
        if (scan == Scan::Incomplete)
            return messages;
        Q_ASSERT(scan != Scan::TooDeep); // a value being skipped is never reported twice
        UILogImpl("UI", 1, "%s, skipped %lld more bytes of the dropped message", __FUNCTION__, _skippedBytes);
        _skipping = false;
        _inValue = false;
        data += used;
        size -= used;
    }
    _buffer.append(data, size);

    for (;;) {
        if (!_inValue) {
            while (_offset < _buffer.size() && isSeparator(_buffer.at(_offset)))
                ++_offset;
            if (_offset == _buffer.size())
                break;
            if (!startsValue(_buffer.at(_offset))) {
                // Not a message: hand it on up to where a message may start.
                const int limit = _offset + qMin(_buffer.size() - _offset, _maxMessageBytes);
                int end = _offset + 1;
                while (end < limit && !startsValue(_buffer.at(end)) && _buffer.at(end) != '\0')
                    ++end;
                messages << QByteArray(_buffer.constData() + _offset, end - _offset);
                _offset = end;
                continue;
            }
            _inValue = true;
            _scanned = _offset;
            _restartScanner();
        }

        // The limit is counted from the value's first byte, so it cuts at the same byte however the
        // stream was split.
        const int limit = _offset + qMin(_buffer.size() - _offset, _maxMessageBytes);
        int used = 0;
        const Scan scan = _scan(_buffer.constData() + _scanned, limit - _scanned, &used);
        _scanned += used;
        if (scan == Scan::TooDeep) {
            UILogImpl("UI", 1, "%s, dropped a message nested deeper than %d levels", __FUNCTION__, maxDepth());
            if (!_skipRest())
                break;
            continue;
        }
        if (scan != Scan::Incomplete) {
            messages << cutAtZero(_buffer.constData() + _offset, _scanned - _offset);
            _offset = _scanned;
            _inValue = false;
            continue;
        }
        if (_scanned - _offset < _maxMessageBytes)
            break; // waits for the rest

        UILogImpl("UI", 1, "%s, dropped %d bytes without a message end", __FUNCTION__, _maxMessageBytes);
        // Nesting that grows deeper later in the value changes nothing: it is dropped already.
        _depthReported = true;
        if (!_skipRest())
            break;
    }

    // One compaction per read: taking each message off the front would copy the rest every time.
    if (_offset > 0)
        _work += _buffer.size() - _offset;
    _buffer.remove(0, _offset);
    _scanned -= _offset;
    _offset = 0;
    if (_buffer.isEmpty())
        _buffer.squeeze();
    return messages;
}

int ZeTcpMessageFramer::reset()
{
    const int dropped = _skipping ? 0 : (_inValue ? pendingBytes() : 0);
    _buffer.clear();
    _buffer.squeeze();
    _offset = 0;
    _scanned = 0;
    _inValue = false;
    _skipping = false;
    _skippedBytes = 0;
    _restartScanner();
    return dropped;
}

bool ZeTcpMessageFramer::_skipRest()
{
    _skipping = true;
    _skippedBytes = 0;
    int used = 0;
    const Scan scan = _scan(_buffer.constData() + _scanned, _buffer.size() - _scanned, &used);
    Q_ASSERT(scan != Scan::TooDeep);
    _skippedBytes += used;
    _scanned += used;
    _offset = _scanned;
    if (scan == Scan::Incomplete)
        return false;
    UILogImpl("UI", 1, "%s, skipped %lld more bytes of the dropped message", "feed", _skippedBytes);
    _skipping = false;
    _inValue = false;
    return true;
}

void ZeTcpMessageFramer::_restartScanner()
{
    _closers.clear();
    _deeperBrackets = 0;
    _depthReported = false;
    _inString = false;
    _escaped = false;
}

ZeTcpMessageFramer::Scan ZeTcpMessageFramer::_scan(const char *bytes, int size, int *used)
{
    for (int i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '\0') {
            *used = i + 1;
            _work += *used;
            return Scan::Broken;
        }
        if (_inString) {
            if (_escaped)
                _escaped = false;
            else if (c == '\\')
                _escaped = true;
            else if (c == '"')
                _inString = false;
            continue;
        }
        switch (c) {
        case '"':
            _inString = true;
            break;
        case '{':
        case '[':
            if (_deeperBrackets > 0 || _closers.size() >= maxDepth()) {
                ++_deeperBrackets;
                if (!_depthReported) {
                    _depthReported = true;
                    *used = i + 1;
                    _work += *used;
                    return Scan::TooDeep;
                }
                break;
            }
            _closers.append(c == '{' ? '}' : ']');
            break;
        case '}':
        case ']':
            if (_deeperBrackets > 0) {
                --_deeperBrackets;
                break;
            }
            if (_closers.isEmpty() || _closers.back() != c) {
                *used = i + 1;
                _work += *used;
                return Scan::Broken;
            }
            _closers.chop(1);
            if (_closers.isEmpty()) {
                *used = i + 1;
                _work += *used;
                return Scan::Complete;
            }
            break;
        default:
            break;
        }
    }
    *used = size;
    _work += size;
    return Scan::Incomplete;
}
