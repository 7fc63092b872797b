/*
 * Holds the paths and letter-box callbacks that the Look Up window uses, and opens the thesaurus
 * and the clue solver only on the first call to Definitions or Clues. Changing the data directory
 * drops both opened objects, and changing the clue index drops the clue context, so the next call
 * reopens them with the new paths. Without box callbacks, ReadBoxes returns empty Boxes and
 * FillBoxes does nothing.
 */
#include "ui/look_up_sources.h"

#include "dictionary/dictionary_file.h"
#include "lookup/clue_index.h"
#include "ui/app_services.h"

namespace {

constexpr std::string_view kWordNet = "/usr/share/wordnet";

} // namespace

LookUpSources::ClueContext::ClueContext(const std::filesystem::path& wordnet,
                                        const std::filesystem::path& index,
                                        const std::filesystem::path& aiksaurus,
                                        const std::filesystem::path& gcide)
    : solver(wordnet, index, aiksaurus, gcide) {
    // The dictionary is opened from the program's directory, whatever paths the solver is given.
    dictionary.Open(FindInDirectory(AfxGetAppServices().GetAppDirectory(), "LETRLOOM.BDC"));
}

void LookUpSources::SetDataDirectory(const std::filesystem::path& directory) {
    // An empty directory restores the default WordNet path.
    m_dataDirectory = directory.empty() ? std::filesystem::path(kWordNet) : directory;
    m_thesaurus.reset();
    m_clues.reset();
}

void LookUpSources::SetClueIndex(const std::filesystem::path& index) {
    m_clueIndex = index;
    m_clues.reset();
}

void LookUpSources::SetLetterBoxes(std::function<Boxes()> read,
                                   std::function<void(const CString&)> fill) {
    m_readBoxes = std::move(read);
    m_fillBoxes = std::move(fill);
}

void LookUpSources::FillBoxes(const CString& answer) const {
    if (m_fillBoxes) {
        m_fillBoxes(answer);
    }
}

Thesaurus& LookUpSources::Definitions() {
    if (m_thesaurus == nullptr) {
        m_thesaurus = std::make_unique<Thesaurus>(m_dataDirectory);
    }
    return *m_thesaurus;
}

LookUpSources::ClueContext& LookUpSources::Clues() {
    if (m_clues == nullptr) {
        const std::filesystem::path index =
            m_clueIndex.empty()
                ? std::filesystem::path(AfxGetAppServices().GetAppDirectory()) / kClueIndexName
                : m_clueIndex;
        // Debian's second thesaurus and the user's GCIDE index, or none beside a data
        // directory given for testing.
        const bool testing = m_dataDirectory != kWordNet;
        m_clues = std::make_unique<ClueContext>(
            m_dataDirectory, index,
            testing ? std::filesystem::path() : std::filesystem::path(kAiksaurusDirectory),
            testing ? std::filesystem::path() : GcideIndexPath());
    }
    return *m_clues;
}
