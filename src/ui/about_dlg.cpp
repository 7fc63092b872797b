#include "ui/about_dlg.h"

#include "framework/data_exchange.h"
#include "res/resource.h"
#include "ui/app_services.h"
#include "ui/link_over_placeholder.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EMAIL_LINK, m_emailPlaceholder);
    DDX_Control(pDX, IDC_WEB_LINK, m_webPlaceholder);
    DDX_Text(pDX, IDC_VERSION, m_versionText);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    CreateLinkOverPlaceholder(m_emailLink, m_emailPlaceholder, this);
    CreateLinkOverPlaceholder(m_webLink, m_webPlaceholder, this);

    m_versionText = AfxGetAppServices().GetVersionString();
    UpdateData(FALSE);
    return TRUE;
}
