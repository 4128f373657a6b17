#include "main/results/comparison.h"

#include <algorithm>

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"
#include "main/results/definitions.h"
#include "main/results/history_writer.h"

namespace hub {

namespace {

bool isOwnHistory(const ProgramState& state, Occasion occasion) {
    return occasion == Occasion::AfterRun && state.settings.runModeFlags.has(formats::RunMode::OwnHistory);
}

std::vector<std::string> historyLines(const ProgramState& state, Occasion occasion) {
    try {
        const HistoryScope scope = isOwnHistory(state, occasion) ? HistoryScope::Personal : HistoryScope::Shared;
        return base::readLines(valueHistoryFile(state, scope), state.codePage());
    } catch (const base::Error&) {
        return {};
    }
}

std::string valueText(double value) {
    return base::format("% 9.4f", value);
}

std::vector<std::string> normRow(const NormGroup& group) {
    const auto limit = [](double value) { return value <= formats::notMeasured ? "   ------" : valueText(value); };
    return {base::trim(group.name),
            limit(group.minimum),
            limit(group.maximum),
            base::format("%5d", group.count),
            valueText(group.mean),
            valueText(group.deviation),
            base::format("% 6.1f", group.meanAge)};
}

}  // namespace

bool ValueHistory::isRecord(double value) const {
    return entries.size() > 1 && valueText(value) == valueText(best);
}

ValueHistory readValueHistory(const ProgramState& state, int signedAlternativeCode, Occasion occasion) {
    ValueHistory history{.personal = isOwnHistory(state, occasion)};
    double sum = 0;
    for (const std::string& line : historyLines(state, occasion)) {
        formats::Tokens fields(line, ",");
        const std::string value = base::trim(fields.text());
        // Old files have years of two digits, all of them from the nineties.
        const ValueHistory::Entry entry{base::leadingNumber(value), value, base::replace(fields.text(), ".9", ".199"),
                                        fields.text()};
        if (fields.atEnd() || fields.integer() != signedAlternativeCode) continue;
        history.entries.push_back(entry);
        sum += entry.value;
    }
    if (history.entries.empty()) return history;
    const auto [lowest, highest] = std::ranges::minmax(history.entries, {}, &ValueHistory::Entry::value);
    history.best = lowerIsBetter(state.alternative.definitionRecord) ? lowest.value : highest.value;
    history.mean = sum / static_cast<double>(history.entries.size());
    return history;
}

NormPage buildNormPage(ProgramState& state, Occasion occasion) {
    const Texts& texts = state.texts;
    const ResultDefinition definition = ReadGwDefinition(state, state.alternative.definitionRecord);
    if (occasion == Occasion::AfterRun && state.run.general.level != formats::notMeasured) {
        return {.notes = {texts[MenuText::normsNotApplicable]}};
    }
    if (!hasNormRecord(state.alternative.code)) return {.notes = {texts[MenuText::noNorms]}};
    const auto groups = readNorms(state, state.alternative.code);
    if (!groups) return {};

    NormPage page{.rows = {formats::Tokens(texts[MenuText::normColumns], " ").all()}};
    for (size_t i = 0; i < groups->size(); ++i) {
        // A client sees only the first group and the last two.
        const bool listed = occasion == Occasion::FromMenu || i == 0 || i + 2 >= groups->size();
        if (listed && (*groups)[i].count >= state.menu.minimumNormCount) page.rows.push_back(normRow((*groups)[i]));
    }
    page.notes = {texts[page.rows.size() > 1 ? MenuText::normNote : MenuText::noNorms], "", definition.titleLine,
                  definition.hintLine};
    return page;
}

}  // namespace hub
