#pragma once

// The help viewer: the help book is a folder of HTML pages, shown at a topic in a help window of
// the program's own with back and forward. Tests replace the viewer to observe what is asked.

#include "base/afx_types.h"

#include <functional>

class CWnd;

inline constexpr UINT HH_DISPLAY_TOPIC = 0x0000;

// Shows topic of the help book at bookPath. Returns FALSE, showing nothing, when the book or
// the topic is missing.
BOOL HtmlHelp(CWnd* caller, const CString& bookPath, UINT command, const CString& topic);

using HelpViewer = std::function<BOOL(CWnd* caller, const CString& bookPath, const CString& topic)>;
// Replaces the viewer; an empty function restores the help window.
void SetHelpViewer(HelpViewer viewer);
