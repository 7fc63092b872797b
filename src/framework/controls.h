#pragma once

#include <vector>

// Thin handles on the controls of a dialog, with the operations the dialogs call on each kind.

#include "base/string_block.h"
#include "framework/wnd.h"

#include <QWidget>
#include <algorithm>

class CStatic : public CWnd {
public:
    // A static text control of a dialog, made after its template's controls: rect in the
    // dialog's pixels (MapDialogRect), style the template's (Style::Hidden leaves it hidden).
    BOOL Create(const char* text, DWORD style, const CRect& rect, CWnd* parent, UINT id);
};

class CButton : public CWnd {
public:
    [[nodiscard]] int GetCheck() const;
    void SetCheck(int check);
};

class CEdit : public CWnd {
public:
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void LimitText(int maxCharacters);
    // Text enters only by typing, where the dialog's key filter sees it: no pasting by key or
    // middle button, no context menu with Paste, no dropped text, no input method.
    void AcceptTypingOnly();
    // Offers these earlier entries as the user types the start of one (any case), in a list
    // to choose from.
    void OfferEarlierEntries(const std::vector<CString>& entries);
};

class CProgressCtrl : public CWnd {
public:
    void SetRange32(int lower, int upper);
    // Returns the previous position. A position that moves the bar by less than a pixel is
    // recorded without repainting.
    int SetPos(int position);
    [[nodiscard]] int GetPos() const;
};

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
};

class CListBox : public CWnd {
public:
    // Adds every string at once: one sort for a sorted list, however long.
    void AddStrings(const StringBlock& texts);
    void ResetContent();
    [[nodiscard]] int GetCount() const;
    void GetText(int index, CString& text) const;
    // The selected item's index, or -1 (LB_ERR) when none is selected.
    [[nodiscard]] int GetCurSel() const;
};
