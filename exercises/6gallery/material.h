#pragma once

#include <functional>

#include "exercises/6gallery/colours.h"
#include "exercises/6gallery/items.h"
#include "exercises/6gallery/sequence.h"
#include "runtime/forms/frames.h"

namespace gallery {

/// All that a run is made of.
struct Material {
    runtime::TextBlock texts;
    Parameters parameters;
    /// Words to be kept in mind through the run; none without that option.
    std::vector<runtime::Frame> frames;
    ItemList list;
    Slots slots;
    Order order;

    int taskCount() const { return static_cast<int>(order.size()); }
    /// Tasks count from 1.
    int indexOfTask(int taskNo) const { return order[taskNo - 1]; }
    const Item& itemOfTask(int taskNo) const { return list.items[indexOfTask(taskNo)]; }
};

/// Also sets the session's colours. A run in which no item may come twice has no more tasks than items. `described`
/// is called once the alternative's parameters are read, before its frames and items: a cancel record for a file
/// that is missing then names the alternative.
Material readMaterial(runtime::Session& session, const std::function<void(const Parameters&)>& described);

}  // namespace gallery
