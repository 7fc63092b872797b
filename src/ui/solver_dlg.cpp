#include "ui/solver_dlg.h"

#include "framework/accessibility.h"
#include "framework/data_exchange.h"
#include "framework/dc.h"
#include "framework/html_help.h"
#include "framework/menu.h"
#include "framework/message_box.h"
#include "framework/profile.h"
#include "framework/system_metrics.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/app_services.h"
#include "ui/link_over_placeholder.h"
#include "ui/look_up_dlg.h"

#include <algorithm>

CSolverDlg::CSolverDlg(CWnd* parent)
    : CDialog(IDD_SOLVER_DIALOG, parent), m_hIcon(AfxLoadIcon(IDR_MAINFRAME)),
      m_hSmallIcon(AfxLoadIconImage(IDR_MAINFRAME, 16)) {
}

CSolverDlg::~CSolverDlg() {
    // A dialog that never opened its window never had OnDestroy release it.
    if (m_hSmallIcon != nullptr) {
        DestroyIcon(m_hSmallIcon);
    }
}

void CSolverDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FOUND_LABEL, m_foundLabel);
    DDX_Control(pDX, IDOK, m_exitButton);
    DDX_Control(pDX, IDC_CANCEL_SEARCH, m_cancelButton);
    DDX_Control(pDX, IDC_THESAURUS_LINK, m_thesaurusPlaceholder);
    DDX_Control(pDX, IDC_WARNING, m_warningStatic);
    DDX_Control(pDX, IDC_FOUND_COUNT, m_foundCountStatic);
    DDX_Control(pDX, IDC_SPINNER, m_spinnerStatic);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_LETTER1, m_firstLetterBox);
    DDX_Control(pDX, IDC_LIST_WORDS, m_listWordsButton);
    DDX_Control(pDX, IDC_LETTER_COUNT_SPIN, m_letterCountSpin);
    DDX_Control(pDX, IDC_PROMPT, m_promptStatic);
    DDX_Text(pDX, IDC_LETTER_COUNT, m_letterCount);
    DDV_MinMaxByte(pDX, m_letterCount, 3, 15);
    DDX_Radio(pDX, IDC_MODE_WORD_FINDER, m_mode);
    DDX_Text(pDX, IDC_SPINNER, m_spinnerText);
    DDX_Text(pDX, IDC_FOUND_COUNT, m_foundText);
    DDX_Text(pDX, IDC_PROMPT, m_promptText);
}

BOOL CSolverDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE) {
        if (id >= static_cast<UINT>(IDC_LETTER1) && id <= static_cast<UINT>(IDC_LETTER15)) {
            OnChangeLetterBox(id);
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    switch (id) {
    case IDC_SHOW_LETTERS:
        OnShowLetters();
        return TRUE;
    case IDC_CANCEL_SEARCH:
        OnCancelSearch();
        return TRUE;
    case IDC_LIST_WORDS:
        OnListWords();
        return TRUE;
    case IDC_MODE_ANAGRAM:
        OnModeAnagram();
        return TRUE;
    case IDC_MODE_WORD_FINDER:
        OnModeWordFinder();
        return TRUE;
    case IDC_ABOUT:
        OnAbout();
        return TRUE;
    case ID_HELP:
        OnHelp();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CSolverDlg::OnSysCommand(UINT id, LPARAM lParam) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    if ((id & 0xFFF0) == IDM_SOLVE_CLUE) {
        OnSolveClue();
        return;
    }
    if ((id & 0xFFF0) == IDM_MODE_WORD_FINDER || (id & 0xFFF0) == IDM_MODE_ANAGRAM) {
        SetMode((id & 0xFFF0) == IDM_MODE_WORD_FINDER ? 0 : 1);
        return;
    }
    if ((id & 0xFFF0) == IDM_OPEN_LINK) {
        if (m_thesaurusLink.IsAttached()) {
            m_thesaurusLink.OpenLink();
        }
        return;
    }
    CDialog::OnSysCommand(id, lParam);
}

// The letter boxes as a pattern: in the word finder a blank box is an unknown letter, in the
// anagram search every box is, the answer spelt by their letters once every box has one;
// nothing before the boxes are open.
LookUpSources::Boxes CSolverDlg::CluePattern() {
    if (GetDlgItem<CWnd>(IDC_LETTER1).IsWindowEnabled() == FALSE) {
        return {};
    }
    UpdateData(TRUE);
    bool allFilled = false;
    CString boxes = ReadLetterBoxes("?", &allFilled);
    if (m_mode != 0) {
        return {CString(boxes.size(), '?'), allFilled ? boxes : CString()};
    }
    // A box left blank or given a space is an unknown letter.
    std::ranges::replace(boxes, ' ', '?');
    return {boxes, {}};
}

void CSolverDlg::OnBoxesChanged() {
    if (m_lookUp != nullptr && !m_fillingBoxes) {
        m_lookUp->BoxesChanged();
    }
}

void CSolverDlg::OnSolveClue() {
    if (m_lookUp == nullptr) {
        m_lookUp = std::make_unique<CLookUpDlg>(m_lookUpSources, this);
    }
    m_lookUp->SolveClue(this);
}

void CSolverDlg::OnAbout() {
    CAboutDlg about;
    about.DoModal();
}

LRESULT CSolverDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SELECT_BOX_TEXT) {
        return OnSelectBoxText(wParam, lParam);
    }
    if (message == WM_TELL_DICTIONARY_PROBLEM) {
        AfxMessageBox(m_dictionaryProblem, MB_ICONEXCLAMATION);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CSolverDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        // The modes, solving a clue and the link come before the about box, which stays last:
        // each is reached from the keyboard here as well as by its own key.
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, IDM_MODE_WORD_FINDER,
                               AfxLoadString(IDS_MODE_WORD_FINDER));
        systemMenu->AppendMenu(MF_STRING, IDM_MODE_ANAGRAM, AfxLoadString(IDS_MODE_ANAGRAM));
        systemMenu->AppendMenu(MF_STRING, IDM_SOLVE_CLUE, AfxLoadString(IDS_SOLVE_CLUE));
        systemMenu->AppendMenu(MF_STRING, IDM_OPEN_LINK, AfxLoadString(IDS_OPEN_LINK));
        const CString aboutMenu = AfxLoadString(IDS_ABOUTBOX);
        if (!aboutMenu.empty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hSmallIcon, FALSE);

    m_letterCountSpin.SetRange(3, 15);
    GetDlgItem<CEdit>(IDC_LETTER_COUNT).AcceptTypingOnly();
    // Names for a screen reader where the dialog's labels do not say it plainly.
    AfxSetAccessibleName(*GetDlgItem(IDC_LETTER_COUNT), "Number of letters");
    AfxSetAccessibleName(m_letterCountSpin, "Change the number of letters");
    AfxSetAccessibleName(m_progress, "Search progress");
    // The dots only show that a run is alive; the progress bar says how far it has come. The
    // link's placeholder is read as the link.
    AfxHideFromAccessibility(m_spinnerStatic);
    AfxHideFromAccessibility(m_thesaurusPlaceholder);

    CWnd* firstBox = GetDlgItem(IDC_LETTER1);
    if (firstBox != nullptr && firstBox->GetFont() != nullptr) {
        LOGFONT description;
        firstBox->GetFont()->GetLogFont(&description);
        description.lfHeight *= 2;
        m_letterFont.CreateFontIndirect(&description);
    }
    for (int id = IDC_LETTER1; id <= IDC_LETTER15; ++id) {
        auto& box = GetDlgItem<CEdit>(id);
        AfxSetAccessibleName(box, "Letter " + std::to_string(id - IDC_LETTER1 + 1));
        box.SetFont(&m_letterFont, TRUE);
        box.LimitText(1);
        box.AcceptTypingOnly();
    }
    GetDlgItem(IDC_SPINNER)->SetFont(&m_letterFont, TRUE);

    m_spinnerPhase = 0;

    LoadDictionary();
    RestoreSettings();
    // Every clue pane reads and fills these boxes, the results dialog's too.
    m_lookUpSources.SetLetterBoxes([this] { return CluePattern(); },
                                   [this](const CString& answer) { PutInBoxes(answer); });

    // Only a dictionary read to its end gets here; a damaged one leaves the dialog without the
    // link.
    CreateLinkOverPlaceholder(m_thesaurusLink, m_thesaurusPlaceholder, this);

    return TRUE;
}

void CSolverDlg::OnPaint() {
    if (IsIconic() == FALSE) {
        return;
    }
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

IconHandle* CSolverDlg::OnQueryDragIcon() {
    return m_hIcon;
}

namespace {
constexpr const char* kSearchSection = "Search";
constexpr const char* kWindowSection = "Window";
constexpr int kNoPlace = -1000000;
} // namespace

void CSolverDlg::RestoreSettings() {
    // The word length, the mode and the window's place of the last run; a first run starts as
    // the template does.
    const int count = AfxGetProfileInt(kSearchSection, "LetterCount", m_letterCount);
    if (count >= 3 && count <= 15) {
        m_letterCount = static_cast<BYTE>(count);
        UpdateData(FALSE);
    }
    if (AfxGetProfileInt(kSearchSection, "Mode", 0) == 1) {
        SetMode(1);
    }
    const int left = AfxGetProfileInt(kWindowSection, "Left", kNoPlace);
    const int top = AfxGetProfileInt(kWindowSection, "Top", kNoPlace);
    if (left != kNoPlace && top != kNoPlace) {
        SetOpeningPlace({left, top});
    }
}

void CSolverDlg::SaveSettings() {
    if (UpdateData(TRUE) == FALSE) {
        return;
    }
    AfxWriteProfileInt(kSearchSection, "LetterCount", m_letterCount);
    AfxWriteProfileInt(kSearchSection, "Mode", m_mode);
    const CPoint place = GetFramePlace();
    AfxWriteProfileInt(kWindowSection, "Left", place.x);
    AfxWriteProfileInt(kWindowSection, "Top", place.y);
}

void CSolverDlg::OnDestroy() {
    SaveSettings();
    // The Look Up window goes before the dialog whose boxes it reads.
    m_lookUpSources.SetLetterBoxes({}, {});
    m_lookUp.reset();
    if (m_hSmallIcon != nullptr) {
        DestroyIcon(m_hSmallIcon);
        m_hSmallIcon = nullptr;
    }
    if (!m_letterFont.IsNull()) {
        m_letterFont.DeleteObject();
    }
    CDialog::OnDestroy();
}

void CSolverDlg::SetMode(int mode) {
    if (m_searchRunning || GetDlgItem<CWnd>(IDC_MODE_WORD_FINDER).IsWindowEnabled() == FALSE) {
        return;
    }
    UpdateData(TRUE);
    m_mode = mode;
    UpdateData(FALSE);
    if (mode == 0) {
        OnModeWordFinder();
    } else {
        OnModeAnagram();
    }
}

void CSolverDlg::OnModeWordFinder() {
    UpdateData(TRUE);
    m_warningStatic.ShowWindow(SW_HIDE);
    m_promptText = AfxLoadString(IDS_PROMPT_WORD_FINDER);
    UpdateData(FALSE);
    OnBoxesChanged();
}

void CSolverDlg::OnModeAnagram() {
    UpdateData(TRUE);
    m_warningStatic.ShowWindow(SW_SHOWNORMAL);
    m_promptText = AfxLoadString(IDS_PROMPT_ANAGRAM);
    UpdateData(FALSE);
    OnBoxesChanged();
}

void CSolverDlg::OnHelp() {
    // The help book is a folder of pages beside the executable.
    const CString book = AfxGetAppServices().GetAppDirectory() + "Help";
    HtmlHelp(this, book, HH_DISPLAY_TOPIC, "index.htm");
}
