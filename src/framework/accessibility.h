#pragma once

// What assistive technology (a screen reader, through AT-SPI) is told about a dialog's controls:
// their names, and the program's own link windows as links with their addresses, which it can
// follow as a click would.

#include "base/afx_types.h"

#include <QAccessible>
#include <functional>

class CWnd;
class QWidget;

// The name a screen reader speaks for the window, in place of what it would guess.
void AfxSetAccessibleName(CWnd& window, const CString& name);
// Keeps the window out of what a screen reader is shown: a decoration, or a placeholder that a
// window the program draws stands in for.
void AfxHideFromAccessibility(CWnd& window);
// Shows a window the program draws itself as a link named name to address; a screen reader's
// press calls follow.
void AfxExposeAsLink(CWnd& window, const CString& name, const CString& address,
                     std::function<void()> follow);

// What the framework's own windows are for a screen reader.
namespace accessibility {
// Installs the framework's accessible interfaces: dialogs without their hidden windows, an
// up-down's buddy as a spin button, the application with its description. Once, before any
// window shows.
void Install(const QString& applicationDescription);
void Hide(QWidget* widget);
// A plain widget shown with role, in place of the one Qt would give it.
void SetRole(QWidget* widget, QAccessible::Role role);
// A line edit shown as a spin button: its number is the value, within the range these give, and
// its increase and decrease actions step it.
struct SpinButton {
    std::function<int()> lower;
    std::function<int()> upper;
    std::function<void(int)> step;
};
void ShowAsSpinButton(QWidget* edit, SpinButton spin);
// Tells a screen reader that the spin button's value changed.
void NotifyValueChanged(QWidget* edit, int value);
} // namespace accessibility
