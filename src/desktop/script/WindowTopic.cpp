// What one of Barlo's visible windows or panels shows, as a person reads it:
//   print window ["Title"]   the window with that title (or identifier), else the key window
// First the window's line, then one line per control in reading order, with
// its text and state: `text "…"`, `image "…"`, `field "…" [placeholder "…"]
// [focused]`, `button "…" [on|off] [disabled]` (an image-only button by
// its accessible name), `slider "…" [disabled]`, `---` for a line, and
// `row "…" [selected]` for each row of a list that stands in view.
#include "desktop/script/ScriptCommands.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/windows/SimWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace barlo::script {

namespace {

std::string quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// No words means the key window and one word means the first window in the server's order whose
// title or identifier equals it; more than one word, or no match, throws ScriptFailure.
sim::SimWindow& windowNamed(ScriptSession& session, const std::vector<std::string>& words) {
    const sim::SimWindowServer& server = session.mac().windowServer();
    if (words.size() > 1) {
        throw ScriptFailure("window takes one title");
    }
    if (words.empty()) {
        if (!server.keyWindow()) {
            throw ScriptFailure("Barlo has no key window");
        }
        return *server.keyWindow();
    }
    for (sim::SimWindow* window : server.orderedWindows()) {
        if (window->title() == words[0] || window->identifier() == words[0]) {
            return *window;
        }
    }
    throw ScriptFailure("Barlo shows no window \"" + words[0] + "\"");
}

// Adds one line per column-0 row whose visual rect overlaps the viewport, so rows scrolled out of
// view are skipped; a view with no model adds nothing.
void readRows(const QAbstractItemView& view, std::string& out) {
    const QAbstractItemModel* model = view.model();
    if (!model) {
        return;
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!view.visualRect(index).intersects(view.viewport()->rect())) {
            continue;
        }
        // When the model supplies accessible text, it is used instead of the display text.
        const QVariant accessible = index.data(Qt::AccessibleTextRole);
        out += "row " + quoted(accessible.isValid() ? accessible.toString() : index.data().toString());
        // Selection is read only when the view has a selection model.
        if (view.selectionModel() && view.selectionModel()->isSelected(index)) {
            out += " selected";
        }
        out += "\n";
    }
}

// Describes a widget by the first class it matches, in this order: line edit, button, slider,
// label, horizontal-line frame; any other widget adds nothing. Since QLabel derives from QFrame, a
// label never reaches the line test.
void readControl(const QWidget& widget, const QWidget& container, std::string& out) {
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        out += "field " + quoted(field->text());
        if (!field->placeholderText().isEmpty()) {
            out += " placeholder " + quoted(field->placeholderText());
        }
        // Compares against the container's focus widget, so "focused" holds within this window
        // whether or not the window is active.
        if (container.focusWidget() == field) {
            out += " focused";
        }
        out += field->isEnabled() ? "\n" : " disabled\n";
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        // Mnemonic ampersands are removed, so "&Save" reads "Save"; if nothing is left, the
        // accessible name is used.
        const QString text = button->text().remove('&');
        out += "button " + quoted(text.isEmpty() ? button->accessibleName() : text);
        if (button->isCheckable()) {
            out += button->isChecked() ? " on" : " off";
        }
        out += button->isEnabled() ? "\n" : " disabled\n";
    } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(&widget)) {
        out += "slider " + quoted(slider->accessibleName());
        out += slider->isEnabled() ? "\n" : " disabled\n";
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A label with neither text nor accessible name adds no line.
        if (!label->text().isEmpty()) {
            out += "text " + quoted(label->text()) + "\n";
        } else if (!label->accessibleName().isEmpty()) {
            out += "image " + quoted(label->accessibleName()) + "\n";
        }
    } else if (const auto* frame = qobject_cast<const QFrame*>(&widget);
               frame && frame->frameShape() == QFrame::HLine) {
        out += "---\n";
    }
}

// Walks the children depth first in child order, skipping widgets not visible relative to the
// container. Item views give their rows and are not descended into; fields, buttons and sliders
// are leaves; all other widgets are described and then searched for their own children.
void readTree(const QWidget& widget, const QWidget& container, std::string& out) {
    for (const QObject* child : widget.children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (!control || !control->isVisibleTo(&container)) {
            continue;
        }
        if (const auto* list = qobject_cast<const QAbstractItemView*>(control)) {
            readRows(*list, out);
            continue;
        }
        readControl(*control, container, out);
        if (!qobject_cast<const QLineEdit*>(control) && !qobject_cast<const QAbstractButton*>(control) &&
            !qobject_cast<const QAbstractSlider*>(control)) {
            readTree(*control, container, out);
        }
    }
}

std::string windowText(ScriptSession& session, const std::vector<std::string>& words) {
    sim::SimWindow& window = windowNamed(session, words);
    // The header line, for example: window "Settings" panel key.
    std::string out = "window " + quoted(QString::fromStdString(window.title()));
    out += window.isPanel() ? " panel" : "";
    out += window.isKeyWindow() ? " key" : "";
    out += "\n";
    const QWidget& container = *window.contentContainer();
    // The content container is both the root of the walk and the reference for visibility and
    // focus.
    readTree(container, container, out);
    return out;
}

} // namespace

void addWindowTopic(ScriptCommands& commands) { commands.addTopic("window", windowText); }

} // namespace barlo::script
