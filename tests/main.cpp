#include <gmock/gmock.h>

#include "safety/visit.hpp"
#include "support/rounds.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    try {
        for (int index = 1; index < argc; ++index) {
            // In place of the tests: the later game that the tests of a whole run begin from.
            if (argv[index] == std::string_view("--play-later-game")) {
                qb::LateVisit::KeepPlayedFiles();
                return EXIT_SUCCESS;
            }
            qb::test::TakeArgument(argv[index]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillbrook-tests: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
