/*
 * A push button that shows the current option's text and, on click, builds a fresh menu of the
 * options with the current one checked and pops it up, through the menu presenter, at the button's
 * bottom-left corner on screen. A choice only emits chosen: the button keeps its index until a
 * caller sets it.
 */
#include "settings/views/PopUpButton.h"

#include "platform/qt/SystemStyle.h"

namespace barlo {

PopUpButton::PopUpButton(MenuPresenter& menus, const Window& window, QWidget* parent)
    : QPushButton(parent), menus_(menus), window_(window), alive_(std::make_shared<PopUpButton*>(this)) {
    setFont(SystemStyle::body());
    connect(this, &QPushButton::clicked, this, [this] { openMenu(); });
}

// A menu still holding an action sees null here, so the action does nothing.
PopUpButton::~PopUpButton() { *alive_ = nullptr; }

void PopUpButton::setOptions(std::vector<QString> options) {
    options_ = std::move(options);
    // Reapplies the kept index so the text follows the new list; index 2 with two options shows no
    // text.
    setCurrentIndex(current_);
}

void PopUpButton::setCurrentIndex(int index) {
    current_ = index;
    // Out of range, including the starting -1, shows empty text but keeps the index.
    const bool known = index >= 0 && static_cast<std::size_t>(index) < options_.size();
    setText(known ? options_[static_cast<std::size_t>(index)] : QString());
}

void PopUpButton::openMenu() {
    auto menu = std::make_shared<Menu>();
    for (std::size_t index = 0; index < options_.size(); ++index) {
        // Each action captures the shared pointer and its index, never the button itself.
        MenuItem& item = menu->addItem(options_[index].toStdString(), [alive = alive_, index] {
            if (PopUpButton* button = *alive) {
                button->chosen_.emit(static_cast<int>(index));
            }
        });
        item.state = static_cast<int>(index) == current_ ? MenuItemState::on : MenuItemState::off;
    }
    const QPoint bottomLeft = mapTo(window(), QPoint(0, height()));
    menus_.popUpMenu(menu, window_.convertPointToScreen({double(bottomLeft.x()), double(bottomLeft.y())}));
}

} // namespace barlo
