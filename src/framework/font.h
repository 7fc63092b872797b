#pragma once

// Fonts as the dialogs handle them: a description (LOGFONT) and a font object made from it.

#include "framework/gdi_objects.h"

#include <QFont>

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct LOGFONT {
    int lfHeight = 0; // negative: the character height in pixels; positive: the cell height
    int lfWidth = 0;  // the average character width; 0 lets the height decide
    int lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    CString lfFaceName; // at most 31 characters
};

class CFont final : public CGdiObject {
public:
    CFont() : CGdiObject(Kind::Font) {}

    BOOL CreateFontIndirect(const LOGFONT* description);
    BOOL DeleteObject();
    int GetLogFont(LOGFONT* description) const;

    // Framework use.
    void SetQFont(const QFont& font);
    [[nodiscard]] const QFont& qfont() const { return m_font; }

private:
    QFont m_font;
};
