// letterloom-cli: Letterloom's searches and dictionary tools on the command line.

#include "anagram_command.h"
#include "base/large_page_heap.h"
#include "cli_support.h"
#include "command_line/command_table.h"
#include "dict_command.h"
#include "find_command.h"
#include "lookup_command.h"
#include "version.h"

#include <csignal>
#include <new>
#include <vector>

namespace {

int RunCommand(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        PrintError(HelpText(CommandNamed(""), Commands()));
        return kExitTrouble;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        Print(HelpText(CommandNamed(""), Commands()));
        return 0;
    }
    // --version answers wherever it stands before the operands.
    for (const std::string_view arg : args) {
        if (arg == "--") {
            break;
        }
        if (arg == "--version" || arg == "-V") {
            Print("letterloom-cli (Letterloom) " LETTERLOOM_VERSION "\n");
            return 0;
        }
    }
    const std::span<const std::string_view> rest(args.begin() + 1, args.end());
    if (args[0] == "anagram") {
        return RunAnagramCommand(rest);
    }
    if (args[0] == "find") {
        return RunFindCommand(rest);
    }
    if (args[0] == "define") {
        return RunDefineCommand(rest);
    }
    if (args[0] == "synonyms") {
        return RunSynonymsCommand(rest);
    }
    if (args[0] == "solve") {
        return RunSolveCommand(rest);
    }
    if (args[0] == "index") {
        return RunIndexCommand(rest);
    }
    if (args[0] == "dict") {
        return RunDictCommand(rest);
    }
    return UsageError("unknown command " + std::string(args[0]), "");
}

} // namespace

int main(int argc, char** argv) {
    PreferLargePagesForTheHeap();
    // Past a file-size limit (ulimit -f) a write fails with EFBIG and is reported as any write
    // error is, the temporary file removed, instead of the signal ending the build half done.
    std::signal(SIGXFSZ, SIG_IGN);
    int code = kExitTrouble;
    try {
        code = RunCommand(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        code = Fail("out of memory");
    } catch (const std::exception& error) {
        // A file system or stream failure no command foresaw: one line, never an abort.
        code = Fail(error.what());
    }
    return FinishOutput(code);
}
