#pragma once

// The window of a dialog while it exists: the Qt dialog, one WindowState per control in window
// order, the dialog font and the system menu. Built from the dialog's template.

#include "framework/font.h"
#include "framework/menu.h"
#include "framework/wnd.h"

#include <QDialog>
#include <memory>
#include <vector>

class CDialog;

class DialogWidget final : public QDialog {
public:
    DialogWidget(CDialog* owner, QWidget* parent);
    [[nodiscard]] CDialog* owner() const { return m_owner; }
    void Disown() { m_owner = nullptr; }

    // Escape and the window manager's close both become the dialog's own commands.
    void reject() override;
    void accept() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CDialog* m_owner;
};

struct DialogWindow {
    std::unique_ptr<DialogWidget> widget;
    WindowState self;
    std::vector<std::unique_ptr<WindowState>> controls; // window order
    std::vector<std::unique_ptr<CWnd>> handles;         // GetDlgItem's handles, same order
    std::vector<CWnd*> createdWindows; // children the program created, destroyed with the dialog
    CFont font;
    CMenu systemMenu;
    bool hasSystemMenu = false;
    int letterWidthSum = 0; // the width of A-Z and a-z in the dialog font, 52 times the average
    int baseUnitY = 0;      // the dialog font's height
};

// Creates the dialog's window and its controls from the template.
std::unique_ptr<DialogWindow>
BuildDialogWindow(CDialog* dialog, const DialogTemplate& dialogTemplate, QWidget* ownerWidget);

// A rectangle of dialog units in the dialog's pixels, as the template's controls are placed.
QRect DialogUnitsToPixels(const DialogWindow& window, int x, int y, int width, int height);
// Adds a control the template does not have, after its controls in window order, at a place in
// pixels; GetDlgItem's handle of it, or null when the dialog has no window.
CWnd* AddDialogControl(CDialog* dialog, const ControlTemplate& control, const QRect& pixels);

// The pixels an inch the dialogs' fonts are sized at: 96, or more where the desktop's font is
// larger than a normal one.
int DialogPixelsPerInch();
// The free family standing in for a template's font name, and its pixel size at a point size.
QFont DialogFont(const DialogTemplate& dialogTemplate);
