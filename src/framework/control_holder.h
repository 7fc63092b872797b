#pragma once

// What a window asks of the dialog that holds it, without knowing the dialog: the dialog as a
// window, its controls by id and in window order, the control a widget is, its font, its system
// menu and the windows the program created in it. CDialog is the one holder.

#include <vector>

class CFont;
class CMenu;
class CWnd;
class QWidget;
struct WindowState;

class ControlHolder {
public:
    [[nodiscard]] virtual CWnd* HolderWindow() = 0;
    [[nodiscard]] virtual CWnd* FindItem(int id) const = 0;
    [[nodiscard]] virtual CWnd* ItemAfter(const WindowState* state) const = 0;
    [[nodiscard]] virtual CWnd* FromWidget(const QWidget* widget) const = 0;
    [[nodiscard]] virtual CFont* DialogFontObject() const = 0;
    [[nodiscard]] virtual CMenu* SystemMenu() const = 0;
    // The windows the program created in the dialog, destroyed when it ends; none once it has.
    [[nodiscard]] virtual std::vector<CWnd*>* CreatedWindows() const = 0;

protected:
    ControlHolder() = default;
    ControlHolder(const ControlHolder&) = default;
    ControlHolder& operator=(const ControlHolder&) = default;
    ~ControlHolder() = default;
};

// The holder of the top-level window widget lies in; none when no dialog holds it.
ControlHolder* HolderOfWidget(const QWidget* widget);
