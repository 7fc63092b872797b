#pragma once

// The Look Up window: beside the results dialog, the definitions and related words of the result
// chosen there (of each of its words, for a combination), from WordNet, read when first asked
// for. A word without an entry, or definitions that cannot be read, are said so in the window.
// The window is titled with the result, and can be made larger. Its clue field solves a clue as
// it is typed: the answers that fit the main dialog's letter boxes (a blank box an unknown
// letter, as many letters as boxes), or of any length when the boxes say nothing, the likeliest
// first; Ctrl+C or the list's menu copies one. Opened from the main dialog, it is for a clue.

#include "framework/controls.h"
#include "framework/dialog.h"
#include "ui/size_followers.h"

#include <filesystem>
#include <functional>

class CLookUpDlg : public CDialog {
public:
    explicit CLookUpDlg(CWnd* parent = nullptr);

    // Opens the window beside owner, or brings it forward, showing what is known of result.
    void LookUp(CWnd* owner, const CString& result);
    // Opens the window beside owner, or brings it forward, with the focus in the clue field.
    void SolveClue(CWnd* owner);

    // Where the pattern of the answers comes from: the main dialog's letter boxes ("C?T"), or ""
    // for any length. Without a source, any length.
    static void SetPatternSource(std::function<CString()> source);
    // The clue index: letterloom-clues.sqlite beside the program unless a test says otherwise.
    static void SetClueIndexForTesting(const std::filesystem::path& index);

    // Where WordNet's database is read from: /usr/share/wordnet unless a test says otherwise.
    static void SetDataDirectoryForTesting(const std::filesystem::path& directory);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    // The answers to the clue as it stands.
    void ShowAnswers();
    void CopyAnswer();
    // The text grows with the window; Close keeps to its bottom-right corner.
    void OnSize(UINT type, int cx, int cy) override;

    CString m_text;
    CListBox m_answers;
    SizeFollowers m_followers; // the clue, the answers, the text and Close
};

// What the Look Up window shows for a result.
CString DescribeResult(const CString& result);
