#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// What the fuzz targets share.

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Splits the input at 0xFE bytes, which no UTF-8 text holds, into `count` box texts; missing ones
// are empty. Any other byte, NUL among them, goes into a box, and a box may be of any length.
inline std::vector<std::string> boxTexts(const std::uint8_t *data, std::size_t size,
                                         std::size_t count)
{
    std::vector<std::string> boxes(count);
    std::size_t box = 0;
    for (std::size_t at = 0; at < size && box < boxes.size(); ++at) {
        if (data[at] == 0xFE)
            ++box;
        else
            boxes[box] += static_cast<char>(data[at]);
    }
    return boxes;
}
