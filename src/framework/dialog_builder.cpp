// Builds a dialog's window and controls from its template, converting dialog units to pixels
// from the dialog font as the window system does.

#include "framework/accessibility.h"
#include "framework/controls.h"
#include "framework/dialog.h"
#include "framework/dialog_window.h"
#include "framework/icon.h"
#include "framework/list_box_model.h"
#include "framework/list_box_view.h"
#include "framework/system_metrics.h"
#include "framework/up_down_widget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QValidator>
#include <cmath>

namespace {

// Typed text becomes capitals as it enters the edit.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

class DigitsValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override {
        for (const QChar c : input) {
            if (!c.isDigit()) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

// An edit control: a line, or lines for a multiline one.
QWidget* CreateEdit(const ControlTemplate& control, const QString& text, QWidget* parent) {
    if ((control.style & Style::Multiline) != 0) {
        // Rich enough for an outline's bold headings and indented wrapped lines, while what
        // is typed or set stays plain text.
        auto* lines = new QTextEdit(parent);
        lines->setAcceptRichText(false);
        lines->setPlainText(text);
        if ((control.style & Style::ReadOnly) != 0) {
            // Read-only text still has a caret that the keys move, Ctrl+End among them.
            lines->setReadOnly(true);
            lines->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
        }
        lines->setFrameShape((control.style & Style::Border) != 0 ? QFrame::StyledPanel
                                                                  : QFrame::NoFrame);
        lines->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return lines;
    }
    auto* edit = new QLineEdit(text, parent);
    edit->setFrame((control.style & Style::Border) != 0);
    edit->setReadOnly((control.style & Style::ReadOnly) != 0);
    edit->setAlignment((control.style & Style::Center) != 0 ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
    if ((control.style & Style::UpperCase) != 0) {
        edit->setValidator(new UpperCaseValidator(edit));
    } else if ((control.style & Style::Number) != 0) {
        edit->setValidator(new DigitsValidator(edit));
    }
    return edit;
}

QWidget* CreateControl(const ControlTemplate& control, QWidget* parent, QWidget* previous) {
    const QString text =
        QString::fromLatin1(control.text.data(), static_cast<qsizetype>(control.text.size()));
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        return button;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case ControlKind::StaticText: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        label->setPixmap(IconPixmap(control.resourceId, GetSystemMetrics(SM_CXICON)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit:
        return CreateEdit(control, text, parent);
    case ControlKind::UpDown: {
        auto* buddy =
            (control.style & Style::AutoBuddy) != 0 ? qobject_cast<QLineEdit*>(previous) : nullptr;
        return new UpDownWidget(parent, buddy);
    }
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        bar->setRange(0, 100);
        bar->setValue(0);
        return bar;
    }
    case ControlKind::EtchedHorizontalLine: {
        auto* line = new QFrame(parent);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setLineWidth(1);
        return line;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBoxView(parent);
        list->setModel(new ListBoxModel((control.style & Style::Sort) != 0, list));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->setUniformItemSizes(true);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        return list;
    }
    }
    return nullptr;
}

// Whether a label's text marks a mnemonic: an & before a character other than &.
bool HasMnemonic(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                return true;
            }
            ++i;
        }
    }
    return false;
}

QString WithoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::StaticText:
    case ControlKind::Icon:
    case ControlKind::EtchedHorizontalLine:
    case ControlKind::UpDown:
    case ControlKind::ProgressBar:
        return Qt::NoFocus;
    default:
        return (control.style & Style::TabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

void ConnectNotifications(CDialog* dialog, WindowState* state) {
    const int id = state->id;
    if (auto* button = qobject_cast<QAbstractButton*>(state->widget)) {
        QObject::connect(button, &QAbstractButton::toggled, button,
                         [state](bool checked) { state->checked = checked; });
        QObject::connect(button, &QAbstractButton::clicked, button, [dialog, id] {
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED), 0);
        });
    } else if (auto* list = qobject_cast<QListView*>(state->widget)) {
        // A new selection and a double click on a row tell the dialog, as a list box that
        // notifies does.
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                         [dialog, id] {
                             dialog->SendMessage(
                                 WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), LBN_SELCHANGE), 0);
                         });
        QObject::connect(list, &QAbstractItemView::doubleClicked, list, [dialog, id] {
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), LBN_DBLCLK), 0);
        });
        QObject::connect(list, &QWidget::customContextMenuRequested, list,
                         [dialog, state, list](const QPoint& at) {
                             const QPoint global = list->viewport()->mapToGlobal(at);
                             dialog->SendContextMenu(state->handle, {global.x(), global.y()});
                         });
    } else if (auto* edit = qobject_cast<QLineEdit*>(state->widget)) {
        QObject::connect(
            edit, &QLineEdit::textChanged, edit, [dialog, state, id](const QString& text) {
                state->text = text.toLatin1().toStdString();
                dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), EN_CHANGE), 0);
            });
    }
}

// GetDlgItem's handle of a control is of the control's own class, so that a dialog may treat it
// as one.
std::unique_ptr<CWnd> CreateHandle(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::RadioButton:
        return std::make_unique<CButton>();
    case ControlKind::Edit:
        return std::make_unique<CEdit>();
    case ControlKind::UpDown:
        return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::ProgressBar:
        return std::make_unique<CProgressCtrl>();
    case ControlKind::ListBox:
        return std::make_unique<CListBox>();
    case ControlKind::StaticText:
    case ControlKind::Icon:
    case ControlKind::EtchedHorizontalLine:
        return std::make_unique<CStatic>();
    }
    return std::make_unique<CWnd>();
}

// Registers a control's window with the dialog, after the controls before it in window order.
void AddControlState(DialogWindow& window, CDialog* dialog, const ControlTemplate& control,
                     QWidget* child) {
    auto state = std::make_unique<WindowState>();
    state->widget = child;
    state->id = control.id;
    state->kind = control.kind;
    state->style = control.style;
    state->dialog = dialog;
    state->text = CString(control.text);
    state->index = window.controls.size();
    if (!window.controls.empty()) {
        window.controls.back()->next = state.get();
    }
    std::unique_ptr<CWnd> handle = CreateHandle(control.kind);
    handle->Attach(state.get());
    state->handle = handle.get();
    ConnectNotifications(dialog, state.get());
    window.controls.push_back(std::move(state));
    window.handles.push_back(std::move(handle));
}

} // namespace

int DialogPixelsPerInch() {
    // A normal desktop font is 10 points or less; a larger one grows the dialogs with it, as a
    // large-font setting did, so that their text is as large as the rest of the desktop's.
    constexpr double kNormalPoints = 10.0;
    const QFont desktop = QApplication::font();
    const double points =
        desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 72.0 / 96.0;
    return std::max(96, static_cast<int>(std::lround(96.0 * points / kNormalPoints)));
}

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    // "MS Sans Serif" and its like are stood in for by Liberation Sans, metric-compatible with
    // the common Windows sans-serif faces; the size is the point size at the dialogs' pixels an
    // inch. The dialog units follow from the font, so the whole dialog grows with it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    const int pixelsPerInch = DialogPixelsPerInch();
    font.setPixelSize((dialogTemplate.pointSize * pixelsPerInch + 36) / 72);
    return font;
}

namespace {

// Where a control goes, given the rectangle its template gives in pixels: an icon at the
// system's icon size; an up-down control that aligns right on the right edge of its buddy (the
// control before it), which gives up that much of its width.
QRect Placed(const ControlTemplate& control, QRect geometry, QWidget* previous) {
    if (control.kind == ControlKind::Icon) {
        geometry.setSize(QSize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    }
    if (control.kind == ControlKind::UpDown && (control.style & Style::AlignRight) != 0 &&
        previous != nullptr) {
        QRect buddy = previous->geometry();
        buddy.setWidth(buddy.width() - geometry.width());
        previous->setGeometry(buddy);
        geometry = QRect(buddy.right() + 1, buddy.top(), geometry.width(), buddy.height());
    }
    return geometry;
}

} // namespace

std::unique_ptr<DialogWindow>
BuildDialogWindow(CDialog* dialog, const DialogTemplate& dialogTemplate, QWidget* ownerWidget) {
    auto window = std::make_unique<DialogWindow>();
    window->widget = std::make_unique<DialogWidget>(dialog, ownerWidget);
    DialogWidget* widget = window->widget.get();

    window->self.widget = widget;
    window->self.style = dialogTemplate.style;
    window->self.dialog = dialog;
    window->self.handle = dialog;
    window->self.isDialog = true;
    window->self.text = CString(dialogTemplate.caption);
    widget->setWindowTitle(QString::fromLatin1(window->self.text));

    const QFont font = DialogFont(dialogTemplate);
    window->font.SetQFont(font);
    widget->setFont(font);
    // Dialog units: a quarter of the average width of the 52 letters, an eighth of the height.
    const QFontMetrics metrics(font);
    window->letterWidthSum = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    window->baseUnitY = metrics.height();
    const auto toPixelsX = [&](int units) { return (units * window->letterWidthSum + 104) / 208; };
    const auto toPixelsY = [&](int units) { return (units * window->baseUnitY + 4) / 8; };

    widget->setFixedSize(toPixelsX(dialogTemplate.width), toPixelsY(dialogTemplate.height));
    window->hasSystemMenu = (dialogTemplate.style & DialogStyle::SystemMenu) != 0;
    if (window->hasSystemMenu) {
        window->systemMenu.AppendMenu(MF_STRING, SC_CLOSE, "&Close");
        window->systemMenu.SetSystemMenuOf(widget);
    }

    QWidget* previous = nullptr;
    QWidget* previousFocusable = nullptr;
    // A label's & marks its mnemonic, which takes the focus to the next control that can have
    // it; the & itself is never shown ("&&" shows one).
    QLabel* labelAwaitingBuddy = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* child = CreateControl(control, widget, previous);
        if (auto* label = qobject_cast<QLabel*>(child); label != nullptr &&
                                                        control.kind == ControlKind::StaticText &&
                                                        HasMnemonic(control.text)) {
            labelAwaitingBuddy = label;
        }
        child->setGeometry(Placed(control,
                                  QRect(toPixelsX(control.x), toPixelsY(control.y),
                                        toPixelsX(control.width), toPixelsY(control.height)),
                                  previous));
        child->setFocusPolicy(FocusPolicyOf(control));
        child->setEnabled((control.style & Style::Disabled) == 0);
        child->setVisible((control.style & Style::Hidden) == 0);
        if (control.kind == ControlKind::Icon ||
            control.kind == ControlKind::EtchedHorizontalLine) {
            accessibility::Hide(child); // decorations, nothing to read
        }
        if (child->focusPolicy() != Qt::NoFocus) {
            if (previousFocusable != nullptr) {
                QWidget::setTabOrder(previousFocusable, child);
            }
            previousFocusable = child;
            if (labelAwaitingBuddy != nullptr) {
                // The label names its control to a screen reader too.
                labelAwaitingBuddy->setBuddy(child);
                labelAwaitingBuddy = nullptr;
            }
        }

        AddControlState(*window, dialog, control, child);
        previous = child;
    }
    if (labelAwaitingBuddy != nullptr) {
        labelAwaitingBuddy->setText(WithoutMnemonic(labelAwaitingBuddy->text()));
    }
    return window;
}

QRect DialogUnitsToPixels(const DialogWindow& window, int x, int y, int width, int height) {
    const auto toPixelsX = [&](int units) { return (units * window.letterWidthSum + 104) / 208; };
    const auto toPixelsY = [&](int units) { return (units * window.baseUnitY + 4) / 8; };
    return {toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height)};
}

CWnd* AddDialogControl(CDialog* dialog, const ControlTemplate& control, const QRect& pixels) {
    DialogWindow* window = dialog->window();
    if (window == nullptr) {
        return nullptr;
    }
    QWidget* child = CreateControl(control, window->widget.get(), nullptr);
    child->setGeometry(pixels);
    child->setFocusPolicy(FocusPolicyOf(control));
    child->setVisible((control.style & Style::Hidden) == 0);
    AddControlState(*window, dialog, control, child);
    return window->handles.back().get();
}
