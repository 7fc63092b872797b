#include "ui/look_up_dlg.h"

#include "framework/accessibility.h"
#include "framework/data_exchange.h"
#include "framework/outline_text.h"
#include "lookup/thesaurus.h"
#include "res/resource.h"

#include <memory>

namespace {

constexpr std::size_t kRelatedShown = 40;

std::filesystem::path& DataDirectory() {
    static std::filesystem::path directory = "/usr/share/wordnet";
    return directory;
}

// Made at the first look-up, so that the program's start costs nothing for it.
Thesaurus& SharedThesaurus() {
    static std::unique_ptr<Thesaurus> thesaurus;
    static std::filesystem::path openedAt;
    if (thesaurus == nullptr || openedAt != DataDirectory()) {
        openedAt = DataDirectory();
        thesaurus = std::make_unique<Thesaurus>(openedAt);
    }
    return *thesaurus;
}

CString Replace(CString text, const CString& value) {
    if (const std::size_t at = text.find("%1"); at != CString::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

CString DescribeWord(const CString& word) {
    Thesaurus& thesaurus = SharedThesaurus();
    const std::vector<Definition> definitions = thesaurus.Define(word);
    if (definitions.empty()) {
        return Replace(CString(AfxLoadString(IDS_NO_ENTRY)), word) + "\n";
    }
    CString text = word + "\n";
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        text += DefinitionLines(definitions[i], i + 1);
    }
    const std::vector<RelatedWord> related = thesaurus.Related(word);
    if (!related.empty()) {
        text += CString(AfxLoadString(IDS_RELATED_WORDS));
        for (std::size_t i = 0; i < related.size() && i < kRelatedShown; ++i) {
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
    const CString related = AfxLoadString(IDS_RELATED_WORDS);
    std::vector<OutlineLine> lines;
    bool startOfWord = true;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        OutlineLine shown;
        if (line.empty()) {
            startOfWord = true;
        } else if (line.starts_with(related)) {
            shown.hanging = related.size() + 1;
        } else if (line.front() != ' ') {
            shown.heading = startOfWord;
            startOfWord = false;
        } else {
            const std::size_t label = line.find(") ");
            const std::size_t quote = line.find('"');
            shown.hanging = label != std::string_view::npos && label < quote ? label + 2
                            : quote != std::string_view::npos                ? quote + 1
                                                                             : 0;
        }
        lines.push_back(shown);
        start = end + 1;
    }
    return lines;
}

} // namespace

CString DescribeResult(const CString& result) {
    CString text;
    try {
        std::size_t start = 0;
        while (start < result.size()) {
            const std::size_t end = std::min(result.find(' ', start), result.size());
            if (end > start) {
                text += text.empty() ? "" : "\n";
                text += DescribeWord(result.substr(start, end - start));
            }
            start = end + 1;
        }
    } catch (const LookupError& error) {
        return Replace(CString(AfxLoadString(IDS_LOOK_UP_UNREADABLE)), error.what());
    }
    return text;
}

CLookUpDlg::CLookUpDlg(CWnd* parent) : CDialog(IDD_LOOK_UP, parent) {
}

void CLookUpDlg::SetDataDirectoryForTesting(const std::filesystem::path& directory) {
    DataDirectory() = directory.empty() ? std::filesystem::path("/usr/share/wordnet") : directory;
}

void CLookUpDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOOK_UP_TEXT, m_text);
}

void CLookUpDlg::LookUp(CWnd* owner, const CString& result) {
    m_text = DescribeResult(result);
    Create(owner);
    UpdateData(FALSE);
    AfxShowOutline(GetDlgItem<CWnd>(IDC_LOOK_UP_TEXT), OutlineOf(m_text));
    CString shown = result;
    shown.erase(shown.find_last_not_of(' ') + 1);
    SetWindowText("Look Up: " + shown);
}

BOOL CLookUpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AfxSetAccessibleName(GetDlgItem<CWnd>(IDC_LOOK_UP_TEXT), "Definitions and related words");
    m_followers.Start(*this);
    m_followers.Add(GetDlgItem<CWnd>(IDC_LOOK_UP_TEXT),
                    SizeFollowers::kGrowWidth | SizeFollowers::kGrowHeight);
    m_followers.Add(GetDlgItem<CWnd>(IDCANCEL),
                    SizeFollowers::kMoveRight | SizeFollowers::kMoveDown);
    AllowResizing();
    return TRUE;
}

void CLookUpDlg::OnSize(UINT /*type*/, int cx, int cy) {
    m_followers.Place(cx, cy);
}
