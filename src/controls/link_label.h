#pragma once

// CLinkLabel: a child window that shows a link, a text and optionally a bitmap. Under the
// pointer it turns blue and underlined with a hand cursor; a left click hands its target, or
// its text, to the desktop to open (a text with an at sign as a mail address). It is worked with
// the mouse alone: no tab stop, no keys. Its layout is recomputed at every paint, and its fonts
// and bitmaps are made afresh for each use.

#include "framework/bitmap.h"
#include "framework/cursor.h"
#include "framework/font.h"
#include "framework/wnd.h"

#include <memory>

class CLinkLabel : public CWnd {
public:
    // The text a link with neither text nor bitmap shows.
    static constexpr const char* kDefaultText = "Click here";

    CLinkLabel();
    ~CLinkLabel() override;

    // Placement of the text relative to the bitmap, 0 to 5, and horizontal alignment, 0 left,
    // 1 centre, 2 right. Redraws at once when the window exists.
    void SetLayout(int placement, int alignment);
    // The font the drawing font is made from (kept by reference, not owned), and whether the
    // control's own face, size, bold and italic settings modify it.
    void SetBaseFont(CFont* font, BOOL applyFontAttributes);

    // Called when the right button is pressed over the link.
    virtual void OnRightClick();
    // Called when the left button is pressed over the link: opens the target.
    virtual void OpenLink();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    void OnRButtonDown(UINT flags, CPoint point) override;
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnDestroy() override;

    void ApplyDefaults();
    // A new bitmap from the resource number or the file, or null when there is none.
    std::unique_ptr<CBitmap> LoadLinkBitmap();
    // The drawing font for the present hover state.
    std::unique_ptr<CFont> CreateLinkFont();
    // Fills m_rcBitmap and m_rcText, and content with the box that holds both.
    void CalcLayout(CRect& content);
    // Moves m_rcText and m_rcBitmap to their places in the client area.
    void PositionContent(const CRect& content);
    [[nodiscard]] UINT TextFlags() const;
    // What the link opens: the target, else the text, a mail address for a text with an at sign.
    [[nodiscard]] CString LinkAddress() const;
    // Tells assistive technology that this window is a link, with its text and address.
    void ExposeLink();

    BOOL m_bExternalCursor = FALSE;
    HCURSOR m_hCursor = nullptr;
    COLORREF m_crBackground = CLR_NONE;
    int m_nHoverEffect = 2; // 0 underline, 1 frame around the bitmap, 2 both
    BOOL m_bApplyFontAttributes = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bBold = FALSE;
    int m_nFontWidth = 0;
    int m_nFontHeight = 0;
    CString m_strFaceName;
    CFont* m_pBaseFont = nullptr;
    BOOL m_bTransparentBitmap = FALSE;
    CRect m_rcBitmap;
    CRect m_rcText;
    BOOL m_bWordWrap = TRUE;
    int m_nAlignment = 1;
    int m_nPlacement = 5;
    CString m_strBitmapFile;
    UINT m_nBitmapId = 0;
    CString m_strTarget;
    COLORREF m_crHover = PALETTERGB(0, 0, 255);
    COLORREF m_crTextBackground = CLR_NONE;
    COLORREF m_crNormal = PALETTERGB(0, 0, 128);
    BOOL m_bHover = FALSE;
};
