#pragma once

// The word lists the benchmarks set letterloom-cli and its peers on: a dictionary, and the same
// words as text for the peers, made in scratch files that go when the benchmark process exits.

#include <string>

struct PeerWordLists {
    std::string name;
    std::string dictionary; // for letterloom-cli
    std::string text;       // the same words, one a line, for the peers
};

// A path for a scratch file of this process.
std::string ScratchFile(const std::string& name);

// A dictionary built by `letterloom-cli dict build` with these options, in a scratch file.
std::string BuildScratchDictionary(const std::string& name, const std::string& options);

// The dictionary beside its words as text: dumped, then passed through filter (a shell command
// reading the words and writing them, for instead of cat) when given.
PeerWordLists DumpForPeers(const std::string& name, const std::string& dictionary,
                           const std::string& filter = "cat");
