#pragma once

// CDialog: a dialog built from its template and run modally, with data exchange, the
// pre-translation hook and the default OK and Cancel handling.

#include "framework/control_holder.h"
#include "framework/wnd.h"

#include <memory>
#include <vector>

class CDataExchange;
struct DialogWindow;

class CDialog : public CWnd, public ControlHolder {
public:
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the window, runs OnInitDialog and a nested event loop until EndDialog; the owner's
    // input is blocked meanwhile. Returns the value given to EndDialog.
    virtual INT_PTR DoModal();
    // Opens the dialog without a modal loop, beside its owner, or brings it to the front when it
    // is open already. It stays until it is closed, its object goes, or its owner closes.
    BOOL Create(CWnd* owner);
    virtual BOOL OnInitDialog();
    // Sees each key press, character and mouse-button release of the dialog and its controls
    // before the control does; returning TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // Runs DoDataExchange in the direction given; FALSE when a value failed to validate.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void EndDialog(int result);
    void GotoDlgCtrl(CWnd* control);
    // A rectangle in dialog units, in the dialog's pixels, as its template's controls are placed.
    void MapDialogRect(CRect* rect) const;
    // Lets the user size the dialog with its frame, from the size it has now upwards, or down to
    // the smallest client size given in dialog units: each change of size reaches OnSize. The
    // template's size is where it starts.
    void AllowResizing(CSize smallest = {0, 0});
    // Makes a resizable dialog wider and taller by so many pixels, its top-left corner kept.
    void GrowBy(int dx, int dy);
    // Where the dialog's frame opens, its top-left corner on the screen (kept inside the work
    // area), in place of centred: a place remembered from the last run.
    void SetOpeningPlace(CPoint frameTopLeft) {
        m_openingPlace = frameTopLeft;
        m_hasOpeningPlace = true;
    }
    // The frame's top-left corner on the screen now.
    [[nodiscard]] CPoint GetFramePlace() const;

    // Framework use.
    [[nodiscard]] CWnd* HolderWindow() override { return this; }
    [[nodiscard]] CWnd* FindItem(int id) const override;
    [[nodiscard]] CWnd* ItemAfter(const WindowState* state) const override;
    [[nodiscard]] CWnd* FromWidget(const QWidget* widget) const override;
    [[nodiscard]] std::vector<CWnd*>* CreatedWindows() const override;
    [[nodiscard]] DialogWindow* window() const { return m_window.get(); }
    void BindControl(CWnd* control) { m_boundControls.push_back(control); }
    [[nodiscard]] CFont* DialogFontObject() const override;
    [[nodiscard]] CMenu* SystemMenu() const override;
    // Brings every value set on the controls but not yet shown on screen.
    void ShowPendingValues() const;

protected:
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}
    virtual void OnOK();
    virtual void OnCancel();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_templateId;
    CWnd* m_pParentWnd;

private:
    // Builds the dialog's window from its template over owner's and runs OnInitDialog.
    void OpenDialogWindow(CWnd* owner);
    // Ends the dialog's window: tells it, destroys the windows the program created in it, and
    // lets go of its controls.
    void DestroyDialogWindow();
    void PlaceBesideOwner();
    void PlaceWindow();
    // Places the window again while the window manager frames it.
    void PlaceAgainOnceFramed(void (CDialog::*place)());
    void SetInitialFocus();

    int m_nModalResult = -1;
    CPoint m_openingPlace;
    bool m_hasOpeningPlace = false;
    std::unique_ptr<DialogWindow> m_window;
    std::vector<CWnd*> m_boundControls;
};
