/*
 * Implements the dialog control handles by reaching through each handle's WindowState to the Qt
 * widget that shows it. With no state, a method does nothing or returns 0, -1 or empty text.
 * Button and edit methods check the widget's type with qobject_cast; the progress, spin and list
 * helpers cast without checking. The progress control keeps its own range and position in the
 * state and asks for a repaint only when its filled pixel column moves. List boxes work through
 * their ListBoxModel. CStatic::Create adds a control after the template's controls, then attaches
 * this handle and binds it to the dialog.
 */
#include "framework/controls.h"

#include "framework/dialog.h"
#include "framework/dialog_window.h"
#include "framework/list_box_model.h"
#include "framework/typed_input_only.h"
#include "framework/up_down_widget.h"

#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QRadioButton>
#include <QStringListModel>

int CButton::GetCheck() const {
    return m_state != nullptr && m_state->checked ? 1 : 0;
}

void CButton::SetCheck(int check) {
    // Compared with the recorded check, any nonzero value counting as checked; when they already
    // match, the widget is not touched.
    if (m_state == nullptr || m_state->checked == (check != 0)) {
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(m_state->widget);
    if (button == nullptr) {
        return;
    }
    // Radio buttons of the dialog are checked one by one by the program, as in a group without
    // automatic exclusion.
    const bool exclusive = button->autoExclusive();
    // An auto-exclusive radio button that is checked cannot be unchecked, so exclusion is switched
    // off around setChecked and then restored.
    button->setAutoExclusive(false);
    button->setChecked(check != 0);
    button->setAutoExclusive(exclusive);
}

// For the text "hello": (0,-1) selects all, a negative start clears the selection, and other ends
// are clamped to the length, a negative end meaning the end of the text. So (2,10) selects "llo",
// and (7,9) gives an empty selection at 5.
void CEdit::SetSel(int start, int end, BOOL /*noScroll*/) {
    auto* edit = m_state != nullptr ? qobject_cast<QLineEdit*>(m_state->widget) : nullptr;
    if (edit == nullptr) {
        return;
    }
    const int length = static_cast<int>(edit->text().size());
    if (start == 0 && end == -1) {
        edit->selectAll();
        return;
    }
    if (start < 0) {
        edit->deselect();
        return;
    }
    const int from = std::min(start, length);
    const int to = end < 0 ? length : std::min(end, length);
    edit->setSelection(from, to - from);
}

void CEdit::LimitText(int maxCharacters) {
    if (auto* edit = m_state != nullptr ? qobject_cast<QLineEdit*>(m_state->widget) : nullptr) {
        // Zero or a negative limit becomes 32767.
        edit->setMaxLength(maxCharacters <= 0 ? 32767 : maxCharacters);
    }
}

void CEdit::AcceptTypingOnly() {
    if (auto* edit = m_state != nullptr ? qobject_cast<QLineEdit*>(m_state->widget) : nullptr) {
        AcceptTypedInputOnly(edit);
    }
}

// Entries are widened from single-byte text with fromLatin1. The completer and its string model
// are made on the first call, owned by the edit and the completer in turn; later calls only
// replace the list.
void CEdit::OfferEarlierEntries(const std::vector<CString>& entries) {
    auto* edit = m_state != nullptr ? qobject_cast<QLineEdit*>(m_state->widget) : nullptr;
    if (edit == nullptr) {
        return;
    }
    QStringList texts;
    for (const CString& entry : entries) {
        texts << QString::fromLatin1(entry);
    }
    auto* completer = edit->completer();
    if (completer == nullptr) {
        completer = new QCompleter(edit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setModel(new QStringListModel(completer));
        edit->setCompleter(completer);
    }
    static_cast<QStringListModel*>(completer->model())->setStringList(texts);
}

namespace {

QProgressBar* ProgressBar(WindowState* state) {
    return state != nullptr ? static_cast<QProgressBar*>(state->widget) : nullptr;
}

UpDownWidget* UpDown(WindowState* state) {
    return state != nullptr ? static_cast<UpDownWidget*>(state->widget) : nullptr;
}

} // namespace

namespace {

// The pixel column the bar's filled part ends at.
void MeasureBar(WindowState* state) {
    // Computed in long long so that a full int span and the product offset*width cannot overflow.
    // For example, range 0..1000, position 250 and width 200 give 250*200/1000 = 50.
    const long long span = static_cast<long long>(state->rangeHigh) - state->rangeLow;
    const long long width = state->widget->width();
    const long long offset = static_cast<long long>(state->position) - state->rangeLow;
    state->shownPixel = span <= 0 || width <= 0 ? 0 : static_cast<int>(offset * width / span);
}

} // namespace

void CProgressCtrl::SetRange32(int lower, int upper) {
    QProgressBar* bar = ProgressBar(m_state);
    if (bar == nullptr) {
        return;
    }
    m_state->rangeLow = lower;
    // An upper bound below the lower one is raised to it, giving an empty range, and the kept
    // position is clamped into the new range.
    m_state->rangeHigh = std::max(lower, upper);
    m_state->position = std::clamp(m_state->position, m_state->rangeLow, m_state->rangeHigh);
    MeasureBar(m_state);
    // An empty range shows an empty bar that stays still, never Qt's busy animation.
    bar->setRange(m_state->rangeLow, std::max(m_state->rangeHigh, m_state->rangeLow + 1));
    AfxShowPending(m_state);
}

int CProgressCtrl::SetPos(int position) {
    if (m_state == nullptr) {
        return 0;
    }
    const int previous = m_state->position;
    m_state->position = std::clamp(position, m_state->rangeLow, m_state->rangeHigh);
    const int previousPixel = m_state->shownPixel;
    MeasureBar(m_state);
    // Range 0..10000 on a 100-pixel bar: positions 100 and 150 both give column 1, so moving from
    // one to the other requests no repaint.
    if (m_state->shownPixel != previousPixel) {
        AfxShowWhenDue(m_state);
    }
    return previous;
}

int CProgressCtrl::GetPos() const {
    return m_state != nullptr ? m_state->position : 0;
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    if (UpDownWidget* upDown = UpDown(m_state)) {
        upDown->SetRange(lower, upper);
    }
}

namespace {

// Both helpers cast without checking, so they expect a QListView whose model is a ListBoxModel.
QListView* ListView(WindowState* state) {
    return state != nullptr ? static_cast<QListView*>(state->widget) : nullptr;
}

ListBoxModel* Model(WindowState* state) {
    QListView* view = ListView(state);
    return view != nullptr ? static_cast<ListBoxModel*>(view->model()) : nullptr;
}

} // namespace

void CListBox::AddStrings(const StringBlock& texts) {
    if (ListBoxModel* model = Model(m_state)) {
        model->AddAll(texts);
    }
}

void CListBox::ResetContent() {
    if (ListBoxModel* model = Model(m_state)) {
        model->Clear();
    }
}

int CListBox::GetCount() const {
    const ListBoxModel* model = Model(m_state);
    return model != nullptr ? model->rowCount() : 0;
}

void CListBox::GetText(int index, CString& text) const {
    const ListBoxModel* model = Model(m_state);
    // A negative index, an index at or past the count, or a missing model yields empty text.
    text = model != nullptr && index >= 0 && index < model->rowCount()
               ? CString(model->Text(static_cast<std::size_t>(index)))
               : CString{};
}

int CListBox::GetCurSel() const {
    const QListView* view = ListView(m_state);
    if (view == nullptr || !view->selectionModel()->hasSelection()) {
        return -1;
    }
    // The row of the first entry that selectedRows returns.
    return view->selectionModel()->selectedRows().value(0).row();
}

// Fails unless the parent is a CDialog and this handle is not attached yet. The placement goes in
// as a QRect beside the template; the new control's state is then attached here and bound to the
// dialog.
BOOL CStatic::Create(const char* text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    auto* dialog = dynamic_cast<CDialog*>(parent);
    if (dialog == nullptr || IsAttached()) {
        return FALSE;
    }
    const ControlTemplate control{
        static_cast<int>(id), ControlKind::StaticText, text, 0, 0, 0, 0, style};
    CWnd* created =
        AddDialogControl(dialog, control, QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    if (created == nullptr) {
        return FALSE;
    }
    Attach(created->state());
    dialog->BindControl(this);
    return TRUE;
}
