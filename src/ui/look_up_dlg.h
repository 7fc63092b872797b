#pragma once

// The Look Up window: beside the results dialog, the definitions and related words of the result
// chosen there (of each of its words, for a combination), from WordNet, read when first asked
// for. A word without an entry, or definitions that cannot be read, are said so in the window.
// The window is titled with the result, and can be made larger.

#include "framework/dialog.h"
#include "ui/size_followers.h"

#include <filesystem>

class CLookUpDlg : public CDialog {
public:
    explicit CLookUpDlg(CWnd* parent = nullptr);

    // Opens the window beside owner, or brings it forward, showing what is known of result.
    void LookUp(CWnd* owner, const CString& result);

    // Where WordNet's database is read from: /usr/share/wordnet unless a test says otherwise.
    static void SetDataDirectoryForTesting(const std::filesystem::path& directory);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The text grows with the window; Close keeps to its bottom-right corner.
    void OnSize(UINT type, int cx, int cy) override;

    CString m_text;
    SizeFollowers m_followers; // the text and Close
};

// What the Look Up window shows for a result.
CString DescribeResult(const CString& result);
