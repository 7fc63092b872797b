#include "framework/font.h"

#include <cstdlib>

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
    if (description == nullptr) {
        return FALSE;
    }
    m_font = QFont(QString::fromLatin1(description->lfFaceName));
    m_font.setPixelSize(std::max(1, std::abs(description->lfHeight)));
    m_font.setWeight(
        static_cast<QFont::Weight>(std::clamp(description->lfWeight / 10 * 10, 100, 900)));
    m_font.setItalic(description->lfItalic != 0);
    m_valid = true;
    return TRUE;
}

BOOL CFont::DeleteObject() {
    const BOOL had = m_valid ? TRUE : FALSE;
    m_valid = false;
    m_font = QFont();
    return had;
}

int CFont::GetLogFont(LOGFONT* description) const {
    if (!m_valid || description == nullptr) {
        return 0;
    }
    description->lfHeight = -m_font.pixelSize();
    description->lfWeight = m_font.weight();
    description->lfItalic = m_font.italic() ? 1 : 0;
    description->lfFaceName = m_font.family().toLatin1().toStdString();
    return static_cast<int>(sizeof(LOGFONT));
}

void CFont::SetQFont(const QFont& font) {
    m_font = font;
    m_valid = true;
}
