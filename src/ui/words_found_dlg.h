#pragma once

// The results dialog: the sorted list of what a search found, with a heading that says whether
// it found anything. Ctrl+C and the list's context menu copy results to the clipboard; the menu
// also looks the chosen result up, in a window beside the dialog. The dialog can be made larger,
// the list growing with it, and says beside OK how many results there are.

#include "base/string_block.h"
#include "framework/controls.h"
#include "framework/dialog.h"
#include "ui/look_up_dlg.h"
#include "ui/size_followers.h"

#include <memory>

class CWordsFoundDlg : public CDialog {
public:
    explicit CWordsFoundDlg(CWnd* parent = nullptr);

    void AddWord(CString word);
    // The search was stopped by Cancel: the count says so.
    void MarkStopped();
    // What the Look Up window reads: the main dialog's sources, else its own, made at the first
    // Look Up.
    void SetLookUpSources(LookUpSources& sources) { m_lookUpSources = &sources; }
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnDestroy() override;
    // The list grows with the dialog; OK and the count keep their places at its bottom.
    void OnSize(UINT type, int cx, int cy) override;

    // The selected result, when there is one.
    bool SelectedResult(CString& result) const;
    void CopySelected();
    void CopyAll();
    void LookUpSelected();

    CListBox m_wordList;
    CStatic m_count; // how many results, beside OK
    CString m_heading;
    bool m_stopped = false;
    StringBlock m_results; // in the order added, end to end
    LookUpSources* m_lookUpSources = nullptr;
    std::unique_ptr<LookUpSources> m_ownSources;
    std::unique_ptr<CLookUpDlg> m_lookUp; // opened at the first Look Up
    SizeFollowers m_followers;            // the list, OK and the count
};
