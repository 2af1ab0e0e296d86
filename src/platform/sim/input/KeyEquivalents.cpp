/*
 * Matches a ⌘ key down against a main menu and performs the matched item. match walks the menu
 * depth-first, so an item in a submenu wins over a later sibling of that submenu. perform runs the
 * item's action if it has one. Otherwise it invokes a zero-argument Qt method named after the
 * selector, starting at the focus widget and going up to the window's content container. As a last
 * step it closes the window for performClose.
 */
#include "platform/sim/input/KeyEquivalents.h"

#include "platform/sim/windows/SimWindow.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QString>
#include <QWidget>

namespace barlo::sim {

namespace {

// Only these four bits take part in the comparison, so any other bits in the event's flags do not
// affect a match.
constexpr std::uint64_t deviceIndependent =
    ModifierFlag::command | ModifierFlag::shift | ModifierFlag::option | ModifierFlag::control;

// The comparison ignores case, so a key equivalent "S" matches the typed character "s".
bool sameCharacter(std::string_view a, std::string_view b) {
    return QString::fromUtf8(a.data(), static_cast<int>(a.size())).toLower() ==
           QString::fromUtf8(b.data(), static_cast<int>(b.size())).toLower();
}

// Only zero-argument slots or invokable methods count, because perform calls invokeMethod with no
// arguments.
bool respondsTo(const QObject& object, const QByteArray& name) {
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == name && method.parameterCount() == 0 &&
            (method.methodType() == QMetaMethod::Slot || method.methodType() == QMetaMethod::Method)) {
            return true;
        }
    }
    return false;
}

} // namespace

const MenuItem* KeyEquivalents::match(const Menu& menu, std::string_view character, std::uint64_t flags) {
    for (const MenuItem& item : menu.items()) {
        // An item with a submenu is never matched itself. Only its submenu is searched.
        if (item.submenu) {
            if (const MenuItem* found = match(*item.submenu, character, flags)) {
                return found;
            }
            continue;
        }
        // The modifier masks must be equal, not just overlap: an item with ⌘S does not match ⌘⇧S.
        if (item.kind == MenuItem::Kind::command && item.enabled && !item.keyEquivalent.empty() &&
            sameCharacter(item.keyEquivalent, character) &&
            (item.keyEquivalentModifierMask & deviceIndependent) == (flags & deviceIndependent)) {
            return &item;
        }
    }
    return nullptr;
}

bool KeyEquivalents::perform(const MenuItem& item, SimWindow& window) {
    if (item.action) {
        item.action();
        return true;
    }
    // "copy:" becomes "copy", the Qt method name that is looked up.
    std::string selector = item.selector;
    if (selector.ends_with(':')) {
        selector.pop_back();
    }
    const QByteArray name = QByteArray::fromStdString(selector);
    QWidget* container = window.contentContainer();
    // With no focus widget the loop does not run. The walk stops at the container, so widgets
    // above it are never asked.
    for (QWidget* responder = container->focusWidget(); responder; responder = responder->parentWidget()) {
        if (respondsTo(*responder, name)) {
            // What invokeMethod returns becomes the result, so a failed call reports the key
            // equivalent as not performed.
            return QMetaObject::invokeMethod(responder, name.constData());
        }
        if (responder == container) {
            break;
        }
    }
    if (selector == "performClose" && (window.styleMask() & WindowStyle::closable) != 0) {
        window.close();
        return true;
    }
    return false;
}

} // namespace barlo::sim
