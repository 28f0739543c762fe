#include "suite/all_programs.h"
#include "suite/command_line.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        vantro::suite::ProgramRegistry programs;
        vantro::suite::registerAllPrograms(programs);
        const int status = vantro::suite::runCommandLine({argv + 1, argv + argc}, programs,
                                                         std::cin, std::cout, std::cerr);
        // A CSV, a report or a listing that did not reach its file is a failure, not a
        // success with a cut output (a full disk, /dev/full).
        if (!std::cout.flush()) {
            std::cerr << "error: cannot write the standard output\n";
            return 1;
        }
        return status;
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
}
