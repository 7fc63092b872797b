#include "ui/words_found_dlg.h"

#include "framework/accessibility.h"
#include "framework/clipboard.h"
#include "framework/data_exchange.h"
#include "framework/dc.h"
#include "framework/menu.h"
#include "res/resource.h"
#include "ui/list_copy_keys.h"

#include <algorithm>

namespace {

constexpr UINT kCopyAllCommand = 2;
constexpr UINT kLookUpCommand = 3;

// A result as it is copied: an anagram's line without the space the list shows after each word.
CString CopiedForm(CString result) {
    result.erase(result.find_last_not_of(' ') + 1);
    return result;
}

// A count with a comma between each group of three digits: 8,000,000.
CString GroupedCount(std::size_t count) {
    CString digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, 1, ',');
    }
    return digits;
}

} // namespace

CWordsFoundDlg::CWordsFoundDlg(CWnd* parent) : CDialog(IDD_WORDS_FOUND, parent) {
}

// The dialog's interface takes the string by value; the block keeps its own copy of the bytes.
void CWordsFoundDlg::AddWord(CString word) { // NOLINT(performance-unnecessary-value-param)
    m_results.Add(word);
}

void CWordsFoundDlg::MarkStopped() {
    m_stopped = true;
}

void CWordsFoundDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WORD_LIST, m_wordList);
    DDX_Text(pDX, IDC_FOUND_HEADING, m_heading);
}

BOOL CWordsFoundDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The list keeps itself sorted; all results go in at once so that a long list costs a
    // single sort.
    m_wordList.AddStrings(m_results);
    m_heading = AfxLoadString(m_results.empty() ? IDS_NO_MATCHES : IDS_WORDS_FOUND);
    UpdateData(FALSE);

    // The count, left of OK on its line, in the dialog's own units; a search stopped by Cancel
    // says so, its list being only what was found before.
    CRect count{5, 148, 53, 156};
    MapDialogRect(&count);
    CString counted;
    const CString found = GroupedCount(static_cast<std::size_t>(m_wordList.GetCount()));
    if (m_stopped) {
        counted = "Stopped after " + found;
    } else if (!m_results.empty()) {
        counted = found + " found";
    }
    m_count.Create(counted.c_str(), 0, count, this, IDC_RESULT_COUNT);
    AfxSetAccessibleName(m_wordList, "Results"); // the count reads as it shows: "1,234 found"
    m_followers.Start(*this);
    m_followers.Add(m_wordList, SizeFollowers::kGrowWidth | SizeFollowers::kGrowHeight);
    m_followers.Add(GetDlgItem<CWnd>(IDOK), SizeFollowers::kMoveRight | SizeFollowers::kMoveDown);
    m_followers.Add(m_count, SizeFollowers::kGrowWidth | SizeFollowers::kMoveDown);
    AllowResizing();
    // The dialog starts wide enough for its count to show whole.
    CClientDC dc(&m_count);
    CFont* previous = dc.SelectObject(m_count.GetFont());
    const int wanted = dc.GetTextExtent(counted).cx;
    dc.SelectObject(previous);
    if (wanted > count.Width()) {
        GrowBy(wanted - count.Width(), 0);
    }
    return TRUE;
}

BOOL CWordsFoundDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_CHAR && pMsg->wParam == kCtrlC && pMsg->hwnd != nullptr &&
        pMsg->hwnd->GetDlgCtrlID() == IDC_WORD_LIST) {
        CopySelected();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CWordsFoundDlg::OnContextMenu(CWnd* window, CPoint point) {
    if (window == nullptr || window->GetDlgCtrlID() != IDC_WORD_LIST) {
        return;
    }
    CMenu menu;
    menu.AppendMenu(m_wordList.GetCurSel() < 0 ? MF_GRAYED : MF_STRING, kCopyCommand, "&Copy");
    menu.AppendMenu(m_wordList.GetCount() == 0 ? MF_GRAYED : MF_STRING, kCopyAllCommand,
                    "Copy &All");
    menu.AppendMenu(m_wordList.GetCurSel() < 0 ? MF_GRAYED : MF_STRING, kLookUpCommand,
                    AfxLoadString(IDS_LOOK_UP));
    switch (menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this)) {
    case kCopyCommand:
        CopySelected();
        break;
    case kCopyAllCommand:
        CopyAll();
        break;
    case kLookUpCommand:
        LookUpSelected();
        break;
    default:
        break;
    }
}

bool CWordsFoundDlg::SelectedResult(CString& result) const {
    const int selected = m_wordList.GetCurSel();
    if (selected < 0) {
        return false;
    }
    m_wordList.GetText(selected, result);
    return true;
}

void CWordsFoundDlg::CopySelected() {
    if (CString text; SelectedResult(text)) {
        AfxSetClipboardText(CopiedForm(text));
    }
}

void CWordsFoundDlg::CopyAll() {
    // Millions of results are written straight into the clipboard's one copy: measured first,
    // then written, never gathered in a string of their own on the way.
    const int count = m_wordList.GetCount();
    CString item;
    std::size_t size = 0;
    for (int i = 0; i < count; ++i) {
        m_wordList.GetText(i, item);
        size += CopiedForm(item).size() + 1;
    }
    AfxSetClipboardText(size, [&](char* out) {
        for (int i = 0; i < count; ++i) {
            m_wordList.GetText(i, item);
            const CString copied = CopiedForm(item);
            out = std::copy(copied.begin(), copied.end(), out);
            *out++ = '\n';
        }
    });
}

void CWordsFoundDlg::LookUpSelected() {
    CString result;
    if (!SelectedResult(result)) {
        return;
    }
    if (m_lookUp == nullptr) {
        if (m_lookUpSources == nullptr) {
            m_ownSources = std::make_unique<LookUpSources>();
            m_lookUpSources = m_ownSources.get();
        }
        m_lookUp = std::make_unique<CLookUpDlg>(*m_lookUpSources, this);
    }
    m_lookUp->LookUp(this, result);
}

void CWordsFoundDlg::OnDestroy() {
    // The Look Up window goes before the dialog it stands beside.
    m_lookUp.reset();
    CDialog::OnDestroy();
}

void CWordsFoundDlg::OnSize(UINT /*type*/, int cx, int cy) {
    m_followers.Place(cx, cy);
}
