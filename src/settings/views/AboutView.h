#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "settings/panes/SoftwareUpdates.h"

#include <QWidget>

class QAbstractButton;
class QLabel;

#include <string>

namespace barlo {

// The About pane: the icon, name and version of Barlo, and the ways to
// updates, the welcome guide and the web site.
class AboutView : public QWidget {
public:
    static constexpr int iconSize = 96;
    static constexpr int rowSpacing = 10;
    static constexpr int linkSpacing = 16;
    static constexpr const char* webSite = "https://barlo.quillfen.com";
    static constexpr const char* webSiteLabel = "barlo.quillfen.com";
    static constexpr const char* webSiteSymbol = "arrow.up.right.square";

    AboutView(Platform& platform, SoftwareUpdates& updates, QWidget* parent = nullptr);

    // "{short} ({build})", with "?" for a part the bundle does not give.
    static std::string versionText(const BundleInfo& bundle);

    // The user asked for the welcome guide.
    const Signal<>& welcomeGuideRequested() const { return welcomeGuideRequested_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeLinks();
    void applyAppearance();

    Platform& platform_;
    SoftwareUpdates& updates_;
    QLabel* version_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* toolkits_ = nullptr;
    QAbstractButton* site_ = nullptr;
    Signal<> welcomeGuideRequested_;
};

} // namespace barlo
