#pragma once

// The link control with its state open to the tests, counting its paints and right clicks.

#include "controls/link_label.h"

class TestableLinkLabel : public CLinkLabel {
public:
    using CLinkLabel::m_bHover;
    using CLinkLabel::m_crBackground;
    using CLinkLabel::m_crTextBackground;
    using CLinkLabel::m_hCursor;
    using CLinkLabel::m_nAlignment;
    using CLinkLabel::m_nPlacement;
    using CLinkLabel::m_pBaseFont;
    using CLinkLabel::m_rcBitmap;
    using CLinkLabel::m_rcText;
    using CLinkLabel::m_strBitmapFile;
    using CLinkLabel::m_strTarget;

    int paints = 0;
    int rightClicks = 0;

    void OnRightClick() override { ++rightClicks; }

protected:
    void OnPaint() override {
        ++paints;
        CLinkLabel::OnPaint();
    }
};
