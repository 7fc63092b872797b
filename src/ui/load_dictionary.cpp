// Reading the dictionary beside the executable into the main dialog's word list.

#include "dictionary/dictionary_file.h"
#include "ui/app_services.h"
#include "ui/solver_dlg.h"

void CSolverDlg::LoadDictionary() {
    // A damaged file leaves the words read completely before the damage, and the count always
    // matches them, so that no search indexes past the list.
    struct CountWords {
        CSolverDlg& dialog;
        ~CountWords() { dialog.m_wordCount = static_cast<UINT>(dialog.m_words.size()); }
    } countWords{*this};
    ReadDictionaryFile(FindInDirectory(AfxGetAppServices().GetAppDirectory(), "LETRLOOM.BDC"),
                       m_words);
}
