// An answer put in a clue's form: WordNet's exception lists first, then the regular rules; a
// prefixed verb inflects as the irregular verb it is made of.

#include "lookup/word_forms.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

TEST(WordForms, InflectsByExceptionsPrefixesAndRules) {
    const std::filesystem::path wordnet =
        std::filesystem::temp_directory_path() / ("letterloom-forms-" + std::to_string(::getpid()));
    std::filesystem::create_directories(wordnet);
    std::ofstream(wordnet / "verb.exc") << "lit light\nwent go\nwithstood withstand\nstood stand\n";
    std::ofstream(wordnet / "noun.exc") << "vortices vortex\n";
    std::ofstream(wordnet / "adj.exc") << "";
    WordForms forms(wordnet);
    const struct {
        const char* lemma;
        WordForm form;
        std::vector<std::string> inflected;
    } cases[] = {
        {"light", WordForm::Past, {"lit"}},
        {"alight", WordForm::Past, {"alit", "alighted"}}, // a + light
        {"outstand", WordForm::Past, {"outstood", "outstanded"}},
        {"slight", WordForm::Past, {"slighted"}}, // no prefix: not s + light
        {"delight", WordForm::Past, {"delighted"}},
        {"turn_tail", WordForm::Past, {"turned_tail"}}, // a verb phrase's first word
        {"vortex", WordForm::Plural, {"vortices", "vortexes"}},
        {"kiln", WordForm::Plural, {"kilns"}},
        {"old_maid", WordForm::Plural, {"old_maids"}},    // a noun phrase's last word
        {"woman", WordForm::Plural, {"women", "womans"}}, // WordNet's -men rule, regular beside
        {"con_man", WordForm::Plural, {"con_men", "con_mans"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms.Inflect(c.lemma, c.form), c.inflected) << c.lemma;
    }
    std::filesystem::remove_all(wordnet);
}
