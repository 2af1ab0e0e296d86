#pragma once

#include "platform/core/Task.h"

#include <algorithm>
#include <vector>

namespace barlo {

// Tasks that run side by side, each until it ends; the set cancels those
// still running when it goes.
class TaskSet {
public:
    // Forgets the tasks that have ended first, so that the set stays small.
    void add(TaskHandle task) {
        std::erase_if(tasks_, [](const TaskHandle& kept) { return !kept.isActive(); });
        tasks_.push_back(std::move(task));
    }

private:
    std::vector<TaskHandle> tasks_;
};

} // namespace barlo
