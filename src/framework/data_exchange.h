#pragma once

// Data exchange between a dialog's controls and its members. Each DDX_ call moves one value in
// the direction of the exchange; a value that fails to convert or validate shows the framework's
// message, puts the focus back on the control with its text selected and ends the exchange.

#include "framework/afx_types.h"

class CDialog;
class CWnd;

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
};

void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, BYTE& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// The radio group that begins at firstId: the index of the checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minimum, BYTE maximum);
