// Reading the dictionary beside the executable into the main dialog's word list.

#include "dictionary/dictionary_file.h"
#include "res/resource.h"
#include "ui/app_services.h"
#include "ui/problem_text.h"
#include "ui/solver_dlg.h"

#include <optional>

void CSolverDlg::LoadDictionary() {
    // A damaged file leaves the words read completely before the damage, and the count always
    // matches them, so that no search indexes past the list.
    struct CountWords {
        CSolverDlg& dialog;
        ~CountWords() { dialog.m_wordCount = static_cast<UINT>(dialog.m_words.size()); }
    } countWords{*this};
    const std::filesystem::path path =
        FindInDirectory(AfxGetAppServices().GetAppDirectory(), "LETRLOOM.BDC");
    m_dictionaryProblem.clear();
    // A list that cannot be read, or holds nothing, leaves every search empty: the user is told
    // why, once, when the dialog is up.
    std::optional<Problem> problem;
    if (!ReadDictionaryFile(path, m_words)) {
        problem = Problem{Problem::Kind::kCannotOpen, path.string(),
                          path.string() + " " + DictionaryOpenProblem(path)};
    } else if (m_words.empty()) {
        problem =
            Problem{Problem::Kind::kDamaged, path.string(), path.string() + " holds no words"};
    }
    if (problem) {
        m_dictionaryProblem = ProblemText(IDS_DICTIONARY_PROBLEM, *problem);
        PostMessage(WM_TELL_DICTIONARY_PROBLEM);
    }
}
