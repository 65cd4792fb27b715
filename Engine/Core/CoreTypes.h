#pragma once
// Fixed-width names in the engine's spelling, and the UTF-16 character type.
#include <cstdint>
#include <cstddef>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

// Text is UTF-16 code units throughout; UTF-8 appears only at the I/O edge.
using TCHAR = char16_t;
#define TEXT(x) u##x

enum class ESearchCase : uint8 { CaseSensitive, IgnoreCase };
enum class ESearchDir : uint8 { FromStart, FromEnd };
constexpr int32 INDEX_NONE = -1;
