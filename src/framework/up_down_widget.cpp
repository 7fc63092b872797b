/*
 * Keeps a position within a range for a buddy line edit. Two auto-repeating arrow buttons, the
 * buddy's Up and Down keys and a screen reader's spin actions all end in Step. Step first takes
 * the number shown in the buddy, so typed edits count. SetPosition then clamps it, writes the text
 * back and tells assistive technology.
 */
#include "framework/up_down_widget.h"

#include "framework/accessibility.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

UpDownWidget::UpDownWidget(QWidget* parent, QLineEdit* buddy)
    : QWidget(parent), m_buddy(buddy), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down}) {
        // The buttons take no focus, so clicking them leaves the caret in the buddy.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setIconSize(QSize(6, 6));
    }
    m_up->setAccessibleName(QStringLiteral("Increase"));
    m_down->setAccessibleName(QStringLiteral("Decrease"));
    connect(m_up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    if (m_buddy != nullptr) {
        m_buddy->installEventFilter(this);
        // With its buddy it is one spin button to a screen reader, as a spin box is.
        accessibility::ShowAsSpinButton(m_buddy,
                                        {[this] { return m_lower; }, [this] { return m_upper; },
                                         [this](int delta) { Step(delta); }});
    }
}

void UpDownWidget::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

void UpDownWidget::SetPosition(int position) {
    // The range may be given backwards, as 10 to 0; clamping uses its smaller and larger ends
    // either way.
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (m_buddy != nullptr) {
        m_buddy->setText(QString::number(m_position));
        accessibility::NotifyValueChanged(m_buddy, m_position);
    }
}

void UpDownWidget::Step(int delta) {
    // The buddy's text is the position, as the user last saw it.
    bool ok = false;
    // Text that is not a whole number, such as empty text, leaves the last position in use.
    const int shown = m_buddy != nullptr ? m_buddy->text().toInt(&ok) : 0;
    if (ok) {
        m_position = shown;
    }
    // A reversed range turns the step around: with range 10 to 0 and position 5, Step(+1) gives 4.
    SetPosition(m_position + (m_lower <= m_upper ? delta : -delta));
}

void UpDownWidget::resizeEvent(QResizeEvent* /*event*/) {
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

bool UpDownWidget::eventFilter(QObject* watched, QEvent* event) {
    // A disabled control ignores the keys, and any key other than Up or Down is left to the buddy.
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
