#pragma once

// The Look Up window: beside the results dialog, the definitions and related words of the result
// chosen there (of each of its words, for a combination), from WordNet, read when first asked
// for. A word without an entry, or definitions that cannot be read, are said so in the window.
// The window is titled with the result, and can be made larger. Its clue field solves a clue as
// it is typed: one list of every entry that fits the main dialog's letter boxes (a blank box an
// unknown letter, as many letters as boxes; in the anagram search, the words their letters
// spell), ranked by the clue, or what the clue reaches of any length when no boxes are open. The
// list follows the boxes as they change. Ctrl+C or the list's menu copies an answer; a double
// click, Enter or the menu puts it in the boxes. Opened from the main dialog, it is for a clue.

#include "base/string_block.h"
#include "framework/controls.h"
#include "framework/dialog.h"
#include "ui/look_up_sources.h"
#include "ui/size_followers.h"

class CLookUpDlg : public CDialog {
public:
    // sources outlive the window: the dialog that opens it owns them, or is given them.
    explicit CLookUpDlg(LookUpSources& sources, CWnd* parent = nullptr);

    // Opens the window beside owner, or brings it forward, showing what is known of result.
    void LookUp(CWnd* owner, const CString& result);
    // Opens the window beside owner, or brings it forward, with the focus in the clue field.
    void SolveClue(CWnd* owner);

    // The boxes changed: the clue's answers are found again.
    void BoxesChanged();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    // The answers to the clue as it stands, and their count in the list's label.
    void ShowAnswers();
    StringBlock FindAnswers();
    // The selected row, when it is an answer and not a message.
    bool SelectedAnswer(CString& answer) const;
    void CopyAnswer();
    // The selected answer into the main dialog's boxes.
    void PutInBoxes();
    // The definitions and related words of the selected answer, or of a result.
    void ShowSelectedAnswer();
    void ShowDescription(const CString& result);
    // The clue typed, kept among the last twenty for the next time (closing the window,
    // copying an answer or putting one in the boxes keeps it).
    void RememberClue();
    void OnCancel() override;
    void OnDestroy() override;
    // The text grows with the window; Close keeps to its bottom-right corner.
    void OnSize(UINT type, int cx, int cy) override;

    LookUpSources& m_sources;
    CString m_text;
    CListBox m_answers;
    std::size_t m_answerCount = 0; // the list's first rows that are answers, not a message
    CString m_problem;             // why the answers cannot be found, shown in the text pane
    SizeFollowers m_followers;     // the clue, the answers, the text and Close
};

// What the Look Up window shows for a result, from the definitions given.
CString DescribeResult(const CString& result, Thesaurus& definitions);
