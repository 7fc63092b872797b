// The letter boxes: a row of crossword squares. Show Letters opens as many as the word has,
// typing fills them and moves on, and the key filter lets only letters through; an answer of the
// clue pane or a pasted word fills them at once.

#include "framework/accessibility.h"
#include "framework/clipboard.h"
#include "framework/dc.h"
#include "framework/system_metrics.h"
#include "framework/win_app.h"
#include "res/resource.h"
#include "ui/solver_dlg.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

bool IsLetter(WPARAM character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

constexpr WPARAM kBackspace = 8;
constexpr WPARAM kSpace = 32;

} // namespace

void CSolverDlg::OnShowLetters() {
    CClientDC dc(this);
    UpdateData(TRUE);

    m_promptStatic.EnableWindow(TRUE);
    m_promptStatic.SetWindowText(
        AfxLoadString(m_mode == 0 ? IDS_PROMPT_WORD_FINDER : IDS_PROMPT_ANAGRAM));

    for (int n = 1; n <= 15; ++n) {
        CWnd* box = GetDlgItem(IDC_LETTER1 + n - 1);
        if (box == nullptr) {
            continue;
        }
        CFont* previousFont = dc.SelectObject(box->GetFont());
        const CSize extent = dc.GetTextExtent("W");
        dc.SelectObject(previousFont);

        CRect rect;
        box->GetWindowRect(&rect);
        ScreenToClient(&rect);
        box->MoveWindow(rect.left, rect.top, extent.cx + GetSystemMetrics(SM_CXEDGE) + 8,
                        extent.cy + GetSystemMetrics(SM_CYEDGE) + 8, TRUE);

        if (n > m_letterCount) {
            box->EnableWindow(FALSE);
            box->SetWindowText("");
            AfxSetAccessibleName(*box, "Letter " + std::to_string(n));
        } else {
            box->EnableWindow(TRUE);
            AfxSetAccessibleName(*box, "Letter " + std::to_string(n) + " of " +
                                           std::to_string(m_letterCount));
        }
    }

    m_listWordsButton.EnableWindow(TRUE);
    m_foundLabel.EnableWindow(TRUE);
    m_foundCountStatic.EnableWindow(TRUE);
    m_listWordsButton.SetWindowText(
        AfxLoadString(m_mode == 0 ? IDS_LIST_WORDS : IDS_LIST_COMBINATIONS));

    m_firstLetterBox.SetFocus();
    OnBoxesChanged();
}

void CSolverDlg::OnChangeLetterBox(UINT nID) {
    OnBoxesChanged();
    CWnd* box = GetDlgItem(static_cast<int>(nID));
    if (box == nullptr || box->GetWindowText().empty() || m_fillingBoxes) {
        return;
    }
    // The next enabled window in window order, visible or not: the next open box, or after the
    // last box of the word the List button.
    CWnd* next = box->GetNextWindow();
    while (next != nullptr && next->IsWindowEnabled() == FALSE) {
        next = next->GetNextWindow();
    }
    if (next != nullptr) {
        next->SetFocus();
    }
}

void CSolverDlg::PutInBoxes(const CString& answer) {
    CString letters;
    std::ranges::copy_if(answer, std::back_inserter(letters),
                         [](char c) { return IsLetter(static_cast<unsigned char>(c)); });
    if (letters.size() < 3 || letters.size() > 15 || m_searchRunning ||
        GetDlgItem<CWnd>(IDC_SHOW_LETTERS).IsWindowEnabled() == FALSE) {
        return;
    }
    // As many boxes as the answer has letters, opened as Show Letters opens them, then filled.
    m_letterCount = static_cast<BYTE>(letters.size());
    UpdateData(FALSE);
    m_fillingBoxes = true;
    OnShowLetters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        GetDlgItem<CWnd>(IDC_LETTER1 + static_cast<int>(i)).SetWindowText(CString(1, letters[i]));
    }
    m_fillingBoxes = false;
    OnBoxesChanged();
}

void CSolverDlg::PasteIntoBoxes(int firstBox) {
    UpdateData(TRUE);
    const int last = IDC_LETTER1 + m_letterCount - 1;
    int box = firstBox;
    // A letter fills a box; in the word finder a space, ? or . leaves one blank; the rest (a
    // hyphen, an apostrophe) is passed over.
    m_fillingBoxes = true;
    for (const char c : AfxGetClipboardText()) {
        if (box > last) {
            break;
        }
        if (IsLetter(static_cast<unsigned char>(c))) {
            GetDlgItem<CWnd>(box++).SetWindowText(
                CString(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c)))));
        } else if (m_mode == 0 && (c == ' ' || c == '?' || c == '.')) {
            GetDlgItem<CWnd>(box++).SetWindowText("");
        }
    }
    m_fillingBoxes = false;
    if (box != firstBox) {
        // The focus moves on as typing would have moved it.
        CWnd* next = box <= last ? GetDlgItem(box) : &m_listWordsButton;
        next->SetFocus();
        OnBoxesChanged();
    }
}

namespace {
constexpr WPARAM kCtrlL = 12;
constexpr WPARAM kCtrlV = 22;
} // namespace

BOOL CSolverDlg::PreTranslateMessage(MSG* pMsg) {
    BOOL consumed = FALSE;

    if (pMsg->message == WM_KEYDOWN) {
        // Enter never presses the default button; Escape never closes the dialog and stops a
        // running search.
        if (pMsg->wParam == VK_RETURN) {
            consumed = TRUE;
        } else if (pMsg->wParam == VK_ESCAPE) {
            if (m_cancelButton.IsWindowEnabled() != FALSE) {
                PostMessage(WM_COMMAND, IDC_CANCEL_SEARCH, 0);
            }
            consumed = TRUE;
        }
    }

    // Ctrl+1 and Ctrl+2 choose the word finder and the anagram search.
    if (pMsg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 &&
        (pMsg->wParam == '1' || pMsg->wParam == '2')) {
        SetMode(pMsg->wParam == '1' ? 0 : 1);
        return TRUE;
    }

    // Ctrl+L opens the Look Up window for a clue.
    if (pMsg->message == WM_CHAR && pMsg->wParam == kCtrlL) {
        OnSolveClue();
        return TRUE;
    }

    // Ctrl+V in a box fills the boxes from there with the clipboard's letters.
    if (pMsg->message == WM_CHAR && pMsg->wParam == kCtrlV && pMsg->hwnd != nullptr) {
        const int id = pMsg->hwnd->GetDlgCtrlID();
        if (id >= IDC_LETTER1 && id <= IDC_LETTER15) {
            PasteIntoBoxes(id);
            return TRUE;
        }
    }

    if (pMsg->message == WM_CHAR) {
        UpdateData(TRUE);
        if (m_mode == 1 && pMsg->wParam == kSpace) {
            consumed = TRUE;
        }
        if (!IsLetter(pMsg->wParam) && pMsg->wParam != kBackspace && pMsg->wParam != kSpace) {
            consumed = TRUE;
        }
    }

    if (pMsg->message == WM_SETFOCUS || pMsg->message == WM_LBUTTONUP) {
        PostMessage(WM_SELECT_BOX_TEXT, 0, 0);
    }

    if (consumed != FALSE) {
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CSolverDlg::OnSelectBoxText(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    CWnd* focus = GetFocus();
    if (focus == nullptr) {
        return 0;
    }
    const int id = focus->GetDlgCtrlID();
    if (id >= IDC_LETTER1 && id <= IDC_LETTER15) {
        static_cast<CEdit*>(focus)->SetSel(0, -1);
    }
    return 0;
}
