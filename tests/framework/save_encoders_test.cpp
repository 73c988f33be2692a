/*
 * Checks the packed form of a save, a length, gzip data and Base64 around both, against fixed
 * strings and the shell's own tools, so that an error shared by Encode and Decode cannot hide.
 * Malformed Base64 makes Decode throw, while well-formed Base64 with unusable content gives an
 * empty string. DecodeSaveOfAnyAge also takes the older form, Base64 of the bare text.
 */
#include "framework/save/save_encoders.hpp"

#include "framework/save/little_endian.hpp"
#include "framework/shell_tools.hpp"

namespace qb {
namespace {

constexpr std::string_view kText = R"({"name":"Чай"})";
/// Made by the shell: the length, then `gzip -9n` of the text, all through `base64`.
constexpr std::string_view kPacked = "EQAAAB+LCAAAAAAAAgOrVspLzE1VslK6sPzChgs7lWoBmdHsIREAAAA=";

TEST(SaveEncoders, ReadWhatOtherToolsWrote) {
    EXPECT_EQ(CompressedDataEncoder::Decode(kPacked), kText);
    EXPECT_EQ(DecodeSaveOfAnyAge(kPacked), kText);

    constexpr std::string_view kOldForm = "eyJuYW1lIjoi0KfQsNC5In0=";
    EXPECT_EQ(CompressedDataEncoder::Decode(kOldForm), "");
    EXPECT_EQ(DecodeSaveOfAnyAge(kOldForm), kText);
}

TEST(SaveEncoders, WriteWhatOtherToolsRead) {
    std::string text;
    // Three lengths meet every kind of padding, and are longer than the decoder's first buffer.
    for (const int lines : {5000, 1, 1}) {
        // The text grows from round to round, so the later rounds add a single line to the 5000.
        for (int i = 0; i < lines; ++i) text += fmt::format("строка {}\n", i);
        const std::string encoded = CompressedDataEncoder::Encode(text);
        EXPECT_EQ(test::ShellUnpack(encoded), text);
        EXPECT_EQ(CompressedDataEncoder::Decode(encoded), text);
        EXPECT_EQ(CompressedDataEncoder::Decode(test::ShellPack(text)), text);
    }
    EXPECT_EQ(Base64SaveDataEncoder::Encode("a"), "YQ==");
    EXPECT_EQ(Base64SaveDataEncoder::Encode("ab"), "YWI=");
    EXPECT_EQ(Base64SaveDataEncoder::Encode("\xfb\xff\xfe"), "+//+");
}

TEST(SaveEncoders, TrustNeitherTheLengthNorTheData) {
    const std::string gzip = Base64SaveDataEncoder::Decode(kPacked).substr(4);
    const auto decode = [](std::uint32_t length, const std::string& data) {
        return CompressedDataEncoder::Decode(Base64SaveDataEncoder::Encode(LittleEndian::Write(length) + data));
    };
    for (const std::uint32_t length : {0u, 18u, 1u << 25, 0x7fffffffu, 0xffffffffu}) {
        EXPECT_EQ(decode(length, gzip), "") << length;
    }
    // A length below the true 17 bytes is no error: the first 7 come back.
    EXPECT_EQ(decode(7, gzip), kText.substr(0, 7));
    EXPECT_EQ(decode(17, gzip.substr(0, 16)), "");
    std::string flipped = gzip;
    flipped[14] ^= 4;
    EXPECT_EQ(decode(17, flipped), "");
    EXPECT_EQ(CompressedDataEncoder::Decode("AwAA"), "");

    // In turn: a length that is no multiple of four, a foreign character, too much padding, and
    // padding in the middle.
    for (const char* text : {"abc", "ab!d", "a===", "YQ==YQ=="}) {
        EXPECT_THROW(CompressedDataEncoder::Decode(text), Error) << text;
    }
}

} // namespace
} // namespace qb
