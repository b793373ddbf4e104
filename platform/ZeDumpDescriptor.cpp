#include "ZeDumpDescriptor.h"

#include <cstring>

ZeDumpDescriptor::ZeDumpDescriptor(const QByteArray &directory)
{
    if (directory.isEmpty() || directory.size() >= kMaxPath || directory.contains('\0'))
        return;
    std::memcpy(_directory, directory.constData(), static_cast<size_t>(directory.size()));
    _directory[directory.size()] = '\0';
}
