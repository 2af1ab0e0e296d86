#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "settings/panes/FeatureTipsSection.h"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace barlo {

class FormSection;

// "Get more from Barlo": a row per due tip with its button and a dismiss
// button, and the red message of a failed try below them. Shows nothing at
// all while no tip is due.
class FeatureTipsView : public QWidget {
public:
    static constexpr const char* dismissSymbol = "xmark";

    FeatureTipsView(Platform& platform, Preferences& preferences, FeatureTipStore& store, MenuBarController* controller,
                    QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    QWidget* makeRow(FeatureTip tip, QWidget* parent);

    FeatureTipsSection section_;
    QVBoxLayout* column_;
    FormSection* form_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
