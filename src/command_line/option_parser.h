#pragma once

// The command line as GNU tools read it: long options (--limit 5, --limit=5), short ones (-n 5,
// -n5), -- before operands that begin with a dash, and - as an operand (standard input).

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the shell completes after an option that takes a value.
enum class Completion { kNothing, kFile, kDirectory, kCommon };

// One option of a command, as the parser reads it and as --help, the manual page and the bash
// completion describe it.
struct OptionSpec {
    std::string_view longName; // without the dashes
    char shortName = 0;        // 0: none
    bool takesValue = false;
    std::string_view valueName; // FILE, N, ... as the help shows it ("[DIR]": an operand)
    std::string_view help;      // one sentence for --help, wrapped when printed
    Completion completion = Completion::kNothing;
    std::string_view manual;  // the manual page's paragraph in roff, when help says too little
    std::string_view heading; // starts a group of options under this heading

    constexpr OptionSpec(std::string_view longName, char shortName, bool takesValue,
                         std::string_view valueName = {}, std::string_view help = {},
                         Completion completion = Completion::kNothing, std::string_view manual = {},
                         std::string_view heading = {})
        : longName(longName), shortName(shortName), takesValue(takesValue), valueName(valueName),
          help(help), completion(completion), manual(manual), heading(heading) {}
};

struct ParsedOptions {
    std::map<std::string_view, std::string_view> values; // by long name; flags map to ""
    std::vector<std::string_view> operands;

    [[nodiscard]] bool Has(std::string_view name) const { return values.contains(name); }
    [[nodiscard]] std::string_view Value(std::string_view name) const {
        const auto found = values.find(name);
        return found != values.end() ? found->second : std::string_view();
    }
};

// Returns an empty string, or what is wrong with the arguments.
std::string ParseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> specs,
                         ParsedOptions& parsed);

// A whole number from 1 up, or false.
bool ParseCount(std::string_view text, std::size_t& value);
