/*
 * Converts a LOGFONT description into a QFont and back. CreateFontIndirect builds the QFont and
 * marks the object valid. GetLogFont fills a description only while the font is valid, and
 * DeleteObject clears both the font and the validity.
 */
#include "framework/font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
    if (description == nullptr) {
        return FALSE;
    }
    // The face name is cut to 31 characters and read as Latin-1.
    m_font = QFont(QString::fromLatin1(description->lfFaceName.substr(0, 31)));
    // The sign of the height is ignored, so -16 and 16 both give 16 pixels, and 0 gives 1 pixel.
    m_font.setPixelSize(std::max(1, std::abs(description->lfHeight)));
    if (description->lfWidth > 0) {
        // A width asked for stretches the face from its own average width to that one.
        const int natural = std::max(1, QFontMetrics(m_font).averageCharWidth());
        // For example, asking for a width of 8 when the face averages 6 gives a stretch of 800/6,
        // which is 133.
        m_font.setStretch(std::clamp(100 * description->lfWidth / natural, 1, 4000));
    }
    m_font.setWeight(
        static_cast<QFont::Weight>(std::clamp(description->lfWeight / 10 * 10, 100, 900)));
    m_font.setItalic(description->lfItalic != 0);
    m_font.setUnderline(description->lfUnderline != 0);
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
    // pixelSize() is -1 for a font sized in points, such as one set through SetQFont, so the
    // resolved pixel size is asked of QFontInfo.
    const int pixels = m_font.pixelSize() > 0 ? m_font.pixelSize() : QFontInfo(m_font).pixelSize();
    description->lfHeight = -pixels;
    description->lfWidth = 0;
    description->lfWeight = m_font.weight();
    description->lfItalic = m_font.italic() ? 1 : 0;
    description->lfUnderline = m_font.underline() ? 1 : 0;
    description->lfFaceName = m_font.family().toLatin1().toStdString();
    return static_cast<int>(sizeof(LOGFONT));
}

void CFont::SetQFont(const QFont& font) {
    m_font = font;
    m_valid = true;
}
