/*
 * Queues work for the process's delegate and its offered shortcut actions on the main run loop,
 * holding that work back until `run` is called. `arrive` chooses between buffering and posting.
 * `postWhileRunning` wraps each job so it is skipped if the application object is gone by the time
 * the loop reaches it.
 */
#include "platform/sim/processes/SimBarloApplication.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/processes/AppIcon.h"
#include "platform/sim/processes/SimAppShortcuts.h"
#include "platform/sim/processes/SimLaunchServices.h"

#include <utility>

namespace barlo::sim {

SimBarloApplication::SimBarloApplication(RunLoop& loop, SimLaunchServices& launchServices,
                                         const SimAppShortcuts& shortcuts)
    : loop_(loop), launchServices_(launchServices), shortcuts_(shortcuts) {
    // Last: attaching hands over what waited for this launch.
    processIdentifier_ = launchServices_.attach(*this);
}

SimBarloApplication::~SimBarloApplication() { launchServices_.detach(*this); }

void SimBarloApplication::run() {
    if (running_) {
        return;
    }
    running_ = true;
    // Exchanging empties the buffer before posting, so a second `run` or a later arrival never
    // reposts these jobs.
    for (auto& job : std::exchange(waitingForRun_, {})) {
        postWhileRunning(std::move(job));
    }
    // Posted after the buffered jobs, so the delegate sees the launch URLs and actions before
    // applicationDidFinishLaunching.
    postWhileRunning([this] {
        if (delegate_) {
            delegate_->applicationDidFinishLaunching();
        }
        finishedLaunching_.emit();
    });
}

void SimBarloApplication::openURLs(std::vector<std::string> urls) {
    arrive([this, urls = std::move(urls)] {
        if (delegate_) {
            delegate_->openURLs(urls);
        }
    });
}

void SimBarloApplication::performShortcutAction(std::string title) {
    arrive([this, title = std::move(title)] {
        // The title is looked up when the job runs, so the offer current at delivery decides, not
        // the one at arrival.
        if (shortcuts_.opensAppWhenRun(title)) {
            activate();
        }
        shortcuts_.perform(title);
    });
}

void SimBarloApplication::arrive(RunLoop::Job job) {
    if (running_) {
        postWhileRunning(std::move(job));
    } else {
        waitingForRun_.push_back(std::move(job));
    }
}

void SimBarloApplication::postWhileRunning(RunLoop::Job job) {
    loop_.post([self = weak_.getWeakPtr(), job = std::move(job)] {
        if (self) {
            job();
        }
    });
}

PlatformImage SimBarloApplication::applicationIconImage() const { return appIcon(SimMac::barloDomain, 128); }

} // namespace barlo::sim
