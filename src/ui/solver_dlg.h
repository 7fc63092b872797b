#pragma once

// The main dialog: mode, word length, letter boxes, the List and Cancel buttons, the progress
// display, About, Help and Exit. It owns the word list and all the state of a search run.

#include "controls/link_label.h"
#include "framework/controls.h"
#include "framework/dialog.h"
#include "framework/font.h"
#include "framework/icon.h"
#include "ui/look_up_dlg.h"

#include <memory>

// Posted after a click, so that it runs once the click has placed the caret: the focused letter
// box then has its letter selected and the next key replaces it.
inline constexpr UINT WM_SELECT_BOX_TEXT = WM_APP + 1;
// Posted at start when the word list could not be read or holds no words, so that the user is
// told once the main dialog is on screen.
inline constexpr UINT WM_TELL_DICTIONARY_PROBLEM = WM_APP + 2;

class CWordsFoundDlg;

class CSolverDlg : public CDialog {
public:
    explicit CSolverDlg(CWnd* parent = nullptr);
    ~CSolverDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The run steps, as both searches' walks report them through a SearchRun over the dialog
    // (run_steps.h). False when Cancel was pressed: the walk ends before this word.
    bool WordBoundary();
    template <typename BeforeDispatch> bool WordBoundary(BeforeDispatch&& beforeDispatch);
    // The hit steps of that many results together.
    void HitStep(int hits);
    void ProgressStep(int wordIndex);
    // The activity steps of that many words together.
    void AdvanceActivity(std::size_t words);
    [[nodiscard]] bool CancelRequested() const { return m_cancelRequested != FALSE; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnPaint() override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    IconHandle* OnQueryDragIcon();
    void OnModeWordFinder();
    void OnModeAnagram();
    // The mode chosen from the keyboard (0 the word finder, 1 the anagram search), as a click on
    // its radio button chooses it.
    void SetMode(int mode);
    void OnHelp();
    void OnAbout();
    // The Look Up window, for a clue: its answers fit the letter boxes and follow them.
    void OnSolveClue();
    LookUpSources::Boxes CluePattern();
    // An answer's letters in the boxes, as many boxes opened as it has.
    void PutInBoxes(const CString& answer);
    void OnBoxesChanged();
    void LoadDictionary();
    // The settings kept between runs: the word length, the mode, the window's place.
    void RestoreSettings();
    void SaveSettings();

    void OnShowLetters();
    void OnChangeLetterBox(UINT nID);
    // The clipboard's letters into the boxes from this one on.
    void PasteIntoBoxes(int firstBox);
    LRESULT OnSelectBoxText(WPARAM wParam, LPARAM lParam);

    // Running a search.
    void OnListWords();
    void OnCancelSearch();
    void EnableExit(BOOL bEnable);
    void PumpMessages();
    // PumpMessages, bringing the dialog up to date first when a message is to be dispatched.
    template <typename BeforeDispatch> void PumpMessages(BeforeDispatch&& beforeDispatch);
    void RunSetUp();
    void RunTearDown();

    // The searches.
    void FindWords();
    // The word finder's walk from reading the boxes to the run's tear-down.
    void RunWordFinder(CWordsFoundDlg& results);
    void FindAnagrams();
    // The anagram search over the letters, from the run's set-up to its tear-down; the engine
    // walks the levels.
    void AnagramSearch(const CString& letters, CWordsFoundDlg* results);
    // The pattern or letters of the first m_letterCount boxes, a blank box giving blank.
    CString ReadLetterBoxes(const CString& blank, bool* allFilled = nullptr);

    CStatic m_foundLabel;
    CButton m_exitButton;
    CButton m_cancelButton;
    CStatic m_thesaurusPlaceholder;
    CStatic m_warningStatic;
    CStatic m_foundCountStatic;
    CStatic m_spinnerStatic;
    CProgressCtrl m_progress;
    CEdit m_firstLetterBox;
    CButton m_listWordsButton;
    CSpinButtonCtrl m_letterCountSpin;
    CStatic m_promptStatic;
    BYTE m_letterCount = 3;
    int m_mode = 0;
    CString m_spinnerText;
    CString m_foundText;
    CString m_promptText;
    HICON m_hIcon;
    HICON m_hSmallIcon;
    CLinkLabel m_thesaurusLink;
    int m_foundCount = 0;
    UINT m_spinnerPhase = 0;
    BOOL m_cancelRequested = FALSE;
    UINT m_wordCount = 0;
    CStringArray m_words;
    CString m_dictionaryProblem; // why the word list gives no words, told once at start
    CFont m_letterFont;
    // A List command given while a search runs is ignored, so searches never nest.
    bool m_searchRunning = false;
    LookUpSources m_lookUpSources; // every Look Up window's, the results dialog's too
    std::unique_ptr<CLookUpDlg> m_lookUp;
    bool m_fillingBoxes = false; // an answer going into the boxes: one change, at the end
};
