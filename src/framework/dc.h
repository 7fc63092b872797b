#pragma once

// Device contexts: what the dialogs and controls draw and measure with. A paint context draws on
// its window while the window handles its paint message, erasing it first when it was
// invalidated with erasing; a client context measures; a memory context holds a bitmap to copy.

#include "base/afx_types.h"
#include "framework/icon.h"

#include <QFont>
#include <memory>

class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPen;
class CWnd;
class QPainter;

// Text formats of DrawText.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr DWORD SRCCOPY = 0x00CC0020;

class CDC {
public:
    // A memory context, once CreateCompatibleDC has made it.
    CDC();
    explicit CDC(CWnd* window);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    BOOL CreateCompatibleDC(CDC* other);
    BOOL DeleteDC();

    // Each returns the object of that kind selected before.
    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);

    int SetBkMode(int mode);
    COLORREF SetBkColor(COLORREF colour);
    COLORREF SetTextColor(COLORREF colour);

    [[nodiscard]] CSize GetTextExtent(const CString& text) const;
    // Draws the text into rect with the format's line breaking and alignment, or with
    // DT_CALCRECT measures it: left and top kept, the height that of all lines, the width that
    // of the widest line (of the text, in single-line mode). Ampersands are always drawn as
    // themselves: every caller asks for DT_NOPREFIX. Returns the height of the text.
    int DrawText(const CString& text, CRect* rect, UINT format);
    // With a pen, outlines the rectangle's outermost pixels and fills inside them with the
    // brush; with the hollow pen, fills it one pixel short on the right and bottom.
    BOOL Rectangle(const CRect* rect);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                DWORD operation);
    // The bounding box of the area being drawn; returns 0 when there is none.
    int GetClipBox(CRect* rect) const;
    // The colour shown at a point of the window, or CLR_INVALID outside the area being drawn.
    [[nodiscard]] virtual COLORREF GetPixel(int x, int y) const;
    void DrawIcon(int x, int y, HICON icon);

protected:
    [[nodiscard]] QFont CurrentFont() const;

    CWnd* m_window;
    std::unique_ptr<QPainter> m_painter; // null for a context that only measures
    CRect m_clipBox;
    CFont* m_font = nullptr;
    CPen* m_pen;
    CBrush* m_brush;
    CBitmap* m_bitmap = nullptr;
    int m_bkMode = OPAQUE;
    COLORREF m_bkColor = RGB(255, 255, 255);
    COLORREF m_textColor = RGB(0, 0, 0);
};

// Measures in the window's font; draws nothing.
class CClientDC final : public CDC {
public:
    using CDC::CDC;
};

// Valid while the window handles its paint message.
class CPaintDC final : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    // What lies under the window at that point: its parent's rendering, as the window has not
    // drawn its own background yet when it samples it.
    [[nodiscard]] COLORREF GetPixel(int x, int y) const override;
};
