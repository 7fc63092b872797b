#pragma once

// Data exchange between a dialog's controls and its members. Each DDX_ call moves one value in
// the direction of the exchange; a value that fails to convert or validate shows the framework's
// message, puts the focus back on the control with its text selected and ends the exchange.

#include "base/afx_types.h"
#include "framework/exchange_watch.h"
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
    using Bindings = std::vector<std::pair<int, CWnd*>>;

    // Towards the controls, watches (when given) learn what each member was written as.
    CDataExchange(CDialog* dialog, BOOL saveAndValidate, Bindings* bindings,
                  ExchangeWatches* watches = nullptr)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog), m_bindings(bindings),
          m_watches(watches) {}

    void PrepareEditCtrl(int id) { m_idLastControl = id; }
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    int m_idLastControl = 0;

    // The control with that id. The controls each call of an exchange uses are remembered, so
    // that an exchange repeated at every word of a search looks nothing up.
    CWnd& Control(int id) {
        if (m_nextCall < m_bindings->size() && (*m_bindings)[m_nextCall].first == id) {
            return *(*m_bindings)[m_nextCall++].second;
        }
        return LookUp(id);
    }

    template <typename Member, typename... More>
    void Watch(const Member& member, CWnd& control, More... more) {
        if (m_watches != nullptr) {
            m_watches->watches.emplace_back(&member, &control, more...);
        }
    }

private:
    CWnd& LookUp(int id);

    Bindings* m_bindings;
    ExchangeWatches* m_watches;
    std::size_t m_nextCall = 0;
};

void DDX_ControlAttach(CDataExchange* pDX, int id, CWnd& control);
inline void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.IsAttached()) {
        DDX_ControlAttach(pDX, id, control);
    }
}

// Towards the controls, an exchange writes only what a control does not show already. The checks
// are inline, so that an exchange repeated at every word of a search costs a few comparisons;
// the writes and the reading back are not.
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
        pDX->Watch(value, control);
        if (!ShowsNumber(control.GetWindowTextView(), value)) {
            control.SetWindowText(std::to_string(value));
        }
        return;
    }
    DDX_TextRead(pDX, control, value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value);

inline void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    CWnd& control = pDX->Control(id);
    if (pDX->m_bSaveAndValidate == FALSE) {
        pDX->Watch(value, control);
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
        pDX->Watch(value, firstButton, true);
        if (RadioGroupShows(first, value)) {
            return;
        }
    }
    DDX_RadioExchange(pDX, first, value);
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minimum, BYTE maximum);
