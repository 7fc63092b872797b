#include "framework/accessibility.h"

#include "framework/wnd.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// What a link window is: its address and how to follow it, kept on the window itself.
class LinkFacts final : public QObject {
public:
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
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction()) {
            if (const LinkFacts* facts = FactsOf(object())) {
                facts->Follow();
            }
        }
    }
};

QAccessibleInterface* LinkFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && FactsOf(widget) != nullptr ? new LinkAccessible(widget) : nullptr;
}

} // namespace

void AfxSetAccessibleName(CWnd& window, const CString& name) {
    if (QWidget* widget = window.widget()) {
        widget->setAccessibleName(QString::fromLatin1(name));
    }
}

void AfxExposeAsLink(CWnd& window, const CString& name, const CString& address,
                     std::function<void()> follow) {
    static const bool installed = [] {
        QAccessible::installFactory(LinkFactory);
        return true;
    }();
    (void)installed;
    QWidget* widget = window.widget();
    if (widget == nullptr) {
        return;
    }
    delete const_cast<LinkFacts*>(FactsOf(widget));
    new LinkFacts(widget, QString::fromLatin1(address), std::move(follow));
    widget->setAccessibleName(QString::fromLatin1(name));
}
