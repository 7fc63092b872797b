#include "framework/dc.h"

#include "framework/font.h"
#include "framework/icon.h"
#include "framework/wnd.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

CDC::CDC(CWnd* window) : m_window(window) {
}

CDC::~CDC() = default;

CFont* CDC::SelectObject(CFont* font) {
    CFont* previous = m_font;
    m_font = font;
    return previous;
}

CSize CDC::GetTextExtent(const CString& text) const {
    QFont font;
    if (m_font != nullptr && !m_font->IsNull()) {
        font = m_font->qfont();
    } else if (m_window != nullptr && m_window->widget() != nullptr) {
        font = m_window->widget()->font();
    }
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(QString::fromLatin1(text)), metrics.height()};
}

CPaintDC::CPaintDC(CWnd* window)
    : CDC(window), m_painter(std::make_unique<QPainter>(window->widget())) {
}

CPaintDC::~CPaintDC() = default;

void CPaintDC::DrawIcon(int x, int y, IconHandle* icon) {
    if (icon != nullptr) {
        m_painter->drawPixmap(x, y, icon->pixmap);
    }
}
