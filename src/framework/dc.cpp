/*
 * Implements the device-context calls over a QPainter that only a paint context owns; the base
 * constructor leaves it null, so every drawing call returns early without one while measuring
 * still works. Selection calls swap the current pen, brush, font or bitmap pointer and hand back
 * the previous one, and the mode and colour setters do the same for values. Text is measured in
 * the selected font, else the window widget's font. CPaintDC takes the window's paint clip and
 * sends the erase message from its constructor, so the background is erased before the caller
 * draws anything.
 */
#include "framework/dc.h"

#include "base/text_lines.h"
#include "framework/bitmap.h"
#include "framework/font.h"
#include "framework/wnd.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <utility>

CDC::CDC() : CDC(nullptr) {
}

// Pen and brush start as the stock black pen and white brush; the clip box is set to the client
// rectangle only when a window is given.
CDC::CDC(CWnd* window)
    : m_window(window), m_pen(static_cast<CPen*>(GetStockObject(BLACK_PEN))),
      m_brush(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH))) {
    if (window != nullptr) {
        window->GetClientRect(&m_clipBox);
    }
}

CDC::~CDC() = default;

// Nothing to build here: a memory context becomes a usable BitBlt source once a bitmap is selected
// into it.
BOOL CDC::CreateCompatibleDC(CDC* /*other*/) {
    return TRUE;
}

BOOL CDC::DeleteDC() {
    // Only forgets the selected bitmap, so a BitBlt from this context returns FALSE afterwards.
    m_bitmap = nullptr;
    return TRUE;
}

CFont* CDC::SelectObject(CFont* font) {
    return std::exchange(m_font, font);
}

CPen* CDC::SelectObject(CPen* pen) {
    return std::exchange(m_pen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush) {
    return std::exchange(m_brush, brush);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return std::exchange(m_bitmap, bitmap);
}

// Dispatches on the object's kind to the typed overload, so the object handed back is the previous
// one of that same kind; null, or a kind not listed, returns null and changes nothing.
CGdiObject* CDC::SelectObject(CGdiObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    switch (object->GetKind()) {
    case CGdiObject::Kind::Pen:
        return SelectObject(static_cast<CPen*>(object));
    case CGdiObject::Kind::Brush:
        return SelectObject(static_cast<CBrush*>(object));
    case CGdiObject::Kind::Font:
        return SelectObject(static_cast<CFont*>(object));
    case CGdiObject::Kind::Bitmap:
        return SelectObject(static_cast<CBitmap*>(object));
    }
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int index) {
    return SelectObject(GetStockObject(index));
}

int CDC::SetBkMode(int mode) {
    return std::exchange(m_bkMode, mode);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return std::exchange(m_bkColor, colour);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return std::exchange(m_textColor, colour);
}

// Falls back from the selected font to the window widget's font, then to a default QFont.
QFont CDC::CurrentFont() const {
    if (m_font != nullptr && !m_font->IsNull()) {
        return m_font->qfont();
    }
    if (m_window != nullptr && m_window->widget() != nullptr) {
        return m_window->widget()->font();
    }
    return {};
}

CSize CDC::GetTextExtent(const CString& text) const {
    const QFontMetrics metrics(CurrentFont());
    return {metrics.horizontalAdvance(QString::fromLatin1(text)), metrics.height()};
}

int CDC::DrawText(const CString& text, CRect* rect, UINT format) {
    const QFont font = CurrentFont();
    const QFontMetrics metrics(font);
    const TextMeasure measure = [&metrics](std::string_view piece) {
        return metrics.horizontalAdvance(
            QString::fromLatin1(piece.data(), static_cast<qsizetype>(piece.size())));
    };
    // DT_SINGLELINE keeps the text as one line; otherwise it is broken to fit the rectangle's
    // width.
    const std::vector<TextLine> lines = (format & DT_SINGLELINE) != 0
                                            ? SingleTextLine(text, measure)
                                            : BreakTextLines(text, rect->Width(), measure);
    const int lineHeight = metrics.height();
    // Three lines at a 16-pixel line height give 48.
    const int height = lineHeight * static_cast<int>(lines.size());

    // With DT_CALCRECT only right and bottom move and nothing is drawn.
    if ((format & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const TextLine& line : lines) {
            widest = std::max(widest, line.width);
        }
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    // A context without a painter still reports the height it would have drawn.
    if (m_painter == nullptr) {
        return height;
    }

    // Saved and restored so the font and pen set here do not carry into later drawing.
    m_painter->save();
    m_painter->setFont(font);
    m_painter->setPen(ColorOf(m_textColor));
    int top = rect->top;
    for (const TextLine& line : lines) {
        int left = rect->left;
        if ((format & DT_CENTER) != 0) {
            // A 60-pixel line in a 100-pixel rectangle starts 20 pixels in.
            left += (rect->Width() - line.width) / 2;
        } else if ((format & DT_RIGHT) != 0) {
            left = rect->right - line.width;
        }
        // In opaque mode only each line's own box is filled, not the whole rectangle.
        if (m_bkMode == OPAQUE) {
            m_painter->fillRect(QRect(left, top, line.width, lineHeight), ColorOf(m_bkColor));
        }
        // drawText places the baseline, so the ascent is added to reach the line's top.
        m_painter->drawText(
            left, top + metrics.ascent(),
            QString::fromLatin1(line.text.data(), static_cast<qsizetype>(line.text.size())));
        top += lineHeight;
    }
    m_painter->restore();
    return height;
}

BOOL CDC::Rectangle(const CRect* rect) {
    if (m_painter == nullptr || rect == nullptr) {
        return FALSE;
    }
    const bool outlined = m_pen != nullptr && !m_pen->IsHollow();
    // QRect(x, y, w, h) covers w pixels, so for a 10 by 10 rectangle at 0, 0 this fills pixels 0
    // to 8; outlined, the fill moves in to pixels 1 to 8.
    QRect fill(rect->left, rect->top, rect->Width() - 1, rect->Height() - 1);
    if (outlined) {
        fill = QRect(rect->left + 1, rect->top + 1, rect->Width() - 2, rect->Height() - 2);
    }
    // An outlined 2 by 2 rectangle leaves a 0 by 0 fill, which isValid rejects, so nothing is
    // filled.
    if (m_brush != nullptr && !m_brush->IsHollow() && fill.isValid()) {
        m_painter->fillRect(fill, ColorOf(m_brush->Colour()));
    }
    if (outlined && rect->Width() > 0 && rect->Height() > 0) {
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setPen(QPen(ColorOf(m_pen->Colour()), 0));
        m_painter->setBrush(Qt::NoBrush);
        // A stroked rectangle covers its size plus the pen's pixel.
        m_painter->drawRect(QRect(rect->left, rect->top, rect->Width() - 1, rect->Height() - 1));
        m_painter->restore();
    }
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                 DWORD operation) {
    // Only a plain copy from a context holding a bitmap is done; anything else returns FALSE and
    // draws nothing.
    if (m_painter == nullptr || source == nullptr || source->m_bitmap == nullptr ||
        operation != SRCCOPY) {
        return FALSE;
    }
    // Source and destination rectangles have the same size, so the image is copied without
    // scaling.
    m_painter->drawImage(QRect(x, y, width, height), source->m_bitmap->image(),
                         QRect(xSource, ySource, width, height));
    return TRUE;
}

int CDC::GetClipBox(CRect* rect) const {
    *rect = m_clipBox;
    return m_clipBox.IsRectEmpty() ? 1 : 2; // NULLREGION or SIMPLEREGION
}

// The base context cannot sample the screen; only a paint context can.
COLORREF CDC::GetPixel(int /*x*/, int /*y*/) const {
    return CLR_INVALID;
}

void CDC::DrawIcon(int x, int y, HICON icon) {
    if (m_painter != nullptr && icon != nullptr) {
        m_painter->drawPixmap(x, y, icon->pixmap);
    }
}

// The window must be non-null: its widget and state are read unconditionally.
CPaintDC::CPaintDC(CWnd* window) : CDC(window) {
    m_painter = std::make_unique<QPainter>(window->widget());
    WindowState* state = window->state();
    // Outside a paint the clip box stays the client rectangle and nothing is erased.
    if (state != nullptr && state->painting) {
        m_clipBox = state->paintClip;
        if (state->erasePending) {
            // The flag is cleared before the erase is sent, so one invalidation leads to one
            // erase.
            state->erasePending = false;
            window->SendEraseBackground(this);
        }
    }
}

CPaintDC::~CPaintDC() = default;

COLORREF CPaintDC::GetPixel(int x, int y) const {
    // Points outside the area being painted give CLR_INVALID instead of a sampled colour.
    if (!m_clipBox.PtInRect({x, y})) {
        return CLR_INVALID;
    }
    return AfxColourUnderWindow(m_window, {x, y});
}
