#pragma once

#include <string>
#include <string_view>

// How texts are packed for the whole save and the save server. An empty text stays empty both ways, and decoding
// throws on a text that is not Base64.
namespace qb {

/// Base64 of the text's length (four bytes, little-endian) followed by its gzip. All that is written has this form.
namespace CompressedDataEncoder {

std::string Encode(std::string_view text);
/// Empty when the data does not inflate to the length that it claims.
std::string Decode(std::string_view encoded);

} // namespace CompressedDataEncoder

/// Plain Base64, the form of old saves.
namespace Base64SaveDataEncoder {

std::string Encode(std::string_view text);
std::string Decode(std::string_view encoded);

} // namespace Base64SaveDataEncoder

/// Reads either form.
std::string DecodeSaveOfAnyAge(std::string_view encoded);

} // namespace qb
