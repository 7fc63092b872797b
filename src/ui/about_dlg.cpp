/*
 * Binds the placeholders and the version text through data exchange, then creates the links over
 * the placeholders. It adds two window-menu items that open them, so they can be reached from the
 * keyboard, and fills the version text from the application's services.
 */
#include "ui/about_dlg.h"

#include "framework/data_exchange.h"
#include "framework/menu.h"
#include "res/resource.h"
#include "ui/app_services.h"
#include "ui/link_over_placeholder.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The placeholders must be bound here, before OnInitDialog creates the links over them.
    DDX_Control(pDX, IDC_EMAIL_LINK, m_emailPlaceholder);
    DDX_Control(pDX, IDC_WEB_LINK, m_webPlaceholder);
    DDX_Text(pDX, IDC_VERSION, m_versionText);
}

void CAboutDlg::OnSysCommand(UINT id, LPARAM lParam) {
    // The system uses the four low bits of a system command, so they are masked off before
    // comparing.
    if ((id & 0xFFF0) == IDM_OPEN_MAIL_LINK) {
        m_emailLink.OpenLink();
        return;
    }
    if ((id & 0xFFF0) == IDM_OPEN_WEB_LINK) {
        m_webLink.OpenLink();
        return;
    }
    // Every other window-menu command keeps its default handling.
    CDialog::OnSysCommand(id, lParam);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    CreateLinkOverPlaceholder(m_emailLink, m_emailPlaceholder, this);
    CreateLinkOverPlaceholder(m_webLink, m_webPlaceholder, this);
    // The links from the keyboard, through the window menu.
    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, IDM_OPEN_MAIL_LINK, AfxLoadString(IDS_OPEN_MAIL_LINK));
        systemMenu->AppendMenu(MF_STRING, IDM_OPEN_WEB_LINK, AfxLoadString(IDS_OPEN_WEB_LINK));
    }

    // Throws std::logic_error when the application object offers no services.
    m_versionText = AfxGetAppServices().GetVersionString();
    UpdateData(FALSE);
    return TRUE;
}
