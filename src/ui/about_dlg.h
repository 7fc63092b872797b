#pragma once

// The about box: the icon, the name and version, and two links to the maker, a mail address and
// a web page, created over hidden placeholders of the template; its window menu follows either
// link from the keyboard. OK, Escape and the close box end it; each opening is a new dialog.

#include "controls/link_label.h"
#include "framework/controls.h"
#include "framework/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;

    CStatic m_emailPlaceholder;
    CStatic m_webPlaceholder;
    CString m_versionText;
    CLinkLabel m_emailLink;
    CLinkLabel m_webLink;
};
