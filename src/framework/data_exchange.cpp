/*
 * Holds the out-of-line parts of dialog data exchange: looking up controls, failing an exchange,
 * attaching handles, reading a byte or text, and moving a radio group's checked index. A failed
 * read or validation shows a range message. Fail then focuses the edit recorded by
 * PrepareEditCtrl, selects its text and throws CUserException, so nothing after the failing call
 * in the exchange runs.
 */
#include "framework/data_exchange.h"

#include "framework/controls.h"
#include "framework/dialog.h"
#include "framework/message_box.h"

#include <charconv>
#include <stdexcept>

namespace {

CWnd& ControlOf(CDataExchange* pDX, int id) {
    return pDX->Control(id);
}

// Reads a decimal number surrounded by nothing but spaces.
template <typename Number> bool ParseNumber(const CString& text, Number& value) {
    // Only spaces and tabs are trimmed, and an empty or all-blank text fails. from_chars must
    // consume everything between them, so " 12 " parses, while "12a", "+12" and, for unsigned
    // types, "-1" fail.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == CString::npos) {
        return false;
    }
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end;
}

CString FormatRange(long long minimum, long long maximum) {
    return "Please enter an integer between " + std::to_string(minimum) + " and " +
           std::to_string(maximum) + ".";
}

} // namespace

CWnd& CDataExchange::Control(int id) {
    CWnd* control = m_pDlgWnd->GetDlgItem(id);
    if (control == nullptr) {
        throw std::logic_error("the dialog template has no control with id " + std::to_string(id));
    }
    return *control;
}

void CDataExchange::Fail() {
    // With no control under the recorded id (0 until PrepareEditCtrl is called), only the
    // exception is thrown.
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
        m_pDlgWnd->GotoDlgCtrl(control);
        static_cast<CEdit*>(control)->SetSel(0, -1);
    }
    throw CUserException();
}

void DDX_ControlAttach(CDataExchange* pDX, int id, CWnd& control) {
    control.Attach(ControlOf(pDX, id).state());
    pDX->m_pDlgWnd->BindControl(&control);
}

void DDX_TextRead(CDataExchange* pDX, CWnd& control, BYTE& value) {
    unsigned long long parsed = 0;
    // Parsed wide first, so 300 is caught here and shows the 0 to 255 message instead of wrapping
    // in the BYTE cast.
    if (!ParseNumber(control.GetWindowText(), parsed) || parsed > 255) {
        AfxMessageBox(FormatRange(0, 255));
        pDX->Fail();
    }
    value = static_cast<BYTE>(parsed);
}

void DDX_TextRead(CDataExchange* /*pDX*/, CWnd& control, CString& value) {
    value.assign(control.GetWindowTextView());
}

// When saving, value starts at -1 and ends as the index of the last checked radio button. When
// loading, each radio button is checked exactly when its index equals value. Indices count every
// control from the first, so a non-radio control inside the group shifts the buttons after it.
void DDX_RadioExchange(CDataExchange* pDX, WindowState* state, int& value) {
    if (pDX->m_bSaveAndValidate != FALSE) {
        value = -1;
    }
    for (int index = 0; state != nullptr; ++index, state = state->next) {
        if (index > 0 && (state->style & Style::Group) != 0) {
            break;
        }
        if (state->kind != ControlKind::RadioButton) {
            continue;
        }
        auto* radio = static_cast<CButton*>(state->handle);
        if (pDX->m_bSaveAndValidate != FALSE) {
            if (radio->GetCheck() != 0) {
                value = index;
            }
        } else {
            radio->SetCheck(index == value ? 1 : 0);
        }
    }
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minimum, BYTE maximum) {
    // Only checked when saving; loading never shows the message.
    if (pDX->m_bSaveAndValidate != FALSE && (value < minimum || value > maximum)) {
        AfxMessageBox(FormatRange(minimum, maximum));
        pDX->Fail();
    }
}
