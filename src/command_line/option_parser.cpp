/*
 * Walks the arguments once, left to right, sorting each into an operand or into an option looked
 * up in the command's specs, and stops at the first error with its message; ParseCount then checks
 * numeric option values.
 */
#include "command_line/option_parser.h"

#include <algorithm>
#include <charconv>

std::string ParseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> specs,
                         ParsedOptions& parsed) {
    // Once set by --, no later argument is read as an option, and the -- itself is not kept.
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (operandsOnly || arg == "-" || !arg.starts_with('-')) {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        const bool isLong = arg.starts_with("--");
        // A short option's name is its one letter: "-n5" gives name n with attached value 5, so
        // letters are not bundled, and "-ab" is a with the value b.
        std::string_view name = isLong ? arg.substr(2) : arg.substr(1, 1);
        std::string_view attached;
        bool hasAttached = false;
        if (isLong) {
            if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
                attached = name.substr(equals + 1);
                name = name.substr(0, equals);
                hasAttached = true;
            }
        } else if (arg.size() > 2) {
            attached = arg.substr(2);
            hasAttached = true;
        }
        const auto spec = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) {
            return isLong ? s.longName == name : (s.shortName != 0 && s.shortName == name[0]);
        });
        if (spec == specs.end()) {
            // The message quotes only the option part, so "--lmit=5" is reported as --lmit.
            return "unknown option " +
                   std::string(isLong ? arg.substr(0, 2 + name.size()) : arg.substr(0, 2));
        }
        if (!spec->takesValue) {
            if (hasAttached) {
                return "--" + std::string(spec->longName) + " takes no value";
            }
            parsed.values[spec->longName] = "";
            continue;
        }
        if (!hasAttached) {
            // A value may be the next argument even when it begins with a dash: "-n -3" gives n
            // the value -3.
            if (++i == args.size()) {
                return "--" + std::string(spec->longName) + " needs a value";
            }
            attached = args[i];
        }
        // A repeated option overwrites its earlier value, so the last one wins.
        parsed.values[spec->longName] = attached;
    }
    return {};
}

bool ParseCount(std::string_view text, std::size_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, signs, spaces, trailing characters as in "5x", values too big for size_t
    // (from_chars then reports out of range) and 0.
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}
