#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "settings/panes/SettingsStatusPoll.h"
#include "settings/views/SettingsContext.h"

#include <QWidget>

#include <array>
#include <cstdint>

#include <vector>

class QVBoxLayout;

namespace barlo {

class FormSection;

// The General pane: the preferences that are neither item lists nor
// hotkeys, section by section. While it is on screen it follows the
// accessibility permission and the login item's approval.
class GeneralSettingsView : public QWidget {
public:
    static constexpr int sectionSpacing = 18;
    static constexpr int margin = 20;
    static constexpr std::array<std::int64_t, 5> batteryLevels{10, 15, 20, 25, 30};

    GeneralSettingsView(const SettingsContext& context, QWidget* parent = nullptr);

private:
    void addTips();
    void addDivider();
    void addReveal();
    void addAutomaticShowing();
    void addNewIcon();
    void addAlwaysHidden();
    void addRehide();
    void addSpacing();
    void addStartup();
    FormSection* addSection(const QString& header);
    // A toggle row over a Boolean preference, in both directions.
    void toggle(const QString& title, StoredProperty<bool>& property, FormSection& section);
    // A footer shown only while Barlo lacks the accessibility permission.
    void addAccessFooter(const QString& text, FormSection& section);
    void observe(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    SettingsContext context_;
    Preferences& preferences_;
    SettingsStatusPoll status_;
    QVBoxLayout* column_;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
