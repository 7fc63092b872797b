/*
 * Keeps a system menu as a plain list of items, each with flags, an id and a text, and builds a
 * fresh QMenu from them for each Track. Enabling or graying the SC_CLOSE item also changes the
 * close-button hint of the window given to SetSystemMenuOf. TrackPopupMenu and TrackSystemMenu
 * share Track. They differ only in whether the command is returned and in which message goes to
 * the owner.
 */
#include "framework/menu.h"

#include "framework/wnd.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

BOOL CMenu::AppendMenu(UINT flags, UINT id, const CString& text) {
    // Separators get id 0, so look-ups by command skip them.
    m_items.push_back({flags, (flags & MF_SEPARATOR) != 0 ? 0 : id, text});
    return TRUE;
}

namespace {

// Offers or withdraws the close function in the window's hints to the window manager, in place:
// the window is neither re-created nor unmapped, so it does not move or flicker.
void OfferClose(QWidget* window, bool offered) {
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowCloseButtonHint) == offered) {
        return;
    }
    flags.setFlag(Qt::WindowCloseButtonHint, offered);
    // overrideWindowFlags changes the widget's flags without the re-creation that setWindowFlags
    // causes. The native window, when one exists, receives the new hint directly.
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle()) {
        handle->setFlags(flags);
    }
}

} // namespace

UINT CMenu::EnableMenuItem(UINT id, UINT flags) {
    for (Item& item : m_items) {
        if ((item.flags & MF_SEPARATOR) == 0 && item.id == id) {
            // Only the grayed and disabled bits are replaced; any other bits in flags are ignored.
            // The first item that matches is the one changed.
            const UINT previous = item.flags & (MF_GRAYED | MF_DISABLED);
            item.flags =
                (item.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
            if (id == SC_CLOSE && m_window) {
                OfferClose(m_window, (item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
            }
            return previous;
        }
    }
    // -1 as UINT has every bit set, the same value GetMenuState gives for a missing item.
    return static_cast<UINT>(-1);
}

UINT CMenu::GetMenuState(UINT position, UINT flags) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // When bit 0x400 is set in flags, position is an index into the items. Otherwise it is
        // matched against item ids, and separators carry id 0.
        const bool match = (flags & 0x400) != 0 ? i == position : m_items[i].id == position;
        if (match) {
            return m_items[i].flags;
        }
    }
    return static_cast<UINT>(-1);
}

CString CMenu::GetMenuString(int position) const {
    return position >= 0 && position < GetMenuItemCount()
               ? m_items[static_cast<std::size_t>(position)].text
               : CString{};
}

UINT CMenu::GetMenuItemID(int position) const {
    return position >= 0 && position < GetMenuItemCount()
               ? m_items[static_cast<std::size_t>(position)].id
               : 0;
}

bool CMenu::IsCommandEnabled(UINT id) const {
    const UINT state = GetMenuState(id);
    // The missing-item value has every bit set, including the gray bits, so it must be ruled out
    // first.
    return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

UINT CMenu::Track(CWnd* owner, int x, int y) const {
    QMenu menu(owner->widget());
    for (const Item& item : m_items) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            menu.addSeparator();
            continue;
        }
        QString text = QString::fromLatin1(item.text);
        if (item.id == SC_CLOSE) {
            // The Close item shows Alt+F4 after a tab as its shortcut text. The action's data
            // carries the id back out of exec.
            text += QStringLiteral("\tAlt+F4");
        }
        QAction* action = menu.addAction(text);
        action->setData(item.id);
        action->setEnabled((item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
    }
    const QAction* chosen = menu.exec(QPoint(x, y));
    // A dismissed menu gives 0, the same value as an item whose id is 0.
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) const {
    // The menu's event loop may destroy the owner's widget, so the command is sent only while that
    // widget still exists.
    const QPointer<QWidget> alive = owner->widget();
    const UINT chosen = Track(owner, x, y);
    if ((flags & TPM_RETURNCMD) != 0) {
        return chosen;
    }
    if (chosen != 0 && alive) {
        owner->SendMessage(WM_COMMAND, chosen, 0);
    }
    // Without TPM_RETURNCMD, the result says only whether a command was chosen.
    return chosen != 0 ? TRUE : FALSE;
}

void CMenu::TrackSystemMenu(CWnd* owner, int x, int y) const {
    const QPointer<QWidget> alive = owner->widget();
    const UINT chosen = Track(owner, x, y);
    if (chosen != 0 && alive) {
        owner->SendMessage(WM_SYSCOMMAND, chosen, 0);
    }
}
