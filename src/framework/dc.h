#pragma once

// Device contexts, for what the dialogs draw and measure themselves: text extents in a font,
// and an icon painted while the window repaints.

#include "framework/afx_types.h"

#include <QFont>
#include <memory>

class CFont;
class CWnd;
class QPainter;
struct IconHandle;

class CDC {
public:
    explicit CDC(CWnd* window);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Returns the font selected before.
    CFont* SelectObject(CFont* font);
    [[nodiscard]] CSize GetTextExtent(const CString& text) const;

protected:
    CWnd* m_window;
    CFont* m_font = nullptr;
};

class CClientDC final : public CDC {
public:
    using CDC::CDC;
};

// Valid while the window handles its paint message.
class CPaintDC final : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
    void DrawIcon(int x, int y, IconHandle* icon);

private:
    std::unique_ptr<QPainter> m_painter;
};
