#include "databuild/catalogue.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/text.h"
#include "databuild/text_source.h"

namespace databuild {
namespace {

constexpr int maxTasks = 40;
constexpr int anyLength = 10000;
/// Result records keep this much of an exercise's name.
constexpr int storedNameWidth = 12;

/// The keys that an exercise can give for all its alternatives.
constexpr std::array inheritedKeys{"file", "tasks", "option", "measure", "program", "instruction", "flags", "lock"};

/// A section's values. Each is taken once, so that whatever is left at the end is a mistake.
class Entry {
public:
    explicit Entry(const Section& section) : place_(section.heading.place), values_(parseValues(section)) {}

    const Place& place() const { return place_; }
    void inherit(const Values& values) { values_.insert(values.begin(), values.end()); }
    bool has(const std::string& key) const { return values_.contains(key); }

    SourceText take(const std::string& key, const std::optional<std::string>& fallback = {}) {
        if (auto node = values_.extract(key)) return node.mapped();
        if (fallback) return {place_, *fallback};
        throw SourceError(place_, key + " is missing");
    }

    Translated takeTranslated(const std::string& key, int width, std::string_view forbidden = {}) {
        Translated texts;
        for (const std::string& language : shippedLanguages) {
            const SourceText value = take(key + '.' + language);
            requireEncodable(value, base::oemPage(language));
            if (value.text.empty() || base::length(value.text) > width) {
                throw SourceError(value.place, base::format("%s must have 1 to %d characters", key.c_str(), width));
            }
            if (value.text.find_first_of(forbidden) != std::string::npos) {
                throw SourceError(value.place, key + " must not hold any of " + std::string(forbidden));
            }
            texts[language] = value.text;
        }
        return texts;
    }

    void finish() const {
        for (const auto& [key, value] : values_) throw SourceError(value.place, "unknown key " + key);
    }

private:
    Place place_;
    Values values_;
};

std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> items = base::split(base::replace(text, " ", ""), ',');
    std::erase(items, "");
    return items;
}

Legend takeLegend(Entry& entry) {
    Legend legend;
    for (const std::string_view value : legendValues) {
        const std::string key = "legend." + std::string(value);
        const auto given = [&](const std::string& language) { return entry.has(key + '.' + language); };
        if (std::ranges::any_of(shippedLanguages, given)) {
            legend.emplace(value, entry.takeTranslated(key, legendWidth));
        }
    }
    return legend;
}

base::Flags<formats::AlternativeBit> parseFlags(const SourceText& value) {
    using enum formats::AlternativeBit;
    const std::map<std::string, formats::AlternativeBit> known{
        {"mouse", NeedsMouse}, {"adaptive", Adaptive}, {"levelPerTask", LevelPerTask}};
    base::Flags<formats::AlternativeBit> flags;
    for (const std::string& name : commaList(value.text)) {
        if (!known.contains(name)) throw SourceError(value.place, "unknown flag " + name);
        flags.set(known.at(name));
    }
    return flags;
}

std::string withLength(const SourceText& value, int shortest, int longest) {
    const int length = base::length(value.text);
    if (length >= shortest && length <= longest) return value.text;
    throw SourceError(value.place, base::format("\"%s\" must have %s %d characters", value.text.c_str(),
                                                shortest == longest ? "exactly" : "at most", longest));
}

Alternative parseAlternative(Entry& entry, int exercise, int number, const std::string& program) {
    using Record = formats::AlternativeRecord;
    return {
        .place = entry.place(),
        .name = entry.takeTranslated("name", Record::nameWidth - 1),
        .memo = entry.takeTranslated("memo", anyLength),
        .lockMark = withLength(entry.take("lock", ""), 0, 1),
        .record = {.taskCount = entry.take("tasks").number(0, maxTasks),
                   .option = entry.take("option", "0").number(-9, 99),
                   .instructionSection = entry.take("instruction", std::to_string(number)).number(1, 99),
                   .definitionRecord = std::max(2, entry.take("measure").number(1, 99)),
                   .optionBits = parseFlags(entry.take("flags", "")),
                   .code = 100 * exercise + number,
                   .exerciseFile = withLength(entry.take("file"), Record::fileWidth, Record::fileWidth),
                   .program = withLength(entry.take("program", program), 1, Record::programWidth)},
    };
}

Exercise parseExercise(Entry& entry) {
    return {.place = entry.place(),
            .name = entry.takeTranslated("name", exerciseNameWidth),
            .description = entry.takeTranslated("description", anyLength),
            .themes = commaList(entry.take("theme").text),
            .legend = takeLegend(entry)};
}

Values takeInherited(Entry& entry) {
    Values values;
    for (const char* key : inheritedKeys) {
        if (entry.has(key)) values[key] = entry.take(key);
    }
    return values;
}

void addAlternative(Exercise& exercise, Alternative alternative) {
    for (const Alternative& other : exercise.alternatives) {
        if (other.record.code == alternative.record.code) throw SourceError(alternative.place, "this number is taken");
    }
    exercise.alternatives.push_back(std::move(alternative));
}

}  // namespace

void Catalogue::add(const SourceLines& lines, const std::string& program) {
    int current = 0;
    Values inherited;
    for (const Section& section : splitSections(lines)) {
        Entry entry(section);
        const std::string& heading = section.heading.text;
        const std::string kind = heading.substr(0, heading.find(' '));
        const SourceText argument{entry.place(), base::trim(heading.substr(kind.size()))};
        if (kind == "theme") {
            themes.push_back({argument.text, entry.takeTranslated("name", legendWidth, ",\"")});
        } else if (kind == "defaults") {
            usualLegend = takeLegend(entry);
        } else if (kind == "exercise") {
            current = argument.number(1, formats::maxExercises);
            if (exercises.contains(current)) {
                throw SourceError(entry.place(), "this number is taken by " + exercises[current].place.file);
            }
            exercises[current] = parseExercise(entry);
            inherited = takeInherited(entry);
        } else if (kind == "alternative" && current != 0) {
            entry.inherit(inherited);
            const int number = argument.number(1, formats::alternativesPerExercise);
            addAlternative(exercises[current], parseAlternative(entry, current, number, program));
        } else if (!heading.empty()) {
            throw SourceError(entry.place(), "expected [exercise n], or [alternative n] after one");
        }
        entry.finish();
    }
}

void Catalogue::check() const {
    std::map<std::string, int> themeSizes;
    std::map<std::string, int> storedNames;
    for (const auto& [number, exercise] : exercises) {
        if (exercise.alternatives.empty()) throw SourceError(exercise.place, "the exercise has no alternative");
        if (exercise.themes.empty()) throw SourceError(exercise.place, "the exercise has no theme");
        for (const std::string& key : exercise.themes) {
            if (std::ranges::find(themes, key, &Theme::key) == themes.end()) {
                throw SourceError(exercise.place, "unknown theme " + key);
            }
            if (++themeSizes[key] > formats::maxThemeExercises) throw SourceError(exercise.place, key + " is full");
        }
        for (const auto& [language, name] : exercise.name) {
            const auto [first, isNew] = storedNames.emplace(language + ':' + base::fit(name, storedNameWidth), number);
            if (isNew) continue;
            throw SourceError(exercise.place, base::format("the first %d characters of \"%s\" also name exercise %d",
                                                           storedNameWidth, name.c_str(), first->second));
        }
    }
}

Catalogue readCatalogue(const std::vector<std::string>& files) {
    Catalogue catalogue;
    for (const std::string& file : files) {
        const std::filesystem::path programFolder = std::filesystem::path(file).parent_path().parent_path();
        catalogue.add(readSource(file), programFolder.filename());
    }
    catalogue.check();
    return catalogue;
}

}  // namespace databuild
