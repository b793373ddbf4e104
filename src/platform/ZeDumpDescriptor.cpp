#include "ZeDumpDescriptor.h"

#include <cstring>

ZeDumpDescriptor::ZeDumpDescriptor(const QByteArray &directory)
{
    if (directory.isEmpty() || directory.size() >= kMaxPath || directory.contains('\0'))
        return;
    std::memcpy(_directory, directory.constData(), static_cast<size_t>(directory.size()));
    _directory[directory.size()] = '\0';
}

bool ZeDumpDescriptor::assign(const char *directory, const char *fileName)
{
    // Plain loops: no library call that might not be async-signal-safe.
    size_t pos = 0;
    for (; directory[pos] != '\0'; ++pos) {
        if (pos + 1 >= sizeof(_directory)) {
            _directory[0] = _path[0] = '\0';
            return false;
        }
        _directory[pos] = _path[pos] = directory[pos];
    }
    _directory[pos] = '\0';
    if (pos == 0 || directory[pos - 1] != '/')
        _path[pos++] = '/';
    for (size_t i = 0; fileName[i] != '\0'; ++i, ++pos) {
        if (pos + 1 >= sizeof(_path)) {
            _directory[0] = _path[0] = '\0';
            return false;
        }
        _path[pos] = fileName[i];
    }
    _path[pos] = '\0';
    return true;
}
