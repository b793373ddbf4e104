#pragma once

#include <cstdint>
#include <new>

namespace OrvaSDK {

/// The engine's counted array: the elements in one allocation and their count. Copying and
/// assignment make a deep copy (each element is assigned from its source, so texts are duplicated
/// and nested arrays copied); a move copies as well.
template <typename T>
struct ZeArray
{
    T *data = nullptr;
    int32_t count = 0;

    ZeArray() = default;
    ZeArray(const ZeArray &other) { copyFrom(other); }
    ZeArray(ZeArray &&other) { copyFrom(other); }
    ~ZeArray() { clear(); }

    ZeArray &operator=(const ZeArray &other)
    {
        copyFrom(other);
        return *this;
    }
    ZeArray &operator=(ZeArray &&other)
    {
        copyFrom(other);
        return *this;
    }

    void copyFrom(const ZeArray &other)
    {
        if (this == &other)
            return;
        const int32_t n = other.count;
        clear();
        if (n < 1 || !other.data)
            return; // a zero or negative count is an empty array
        data = new (std::nothrow) T[n];
        if (!data)
            return;
        count = n;
        for (int32_t i = 0; i < n; ++i)
            data[i] = other.data[i];
    }

    /// Replaces the elements by `n` default elements (none for `n` below 1).
    void resize(int32_t n)
    {
        clear();
        if (n < 1)
            return;
        data = new (std::nothrow) T[n]();
        count = data ? n : 0;
    }

    void clear()
    {
        delete[] data;
        data = nullptr;
        count = 0;
    }

    bool isEmpty() const { return count < 1 || !data; }
    int32_t size() const { return data ? count : 0; }
    T &operator[](int32_t i) { return data[i]; }
    const T &operator[](int32_t i) const { return data[i]; }
    T *begin() { return data; }
    T *end() { return data ? data + count : data; }
    const T *begin() const { return data; }
    const T *end() const { return data ? data + count : data; }
};

} // namespace OrvaSDK
