#include "framework/controls.h"

#include "framework/up_down_widget.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>

int CButton::GetCheck() const {
    const auto* button =
        m_state != nullptr ? qobject_cast<QAbstractButton*>(m_state->widget) : nullptr;
    return button != nullptr && button->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int check) {
    auto* button = m_state != nullptr ? qobject_cast<QAbstractButton*>(m_state->widget) : nullptr;
    if (button == nullptr || button->isChecked() == (check != 0)) {
        return;
    }
    // Radio buttons of the dialog are checked one by one by the program, as in a group without
    // automatic exclusion.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(check != 0);
    button->setAutoExclusive(exclusive);
}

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
        edit->setMaxLength(maxCharacters <= 0 ? 32767 : maxCharacters);
    }
}

bool CEdit::HasSelectedText() const {
    const auto* edit = m_state != nullptr ? qobject_cast<QLineEdit*>(m_state->widget) : nullptr;
    return edit != nullptr && edit->hasSelectedText();
}

namespace {

QProgressBar* ProgressBar(WindowState* state) {
    return state != nullptr ? static_cast<QProgressBar*>(state->widget) : nullptr;
}

UpDownWidget* UpDown(WindowState* state) {
    return state != nullptr ? static_cast<UpDownWidget*>(state->widget) : nullptr;
}

} // namespace

void CProgressCtrl::SetRange32(int lower, int upper) {
    if (QProgressBar* bar = ProgressBar(m_state)) {
        bar->setRange(lower, std::max(lower, upper));
    }
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    if (const QProgressBar* bar = ProgressBar(m_state)) {
        lower = bar->minimum();
        upper = bar->maximum();
    }
}

int CProgressCtrl::SetPos(int position) {
    QProgressBar* bar = ProgressBar(m_state);
    if (bar == nullptr) {
        return 0;
    }
    const int previous = bar->value();
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
    return previous;
}

int CProgressCtrl::GetPos() const {
    const QProgressBar* bar = ProgressBar(m_state);
    return bar != nullptr ? bar->value() : 0;
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    if (UpDownWidget* upDown = UpDown(m_state)) {
        upDown->SetRange(lower, upper);
    }
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    if (const UpDownWidget* upDown = UpDown(m_state)) {
        lower = upDown->Lower();
        upper = upDown->Upper();
    }
}

int CSpinButtonCtrl::SetPos(int position) {
    UpDownWidget* upDown = UpDown(m_state);
    if (upDown == nullptr) {
        return 0;
    }
    const int previous = upDown->Position();
    upDown->SetPosition(position);
    return previous;
}

int CSpinButtonCtrl::GetPos() const {
    const UpDownWidget* upDown = UpDown(m_state);
    return upDown != nullptr ? upDown->Position() : 0;
}

int CListBox::AddString(const CString& text) {
    auto* list = m_state != nullptr ? static_cast<QListWidget*>(m_state->widget) : nullptr;
    if (list == nullptr) {
        return -1;
    }
    auto* item = new QListWidgetItem(QString::fromLatin1(text));
    list->addItem(item);
    return list->row(item);
}

int CListBox::GetCount() const {
    const auto* list = m_state != nullptr ? static_cast<QListWidget*>(m_state->widget) : nullptr;
    return list != nullptr ? list->count() : 0;
}

void CListBox::GetText(int index, CString& text) const {
    const auto* list = m_state != nullptr ? static_cast<QListWidget*>(m_state->widget) : nullptr;
    const QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
    text = item != nullptr ? item->text().toLatin1().toStdString() : CString{};
}

void CListBox::ResetContent() {
    if (auto* list = m_state != nullptr ? static_cast<QListWidget*>(m_state->widget) : nullptr) {
        list->clear();
    }
}
