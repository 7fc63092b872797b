// --help, the manual page's OPTIONS and the bash completion, written from the command table.

#include "command_line/command_docs.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Help lines stop at this width; a word too long for what is left of a line goes on a line of its
// own, even past it.
constexpr std::size_t kHelpWidth = 90;

std::string Label(const OptionSpec& option) {
    // Both prefixes are eight characters wide, so long names line up: "  -d, --dict FILE" and "
    // --wordnet DIR".
    std::string label = option.shortName != 0 ? std::string("  -") + option.shortName + ", --"
                                              : std::string("      --");
    label += option.longName;
    if (!option.valueName.empty()) {
        label += ' ';
        label += option.valueName;
    }
    return label;
}

// text after the label, its words wrapped at kHelpWidth, every line but the first indented to
// column.
void AppendWrapped(std::string& out, std::string_view text, std::size_t column) {
    // The label already fills the line up to column, so counting starts there; first means no
    // space goes before the next word.
    std::size_t lineLength = column;
    bool first = true;
    while (!text.empty()) {
        // Words are split at each single space: a run of spaces is written as given, while a
        // trailing space is dropped.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // A break never comes before a line's first word, so an overlong word is never left with
        // an empty line above it.
        if (!first && lineLength + 1 + word.size() > kHelpWidth) {
            out += '\n';
            out.append(column, ' ');
            lineLength = column;
            first = true;
        }
        if (!first) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        first = false;
    }
}

void AppendOptions(std::string& out, std::span<const OptionSpec> options) {
    std::size_t column = 0;
    for (const OptionSpec& option : options) {
        // Every help text starts in one column, two past the longest label: find's longest, "  -x,
        // --without LETTERS", is 23 wide, so its help texts start at 25.
        column = std::max(column, Label(option).size() + 2);
    }
    for (const OptionSpec& option : options) {
        // A heading opens a group after a blank line, as "options for word lists:" does in dict
        // build's --help.
        if (!option.heading.empty()) {
            out += '\n';
            out += option.heading;
            out += ":\n";
        }
        const std::string label = Label(option);
        out += label;
        out.append(column - label.size(), ' ');
        AppendWrapped(out, option.help, column);
        out += '\n';
    }
}

// Text made safe for roff: hyphens as minus signs, backslashes doubled.
std::string Roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '-' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// The .TP heading of an option: its names and its value.
std::string ManualHeading(const OptionSpec& option) {
    // For -d, --dict FILE this gives .BR \-d ", " \-\-dict " \fIFILE\fR"; with neither a short
    // name nor a value it is .B alone, as in .B \-\-upper.
    const std::string name = "\\-\\-" + Roff(option.longName);
    const std::string value =
        option.valueName.empty() ? "" : " \" \\fI" + Roff(option.valueName) + "\\fR\"";
    if (option.shortName != 0) {
        return ".BR \\-" + std::string(1, option.shortName) + " \", \" " + name + value + '\n';
    }
    return (value.empty() ? ".B " : ".BR ") + name + value + '\n';
}

// The paragraph of an option: its manual text, or its help made a sentence.
std::string ManualText(const OptionSpec& option) {
    // Manual text is written as it stands, so it must already be roff; only help text goes through
    // Roff.
    if (!option.manual.empty()) {
        return std::string(option.manual) + '\n';
    }
    std::string text = Roff(option.help);
    // Only a first ASCII lower-case letter is raised: "the version" becomes "The version.".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text + ".\n";
}

struct ManualEntry {
    OptionSpec option;
    std::vector<std::string_view> commands; // those that take it, named in the manual
    // Set for an option first met among the tool's own (name ""), so no list of commands is kept
    // or written for it.
    bool everyCommand = false;
};

void AppendManualEntries(std::string& out, const std::vector<ManualEntry>& entries) {
    for (const ManualEntry& entry : entries) {
        out += ".TP\n" + ManualHeading(entry.option);
        // Writes ".RB ( find ", " anagram )": the names in bold with plain commas between.
        if (!entry.commands.empty()) {
            out += ".RB (";
            for (std::size_t i = 0; i < entry.commands.size(); ++i) {
                out += (i == 0 ? " " : " \", \" ") + std::string(entry.commands[i]);
            }
            out += " )\n";
        }
        out += ManualText(entry.option);
    }
}

void AppendSubcommandSection(std::string& out, const CommandSpec& command) {
    std::string section;
    for (const OptionSpec& option : command.options) {
        // --help stays out of the subcommand sections; the main list already has it, first met
        // among the tool's own options.
        if (option.longName == "help") {
            continue;
        }
        if (!option.heading.empty()) {
            // "options for word lists": "Options of dict build for word lists".
            const std::string_view heading = option.heading;
            // Everything after the heading's first word is kept, whatever that word is.
            section += ".SS Options of " + Roff(command.name) + ' ' +
                       Roff(heading.substr(heading.find(' ') + 1)) + '\n';
        } else if (section.empty()) {
            // The plain heading goes in only before a first option that has no heading of its own;
            // dict dump and dict stats, with only --help, add no section at all.
            section += ".SS Options of " + Roff(command.name) + '\n';
        }
        // Entries here list no commands, since the section's heading already names the subcommand.
        AppendManualEntries(section, {ManualEntry{option, {}, true}});
    }
    out += section;
}

// The @...@ markers are filled by BashCompletion; the script's cases run in turn: subcommand
// names, then an option's value, then option names or file names.
constexpr std::string_view kCompletionScript =
    R"(# bash completion for @TOOL@, written from its command table: its commands and
# subcommands, their options, and file names where an option or an operand is a file.

@FUNCTION@() {
    local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD-1]}
    local command=${COMP_WORDS[1]} options= files=
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "@COMMANDS@ --help --version" -- "$current"))
        return
    fi
    case $command in
@SUBCOMMANDS@    esac
    case "$command $previous" in
@VALUES@    esac
    case $command in
@OPTIONS@    esac
    case $current in
        -*) COMPREPLY=($(compgen -W "$options" -- "$current")) ;;
        *) [ -n "$files" ] && COMPREPLY=($(compgen -f -- "$current")) ;;
    esac
}
complete -F @FUNCTION@ @TOOL@
)";

// Replaces every marker in text by value.
void Substitute(std::string& text, std::string_view marker, std::string_view value) {
    // The search resumes past the inserted value, so a value that holds the marker is not replaced
    // again and the loop ends.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

// The tool's name as a shell function may hold it: letterloom_cli.
std::string Underscored(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

std::string Words(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) {
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

} // namespace

std::string HelpText(const CommandSpec& command, std::span<const CommandSpec> table) {
    std::string out(command.usage);
    out += '\n';
    // Only the tool's own --help (name "") lists commands; those with an empty summary, the dict
    // subcommands among them, are left out.
    if (command.name.empty()) {
        out += "commands:\n";
        for (const CommandSpec& sub : table) {
            if (!sub.name.empty() && !sub.summary.empty()) {
                out += "  " + std::string(sub.name);
                // Summaries in a column; a name as long as the column still gets a space.
                out.append(sub.name.size() < 9 ? 9 - sub.name.size() : 1, ' ');
                out += std::string(sub.summary) + '\n';
            }
        }
        out += "\noptions:\n";
    }
    AppendOptions(out, command.options);
    if (!command.examples.empty()) {
        out += '\n';
        out += command.examples;
    }
    return out;
}

std::string ManualOptions(std::span<const CommandSpec> table) {
    // Every option of the commands once, in the order first met, with the commands that take it
    // (the tool's own options every command takes); a subcommand's options but --help in a
    // section of their own, in groups under their headings.
    std::vector<ManualEntry> entries;
    std::string sections;
    for (const CommandSpec& command : table) {
        // A name with a space is a subcommand; its options go to sections after the main list, not
        // into the shared entries.
        if (command.name.find(' ') != std::string_view::npos) {
            AppendSubcommandSection(sections, command);
            continue;
        }
        for (const OptionSpec& option : command.options) {
            // Options match by long name alone, so the --dict of synonyms and solve, though its
            // help differs, joins the entry find created: the manual lists find, anagram, synonyms
            // and solve under find's heading and paragraph.
            auto entry = std::find_if(entries.begin(), entries.end(), [&](const ManualEntry& e) {
                return e.option.longName == option.longName;
            });
            if (entry == entries.end()) {
                entries.push_back(ManualEntry{option, {}, command.name.empty()});
                entry = entries.end() - 1;
            }
            if (!entry->everyCommand) {
                entry->commands.push_back(command.name);
            }
            // A later option's manual text is taken only when the first one met had none.
            if (entry->option.manual.empty()) {
                entry->option.manual = option.manual;
            }
        }
    }
    std::string out = ".SH OPTIONS\n";
    AppendManualEntries(out, entries);
    return out + sections;
}

std::string BashCompletion(std::string_view tool, std::span<const CommandSpec> table) {
    // Each key gathers the quoted "command option" pairs that share it and becomes one case arm:
    // "find --dict" and "find -d" both fall under -f.
    std::map<std::string, std::vector<std::string>> valueCases; // compgen's arguments: patterns
    std::string optionCases;
    std::vector<std::string> commands;
    std::map<std::string, std::vector<std::string>> subcommands; // by the command
    for (const CommandSpec& command : table) {
        const std::string name(command.name);
        if (const std::size_t space = name.find(' '); space != std::string::npos) {
            // "dict build" files "build" under "dict", for the arm that completes the second word.
            subcommands[name.substr(0, space)].push_back(name.substr(space + 1));
        } else if (!name.empty()) {
            commands.push_back(name);
        }
        std::vector<std::string> longs;
        std::vector<std::string> shorts;
        for (const OptionSpec& option : command.options) {
            longs.push_back("--" + std::string(option.longName));
            if (option.shortName != 0) {
                shorts.push_back(std::string("-") + option.shortName);
            }
            // The completion's integer value indexes this array, so the enumerators' values and
            // this array's order must agree.
            const char* const compgen[] = {"", "-f", "-d", "-W common"};
            // The tool's own options have no command word before them, so they get no value case.
            if (option.completion != Completion::kNothing && !name.empty()) {
                auto& patterns = valueCases[compgen[static_cast<int>(option.completion)]];
                // Quoted because the pattern holds a space; it is matched against the script's
                // "$command $previous".
                patterns.push_back('"' + name + ' ' + longs.back() + '"');
                if (option.shortName != 0) {
                    patterns.push_back('"' + name + ' ' + shorts.back() + '"');
                }
            }
        }
        // The tool's own options get no option arm; the script offers --help and --version for the
        // first word itself.
        if (name.empty()) {
            continue;
        }
        longs.insert(longs.end(), shorts.begin(), shorts.end());
        // A subcommand's name holds a space, so its pattern is quoted: "dict build").
        const std::string pattern = name.find(' ') != std::string::npos ? '"' + name + '"' : name;
        optionCases += "        " + pattern + ")\n            options=\"" + Words(longs) + "\"";
        // files=1 makes the script complete a word that does not start with - as a file name.
        optionCases += command.fileOperands ? "; files=1 ;;\n" : " ;;\n";
    }
    std::string subcommandCases;
    for (const auto& [parent, subs] : subcommands) {
        // One arm per parent: at the second word it offers the subcommands and --help; later it
        // sets command to "dict build" or the like, so the later arms match the subcommand's own
        // patterns.
        subcommandCases += "        " + parent + ")\n";
        subcommandCases += "            if [ \"$COMP_CWORD\" -eq 2 ]; then\n";
        subcommandCases += "                COMPREPLY=($(compgen -W \"" + Words(subs);
        subcommandCases += " --help\" -- \"$current\"))\n                return\n            fi\n";
        subcommandCases += "            command=\"" + parent + " ${COMP_WORDS[2]}\" ;;\n";
    }
    std::string valueCaseText;
    for (const auto& [compgen, patterns] : valueCases) {
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            // The patterns of one key are joined with a | and a line continuation, so one arm
            // covers them all.
            valueCaseText += (i == 0 ? "        " : " |\\\n        ") + patterns[i];
        }
        valueCaseText += ")\n            COMPREPLY=($(compgen " + compgen;
        valueCaseText += " -- \"$current\"))\n            return ;;\n";
    }
    std::string out(kCompletionScript);
    Substitute(out, "@TOOL@", tool);
    Substitute(out, "@FUNCTION@", "_" + Underscored(tool));
    Substitute(out, "@COMMANDS@", Words(commands));
    Substitute(out, "@SUBCOMMANDS@", subcommandCases);
    Substitute(out, "@VALUES@", valueCaseText);
    Substitute(out, "@OPTIONS@", optionCases);
    return out;
}
