/*
 * A window that shows text, a bitmap or both as a clickable link: it opens the address through the
 * shell on a left click, reports itself to accessibility as a link, and underlines or frames
 * itself while the pointer is over it. Each paint runs ApplyDefaults, then CalcLayout, which
 * measures through MeasureLinkBoxes and places through PositionContent, then draws into the boxes
 * stored in m_rcText and m_rcBitmap, which OnMouseMove also hit-tests. Bitmap and font are loaded
 * anew for every use and freed when the returned pointer goes. The hand cursor is made in OnCreate
 * and, unless external, destroyed in OnDestroy.
 */
#include "controls/link_label.h"

#include "framework/accessibility.h"
#include "framework/dc.h"
#include "framework/dialog.h"
#include "framework/shell_execute.h"
#include "framework/system_colours.h"
#include "framework/system_metrics.h"
#include "link_model/hand_cursor.h"
#include "link_model/link_layout.h"
#include "link_model/readable_colour.h"

namespace {

// With placements 2, 3 and 4 OnPaint draws the text with a transparent background, whatever text
// background is set.
bool TextOverBitmap(int placement) {
    return placement == 2 || placement == 3 || placement == 4;
}

// Alignment 1 centres, 2 right-aligns, and any other value left-aligns the text.
UINT AlignmentFlag(int alignment) {
    switch (alignment) {
    case 1:
        return DT_CENTER;
    case 2:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

} // namespace

CLinkLabel::CLinkLabel() = default;

CLinkLabel::~CLinkLabel() {
    // Destroyed here rather than by the base class, so that the cursor goes with the window.
    DestroyWindow();
}

// Before the window exists only the fields change; once attached, the label is repainted at once.
void CLinkLabel::SetLayout(int placement, int alignment) {
    m_nPlacement = placement;
    m_nAlignment = alignment;
    if (IsAttached()) {
        InvalidateRect(nullptr, TRUE);
        UpdateWindow();
    }
}

// The font is held, not owned, so it must live as long as the label uses it; a null one falls back
// to the stock ANSI_VAR_FONT in CreateLinkFont.
void CLinkLabel::SetBaseFont(CFont* font, BOOL applyFontAttributes) {
    m_pBaseFont = font;
    m_bApplyFontAttributes = applyFontAttributes;
    if (IsAttached()) {
        InvalidateRect(nullptr, TRUE);
        UpdateWindow();
    }
}

// Does nothing here, so a right click on the link only clears the hover state.
void CLinkLabel::OnRightClick() {
}

// An explicit target wins; otherwise the text itself is the address, and a text holding '@' that
// does not start with "mailto:" is given that prefix.
CString CLinkLabel::LinkAddress() const {
    CString link = m_strTarget;
    if (link.empty()) {
        link = GetWindowText();
        if (link.find('@') != CString::npos && link.substr(0, 7) != "mailto:") {
            link = "mailto:" + link;
        }
    }
    return link;
}

void CLinkLabel::ExposeLink() {
    // Called at creation and after each text change, so the link's accessible name and address
    // follow the current text.
    AfxExposeAsLink(*this, GetWindowText(), LinkAddress(), [this] { OpenLink(); });
}

void CLinkLabel::OpenLink() {
    ShellExecute(GetDesktopWindow(), "open", LinkAddress(), {}, "", SW_SHOW);
}

LRESULT CLinkLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_SETTEXT is taken here so that a text change also updates the accessible link and
    // repaints.
    if (message == WM_SETTEXT) {
        return OnSetText(wParam, lParam);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CLinkLabel::OnMouseMove(UINT flags, CPoint point) {
    const BOOL wasHovering = m_bHover;
    // Only the text and bitmap boxes are live; the rest of the client area is not part of the
    // link.
    if (m_rcText.PtInRect(point) || m_rcBitmap.PtInRect(point)) {
        m_bHover = TRUE;
        // Without a hand of the system's cursor size, the class cursor stays.
        if (m_hCursor != nullptr) {
            ::SetCursor(m_hCursor);
        }
        // Capturing the mouse keeps moves coming after the pointer leaves the window, which is how
        // hovering ends; outside the boxes the capture is released.
        SetCapture();
    } else {
        m_bHover = FALSE;
        ReleaseCapture();
    }
    // Repaints only on a change, since the font's underline and the bitmap frame depend on
    // m_bHover.
    if (m_bHover != wasHovering) {
        InvalidateRect(nullptr, TRUE);
        UpdateWindow();
    }
    CWnd::OnMouseMove(flags, point);
}

void CLinkLabel::OnLButtonDown(UINT flags, CPoint point) {
    // A click opens the link only when the last move found the pointer over one of the boxes.
    if (m_bHover != FALSE) {
        OpenLink();
        // The link keeps its hovered look until it next repaints.
        m_bHover = FALSE;
    }
    CWnd::OnLButtonDown(flags, point);
}

void CLinkLabel::OnRButtonDown(UINT flags, CPoint point) {
    if (m_bHover != FALSE) {
        OnRightClick();
        m_bHover = FALSE;
    }
    CWnd::OnRButtonDown(flags, point);
}

LRESULT CLinkLabel::OnSetText(WPARAM wParam, LPARAM lParam) {
    // The default handling stores the new text first, so ExposeLink and the repaint see it.
    const LRESULT result = Default(WM_SETTEXT, wParam, lParam);
    ExposeLink();
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
    return result;
}

int CLinkLabel::OnCreate(LPCREATESTRUCT createStruct) {
    if (CWnd::OnCreate(createStruct) == -1) {
        return -1;
    }
    // The hand is built from planes for the system cursor width; when none match, m_hCursor stays
    // null.
    if (const HandCursorPlanes* hand = FindHandCursorPlanes(GetSystemMetrics(SM_CXCURSOR))) {
        m_hCursor =
            CreateCursor(AfxGetInstanceHandle(), hand->hotSpot.x, hand->hotSpot.y, hand->size,
                         hand->size, hand->andPlane.data(), hand->xorPlane.data());
    }
    ExposeLink();
    return 0;
}

void CLinkLabel::OnDestroy() {
    // Only a cursor this label made is destroyed, since an external one is not the label's;
    // clearing the handle keeps it from being destroyed twice.
    if (m_bExternalCursor == FALSE && m_hCursor != nullptr) {
        DestroyCursor(m_hCursor);
        m_hCursor = nullptr;
    }
    CWnd::OnDestroy();
}

void CLinkLabel::ApplyDefaults() {
    const CString text = GetWindowText();
    // With a bitmap to show, nothing is defaulted; without one, placement 0, which would draw no
    // text, becomes 5 and an empty label gets kDefaultText.
    if (LoadLinkBitmap() != nullptr) {
        return;
    }
    if (m_nPlacement == 0) {
        m_nPlacement = 5;
    }
    if (text.empty()) {
        SetWindowText(kDefaultText);
    }
}

// Returns a new bitmap the caller owns, or null when neither id nor file is set or loading fails;
// a resource id wins over a file, and only its low 16 bits are used.
std::unique_ptr<CBitmap> CLinkLabel::LoadLinkBitmap() {
    ResourceName name;
    UINT flags = LR_DEFAULTCOLOR;
    if (m_nBitmapId != 0) {
        name = MAKEINTRESOURCE(m_nBitmapId & 0xFFFF);
    } else if (!m_strBitmapFile.empty()) {
        name.text = m_strBitmapFile;
        flags = LR_LOADFROMFILE;
    } else {
        return nullptr;
    }
    if (m_bTransparentBitmap != FALSE) {
        flags |= LR_LOADTRANSPARENT;
        // Inside a dialog the bitmap's 3D greys are also mapped to the system's 3D colours.
        if (dynamic_cast<CDialog*>(GetParent()) != nullptr) {
            flags |= LR_LOADMAP3DCOLORS;
        }
    }
    const HBITMAP loaded = LoadImage(AfxGetInstanceHandle(), name, IMAGE_BITMAP, 0, 0, flags);
    if (loaded == nullptr) {
        return nullptr;
    }
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->Attach(loaded);
    return bitmap;
}

std::unique_ptr<CFont> CLinkLabel::CreateLinkFont() {
    CFont* base =
        m_pBaseFont != nullptr ? m_pBaseFont : static_cast<CFont*>(GetStockObject(ANSI_VAR_FONT));
    LOGFONT description;
    base->GetLogFont(&description);
    if (m_bApplyFontAttributes != FALSE) {
        if (!m_strFaceName.empty()) {
            // 31 characters leave room for the terminator in LOGFONT's 32-character face name.
            description.lfFaceName = m_strFaceName.substr(0, 31);
        }
        // A height of 0 keeps the base font's size and width; a set height brings its width along.
        if (m_nFontHeight != 0) {
            description.lfHeight = m_nFontHeight;
            description.lfWidth = m_nFontWidth;
        }
        description.lfItalic = m_bItalic != FALSE ? 1 : 0;
        description.lfWeight = m_bBold != FALSE ? FW_BOLD : FW_NORMAL;
    }
    // Hover effect 1 means no underline and 0 means no bitmap frame in OnPaint, so any other value
    // gives both.
    if (m_bHover != FALSE && m_nHoverEffect != 1) {
        description.lfUnderline = 1;
    }
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirect(&description);
    return font;
}

UINT CLinkLabel::TextFlags() const {
    // DT_NOPREFIX shows & as it is instead of as an accelerator underline.
    return DT_NOPREFIX | (m_bWordWrap != FALSE ? DT_WORDBREAK : DT_SINGLELINE);
}

void CLinkLabel::CalcLayout(CRect& content) {
    ApplyDefaults();
    std::optional<CSize> bitmapSize;
    if (const std::unique_ptr<CBitmap> bitmap = LoadLinkBitmap()) {
        BITMAP description;
        bitmap->GetBitmap(&description);
        bitmapSize = CSize{description.bmWidth, description.bmHeight};
    }

    const CString text = GetWindowText();
    const std::unique_ptr<CFont> font = CreateLinkFont();
    CClientDC dc(this);
    // Measuring with the font that will draw, hover underline included, keeps the boxes true to
    // the painted text; the old font is put back before the DC goes.
    CFont* previousFont = dc.SelectObject(font.get());
    const LinkBoxes boxes = MeasureLinkBoxes(bitmapSize, m_nPlacement, [&](CRect& box) {
        dc.DrawText(text, &box, TextFlags() | DT_CALCRECT);
    });
    dc.SelectObject(previousFont);

    m_rcBitmap = boxes.bitmap;
    m_rcText = boxes.text;
    content = boxes.content;
    PositionContent(content);
}

void CLinkLabel::PositionContent(const CRect& content) {
    // The bitmap is loaded only to learn whether there is one.
    const bool hasBitmap = LoadLinkBitmap() != nullptr;
    CRect client;
    GetClientRect(&client);
    LinkBoxes boxes{m_rcText, m_rcBitmap, content};
    PositionLinkBoxes(boxes, hasBitmap, m_nPlacement, m_nAlignment,
                      {client.Width(), client.Height()});
    m_rcText = boxes.text;
    m_rcBitmap = boxes.bitmap;
}

BOOL CLinkLabel::OnEraseBkgnd(CDC* dc) {
    // Without a background colour, erasing is left to the base class; TRUE is returned either way.
    if (dc != nullptr && m_crBackground != CLR_NONE) {
        CRect area;
        GetClientRect(&area);
        CBrush brush;
        brush.CreateSolidBrush(m_crBackground);
        CBrush* previousBrush = dc->SelectObject(&brush);
        dc->SelectStockObject(NULL_PEN);
        // The hollow pen fills one pixel short on the right and bottom: grown by one on every
        // side and one more on those two, the fill covers the whole client area.
        area.InflateRect(1, 1);
        ++area.right;
        ++area.bottom;
        dc->Rectangle(&area);
        dc->SelectObject(previousBrush);
        brush.DeleteObject();
    } else {
        CWnd::OnEraseBkgnd(dc);
    }
    return TRUE;
}

void CLinkLabel::OnPaint() {
    CPaintDC dc(this);

    // The first paint adopts the colour that shows under the control as its background.
    CRect clip;
    // Samples the pixel one in from the top-left corner of the area being painted; CLR_INVALID,
    // returned when that pixel lies outside the clip region, leaves the background unset.
    dc.GetClipBox(&clip);
    clip.DeflateRect(1, 1);
    const COLORREF under = dc.GetPixel(clip.left, clip.top);
    if (m_crBackground == CLR_NONE && under != CLR_INVALID) {
        m_crBackground = under;
    }

    ApplyDefaults();
    CRect content;
    CalcLayout(content);

    const std::unique_ptr<CBitmap> bitmap = LoadLinkBitmap();
    const std::unique_ptr<CFont> font = CreateLinkFont();

    if (bitmap != nullptr) {
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap* previousBitmap = memory.SelectObject(bitmap.get());
        dc.BitBlt(m_rcBitmap.left, m_rcBitmap.top, m_rcBitmap.Width(), m_rcBitmap.Height(), &memory,
                  0, 0, SRCCOPY);
        memory.SelectObject(previousBitmap);
        memory.DeleteDC();

        // The frame is drawn with a null brush, so only its outline covers the image.
        if (m_bHover != FALSE && m_nHoverEffect != 0) {
            CPen pen;
            pen.CreatePen(PS_SOLID, 1, ReadableOn(m_crHover, GetSysColor(COLOR_3DFACE)));
            CPen* previousPen = dc.SelectObject(&pen);
            dc.SelectStockObject(NULL_BRUSH);
            dc.Rectangle(&m_rcBitmap);
            dc.SelectObject(previousPen);
            pen.DeleteObject();
        }
    }

    const CString text = GetWindowText();
    if (!text.empty() && m_nPlacement != 0) {
        CFont* previousFont = dc.SelectObject(font.get());
        // Text over the bitmap is drawn transparent so that the image shows through.
        if (m_crTextBackground == CLR_NONE || TextOverBitmap(m_nPlacement)) {
            dc.SetBkMode(TRANSPARENT);
        } else {
            dc.SetBkColor(m_crTextBackground);
        }
        // The specified colours, kept readable on a dark desktop's face.
        const COLORREF background =
            m_crTextBackground == CLR_NONE ? GetSysColor(COLOR_3DFACE) : m_crTextBackground;
        dc.SetTextColor(ReadableOn(m_bHover != FALSE ? m_crHover : m_crNormal, background));
        // Drawn into a copy so that m_rcText keeps the box OnMouseMove hit-tests.
        CRect textBox = m_rcText;
        dc.DrawText(text, &textBox, TextFlags() | AlignmentFlag(m_nAlignment));
        dc.SelectObject(previousFont);
    }
}
