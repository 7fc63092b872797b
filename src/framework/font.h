#pragma once

// Fonts as the dialogs handle them: a description (LOGFONT) and a font object made from it.

#include "framework/afx_types.h"

#include <QFont>

struct LOGFONT {
    int lfHeight = 0; // negative: the character height in pixels; positive: the cell height
    int lfWeight = 400;
    BYTE lfItalic = 0;
    CString lfFaceName;
};

class CFont {
public:
    BOOL CreateFontIndirect(const LOGFONT* description);
    BOOL DeleteObject();
    int GetLogFont(LOGFONT* description) const;
    [[nodiscard]] bool IsNull() const { return !m_valid; }

    // Framework use.
    void SetQFont(const QFont& font);
    [[nodiscard]] const QFont& qfont() const { return m_font; }

private:
    QFont m_font;
    bool m_valid = false;
};
