// One channel of an image as a single block of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class BytePlane {
public:
    BytePlane() = default;
    // Filled with 0.
    BytePlane(int rows, int width)
        : m_rows(rows), m_width(width), m_bytes(static_cast<size_t>(rows) * static_cast<size_t>(width)) {}

    int Rows() const { return m_rows; }
    int Width() const { return m_width; }
    bool IsEmpty() const { return m_bytes.empty(); }

    std::span<uint8_t> Row(int y) { return {m_bytes.data() + Offset(y), static_cast<size_t>(m_width)}; }
    std::span<const uint8_t> Row(int y) const { return {m_bytes.data() + Offset(y), static_cast<size_t>(m_width)}; }

private:
    size_t Offset(int y) const { return static_cast<size_t>(y) * static_cast<size_t>(m_width); }

    int m_rows = 0;
    int m_width = 0;
    std::vector<uint8_t> m_bytes;
};
