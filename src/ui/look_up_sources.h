#pragma once

// What the Look Up window reads and where its answers go, owned by the dialog that opens it and
// shared with the windows it opens: WordNet's database and the clue index with the dictionary
// beside the program (each opened at its first look-up, so that the program's start costs
// nothing for them), and the main dialog's letter boxes.

#include "base/afx_types.h"
#include "lookup/clue_dictionary.h"
#include "lookup/clue_solver.h"
#include "lookup/thesaurus.h"

#include <filesystem>
#include <functional>
#include <memory>

class LookUpSources {
public:
    // The main dialog's letter boxes as the clue pane reads them.
    struct Boxes {
        CString pattern; // "C?T"; empty: no boxes open, any length
        CString letters; // the anagram search's letters, every box filled; else empty
    };
    // What solves a clue: the solver, and the commonness of the words of the dictionary beside
    // the program (left empty when it cannot be read).
    struct ClueContext {
        ClueSolver solver;
        ClueDictionary dictionary;
        ClueContext(const std::filesystem::path& wordnet, const std::filesystem::path& index,
                    const std::filesystem::path& aiksaurus, const std::filesystem::path& gcide);
    };

    // WordNet's database: /usr/share/wordnet unless a test gives another (empty: that one
    // again). Beside another, no second thesaurus or reverse dictionary is read.
    void SetDataDirectory(const std::filesystem::path& directory);
    // The clue index: letterloom-clues.sqlite beside the program unless a test gives another.
    void SetClueIndex(const std::filesystem::path& index);
    // Where the boxes are read from, and what puts an answer in them. Without them, any length
    // and nowhere to put an answer.
    void SetLetterBoxes(std::function<Boxes()> read, std::function<void(const CString&)> fill);

    [[nodiscard]] Boxes ReadBoxes() const { return m_readBoxes ? m_readBoxes() : Boxes(); }
    [[nodiscard]] bool CanFillBoxes() const { return static_cast<bool>(m_fillBoxes); }
    void FillBoxes(const CString& answer) const;

    // Opened at the first call, and again after the data directory changes.
    Thesaurus& Definitions();
    ClueContext& Clues();

private:
    std::filesystem::path m_dataDirectory = "/usr/share/wordnet";
    std::filesystem::path m_clueIndex;
    std::function<Boxes()> m_readBoxes;
    std::function<void(const CString&)> m_fillBoxes;
    std::unique_ptr<Thesaurus> m_thesaurus;
    std::unique_ptr<ClueContext> m_clues;
};
