#include "exercises/6tone/parameters.h"

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/vvor_flags.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/texts.h"

namespace tone {
namespace {

/// The texts up to the colour list; a block without its closing line has the first text as its colour list.
constexpr runtime::TextBlockLayout textLayout{.capacity = 21};
/// Lines beyond these are not read.
constexpr int longestSection = 19;

}  // namespace

std::string fnpart(std::string_view line, int n) {
    size_t start = 0;
    for (int comma = 1; comma < n; ++comma) {
        start = line.find(',', start);
        if (start == std::string_view::npos) return {};
        ++start;
    }
    const size_t end = line.find(',', start);
    if (end == std::string_view::npos) return {};
    return std::string(line.substr(start, end - start));
}

std::string NoteRow::name() const {
    return base::trim(fnpart(line, 1));
}

double NoteRow::step() const {
    return base::val(fnpart(line, 3));
}

std::string NoteRow::soundFile() const {
    return fnpart(line, 4);
}

const NoteRow& Parameters::row(int number) const {
    runtime::require(number >= 1 && number <= rowCount(),
                     base::format("the scale of the alternative has no row %d", number));
    return rows[number - 1];
}

Parameters readParameters(runtime::Session& session) {
    // A missing file is reported by the reader that cannot open it.
    const std::string path = session.textFile(session.commandLine.exerciseFile);
    runtime::ExerciseFile file =
        runtime::openExerciseFile(path, session.codePage(), session.commandLine.alternativeNumber, textLayout);
    Parameters parameters{.texts = std::move(file.texts), .options = runtime::readOptions<Option>(file.fields)};
    file.fields.text();  // unused

    for (int read = 0; read < longestSection; ++read) {
        std::string line = file.fields.line();
        if (runtime::isSectionLine(line, 3)) break;
        ++parameters.linesRead;
        if (parameters.rowCount() < maxRows) parameters.rows.push_back({line + ","});
    }
    // Value 28 of the result is one over this.
    runtime::require(parameters.linesRead > 0, "the alternative has no note lines");
    // With two rows every task after the first would have to differ from row 2, and there is no other.
    runtime::require(parameters.linesRead != 2 || session.commandLine.taskCount <= 1,
                     "an alternative of more than one task needs at least three note lines");
    session.palette.useIndexes(parameters.texts.fromEnd(0));
    return parameters;
}

Offers offersOf(const runtime::Session& session, const Parameters& parameters) {
    const bool asked = !parameters.has(Option::DemoOnlyWhenAsked) || session.has(formats::RunMode::OfferDemonstration);
    return {.demonstration = !parameters.has(Option::NoDemo) && asked,
            .escButton = !parameters.has(Option::NoEscButton),
            .replay = parameters.has(Option::Replay) || session.has(formats::RunMode::HelpOnRequest)};
}

}  // namespace tone
