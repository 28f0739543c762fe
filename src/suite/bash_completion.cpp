/*
 * Builds the text of a bash completion script for the vantro command from the given command specs
 * and the program table. The first word completes to the command names and to help, --help and
 * --version. After a command, a word starting with a dash completes to that command's options and
 * --help, and a word after "run" completes to a program name. After an option that takes a value,
 * bash's default file completion is used. After "help", the command names are offered.
 */
#include "suite/bash_completion.h"

#include "common/program_table.h"

#include <algorithm>

namespace vantro::suite {
namespace {

// The separator goes only between words: {"a","b"} with "|" gives "a|b", and an empty list gives
// "".
std::string joined(const std::vector<std::string>& words, const char* separator = " ") {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : separator) + word;
    return text;
}

} // namespace

std::string bashCompletion(const std::vector<const tools::CommandSpec*>& commands) {
    std::vector<std::string> names, valueOptions;
    std::string perCommand;
    for (const tools::CommandSpec* command : commands) {
        names.emplace_back(command->name);
        std::vector<std::string> options{"--help"};
        for (const tools::OptionSpec& option : command->options) {
            options.emplace_back(option.name);
            // Each option that takes a value is kept once across all commands, since the list
            // becomes a single case pattern.
            if (!option.value.empty() &&
                std::ranges::find(valueOptions, option.name) == valueOptions.end())
                valueOptions.emplace_back(option.name);
        }
        // One case arm per command, setting the options offered for that command.
        perCommand +=
            "        " + std::string(command->name) + ") options=\"" + joined(options) + "\" ;;\n";
    }
    std::vector<std::string> programs;
    for (const common::ProgramInfo& program : common::kProgramTable)
        programs.emplace_back(program.name);
    // The word typed after "run" is upper-cased before matching, so a lower-case start still
    // matches a table name. Unknown commands complete nothing.
    return "# bash completion for vantro (written by vantro completion)\n"
           "_vantro() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} options\n"
           "    COMPREPLY=()\n"
           "    if ((COMP_CWORD == 1)); then\n"
           "        COMPREPLY=($(compgen -W \"" +
           joined(names) +
           " help --help --version\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    case ${COMP_WORDS[1]} in\n" +
           perCommand + "        help) COMPREPLY=($(compgen -W \"" + joined(names) +
           "\" -- \"$cur\")); return ;;\n"
           "        *) return ;;\n"
           "    esac\n"
           "    case $prev in\n"
           "        " +
           joined(valueOptions, "|") +
           ") return ;; # a file name, by bash's default\n"
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "    elif [[ ${COMP_WORDS[1]} == run ]]; then\n"
           "        COMPREPLY=($(compgen -W \"" +
           joined(programs) +
           "\" -- \"${cur^^}\"))\n"
           "    fi\n"
           "}\n"
           "complete -o default -F _vantro vantro\n";
}

} // namespace vantro::suite
