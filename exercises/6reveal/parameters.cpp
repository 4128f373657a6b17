#include "exercises/6reveal/parameters.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/results.h"

namespace reveal {
namespace {

constexpr int maxItems = 200;
constexpr int maxNames = 16;
constexpr int maxVariants = 26;

Item itemOf(const std::string& line, bool withSound, int number) {
    const std::vector<std::string> fields = base::split(line, ',');
    Item item{.number = number};
    std::size_t at = 0;
    const auto next = [&] {
        if (at >= fields.size()) throw base::Error(base::ErrorCode::InputPastEnd, line);
        return base::trim(fields[at++]);
    };
    if (withSound) {
        next();
        item.sound = next();
    }
    item.picture = next();
    for (std::string name = next(); !name.starts_with('*'); name = next()) {
        if (static_cast<int>(item.names.size()) == maxNames) throw base::Error(base::ErrorCode::SubscriptOutOfRange);
        item.names.push_back(name);
    }
    return item;
}

}  // namespace

Presentation Parameters::presentation() const {
    if (has(Mode::AddColours)) return Presentation::AddColours;
    if (has(Mode::FalseColours)) return Presentation::FalseColours;
    if (has(Mode::Continuous)) return Presentation::Continuous;
    if (has(Mode::Sounds)) return Presentation::Sound;
    return Presentation::Plain;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 51});
    Parameters parameters{.texts = std::move(texts), .mode = runtime::readOptions<Mode>(fields)};
    const int questionIndex = fields.integer();
    fields.skipFields(1);
    parameters.demoSeconds = fields.number();
    parameters.answerSeconds = fields.number();
    parameters.feedbackSeconds = fields.number();
    parameters.attemptLimit = fields.integer();
    parameters.minPrefixLength = fields.number();
    parameters.itemList = base::trim(fields.text());
    parameters.skipLines = fields.integer();
    parameters.lastItem = fields.integer();
    parameters.helpSteps = fields.integer();
    parameters.revealRate = fields.number();
    fields.skipFields(2);
    parameters.pictureLeft = fields.integer();
    parameters.pictureTop = fields.integer();
    parameters.colourOffset = fields.integer();

    if (!parameters.has(Mode::Pictures)) {
        // The refusal is only for the client to read; its cancel record names the mode bits that refused.
        runtime::noteModeWord(session, parameters.mode.word());
        throw runtime::boxOnly("6reveal.exe nur Alternativen mit Bildern");
    }
    parameters.question = parameters.texts[questionIndex];
    // One letter is an answer only where a letter can be one: one hint letter short, or a prefix of one.
    if (std::abs(std::trunc(parameters.minPrefixLength)) != 1 || parameters.has(Mode::ChoiceList)) {
        parameters.mode.set(Mode::OneLetter, false);
    }
    // A step of no help would never reveal anything, and F1 would go on for ever.
    parameters.helpSteps = std::clamp(parameters.helpSteps, 1, 255);
    if (parameters.has(Mode::AddColours)) {
        parameters.revealRate = std::min(255.0, parameters.revealRate);
        runtime::require(parameters.revealRate > 0, "the colours shown at the start must be more than 0");
    }
    runtime::GetEdateiColors(session, parameters.texts.fromEnd(parameters.colourOffset));
    return parameters;
}

ItemList openItemList(runtime::Session& session, const Parameters& parameters) {
    const std::string path = session.textFile(parameters.itemList);
    const runtime::Place place(session, "Form1:load", path);
    base::FieldReader file = runtime::openTextFile(session, path);
    ItemList list;
    const std::string first = file.line();
    list.skipMode = base::contains(first, "/skip");
    list.skipLines = parameters.skipLines;
    if (list.skipMode) {
        list.skipLines = 0;
    } else if (list.skipLines < 0) {
        list.skipLines = static_cast<int>(session.random.unit() * -list.skipLines);
    }
    while (!file.atEnd()) list.lines.push_back(file.line());
    list.available = base::toInt(base::val(first) - list.skipLines);
    const int tasks = session.commandLine.taskCount;
    if (parameters.has(Mode::Variants) && tasks > 0) list.variants = std::min(list.available / tasks, maxVariants);
    return list;
}

std::vector<Item> readItems(runtime::Session& session, const Parameters& parameters, const ItemList& list,
                            int variant) {
    const runtime::Place place(session, "form1:readRestOfList", session.textFile(parameters.itemList));
    const int tasks = session.commandLine.taskCount;
    const bool sounds = parameters.has(Mode::Sounds);
    std::vector<Item> items;
    const auto lineAt = [&](int index) -> const std::string& {
        if (index >= static_cast<int>(list.lines.size())) throw base::Error(base::ErrorCode::InputPastEnd);
        return list.lines[index];
    };
    const bool readsItems = parameters.has(Mode::Variants) || !(parameters.has(Mode::NoItems) || list.skipMode);
    if (readsItems && list.skipMode) {
        // The lines of variant v are v, v + k, v + 2k, ... for k variants.
        for (int task = 0; task < tasks; ++task) {
            const int line = variant - 1 + task * list.variants;
            // Numbered as the variant's block would be without the interleaving.
            items.push_back(itemOf(lineAt(line), sounds, task + variant));
        }
    } else if (readsItems) {
        int start = 0;
        // The last block start is never drawn; a list of just the tasks starts at its first item.
        if (!parameters.has(Mode::Variants) && list.available > tasks) {
            start = list.available - tasks - (static_cast<int>((list.available - tasks) * session.random.unit()) + 1);
        }
        for (int index = list.skipLines + start; index < static_cast<int>(list.lines.size()); ++index) {
            const int count = static_cast<int>(items.size());
            if (count == std::min(tasks, maxItems)) break;
            if (parameters.lastItem > 0 && count + list.skipLines > parameters.lastItem) break;
            if (list.lines[index].starts_with('*')) break;
            items.push_back(itemOf(list.lines[index], sounds, count + 1 + list.skipLines + start));
        }
    }
    // A task without an item would have no picture and no names.
    if (static_cast<int>(items.size()) < tasks) {
        throw runtime::WordedError(
            "6reveal,form1:readRestOfList,Liste " + parameters.itemList + " hat weniger Bilder als Aufgaben", "",
            formats::LogLineForm::MonthFirstJoined);
    }
    return items;
}

std::vector<std::string> answerChoices(const std::vector<Item>& items) {
    std::vector<std::string> choices;
    for (const Item& item : items) {
        if (item.names.empty()) continue;
        if (std::find(choices.begin(), choices.end(), item.names[0]) == choices.end()) choices.push_back(item.names[0]);
    }
    return choices;
}

}  // namespace reveal
