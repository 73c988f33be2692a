/*
 * Packs text as a length and a gzip stream inside Base64, and unpacks both that form and plain
 * Base64. Gzip and Gunzip drive zlib over a string that GiveRoom enlarges. Damaged Base64 throws,
 * while a payload that fails to inflate gives an empty text, which DecodeSaveOfAnyAge takes as the
 * sign to try the plain form.
 */
#include "framework/save/save_encoders.hpp"

#include <zlib.h>

#include "framework/prelude.hpp"
#include "framework/save/little_endian.hpp"

namespace qb {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Adding 16 to the window bits makes zlib write and expect a gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
/// Far above any real save; it bounds what a small hostile payload can inflate to.
constexpr std::size_t kMaxTextSize = 64 << 20;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream points into the input without copying it, so the input must outlive the stream. The
// zeroed allocator fields make zlib use its default ones.
z_stream StreamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

/// Resizes the buffer and lets the stream go on writing into it.
void GiveRoom(z_stream& stream, std::string& output, std::size_t size) {
    output.resize(size);
    // Resizing can move the buffer, so the write position is computed anew from the bytes already
    // produced.
    stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(size - stream.total_out);
}

std::string Gzip(std::string_view text) {
    constexpr int kMemoryLevel = 6;
    z_stream stream = StreamOver(text);
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamGuard guard(&stream, deflateEnd);
    std::string packed;
    // deflateBound gives the worst-case size, so one call with Z_FINISH can complete the stream.
    GiveRoom(stream, packed, deflateBound(&stream, text.size()));
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("the text could not be compressed");
    packed.resize(stream.total_out);
    return packed;
}

/// The length comes from outside, so the buffer grows only as the data really fills it.
std::string Gunzip(std::string_view packed, std::size_t length) {
    constexpr std::size_t kFirstRoom = 16 << 10;
    z_stream stream = StreamOver(packed);
    int status = inflateInit2(&stream, kGzipWindowBits);
    const StreamGuard guard(&stream, inflateEnd);
    std::string text;
    while (status == Z_OK && stream.total_out < length) {
        // For a length of 100000 the buffer grows to 16384, then 49152, then 100000 bytes, as long
        // as the data keeps filling it.
        GiveRoom(stream, text, std::min(length, kFirstRoom + 2 * stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Z_OK is accepted too, because inflate can fill the last byte of output before it reports the
    // end of the stream. Data that stops early leaves total_out below the length and gives an
    // empty text.
    return stream.total_out == length && (status == Z_OK || status == Z_STREAM_END) ? text : "";
}

} // namespace

std::string CompressedDataEncoder::Encode(std::string_view text) {
    if (text.empty()) return {};
    return Base64SaveDataEncoder::Encode(LittleEndian::Write(static_cast<std::uint32_t>(text.size())) + Gzip(text));
}

std::string CompressedDataEncoder::Decode(std::string_view encoded) {
    const std::string payload = Base64SaveDataEncoder::Decode(encoded);
    if (payload.size() < LittleEndian::kSize) return {};
    const std::size_t length = LittleEndian::Read(payload);
    return length <= kMaxTextSize ? Gunzip(std::string_view(payload).substr(LittleEndian::kSize), length) : "";
}

std::string Base64SaveDataEncoder::Encode(std::string_view text) {
    std::string encoded;
    unsigned bits = 0, bitCount = 0;
    for (const unsigned char byte : text) {
        bits = bits << 8 | byte;
        // Bits already written stay in the upper part of `bits`; the mask drops them. The byte 65
        // gives 65 >> 2 = 16, "Q", and leaves 2 bits.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) encoded += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // The leftover bits are filled up with zeros on the right. For the byte 65 that gives "Q"
    // again, and the padding makes it "QQ==".
    if (bitCount > 0) encoded += kAlphabet[bits << (6 - bitCount) & 63];
    encoded.resize((encoded.size() + 3) / 4 * 4, '=');
    return encoded;
}

std::string Base64SaveDataEncoder::Decode(std::string_view encoded) {
    std::string digits(encoded);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) throw Error("the text is not Base64");
    // At most two padding signs are removed; any other "=" is not in the alphabet and throws
    // below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string text;
    std::size_t bits = 0, bitCount = 0;
    for (const char digit : digits) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == kAlphabet.npos) throw Error("the text is not Base64");
        bits = bits << 6 | value;
        // "QQ" collects 12 bits with the value 1040, and 1040 >> 4 = 65 restores the byte. The 4
        // bits left over are dropped.
        for (bitCount += 6; bitCount >= 8; bitCount -= 8) text += static_cast<char>(bits >> (bitCount - 8));
    }
    return text;
}

std::string DecodeSaveOfAnyAge(std::string_view encoded) {
    // A plain JSON text fails here by its size: its first four characters are read as a length,
    // and {"ab becomes 0x6261227B, far above kMaxTextSize.
    std::string text = CompressedDataEncoder::Decode(encoded);
    if (!text.empty()) return text;
    Log::Info("old save loading");
    return Base64SaveDataEncoder::Decode(encoded);
}

} // namespace qb
