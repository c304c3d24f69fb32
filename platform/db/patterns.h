#pragma once

namespace db {

/// The engine refuses a LIKE pattern of more bytes of UTF-8 than this.
inline constexpr int longestPattern = 50'000;

/// The longest text, as a box counts its length, that a pattern holds beside `wildcards` letters of its own. Each
/// letter that a box counts takes up to three bytes.
constexpr int longestPatternText(int wildcards)
{
    return (longestPattern - wildcards) / 3;
}

} // namespace db
