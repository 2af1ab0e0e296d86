#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/MenuPresenter.h"
#include "platform/Windows.h"
#include "platform/core/Signal.h"

#include <QPushButton>

#include <memory>
#include <vector>

namespace barlo {

// A picker that shows the chosen option and, when clicked, opens the
// options as a menu through the platform's menu presenter, below itself.
class PopUpButton : public QPushButton {
public:
    // `window` hosts the button: the menu opens at its place on screen.
    PopUpButton(MenuPresenter& menus, const Window& window, QWidget* parent = nullptr);
    ~PopUpButton() override;

    void setOptions(std::vector<QString> options);
    void setCurrentIndex(int index);
    int currentIndex() const { return current_; }

    // The user chose the option with this index from the menu.
    const Signal<int>& chosen() const { return chosen_; }

private:
    void openMenu();

    MenuPresenter& menus_;
    const Window& window_;
    std::vector<QString> options_;
    int current_ = -1;
    Signal<int> chosen_;
    // Tells the menu's actions, which may run after the button is gone, not to.
    std::shared_ptr<PopUpButton*> alive_;
};

} // namespace barlo
