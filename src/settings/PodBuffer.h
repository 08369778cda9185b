// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace corvane {

// A growable array of plain values for the profile engine's large buffers. Unlike std::vector and std::string it
// neither fills what it grows by nor copies to grow: realloc lets the C library move a large block by remapping
// its pages, so the task list's megabytes are not copied and faulted in again at every doubling.
template <typename T> class PodBuffer
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PodBuffer() = default;
    PodBuffer(const PodBuffer&) = delete;
    PodBuffer& operator=(const PodBuffer&) = delete;
    PodBuffer(PodBuffer&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    PodBuffer& operator=(PodBuffer&& other) noexcept
    {
        if (this != &other) {
            std::free(m_data);
            m_data = std::exchange(other.m_data, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_capacity = std::exchange(other.m_capacity, 0);
        }
        return *this;
    }
    ~PodBuffer() { std::free(m_data); }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }

    void reserve(size_t capacity)
    {
        if (capacity <= m_capacity) {
            return;
        }
        void* grown = std::realloc(m_data, capacity * sizeof(T));
        if (!grown) {
            throw std::bad_alloc();
        }
        m_data = static_cast<T*>(grown);
        m_capacity = capacity;
    }
    // Growing leaves the new values undefined: the caller writes them.
    void resize(size_t size)
    {
        Room(size);
        m_size = size;
    }
    void resize(size_t size, const T& fill)
    {
        Room(size);
        for (size_t i = m_size; i < size; ++i) {
            m_data[i] = fill;
        }
        m_size = size;
    }
    void push_back(const T& value)
    {
        Room(m_size + 1);
        m_data[m_size++] = value;
    }
    void append(const T* values, size_t count)
    {
        Room(m_size + count);
        if (count > 0) {
            std::memcpy(m_data + m_size, values, count * sizeof(T));
        }
        m_size += count;
    }
    void assign(const T* values, size_t count)
    {
        m_size = 0;
        append(values, count);
    }
    void insert(size_t at, const T& value)
    {
        Room(m_size + 1);
        std::memmove(m_data + at + 1, m_data + at, (m_size - at) * sizeof(T));
        m_data[at] = value;
        ++m_size;
    }

private:
    void Room(size_t size)
    {
        if (size > m_capacity) {
            reserve(std::max(size, m_capacity < 16 ? 16 : m_capacity * 2));
        }
    }

    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

} // namespace corvane
