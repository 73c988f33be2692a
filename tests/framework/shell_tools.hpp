#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/prelude.hpp"

/// The standard tools of the shell, which say whether the saves are what they claim to be.
namespace qb::test {

/// What the command prints, given `input` as its standard input. A failure fails the test.
inline std::string Shell(const std::string& command, std::string_view input = {}) {
    const auto inputFile = std::filesystem::temp_directory_path() / fmt::format("quillbrook-shell-{}", getpid());
    std::ofstream(inputFile, std::ios::binary) << input;
    std::string output;
    FILE* pipe = popen(fmt::format("( {} ) < '{}'", command, inputFile.string()).c_str(), "r");
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_EQ(pclose(pipe), 0) << command;
    std::filesystem::remove(inputFile);
    return output;
}

/// A text in the encoded form of the saves: its length in four little-endian bytes, gzip, and all of it in Base64.
inline std::string ShellPack(std::string_view text) {
    std::string length;
    for (int shift = 0; shift < 32; shift += 8) length += fmt::format("\\{:03o}", text.size() >> shift & 0xff);
    return Shell(fmt::format("{{ printf '{}'; gzip -cn; }} | base64 -w0", length), text);
}

/// The text of the encoded form, after checking that its length is stated truly.
inline std::string ShellUnpack(std::string_view encoded) {
    const std::string text = Shell("base64 -d | tail -c +5 | gzip -d", encoded);
    EXPECT_EQ(std::stoul(Shell("base64 -d | od -An -tu4 -N4 --endian=little", encoded)), text.size());
    return text;
}

} // namespace qb::test
