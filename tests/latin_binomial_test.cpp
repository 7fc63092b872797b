// Telling WordNet's Latin binomials from the English names beside them, by how the data file
// writes them, where no genus of WordNet's says so.

#include "lookup/wordnet_phrases.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(LatinBinomial, ByCapitalsEpithetAndLexicographerFile) {
    const std::set<std::string, std::less<>> words = {"emu",    "pacific", "walrus", "australian",
                                                      "sea",    "eagle",   "pastor", "rocky",
                                                      "flower", "bee",     "plant"};
    const auto isWord = [&](std::string_view word) { return words.contains(word); };
    const struct {
        const char* written;
        int lexFile;
        bool latin;
    } cases[] = {
        {"Haliatus_albicilla", 5, true},
        {"E._coli", 5, true},
        {"Emu_novaehollandiae", 5, true}, // a genus that is an English word
        {"Pastor_roseus", 5, true},
        {"Haliatus_albicilla", 9, false}, // not an animal or a plant
        {"Pacific_walrus", 5, false},     // an English last word
        {"Australian_arowana", 5, false}, // an English first word, no Latin ending
        {"Steller's_sea_eagle", 5, false},
        {"Rocky_Mountain_bee_plant", 20, false},
        {"Rocky_Mountain_zinnia", 20, false}, // a name of its own within
        {"haliatus_albicilla", 5, false},     // no capital: not as WordNet writes a binomial
        {"Haliatus", 5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsLatinBinomial(c.written, c.lexFile, isWord), c.latin) << c.written;
    }
}
