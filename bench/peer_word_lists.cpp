/*
 * Hands out scratch file paths that share one prefix per process under /tmp, and builds the peers'
 * dictionaries and texts in them by running letterloom-cli commands through a shell. The first
 * call to ScratchFile creates a static object whose destructor removes every file with that prefix
 * when the process exits.
 */
#include "peer_word_lists.h"

#include "whole_process.h"

#include <unistd.h>

namespace {

std::string ScratchPrefix() {
    return "/tmp/letterloom-bench-" + std::to_string(::getpid()) + "-";
}

// Removes the scratch files when the process exits.
struct ScratchRemoval {
    ~ScratchRemoval() { RunProcess("rm -f " + ScratchPrefix() + "*"); }
};

} // namespace

std::string ScratchFile(const std::string& name) {
    // A function-local static, so the removal is set up once, on the first path handed out.
    static const ScratchRemoval removal;
    return ScratchPrefix() + name;
}

std::string BuildScratchDictionary(const std::string& name, const std::string& options) {
    std::string dictionary = ScratchFile(name + ".bdc");
    RunProcess(std::string(LETTERLOOM_CLI) + " dict build " + options + " -o " + dictionary);
    return dictionary;
}

PeerWordLists DumpForPeers(const std::string& name, const std::string& dictionary,
                           const std::string& filter) {
    PeerWordLists lists{name, dictionary, ScratchFile(name + ".txt")};
    // The default filter "cat" passes the dumped words through unchanged.
    RunProcess(std::string(LETTERLOOM_CLI) + " dict dump " + dictionary + " | " + filter + " > " +
               lists.text);
    return lists;
}
