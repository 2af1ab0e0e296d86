/*
 * Builds the diagnostics text in two stages. linesReadAtOnce reads what is at hand without
 * waiting: versions, the accessibility permission, screens, the separator, hit-test samples and
 * Barlo's own extras. diagnosticsReport then awaits the read of every application's extras and
 * appends one line per extra. The separator is held weakly and checked before and after that wait,
 * so a separator gone at either point yields nothing. Lines are joined with line feeds, plus one
 * at the end.
 */
#include "hiding/DiagnosticsReport.h"

#include "discovery/MenuBarAccessibility.h"
#include "platform/DateFormat.h"
#include "platform/GeometryFormat.h"
#include "platform/NumberFormat.h"

#include <vector>

namespace barlo {

namespace {

// Hit tests run across the menu bar at this pitch, from the first one in.
constexpr double firstSampleX = 10;
// For a 1512-wide screen the samples fall at x = 10, 50, …, 1490: k runs while 10 + 40k < 1512, so
// 38 samples.
constexpr double sampleSpacing = 40;

// A version the bundle does not report reads as "?".
std::string orUnknown(const std::optional<std::string>& value) { return value.value_or("?"); }

std::string titleLine(const BundleInfo& bundle, WallInstant now) {
    return "Barlo " + orUnknown(bundle.shortVersion()) + " (" + orUnknown(bundle.buildVersion()) + ") diagnostics " +
           dateDescription(now);
}

// The separator's current length and its button's window frame.
std::string separatorLine(StatusItem& separator) {
    return "separator length " + formatShortestDecimal(separator.length()) + " window " +
           stringFromRect(separator.button().windowFrame());
}

// The bare menu bar of the frontmost app is "empty"; anything else is named by its role.
std::string sampleResult(const std::optional<MenuBarAccessibility::Hit>& hit,
                         const std::optional<RunningApplication>& frontmost) {
    // No hit, or a hit without a role, reads as "-".
    if (!hit || !hit->role) {
        return "-";
    }
    // Only the frontmost application's own menu bar counts as empty; a menu bar element of another
    // process keeps its role name.
    if (*hit->role == "AXMenuBar" && frontmost && hit->pid == frontmost->processIdentifier) {
        return "empty";
    }
    return *hit->role;
}

// The separator goes only between parts: no parts give an empty string, one part comes back
// unchanged.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : separator) + parts[i];
    }
    return text;
}

std::string screensLine(const std::vector<ScreenInfo>& screens) {
    std::vector<std::string> frames;
    frames.reserve(screens.size());
    for (const ScreenInfo& screen : screens) {
        frames.push_back(stringFromRect(screen.frame));
    }
    return "screens: " + joined(frames, ", ");
}

// `width` is the first screen's; y is in accessibility space, within the menu bar.
std::string hitTestLine(const MenuBarAccessibility& accessibility, const Workspace& workspace, double width, double y) {
    const std::optional<RunningApplication> frontmost = workspace.frontmostApplication();
    std::vector<std::string> samples;
    // The loop ends at the first x not below `width`, so no sample lies beyond the screen's right
    // edge.
    for (int k = 0; firstSampleX + sampleSpacing * k < width; ++k) {
        const double x = firstSampleX + sampleSpacing * k;
        samples.push_back(formatInteger(static_cast<std::int64_t>(x)) + ":" +
                          sampleResult(accessibility.hitTest({x, y}), frontmost));
    }
    return "menu bar hit test: " + joined(samples, " ");
}

// Barlo's own extras need no application name, only title and frame.
std::string ownExtraLine(const MenuBarExtra& extra) { return "  " + extra.title + " " + stringFromRect(extra.frame); }

// An app that quit after its items were read has no name any more.
std::string applicationName(const Workspace& workspace, pid_t pid) {
    // The running application is looked up again here; without a name the line shows "pid" and the
    // number.
    const std::optional<RunningApplication> app = workspace.runningApplication(pid);
    if (app && app->localizedName) {
        return *app->localizedName;
    }
    return "pid " + formatInteger(pid);
}

std::string extraLine(const Workspace& workspace, const MenuBarExtra& extra) {
    return "  [" + applicationName(workspace, extra.pid) + "] '" + extra.title + "' " + stringFromRect(extra.frame);
}

// The lines up to "--- all extras", all read at once; nothing without a separator.
std::optional<std::vector<std::string>> linesReadAtOnce(Platform& platform, const std::weak_ptr<StatusItem>& separator,
                                                        const AXUIElement& ownApplicationElement) {
    // Holding the locked item keeps the separator alive while these lines are read.
    const std::shared_ptr<StatusItem> item = separator.lock();
    if (!item) {
        return std::nullopt;
    }
    const MenuBarAccessibility accessibility(platform);
    const bool trusted = accessibility.isTrusted();
    const std::vector<ScreenInfo> screens = platform.screens.screens();

    std::vector<std::string> lines;
    lines.push_back(titleLine(platform.bundle, platform.runLoop.wallNow()));
    lines.push_back("macOS " + platform.bundle.operatingSystemVersionString());
    lines.push_back(std::string("accessibility trusted: ") + (trusted ? "true" : "false"));
    lines.push_back(screensLine(screens));
    lines.push_back(separatorLine(*item));
    // Hit tests need the permission and a screen; half the status bar thickness puts y in the
    // middle of the bar.
    if (trusted && !screens.empty()) {
        lines.push_back(hitTestLine(accessibility, platform.workspace, screens.front().frame.size.width,
                                    platform.statusBar.thickness() / 2));
    }
    lines.push_back("--- own extras");
    for (const MenuBarExtra& extra : accessibility.extras(ownApplicationElement)) {
        lines.push_back(ownExtraLine(extra));
    }
    // This header comes last; the lines for all extras are appended under it after the wait.
    lines.push_back("--- all extras");
    return lines;
}

} // namespace

Task<std::optional<std::string>> diagnosticsReport(Platform* platform, std::weak_ptr<StatusItem> separator,
                                                   AXUIElement ownApplicationElement) {
    std::optional<std::vector<std::string>> lines = linesReadAtOnce(*platform, separator, ownApplicationElement);
    if (!lines) {
        co_return std::nullopt;
    }
    // The read of all extras is started here and awaited on the next line; `platform` is used
    // again after it.
    auto reading = MenuBarAccessibility(*platform).allExtras();
    const std::vector<MenuBarExtra> all = co_await reading;
    // The separator may go while the extras are read; the lines gathered so far are then dropped.
    if (separator.expired()) {
        co_return std::nullopt;
    }
    for (const MenuBarExtra& extra : all) {
        lines->push_back(extraLine(platform->workspace, extra));
    }
    co_return joined(*lines, "\n") + "\n";
}

} // namespace barlo
