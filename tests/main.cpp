#include <gmock/gmock.h>

#include "support/rounds.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    try {
        for (int index = 1; index < argc; ++index) qb::test::TakeArgument(argv[index]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillbrook-tests: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
