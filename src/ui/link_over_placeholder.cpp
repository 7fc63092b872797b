#include "ui/link_over_placeholder.h"

#include "controls/link_label.h"

void CreateLinkOverPlaceholder(CLinkLabel& link, CWnd& placeholder, CWnd* dialog) {
    CRect rect;
    placeholder.GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    const CString text = placeholder.GetWindowText();

    link.Create(nullptr, text, WS_CHILD | WS_VISIBLE, rect, dialog, 0);
    // Text centred over the bitmap, left alignment: without a bitmap, the text alone, centred.
    link.SetLayout(3, 0);
    // The placeholder's font lives as long as the dialog, which outlives the link's painting.
    link.SetBaseFont(placeholder.GetFont(), FALSE);
}
