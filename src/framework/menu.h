#pragma once

// CMenu: the system menu stand-in. The window manager's own menu is out of reach, so each dialog
// with a system menu carries this one, opened by Alt+Space or a right-click on the dialog's
// background. Its commands arrive as WM_SYSCOMMAND; graying its Close item also makes the close
// box refuse to close the dialog.

#include "base/afx_types.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class CWnd;

class CMenu {
public:
    BOOL AppendMenu(UINT flags, UINT id = 0, const CString& text = {});
    // Returns the previous state (MF_ENABLED or MF_GRAYED), or -1 when there is no such item.
    UINT EnableMenuItem(UINT id, UINT flags);
    // MF_GRAYED, MF_SEPARATOR and the like for the item, or -1 when there is none.
    [[nodiscard]] UINT GetMenuState(UINT position, UINT flags = MF_BYCOMMAND) const;
    [[nodiscard]] int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] CString GetMenuString(int position) const;
    [[nodiscard]] UINT GetMenuItemID(int position) const;
    [[nodiscard]] bool IsCommandEnabled(UINT id) const;

    // Shows the menu at a screen position. With TPM_RETURNCMD returns the chosen command (0 for
    // none); otherwise the command goes to owner as WM_COMMAND.
    UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) const;
    // Shows the menu at a screen position; a chosen command goes to owner as WM_SYSCOMMAND.
    void TrackSystemMenu(CWnd* owner, int x, int y) const;
    // Makes this the system menu of a top-level window: graying its Close item grays the close
    // box in the window's caption too, where the window manager honours the hint.
    void SetSystemMenuOf(QWidget* window) { m_window = window; }

private:
    // The chosen command, or 0.
    UINT Track(CWnd* owner, int x, int y) const;

    struct Item {
        UINT flags;
        UINT id;
        CString text;
    };
    std::vector<Item> m_items;
    QPointer<QWidget> m_window; // the window whose system menu this is, if any
};
