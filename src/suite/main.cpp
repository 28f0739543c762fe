#include "suite/all_programs.h"
#include "suite/command_line.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        vantro::suite::ProgramRegistry programs;
        vantro::suite::registerAllPrograms(programs);
        return vantro::suite::runCommandLine({argv + 1, argv + argc}, programs, std::cin, std::cout,
                                             std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
}
