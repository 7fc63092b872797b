#pragma once

// A small WordNet database in WordNet's own layout, written by the tests: a handful of synsets
// (feline and cat, national capital and Paris, at a loss and puzzled) with the pointers between
// them, so that definitions and related words can be checked exactly.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct FixtureSynset {
    std::string words; // "cat 0 true_cat 0"
    int wordCount;
    std::vector<std::pair<std::string, int>> pointers; // symbol and the synset it points at
    std::string gloss;
};

// Writes data.noun and index.noun (and empty files for the other parts of speech) so that each
// synset's offset is where its line starts, as WordNet's are.
inline void WriteWordNet(const std::filesystem::path& directory, char part,
                         const std::vector<FixtureSynset>& synsets,
                         const std::map<std::string, std::vector<int>>& index) {
    const std::string suffix = part == 'n' ? "noun" : part == 'v' ? "verb" : "adj";
    const auto line = [&](const FixtureSynset& synset, const std::vector<std::size_t>& offsets,
                          std::size_t self) {
        char head[64];
        std::snprintf(head, sizeof head, "%08zu 05 %c %02x ", self, part, synset.wordCount);
        std::string text = head + synset.words;
        char count[8];
        std::snprintf(count, sizeof count, " %03zu", synset.pointers.size());
        text += count;
        for (const auto& [symbol, target] : synset.pointers) {
            char pointer[64];
            std::snprintf(pointer, sizeof pointer, " %s %08zu %c 0000", symbol.c_str(),
                          offsets[static_cast<std::size_t>(target)], part);
            text += pointer;
        }
        return text + " | " + synset.gloss + "  \n";
    };
    std::vector<std::size_t> offsets(synsets.size(), 0);
    std::size_t at = std::string("  1 licence line\n").size();
    for (std::size_t i = 0; i < synsets.size(); ++i) {
        offsets[i] = at;
        at += line(synsets[i], offsets, 0).size();
    }
    std::ofstream data(directory / ("data." + suffix), std::ios::binary);
    data << "  1 licence line\n";
    for (std::size_t i = 0; i < synsets.size(); ++i) {
        data << line(synsets[i], offsets, offsets[i]);
    }
    std::ofstream out(directory / ("index." + suffix), std::ios::binary);
    out << "  1 licence line\n";
    for (const auto& [lemma, senses] : index) {
        out << lemma << ' ' << part << ' ' << senses.size() << " 0 " << senses.size() << " 0";
        for (const int sense : senses) {
            char offset[16];
            std::snprintf(offset, sizeof offset, " %08zu",
                          offsets[static_cast<std::size_t>(sense)]);
            out << offset;
        }
        out << "  \n";
    }
}

inline void WriteSmallWordNet(const std::filesystem::path& directory) {
    WriteWordNet(
        directory, 'n',
        {
            {"feline 0 felid 0", 2, {{"~", 1}, {"@", 4}}, "lithe-bodied mammals"},
            {"cat 0 true_cat 0", 2, {{"@", 0}, {"!", 5}}, "feline mammal; \"the cat purred\""},
            {"national_capital 0", 1, {{"~i", 3}}, "the capital of a nation"},
            {"Paris 0 City_of_Light 0", 2, {{"@i", 2}}, "the capital of France"},
            {"carnivore 0", 1, {{"~", 0}}, "a flesh-eating mammal"},
            {"dog 0", 1, {}, "a barking mammal"},
        },
        {{"cat", {1}},
         {"city_of_light", {3}},
         {"felid", {0}},
         {"feline", {0}},
         {"national_capital", {2}},
         {"paris", {3}},
         {"true_cat", {1}}});
    WriteWordNet(directory, 'a', {{"at_a_loss(p) 0 puzzled 0", 2, {}, "filled with bewilderment"}},
                 {{"at_a_loss", {0}}, {"puzzled", {0}}});
    for (const char* name : {"index.verb", "data.verb", "index.adv", "data.adv"}) {
        std::ofstream(directory / name);
    }
}
