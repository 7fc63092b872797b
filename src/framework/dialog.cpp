/*
 * Runs a template-built dialog: DialogWidget turns Qt's close, accept, reject, resize, paint and
 * context-menu events into messages to its CDialog, and CDialog opens, places, runs and tears down
 * the DialogWindow. DoModal and Create both go through OpenDialogWindow, which builds the window,
 * attaches it and runs OnInitDialog; they then place the window, bring pending control values to
 * the screen and show it. DoModal runs a nested loop until EndDialog and destroys the window
 * before returning; the destructor destroys a window still open. Control lookups rely on the
 * controls and handles vectors matching index for index.
 */
#include "framework/dialog.h"

#include "framework/application_seam.h"
#include "framework/data_exchange.h"
#include "framework/dialog_template.h"
#include "framework/dialog_window.h"
#include "framework/window_placement.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

DialogWidget::DialogWidget(CDialog* owner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_owner(owner) {
}

// Escape does not close the widget directly: it becomes IDCANCEL, so OnCancel decides.
void DialogWidget::reject() {
    if (m_owner != nullptr) {
        m_owner->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
}

// The default button becomes IDOK, which passes through OnOK and its validation.
void DialogWidget::accept() {
    if (m_owner != nullptr) {
        m_owner->SendMessage(WM_COMMAND, IDOK, 0);
    }
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // The close box is the system menu's Close command, refused while that item is grayed.
    event->ignore();
    if (m_owner != nullptr) {
        m_owner->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

// Right-clicking shows the system menu at the pointer, only when the dialog has one.
void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (m_owner != nullptr && m_owner->SystemMenu() != nullptr) {
        m_owner->SystemMenu()->TrackSystemMenu(m_owner, event->globalPos().x(),
                                               event->globalPos().y());
    }
}

void DialogWidget::resizeEvent(QResizeEvent* event) {
    // The base handler runs first; WM_SIZE then carries the new client size, so 300 by 200 is
    // MAKELPARAM(300, 200).
    QDialog::resizeEvent(event);
    if (m_owner != nullptr) {
        m_owner->SendMessage(WM_SIZE, SIZE_RESTORED,
                             MAKELPARAM(event->size().width(), event->size().height()));
    }
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    // QDialog paints the background first, so WM_PAINT draws over it.
    QDialog::paintEvent(event);
    if (m_owner != nullptr) {
        m_owner->SendMessage(WM_PAINT, 0, 0);
    }
}

CDialog::CDialog(int templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {
}

CDialog::~CDialog() {
    if (m_window != nullptr) {
        DestroyDialogWindow();
    }
}

BOOL CDialog::Create(CWnd* owner) {
    // A second Create on an open dialog only brings it forward; OnInitDialog does not run again.
    if (m_window != nullptr) {
        m_window->widget->show();
        m_window->widget->raise();
        m_window->widget->activateWindow();
        return TRUE;
    }
    // Pending values are shown before show() so the first paint is current; placement is repeated
    // once the window manager has added the frame.
    OpenDialogWindow(owner);
    PlaceBesideOwner();
    ShowPendingValues();
    m_window->widget->show();
    PlaceAgainOnceFramed(&CDialog::PlaceBesideOwner);
    return TRUE;
}

// Index i of controls matches index i of handles; with duplicate ids the first in template order
// wins, and a closed dialog gives null.
CWnd* CDialog::FindItem(int id) const {
    if (m_window != nullptr) {
        for (std::size_t i = 0; i < m_window->controls.size(); ++i) {
            if (m_window->controls[i]->id == id) {
                return m_window->handles[i].get();
            }
        }
    }
    return nullptr;
}

CWnd* CDialog::ItemAfter(const WindowState* state) const {
    // The next control in template order; null after the last one or when closed.
    if (m_window == nullptr || state->index + 1 >= m_window->handles.size()) {
        return nullptr;
    }
    return m_window->handles[state->index + 1].get();
}

void CDialog::ShowPendingValues() const {
    if (m_window != nullptr) {
        for (const auto& control : m_window->controls) {
            if (control->pending) {
                AfxShowPending(control.get());
            }
        }
    }
}

CWnd* CDialog::FromWidget(const QWidget* widget) const {
    if (m_window == nullptr) {
        return nullptr;
    }
    // Walks up from the widget, so a widget nested inside a control resolves to that control; null
    // if no ancestor is the dialog, a template control or a created child.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == m_window->widget.get()) {
            return const_cast<CDialog*>(this);
        }
        for (std::size_t i = 0; i < m_window->controls.size(); ++i) {
            if (m_window->controls[i]->widget == widget) {
                return m_window->handles[i].get();
            }
        }
        for (CWnd* child : m_window->createdWindows) {
            if (child->widget() == widget) {
                return child;
            }
        }
    }
    return nullptr;
}

CFont* CDialog::DialogFontObject() const {
    return m_window != nullptr ? &m_window->font : nullptr;
}

ControlHolder* HolderOfWidget(const QWidget* widget) {
    // Finds the owning dialog through the widget's top-level window; null when that window is not
    // a DialogWidget.
    const auto* dialogWidget = dynamic_cast<const DialogWidget*>(widget->window());
    return dialogWidget != nullptr ? dialogWidget->owner() : nullptr;
}

std::vector<CWnd*>* CDialog::CreatedWindows() const {
    return m_window != nullptr ? &m_window->createdWindows : nullptr;
}

CMenu* CDialog::SystemMenu() const {
    return m_window != nullptr && m_window->hasSystemMenu ? &m_window->systemMenu : nullptr;
}

INT_PTR CDialog::DoModal() {
    CWnd* owner = m_pParentWnd;
    // With no parent given, the main window owns the dialog, unless this dialog is the main
    // window.
    if (owner == nullptr && AfxGetMainWnd() != this) {
        owner = AfxGetMainWnd();
    }
    // -1 marks that no result exists yet: if OnInitDialog already called EndDialog, the loop is
    // skipped.
    m_nModalResult = -1;
    OpenDialogWindow(owner);
    PlaceWindow();
    // The dialog's first paint shows what its initialisation wrote, not a frame behind.
    ShowPendingValues();
    if (m_nModalResult == -1) {
        PlaceAgainOnceFramed(&CDialog::PlaceWindow);
        m_window->widget->exec();
    }

    // The window is destroyed before returning, so the controls are gone once DoModal returns.
    DestroyDialogWindow();
    // The owner is the active window again, as it was before the dialog opened.
    if (owner != nullptr && owner->widget() != nullptr) {
        owner->widget()->activateWindow();
    }
    return m_nModalResult;
}

BOOL CDialog::OnInitDialog() {
    // By default initialisation copies member values into the controls.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* /*msg*/) {
    // Tab, the arrow keys and mnemonics are the dialog's navigation, which Qt performs itself.
    return FALSE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::OpenDialogWindow(CWnd* owner) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
    // An unknown template id throws; the owner's widget becomes the dialog widget's Qt parent.
    if (dialogTemplate == nullptr) {
        throw std::logic_error("no dialog template with id " + std::to_string(m_templateId));
    }
    m_window =
        BuildDialogWindow(this, *dialogTemplate, owner != nullptr ? owner->widget() : nullptr);
    // Attached before OnInitDialog runs, so calls made there act on the new window.
    Attach(&m_window->self);
    BOOL initialised = FALSE;
    AfxDispatch([&] { initialised = OnInitDialog(); });
    // A FALSE return leaves the focus where OnInitDialog put it.
    if (initialised != FALSE) {
        SetInitialFocus();
    }
}

void CDialog::DestroyDialogWindow() {
    // WM_DESTROY is sent first, while the controls still exist.
    SendMessage(WM_DESTROY);
    // The children the program created go after their dialog hears of its end.
    const std::vector<CWnd*> created = m_window->createdWindows;
    for (CWnd* child : created) {
        child->DestroyWindow();
    }
    AfxForgetMainWnd(this);
    for (CWnd* control : m_boundControls) {
        control->Detach();
    }
    m_boundControls.clear();
    m_window->widget->Disown();
    Detach();
    // Freeing the window sets m_window to null, which every lookup treats as a closed dialog.
    m_window.reset();
}

void CDialog::PlaceBesideOwner() {
    // To the right of the owner's frame where the work area has room, else to its left.
    QWidget* widget = m_window->widget.get();
    const QWidget* owner = widget->parentWidget();
    // Without an owner the dialog is placed as DoModal places it.
    if (owner == nullptr) {
        PlaceWindow();
        return;
    }
    const QRect ownerFrame = owner->window()->frameGeometry();
    const QRect workArea = WorkAreaOf(owner);
    QSize frame = FrameSizeOf(widget);
    // A fixed-size dialog, whose minimum equals its maximum, skips fitting and is only moved.
    if (widget->minimumSize() != widget->maximumSize()) {
        // A window that may be smaller keeps within the work area and, where it can, beside
        // its owner rather than over it.
        const QSize margins = frame - widget->size();
        QSize fitted = FrameFittingBeside(ownerFrame, frame, workArea,
                                          widget->minimumWidth() + margins.width());
        fitted.setHeight(std::min(fitted.height(), workArea.height()));
        // The fitted client size never drops below the minimum size.
        const QSize client = (fitted - margins).expandedTo(widget->minimumSize());
        if (client != widget->size()) {
            widget->resize(client);
            frame = client + margins;
        }
    }
    MoveFrameTo(widget, FrameBeside(ownerFrame, frame, workArea).topLeft());
}

void CDialog::EndDialog(int result) {
    // The result is stored before done(), so DoModal returns it even when EndDialog runs during
    // OnInitDialog, before the loop starts.
    m_nModalResult = result;
    if (m_window != nullptr) {
        m_window->widget->done(result);
    }
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control != nullptr) {
        control->widget()->setFocus(Qt::TabFocusReason);
    }
}

void CDialog::OnOK() {
    // A failed validation leaves the dialog open.
    if (UpdateData(TRUE) == FALSE) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
    // Only the low word, the command id, is looked at; any other id returns FALSE.
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_CLOSE is handled as Cancel.
    if (message == WM_CLOSE) {
        return OnCommand(IDCANCEL, 0);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::SetInitialFocus() {
    // The first control in template order that is a tab stop, enabled and not hidden takes the
    // focus; with none, focus is left alone.
    for (const auto& control : m_window->controls) {
        const QWidget* child = control->widget;
        if ((control->style & Style::TabStop) != 0 && !child->testAttribute(Qt::WA_Disabled) &&
            !child->isHidden()) {
            control->widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::PlaceAgainOnceFramed(void (CDialog::*place)()) {
    // Takes the placement rule as a member pointer so both placements can be repeated the same
    // way.
    PlaceAgainWhileFraming(m_window->widget.get(), [this, place] { (this->*place)(); });
}

void CDialog::PlaceWindow() {
    // A template at 0, 0 opens centred over its owner, or on the screen for the main window,
    // unless it was given a place to open at; either way it is kept inside the work area.
    QWidget* widget = m_window->widget.get();
    const QWidget* owner = widget->parentWidget();
    const QRect workArea = WorkAreaOf(owner);
    const QRect over = owner != nullptr ? owner->window()->frameGeometry() : workArea;
    // An opening place puts the frame's top-left corner there, clamped to the work area; otherwise
    // the frame is centred over the owner or the work area.
    MoveFrameTo(
        widget,
        m_hasOpeningPlace
            ? FrameAt({m_openingPlace.x, m_openingPlace.y}, FrameSizeOf(widget), workArea).topLeft()
            : FrameOver(over, FrameSizeOf(widget), workArea).topLeft());
}

CPoint CDialog::GetFramePlace() const {
    // A closed dialog reports 0, 0.
    if (m_window == nullptr) {
        return {};
    }
    const QPoint corner = m_window->widget->frameGeometry().topLeft();
    return {corner.x(), corner.y()};
}

void CDialog::MapDialogRect(CRect* rect) const {
    if (m_window == nullptr) {
        return;
    }
    // Each unit is scaled from the dialog font's metrics: with a letter-width sum of 312, 10
    // horizontal units give (3120 + 104) / 208 = 15 pixels.
    const QRect pixels =
        DialogUnitsToPixels(*m_window, rect->left, rect->top, rect->Width(), rect->Height());
    *rect = CRect{pixels.left(), pixels.top(), pixels.left() + pixels.width(),
                  pixels.top() + pixels.height()};
}

void CDialog::AllowResizing(CSize smallest) {
    if (m_window == nullptr) {
        return;
    }
    QWidget* widget = m_window->widget.get();
    // The current size is the minimum, lowered to the given smallest size when both dimensions are
    // positive; a smallest size larger than the current size leaves the current one.
    QSize minimum = widget->size();
    if (smallest.cx > 0 && smallest.cy > 0) {
        CRect units{0, 0, smallest.cx, smallest.cy};
        MapDialogRect(&units);
        minimum = minimum.boundedTo(QSize(units.Width(), units.Height()));
    }
    widget->setMinimumSize(minimum);
    // Lifting the maximum also makes minimum and maximum differ, so later placement beside the
    // owner may fit the dialog to the work area.
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CDialog::GrowBy(int dx, int dy) {
    if (m_window == nullptr) {
        return;
    }
    QWidget* widget = m_window->widget.get();
    widget->resize(widget->width() + dx, widget->height() + dy);
}
