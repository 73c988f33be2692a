#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The four-byte numbers in the headers of saves.
namespace qb::LittleEndian {

inline constexpr std::size_t kSize = 4;

inline std::string Write(std::uint32_t number) {
    std::string bytes;
    for (std::size_t i = 0; i < kSize; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

/// From the first four bytes; throws when there are fewer.
inline std::uint32_t Read(std::string_view bytes) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < kSize; ++i) number |= std::uint32_t{static_cast<std::uint8_t>(bytes.at(i))} << (8 * i);
    return number;
}

} // namespace qb::LittleEndian
