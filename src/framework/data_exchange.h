#pragma once

// Data exchange between a dialog's controls and its members. Each DDX_ call moves one value in
// the direction of the exchange; a value that fails to convert or validate shows the framework's
// message, puts the focus back on the control with its text selected and ends the exchange.

#include "framework/afx_types.h"
#include "framework/wnd.h"

#include <utility>
#include <vector>

class CDialog;

// Thrown by CDataExchange::Fail after the user has been told; UpdateData turns it into FALSE.
class CUserException {};

class CDataExchange {
public:
    using Bindings = std::vector<std::pair<int, CWnd*>>;

    CDataExchange(CDialog* dialog, BOOL saveAndValidate, Bindings* bindings)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog), m_bindings(bindings) {}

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

private:
    CWnd& LookUp(int id);

    Bindings* m_bindings;
    std::size_t m_nextCall = 0;
};

void DDX_ControlAttach(CDataExchange* pDX, int id, CWnd& control);
inline void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.IsAttached()) {
        DDX_ControlAttach(pDX, id, control);
    }
}
void DDX_Text(CDataExchange* pDX, int id, BYTE& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// The radio group that begins at firstId: the index of the checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minimum, BYTE maximum);
