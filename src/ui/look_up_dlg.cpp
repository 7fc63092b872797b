/*
 * Runs the Look Up window. A clue typed into its field is solved against the letter boxes read
 * through LookUpSources, and the matches fill the answer list. A selected answer, or a result
 * passed in, is described in the text pane from the thesaurus. ShowAnswers clears the list and
 * calls FindAnswers, which sets m_answerCount and may set m_problem; SelectedAnswer relies on that
 * count to tell answers from a trailing message row. Copying, putting an answer in the boxes and
 * closing all call RememberClue, which stores the recent clues in the profile and offers them back
 * to the clue field.
 */
#include "ui/look_up_dlg.h"

#include "framework/accessibility.h"
#include "framework/clipboard.h"
#include "framework/data_exchange.h"
#include "framework/menu.h"
#include "framework/outline_text.h"
#include "framework/profile.h"
#include "lookup/clue_list.h"
#include "lookup/look_up_problem.h"
#include "res/resource.h"
#include "ui/list_copy_keys.h"
#include "ui/problem_text.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// At most this many related words follow a word's definitions; any further ones are dropped
// without a mark.
constexpr std::size_t kRelatedShown = 40;
// Sent as the request's limit, so the list holds at most this many answers, or one message row
// when none fit.
constexpr std::size_t kAnswersShown = 50;
// The second command of the list's menu, after the shared kCopyCommand.
constexpr UINT kPutCommand = 2;

// Builds one word's block: the word, each definition numbered from 1, then the related-words label
// and up to kRelatedShown related words joined by commas, with each part ending in a newline. A
// word with no definitions yields only the IDS_NO_ENTRY text and skips the related words.
// OutlineOf reads this layout back line by line, so the two must agree.
CString DescribeWord(const CString& word, Thesaurus& thesaurus) {
    const std::vector<Definition> definitions = thesaurus.Define(word);
    if (definitions.empty()) {
        return ResourceText(IDS_NO_ENTRY, word) + "\n";
    }
    CString text = word + "\n";
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        text += DefinitionLines(definitions[i], i + 1);
    }
    const std::vector<RelatedWord> related = thesaurus.Related(word);
    if (!related.empty()) {
        text += CString(AfxLoadString(IDS_RELATED_WORDS));
        for (std::size_t i = 0; i < related.size() && i < kRelatedShown; ++i) {
            // For example, related words a, b and c give the label followed by " a, b, c".
            text += i == 0 ? " " : ", ";
            text += related[i].word;
        }
        text += "\n";
    }
    return text;
}

// How each line of the description reads: a word looked up is a heading; a definition's wrapped
// lines stand right of its number and part of speech, an example's right of its quote, the
// related words' right of their label.
std::vector<OutlineLine> OutlineOf(const CString& text) {
    // Loaded again here so the line prefix matches exactly what DescribeWord wrote.
    const CString related = AfxLoadString(IDS_RELATED_WORDS);
    std::vector<OutlineLine> lines;
    bool startOfWord = true;
    std::size_t start = 0;
    // A last line without a newline still counts, since end falls back to text.size(); after a
    // final newline, start reaches text.size() and no extra entry is added.
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        OutlineLine shown;
        // DescribeResult puts a blank line between words' blocks, so the next unindented line is a
        // heading again.
        if (line.empty()) {
            startOfWord = true;
        } else if (line.starts_with(related)) {
            shown.hanging = related.size() + 1;
        } else if (line.front() != ' ') {
            shown.heading = startOfWord;
            startOfWord = false;
        } else {
            // A line hangs after the first ") " when that comes before any quote, otherwise just
            // after the first quote, otherwise not at all. For example, "  2) noun" finds ") " at
            // 3 and no quote, so it hangs at 5.
            const std::size_t label = line.find(") ");
            const std::size_t quote = line.find('"');
            shown.hanging = label != std::string_view::npos && label < quote ? label + 2
                            : quote != std::string_view::npos                ? quote + 1
                                                                             : 0;
        }
        // Blank lines get an entry too, so the outline's entries match the text's lines one to
        // one.
        lines.push_back(shown);
        start = end + 1;
    }
    return lines;
}

} // namespace

// Splits result at spaces and describes each non-empty word; runs of spaces give end == start and
// are skipped. Blocks after the first are preceded by an extra newline, so "TOP HAT" gives the TOP
// block, a blank line, then the HAT block. When LookedUp's outcome holds a problem, the
// IDS_LOOK_UP_UNREADABLE text with that problem's message is returned instead.
CString DescribeResult(const CString& result, Thesaurus& definitions) {
    const Outcome<CString> described = LookedUp([&] {
        CString text;
        std::size_t start = 0;
        while (start < result.size()) {
            const std::size_t end = std::min(result.find(' ', start), result.size());
            if (end > start) {
                text += text.empty() ? "" : "\n";
                text += DescribeWord(result.substr(start, end - start), definitions);
            }
            start = end + 1;
        }
        return text;
    });
    return described ? *described : ProblemText(IDS_LOOK_UP_UNREADABLE, described.GetProblem());
}

CLookUpDlg::CLookUpDlg(LookUpSources& sources, CWnd* parent)
    : CDialog(IDD_LOOK_UP, parent), m_sources(sources) {
}

// A hidden window's list is left as it was until ShowAnswers runs again, as SolveClue does.
void CLookUpDlg::BoxesChanged() {
    if (IsWindowVisible() != FALSE) {
        ShowAnswers();
    }
}

void CLookUpDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOOK_UP_TEXT, m_text);
    DDX_Control(pDX, IDC_LOOK_UP_ANSWERS, m_answers);
}

void CLookUpDlg::SolveClue(CWnd* owner) {
    Create(owner);
    // Create must come first so the controls exist before m_text is pushed into them.
    UpdateData(FALSE);
    SetWindowText("Look Up");
    // The clue is typed at once; a clue already there is answered for the boxes as they are.
    SetForegroundWindow();
    GetDlgItem<CWnd>(IDC_LOOK_UP_CLUE).SetFocus();
    ShowAnswers();
}

// The earlier problem is set aside so the text pane is overwritten only by a new, different
// problem. The same problem repeating on every keystroke leaves any description the user has since
// opened.
void CLookUpDlg::ShowAnswers() {
    m_answers.ResetContent();
    const CString before = m_problem;
    m_problem.clear();
    m_answers.AddStrings(FindAnswers());
    if (!m_problem.empty() && m_problem != before) {
        m_text = m_problem;
        GetDlgItem<CWnd>(IDC_LOOK_UP_TEXT).SetWindowText(m_text);
    }
    // The label counts the answers, which a screen reader hears as the list changes.
    GetDlgItem<CWnd>(IDC_LOOK_UP_ANSWERS_LABEL)
        .SetWindowText(m_answerCount == 0 ? CString("&Answers:")
                                          : "&Answers (" + std::to_string(m_answerCount) + "):");
}

// Returns the list rows for the clue field's current text. m_answerCount stays 0 on every early
// return, so SelectedAnswer then rejects every row. A blank or all-space clue returns at once
// without reading the boxes. An empty box pattern leaves the pattern unset, so the request carries
// a null pattern.
StringBlock CLookUpDlg::FindAnswers() {
    const CString clue = GetDlgItem<CWnd>(IDC_LOOK_UP_CLUE).GetWindowText();
    m_answerCount = 0;
    StringBlock shown;
    if (clue.find_first_not_of(' ') == CString::npos) {
        return shown;
    }
    try {
        const LookUpSources::Boxes boxes = m_sources.ReadBoxes();
        std::optional<QueryPattern> pattern;
        if (!boxes.pattern.empty()) {
            pattern = QueryPattern::Parse(boxes.pattern);
        }
        LookUpSources::ClueContext& context = m_sources.Clues();
        ClueListRequest request;
        request.clue = clue;
        // Points into the local optional, which lives until the end of the try block and so covers
        // the SolveOverDictionary call.
        request.pattern = pattern ? &*pattern : nullptr;
        request.letters = boxes.letters;
        request.limit = kAnswersShown;
        const Outcome<std::vector<ClueAnswer>> answers =
            SolveOverDictionary(context.solver, context.dictionary, request);
        if (!answers) {
            // A clue still being typed (no words yet, or too many) has no answers yet; an index
            // or dictionary that cannot be read is said in the pane below, no answer of the
            // list, and the window goes on.
            if (answers.GetProblem().kind != Problem::Kind::kBadRequest) {
                m_problem = ProblemText(IDS_CLUE_UNREADABLE, answers.GetProblem());
            }
            return {};
        }
        // The answers come first and the message row after them, so the first m_answerCount rows
        // are exactly the answers.
        for (const ClueAnswer& answer : *answers) {
            shown.Add(answer.answer);
        }
        m_answerCount = answers->size();
        if (answers->empty()) {
            shown.Add(AfxLoadString(IDS_NO_ANSWERS));
        }
    } catch (const PatternError&) {
        return {}; // boxes that make no pattern yet
    } catch (const std::exception& error) {
        // The sources that could not be opened at all, said as any other problem.
        m_problem = ProblemText(IDS_CLUE_UNREADABLE,
                                {Problem::Kind::kCannotRead, {}, CString(error.what())});
        return {};
    }
    return shown;
}

// The check is against m_answerCount, not the list's row count, and that is what excludes the
// IDS_NO_ANSWERS row. With zero answers that row is index 0, and 0 >= 0 rejects it.
bool CLookUpDlg::SelectedAnswer(CString& answer) const {
    // A message in the list (no answer fits) is no answer.
    const int selected = m_answers.GetCurSel();
    if (selected < 0 || static_cast<std::size_t>(selected) >= m_answerCount) {
        return false;
    }
    m_answers.GetText(selected, answer);
    return true;
}

void CLookUpDlg::CopyAnswer() {
    // Only a real answer is copied, and only then is the clue remembered.
    if (CString answer; SelectedAnswer(answer)) {
        AfxSetClipboardText(answer);
        RememberClue();
    }
}

void CLookUpDlg::ShowSelectedAnswer() {
    // Runs on every selection change, so moving through the list rewrites the text pane each time.
    if (CString answer; SelectedAnswer(answer)) {
        ShowDescription(answer);
    }
}

void CLookUpDlg::ShowDescription(const CString& result) {
    m_text = DescribeResult(result, m_sources.Definitions());
    CWnd& text = GetDlgItem<CWnd>(IDC_LOOK_UP_TEXT);
    text.SetWindowText(m_text);
    // The outline is built from the same m_text just shown, so its entries line up with the pane's
    // lines.
    AfxShowOutline(text, OutlineOf(m_text));
}

namespace {
constexpr const char* kClueSection = "Clues";
constexpr const char* kRecentClues = "Recent";
// The stored list is cut to this many entries before it is written.
constexpr std::size_t kCluesKept = 20;
} // namespace

// Trims the clue's surrounding spaces; an all-space clue becomes empty and is ignored. An earlier
// clue equal to it, ignoring ASCII case, is removed, and the new one goes first. For example, a
// 21st distinct clue drops the oldest to keep 20, while typing "Fish" when "fish" is stored keeps
// the count and puts "Fish" first. A repeat call with the same clue leaves the stored list as it
// was.
void CLookUpDlg::RememberClue() {
    CString clue = GetDlgItem<CWnd>(IDC_LOOK_UP_CLUE).GetWindowText();
    clue.erase(0, clue.find_first_not_of(' '));
    clue.erase(clue.find_last_not_of(' ') + 1);
    if (clue.empty()) {
        return;
    }
    // The latest first, each once whatever its case.
    const auto lower = [](CString text) {
        // Taking unsigned char keeps std::tolower's argument in range for bytes above 127.
        std::ranges::transform(text, text.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    std::vector<CString> clues = AfxGetProfileStrings(kClueSection, kRecentClues);
    std::erase_if(clues, [&](const CString& earlier) { return lower(earlier) == lower(clue); });
    clues.insert(clues.begin(), clue);
    if (clues.size() > kCluesKept) {
        clues.resize(kCluesKept);
    }
    AfxWriteProfileStrings(kClueSection, kRecentClues, clues);
    GetDlgItem<CEdit>(IDC_LOOK_UP_CLUE).OfferEarlierEntries(clues);
}

void CLookUpDlg::OnCancel() {
    // The clue is kept when the window is closed with Cancel.
    RememberClue();
    CDialog::OnCancel();
}

void CLookUpDlg::OnDestroy() {
    // The clue is also kept when the window is destroyed by another path.
    RememberClue();
    CDialog::OnDestroy();
}

void CLookUpDlg::PutInBoxes() {
    // Without a fill callback, SelectedAnswer is not even read and nothing happens, which matches
    // the greyed menu item.
    if (CString answer; m_sources.CanFillBoxes() && SelectedAnswer(answer)) {
        RememberClue();
        m_sources.FillBoxes(answer);
    }
}

BOOL CLookUpDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Each edit to the clue solves it again at once. Handled notifications return TRUE so that
    // CDialog::OnCommand does not also get them.
    if (HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == static_cast<UINT>(IDC_LOOK_UP_CLUE)) {
        ShowAnswers();
        return TRUE;
    }
    if (HIWORD(wParam) == LBN_DBLCLK && LOWORD(wParam) == static_cast<UINT>(IDC_LOOK_UP_ANSWERS)) {
        PutInBoxes();
        return TRUE;
    }
    if (HIWORD(wParam) == LBN_SELCHANGE &&
        LOWORD(wParam) == static_cast<UINT>(IDC_LOOK_UP_ANSWERS)) {
        ShowSelectedAnswer();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CLookUpDlg::PreTranslateMessage(MSG* pMsg) {
    // Both keys are caught only when the message is aimed at the answer list, before the list or
    // the dialog handles it. Ctrl+C arrives as WM_CHAR with character code 3.
    const bool inAnswers =
        pMsg->hwnd != nullptr && pMsg->hwnd->GetDlgCtrlID() == IDC_LOOK_UP_ANSWERS;
    if (pMsg->message == WM_CHAR && pMsg->wParam == kCtrlC && inAnswers) {
        CopyAnswer();
        return TRUE;
    }
    // Enter on an answer puts it in the boxes rather than closing the window.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && inAnswers) {
        PutInBoxes();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CLookUpDlg::OnContextMenu(CWnd* window, CPoint point) {
    // Right clicks anywhere but the answer list show no menu.
    if (window == nullptr || window->GetDlgCtrlID() != IDC_LOOK_UP_ANSWERS) {
        return;
    }
    CMenu menu;
    CString selected;
    // Unavailable items are greyed rather than left out, so both items are always shown.
    const bool answer = SelectedAnswer(selected);
    menu.AppendMenu(answer ? MF_STRING : MF_GRAYED, kCopyCommand, "&Copy");
    const bool puttable = answer && m_sources.CanFillBoxes();
    menu.AppendMenu(puttable ? MF_STRING : MF_GRAYED, kPutCommand, "&Put in the Boxes");
    // TPM_RETURNCMD returns the chosen command instead of posting it, so the choice is handled
    // here; dismissing the menu falls to default.
    switch (menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this)) {
    case kCopyCommand:
        CopyAnswer();
        break;
    case kPutCommand:
        PutInBoxes();
        break;
    default:
        break;
    }
}

void CLookUpDlg::LookUp(CWnd* owner, const CString& result) {
    Create(owner);
    ShowDescription(result);
    CString shown = result;
    // Trailing spaces are trimmed for the title only; DescribeResult skips them on its own.
    shown.erase(shown.find_last_not_of(' ') + 1);
    SetWindowText("Look Up: " + shown);
}

BOOL CLookUpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AfxSetAccessibleName(GetDlgItem<CWnd>(IDC_LOOK_UP_TEXT), "Definitions and related words");
    AfxSetAccessibleName(m_answers, "Answers");
    // The clues of earlier runs are offered as one is typed.
    GetDlgItem<CEdit>(IDC_LOOK_UP_CLUE)
        .OfferEarlierEntries(AfxGetProfileStrings(kClueSection, kRecentClues));
    // Start comes before each Add; OnSize then moves and grows the added controls as the window is
    // resized.
    m_followers.Start(*this);
    m_followers.Add(GetDlgItem<CWnd>(IDC_LOOK_UP_CLUE), SizeFollowers::kGrowWidth);
    m_followers.Add(m_answers, SizeFollowers::kGrowWidth);
    m_followers.Add(GetDlgItem<CWnd>(IDC_LOOK_UP_TEXT),
                    SizeFollowers::kGrowWidth | SizeFollowers::kGrowHeight);
    m_followers.Add(GetDlgItem<CWnd>(IDCANCEL),
                    SizeFollowers::kMoveRight | SizeFollowers::kMoveDown);
    // Smaller than it starts, down to a clue, a few answers and a few lines of definitions, so
    // that it fits beside the main dialog at large fonts.
    AllowResizing({160, 150});
    return TRUE;
}

void CLookUpDlg::OnSize(UINT /*type*/, int cx, int cy) {
    // Only the new client size is used; the resize type is ignored.
    m_followers.Place(cx, cy);
}
