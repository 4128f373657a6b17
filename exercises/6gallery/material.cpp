#include "exercises/6gallery/material.h"

#include <algorithm>

#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"

namespace gallery {
namespace {

Order drawOrder(const Parameters& parameters, const ItemList& list, int tasks, base::Random& random) {
    if (tasks == 0 || list.blank) return Order(tasks);
    const int items = static_cast<int>(list.items.size());
    if (parameters.mode == Mode::RandomSequence) return randomSequence(items, tasks, parameters.newRate, random);

    runtime::require(items > 0, "There are no items");
    Order order = plainOrder(items);
    if (parameters.orderFlags.has(OrderFlag::Shuffle)) mix(order, random);
    order.resize(std::min(items, tasks));
    return order;
}

}  // namespace

Material readMaterial(runtime::Session& session, const std::function<void(const Parameters&)>& described) {
    auto [texts, fields] = runtime::openExerciseFile(session);
    Material read;
    read.texts = std::move(texts);
    read.parameters = readParameters(fields, session.random);
    const Parameters& parameters = read.parameters;
    described(parameters);
    if (parameters.has(Option::Frames)) {
        read.frames = runtime::readFrames(fields, parameters.frameRows, parameters.frameColumns, session.random);
    }
    read.list = readItemList(session, parameters, fields);
    read.slots = setUpColours(session, parameters, read.texts, read.list.header);

    read.order = drawOrder(parameters, read.list, std::max(session.commandLine.taskCount, 0), session.random);
    if (parameters.mode != Mode::Archive) {
        plantRepeat(read.order, session.random);
        separateRepeats(read.order);
    }
    return read;
}

}  // namespace gallery
