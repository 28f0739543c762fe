/*
 * Dispatches the vantro command line: the first word picks help, the version or a row of the
 * command table, and the remaining words go to that row's handler together with the registry and
 * the streams. The one table feeds the usage text, each command's help, the lookup by name and the
 * list given to bash completion, so its order is the same in all of them. A command's own help is
 * answered here before its handler runs; otherwise the handler's return value is the exit status.
 */
#include "suite/command_line.h"

#include "common/program_table.h"
#include "suite/bash_completion.h"
#include "suite/run_command.h"
#include "suite/run_options.h"
#include "tools/backup_command.h"
#include "tools/check_command.h"
#include "tools/export_command.h"
#include "tools/format_command.h"
#include "tools/import_command.h"
#include "tools/print_pdf_command.h"
#include "tools/restore_command.h"
#include "tools/setup_command.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace vantro::suite {
namespace {

using tools::CommandSpec;

// Only a name and a summary are set; its handler below lists this table through commandSpecs(), so
// the spec sits beside it.
const CommandSpec kCompletionCommand{
    .name = "completion",
    .summary = "Writes the bash completion of vantro's commands, options and programs.",
};

// One subcommand: what the help knows of it and what runs it. Adding a subcommand is
// one row here, a CommandSpec and a handler.
struct Command {
    const CommandSpec& spec;
    int (*handler)(const std::vector<std::string>& args, const CommandContext& context);
};

// The row order is the order of the usage text and of commandSpecs(), and so of the completion
// script; if a name appeared twice, only its first row would be found.
const Command kCommands[] = {
    {kRunCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         // parseRunOptions reports a bad run command line by throwing UsageError; it is turned
         // here into an "error: ..." line and tools::kExitError.
         try {
             return runPrograms(parseRunOptions(args), c.programs, c.err);
         } catch (const UsageError& e) {
             c.err << "error: " << e.what() << " (see vantro --help)\n";
             return tools::kExitError;
         }
     }},
    {tools::kSetupCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runSetupCommand(args, c.out, c.err);
     }},
    {tools::kExportCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runExportCommand(args, c.out, c.err);
     }},
    {tools::kImportCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runImportCommand(args, c.in, c.out, c.err);
     }},
    {tools::kCheckCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runCheckCommand(args, c.out, c.err);
     }},
    {tools::kFormatCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runFormatCommand(args, c.out, c.err);
     }},
    {tools::kPrintPdfCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runPrintPdfCommand(args, c.out, c.err);
     }},
    {tools::kBackupCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runBackupCommand(args, c.out, c.err);
     }},
    {tools::kRestoreCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runRestoreCommand(args, c.out, c.err);
     }},
    {kCompletionCommand,
     [](const std::vector<std::string>& args, const CommandContext& c) {
         return tools::runGuarded(kCompletionCommand, c.err, [&] {
             // Any operand at all, e.g. `vantro completion bash`, is a usage error thrown into
             // runGuarded.
             if (!tools::readArguments(args, kCompletionCommand).operands().empty())
                 throw tools::UsageError("completion takes no arguments");
             // The list holds this command too, so the completion also offers `completion`.
             c.out << bashCompletion(commandSpecs());
             return tools::kExitDone;
         });
     }},
};

const Command* findCommand(std::string_view name) {
    // A linear search comparing spec names exactly, so the lookup is case-sensitive: `Run` is an
    // unknown command.
    auto found = std::ranges::find(kCommands, name, [](const Command& c) { return c.spec.name; });
    return found == std::end(kCommands) ? nullptr : &*found;
}

// Built on each call from the usage lines, each command's synopsis with its summary on the next
// line, the program names from the program table, and the exit statuses. The 9 equals the width of
// the "  vantro " prefix written before the synopsis.
std::string usage() {
    std::string text = "usage: vantro COMMAND [ARGUMENTS]\n"
                       "       vantro help [COMMAND]\n"
                       "       vantro --version\n\n";
    for (const Command& command : kCommands)
        text += "  vantro " + tools::wrappedSynopsis(command.spec, 9) + "\n      " +
                std::string(command.spec.summary) + "\n";
    text += "\nPROGRAM is one of:";
    for (const common::ProgramInfo& program : common::kProgramTable)
        text += " " + std::string(program.name);
    return text + "\n\nExit status: 0 done, 1 error (a bad command line too), 2 findings of "
                  "check;\nrun ends 3 and 4 as vantro help run tells.\n";
}

bool isHelp(const std::string& word) {
    return word == "--help" || word == "-h";
}

// True when the words ask for the command's help (and are otherwise well formed).
bool asksForHelp(const std::vector<std::string>& args, const CommandSpec& spec) {
    // Reading the words here is only a check; the handler reads them again from the start.
    try {
        return tools::readArguments(args, spec).helpAsked();
    } catch (const tools::UsageError&) {
        return false; // the command itself reports it
    }
}

int unknownCommand(const std::string& name, std::ostream& err) {
    err << "error: unknown command " << name << " (see vantro --help)\n";
    return tools::kExitError;
}

// No topic prints the full usage, one topic prints that command's help, and two or more are an
// error. `help help` counts as unknown, since help is not a row of the table.
int help(const std::vector<std::string>& topics, std::ostream& out, std::ostream& err) {
    if (topics.empty()) {
        out << usage();
        return tools::kExitDone;
    }
    if (topics.size() > 1) {
        err << "error: help takes one command, not " << topics.size() << " (see vantro --help)\n";
        return tools::kExitError;
    }
    const Command* command = findCommand(topics.front());
    if (!command) return unknownCommand(topics.front(), err);
    out << tools::commandHelp(command->spec);
    return tools::kExitDone;
}

} // namespace

std::vector<const CommandSpec*> commandSpecs() {
    std::vector<const CommandSpec*> specs;
    for (const Command& command : kCommands)
        specs.push_back(&command.spec);
    return specs;
}

int runCommandLine(const std::vector<std::string>& args, const ProgramRegistry& programs,
                   std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        // The usage goes to err along with the error, so nothing is written to standard output.
        err << usage() << "error: no command given\n";
        return tools::kExitError;
    }
    const std::string& name = args.front();
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // help, --help and -h behave the same: in `vantro -h run` the words after the first become the
    // topics, so run's help is printed.
    if (name == "help" || isHelp(name)) return help(rest, out, err);
    if (name == "--version") {
        out << "vantro " << VANTRO_VERSION << "\n";
        return tools::kExitDone;
    }
    const Command* command = findCommand(name);
    if (!command) return unknownCommand(name, err);
    // Checked before the handler, so `vantro run --help` prints the help without touching any
    // machine directory.
    if (asksForHelp(rest, command->spec)) {
        out << tools::commandHelp(command->spec);
        return tools::kExitDone;
    }
    return command->handler(rest, CommandContext{programs, in, out, err});
}

} // namespace vantro::suite
