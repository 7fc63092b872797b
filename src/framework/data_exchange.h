#pragma once

// Data exchange between a dialog's controls and its members. Each DDX_ call moves one value in
// the direction of the exchange; a value that fails to convert or validate shows the framework's
// message, puts the focus back on the control with its text selected and ends the exchange.

#include "base/afx_types.h"
#include "framework/wnd.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CDialog;

// Thrown by CDataExchange::Fail after the user has been told; UpdateData turns it into FALSE.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    void PrepareEditCtrl(int id) { m_idLastControl = id; }
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    int m_idLastControl = 0;

    // The control with that id; throws std::logic_error when the dialog has none.
    CWnd& Control(int id);
};

void DDX_ControlAttach(CDataExchange* pDX, int id, CWnd& control);
inline void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.IsAttached()) {
        DDX_ControlAttach(pDX, id, control);
    }
}

// Towards the controls, an exchange writes only what a control does not show already, so that a
// control whose value did not change is not repainted.
void DDX_TextRead(CDataExchange* pDX, CWnd& control, BYTE& value);
void DDX_TextRead(CDataExchange* pDX, CWnd& control, CString& value);
void DDX_RadioExchange(CDataExchange* pDX, WindowState* first, int& value);

// Whether text is value in decimal.
inline bool ShowsNumber(std::string_view text, unsigned value) {
    std::size_t position = text.size();
    do {
        if (position == 0 || text[--position] != static_cast<char>('0' + value % 10)) {
            return false;
        }
        value /= 10;
    } while (value != 0);
    return position == 0;
}

inline void DDX_Text(CDataExchange* pDX, int id, BYTE& value) {
    CWnd& control = pDX->Control(id);
    pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate == FALSE) {
        if (!ShowsNumber(control.GetWindowTextView(), value)) {
            control.SetWindowText(std::to_string(value));
        }
        return;
    }
    DDX_TextRead(pDX, control, value);
}

inline void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    CWnd& control = pDX->Control(id);
    if (pDX->m_bSaveAndValidate == FALSE) {
        if (!SameText(control.GetWindowTextView(), value)) {
            control.SetWindowText(value);
        }
        return;
    }
    DDX_TextRead(pDX, control, value);
}

// Whether the radio group that begins at first shows the button of that index checked and no
// other.
inline bool RadioGroupShows(const WindowState* state, int value) {
    // The group runs from the first button to the next control that starts a group.
    for (int index = 0; state != nullptr; ++index, state = state->next) {
        if (index > 0 && (state->style & Style::Group) != 0) {
            break;
        }
        if (state->kind == ControlKind::RadioButton && state->checked != (index == value)) {
            return false;
        }
    }
    return true;
}

// The radio group that begins at firstId: the index of the checked button, -1 for none.
inline void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
    CWnd& firstButton = pDX->Control(firstId);
    WindowState* first = firstButton.state();
    if (pDX->m_bSaveAndValidate == FALSE) {
        if (RadioGroupShows(first, value)) {
            return;
        }
    }
    DDX_RadioExchange(pDX, first, value);
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minimum, BYTE maximum);
