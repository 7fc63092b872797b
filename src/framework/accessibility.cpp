/*
 * Gives Qt's accessibility layer interfaces for the framework's windows. Facts about a widget are
 * kept on the widget itself, either as a named child QObject (LinkFacts, SpinFacts) or as a
 * dynamic property (hidden, role). The installed factories look these up whenever Qt asks for a
 * widget's interface, and choose the interface class from them. The setters must therefore run
 * before Qt first asks, or else drop the interface Qt already made, as ShowAsSpinButton does.
 * Install records the application description and installs the framework factory, and
 * AfxExposeAsLink installs the link factory on first use.
 */
#include "framework/accessibility.h"

#include "framework/dialog_window.h"
#include "framework/wnd.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace {

// What a link window is: its address and how to follow it, kept on the window itself.
class LinkFacts final : public QObject {
public:
    // Parented to the window, so the facts are deleted with it. The object name is what FactsOf
    // searches for.
    LinkFacts(QWidget* window, QString address, std::function<void()> follow)
        : QObject(window), m_address(std::move(address)), m_follow(std::move(follow)) {
        setObjectName(QStringLiteral("letterloom-link-facts"));
    }
    [[nodiscard]] const QString& Address() const { return m_address; }
    void Follow() const {
        if (m_follow) {
            m_follow();
        }
    }

private:
    QString m_address;
    std::function<void()> m_follow;
};

// Only direct children are searched, so facts on an inner widget never make its parent a link. A
// null object gives null.
const LinkFacts* FactsOf(const QObject* object) {
    return object != nullptr
               ? object->findChild<const LinkFacts*>(QStringLiteral("letterloom-link-facts"),
                                                     Qt::FindDirectChildrenOnly)
               : nullptr;
}

class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Link) {
        addControllingSignal(QStringLiteral("destroyed()"));
    }

    // Both the value and the description give the link's address; other kinds fall back to the
    // widget's own text.
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const LinkFacts* facts = FactsOf(object());
        if (facts != nullptr && (kind == QAccessible::Value || kind == QAccessible::Description)) {
            return facts->Address();
        }
        return QAccessibleWidget::text(kind);
    }
    [[nodiscard]] QStringList actionNames() const override {
        return {QAccessibleActionInterface::pressAction()};
    }
    // Press is the only action offered. A press on a window whose facts are gone does nothing.
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction()) {
            if (const LinkFacts* facts = FactsOf(object())) {
                facts->Follow();
            }
        }
    }
};

// Keys of the dynamic properties that Hide and SetRole set and that the dialog interface and the
// framework factory read.
constexpr const char* kHiddenProperty = "letterloom-accessibility-hidden";
constexpr const char* kRoleProperty = "letterloom-accessibility-role";

bool IsHidden(const QWidget* widget) {
    return widget->property(kHiddenProperty).toBool();
}

// A dialog without the windows kept out of a screen reader's view.
class DialogAccessible final : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    // childCount, child and indexOfChild all work from the same ShownChildren list, so an index
    // from one agrees with the others.
    [[nodiscard]] int childCount() const override {
        return static_cast<int>(ShownChildren().size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ShownChildren();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(ShownChildren().indexOf(
                                      qobject_cast<QWidget*>(child->object())))
                                : -1;
    }

private:
    // Rebuilt on every call, in the order Qt keeps the direct children. Child windows, such as
    // dialogs owned by this one, and hidden widgets are left out.
    [[nodiscard]] QList<QWidget*> ShownChildren() const {
        QList<QWidget*> shown;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !IsHidden(child)) {
                shown.append(child);
            }
        }
        return shown;
    }
};

// What makes an edit a spin button, kept on the edit itself.
class SpinFacts final : public QObject {
public:
    // Like LinkFacts, owned by the edit and found by its object name.
    SpinFacts(QWidget* edit, accessibility::SpinButton spin)
        : QObject(edit), m_spin(std::move(spin)) {
        setObjectName(QStringLiteral("letterloom-spin-facts"));
    }
    [[nodiscard]] const accessibility::SpinButton& Spin() const { return m_spin; }

private:
    accessibility::SpinButton m_spin;
};

const SpinFacts* SpinFactsOf(const QObject* object) {
    return object != nullptr
               ? object->findChild<const SpinFacts*>(QStringLiteral("letterloom-spin-facts"),
                                                     Qt::FindDirectChildrenOnly)
               : nullptr;
}

class SpinAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

    // Hands out this object as its value interface, which is how a screen reader reaches
    // currentValue and the range.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(kind);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        return state;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{QAccessibleActionInterface::increaseAction(),
                           QAccessibleActionInterface::decreaseAction()} +
               QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::increaseAction()) {
            Step(+1);
        } else if (action == QAccessibleActionInterface::decreaseAction()) {
            Step(-1);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // Text that is not a whole number reads as 0.
    [[nodiscard]] QVariant currentValue() const override { return Edit()->text().toInt(); }
    // A new value becomes a step from the current one: with 5 in the edit, setting 8 calls
    // Step(+3).
    void setCurrentValue(const QVariant& value) override {
        Step(value.toInt() - currentValue().toInt());
    }
    // lower and upper are compared, so a range given high to low still yields the right bounds.
    // Without facts, both bounds are 0.
    [[nodiscard]] QVariant maximumValue() const override {
        const SpinFacts* facts = SpinFactsOf(object());
        return facts != nullptr ? std::max(facts->Spin().lower(), facts->Spin().upper()) : 0;
    }
    [[nodiscard]] QVariant minimumValue() const override {
        const SpinFacts* facts = SpinFactsOf(object());
        return facts != nullptr ? std::min(facts->Spin().lower(), facts->Spin().upper()) : 0;
    }
    [[nodiscard]] QVariant minimumStepSize() const override { return 1; }

private:
    [[nodiscard]] QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    // A disabled edit, or one whose facts are gone, is not stepped.
    void Step(int delta) {
        if (const SpinFacts* facts = SpinFactsOf(object());
            facts != nullptr && widget()->isEnabled()) {
            facts->Spin().step(delta);
        }
    }
};

// The application, described by what it is for rather than by where its executable lies.
class DescribedApplication final : public QAccessibleApplication {
public:
    explicit DescribedApplication(QString description) : m_description(std::move(description)) {}
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // An empty description falls back to Qt's own application text.
        return kind == QAccessible::Description && !m_description.isEmpty()
                   ? m_description
                   : QAccessibleApplication::text(kind);
    }

private:
    QString m_description;
};

// Function-local, so it exists before Install writes to it. The factory copies it when it makes
// the application's interface.
QString& Description() {
    static QString description;
    return description;
}

// Checks in a fixed order: the application, then dialogs, then line edits with spin facts, then
// widgets with a role property. Null leaves the object to other factories or to Qt's own
// interfaces.
QAccessibleInterface* FrameworkFactory(const QString& /*className*/, QObject* object) {
    if (object == qApp) {
        return new DescribedApplication(Description());
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (dynamic_cast<DialogWidget*>(widget) != nullptr) {
        return new DialogAccessible(widget);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget);
        edit != nullptr && SpinFactsOf(edit) != nullptr) {
        return new SpinAccessible(edit);
    }
    if (const QVariant role = widget->property(kRoleProperty); role.isValid()) {
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

QAccessibleInterface* LinkFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && FactsOf(widget) != nullptr ? new LinkAccessible(widget) : nullptr;
}

} // namespace

void AfxSetAccessibleName(CWnd& window, const CString& name) {
    if (QWidget* widget = window.widget()) {
        // The CString's bytes are taken as Latin-1.
        widget->setAccessibleName(QString::fromLatin1(name));
    }
}

void AfxHideFromAccessibility(CWnd& window) {
    accessibility::Hide(window.widget());
}

void AfxExposeAsLink(CWnd& window, const CString& name, const CString& address,
                     std::function<void()> follow) {
    // The factory is installed once per run, on the first window shown as a link.
    static const bool installed = [] {
        QAccessible::installFactory(LinkFactory);
        return true;
    }();
    (void)installed;
    QWidget* widget = window.widget();
    if (widget == nullptr) {
        return;
    }
    // Any earlier facts are deleted first, so the window keeps a single LinkFacts child, the one
    // FactsOf finds.
    delete const_cast<LinkFacts*>(FactsOf(widget));
    new LinkFacts(widget, QString::fromLatin1(address), std::move(follow));
    widget->setAccessibleName(QString::fromLatin1(name));
}

namespace accessibility {

void Install(const QString& applicationDescription) {
    // A later call changes the description, but the factory is installed only the first time.
    // Application interfaces already made keep the description they copied.
    Description() = applicationDescription;
    static const bool installed = [] {
        QAccessible::installFactory(FrameworkFactory);
        return true;
    }();
    (void)installed;
}

void Hide(QWidget* widget) {
    if (widget != nullptr) {
        widget->setProperty(kHiddenProperty, true);
    }
}

void SetRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void ShowAsSpinButton(QWidget* edit, SpinButton spin) {
    // Replacing earlier facts keeps one SpinFacts child per edit.
    delete const_cast<SpinFacts*>(SpinFactsOf(edit));
    new SpinFacts(edit, std::move(spin));
    // An edit's interface is made as soon as it is created where assistive technology listens;
    // the next one asked for is the spin button's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(edit);
        made != nullptr && made->role() != QAccessible::SpinBox) {
        // Deleting the cached interface makes Qt ask the factories again on the next query, and
        // FrameworkFactory then finds the spin facts.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void NotifyValueChanged(QWidget* edit, int value) {
    // No event is built while no assistive technology is active.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(edit, value);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace accessibility
