#include "suite/command_line.h"

#include "common/program_table.h"
#include "suite/run_command.h"
#include "tools/check_command.h"
#include "tools/export_command.h"
#include "tools/format_command.h"
#include "tools/import_command.h"
#include "tools/print_pdf_command.h"
#include "tools/setup_command.h"

#include <ostream>

namespace vantro::suite {
namespace {

constexpr const char* kUsage =
    R"(usage: vantro COMMAND [ARGUMENTS]

  vantro run [--machine DIR] [--keys FILE] [--screen FILE] [--attrs]
             [--clock "MM-DD-YYYY HH:MM:SS"] [--follow] [--timeout S] [PROGRAM]
      Runs PROGRAM (default OBRIN, the main menu) on the machine directory DIR
      (default store) in this terminal. With --keys it runs headless, typing the
      keys of FILE, and ends when control passes to a program outside the system
      (unless --follow), when the keys are used up, or after S seconds (default 60,
      0 for no limit). --screen FILE receives a snapshot at each {Snap} of the keys
      and one at the end; --attrs adds their colours. --clock sets the starting
      date and time. The last line on standard error tells how the run ended.

  vantro setup DIR [--demo] [--diskette] [store options]
      Creates a machine directory.
  vantro export [--machine DIR] FILE      Writes a record file as CSV on standard output.
  vantro import [--machine DIR] FILE      Replaces a record file by CSV from standard input.
  vantro format [--double] MASK ITEM...   Writes the items through an edit mask.
  vantro check [--machine DIR] [--repair] Checks the record files; --repair mends
                                          what it can without losing a byte.
  vantro print-pdf [--machine DIR] [--job N] [FILE] OUT.pdf
      Renders the printer output (LPT1.PRN of DIR, or FILE), or its Nth print job,
      as the printer's pages in a PDF.
)";

// The usage, ending with the programs `run` can start.
std::string usage() {
    std::string text = kUsage;
    text += "\nPROGRAM is one of:";
    for (const common::ProgramInfo& program : common::kProgramTable)
        text += " " + std::string(program.name);
    return text + "\n";
}

bool isHelp(const std::string& word) {
    return word == "--help" || word == "-h" || word == "help";
}

} // namespace

int runCommandLine(const std::vector<std::string>& args, const ProgramRegistry& programs,
                   std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << usage() << "error: no command given\n";
        return 1;
    }
    const std::string& command = args.front();
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (isHelp(command) || (command == "run" && !rest.empty() && isHelp(rest.front()))) {
        out << usage();
        return 0;
    }
    if (command == "run") {
        try {
            return runPrograms(parseRunOptions(rest), programs, err);
        } catch (const UsageError& e) {
            err << "error: " << e.what() << " (see vantro --help)\n";
            return 1;
        }
    }
    if (command == "setup") return tools::runSetupCommand(rest, out, err);
    if (command == "export") return tools::runExportCommand(rest, out, err);
    if (command == "import") return tools::runImportCommand(rest, in, out, err);
    if (command == "check") return tools::runCheckCommand(rest, out, err);
    if (command == "format") return tools::runFormatCommand(rest, out, err);
    if (command == "print-pdf") return tools::runPrintPdfCommand(rest, out, err);
    err << "error: unknown command " << command << " (see vantro --help)\n";
    return 1;
}

} // namespace vantro::suite
