#include "exercises/6bills/parameters.h"

#include "base/number.h"
#include "base/text.h"
#include "formats/gxx.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/require.h"

namespace bills {
namespace {

using runtime::require;

}  // namespace

std::string chooseCode(std::string& listFile, const std::vector<std::string>& codes, base::Random& random) {
    require(codes.size() <= mostCodes, "\"GXX\" holds more than 31 codes of banknotes");
    return runtime::chooseListCode(listFile, ".LST", codes, mostCodes, random);
}

std::string variantLetterOf(const std::string& code) {
    if (code == "N") return "n";
    return code.empty() ? "a" : code.substr(0, 1);
}

MoneyList readMoneyList(base::FieldReader& file) {
    MoneyList list;
    file.text();
    file.text();  // a word that names the list
    list.startX = file.integer();
    list.startY = file.integer();
    list.stepX = file.integer();
    list.stepY = file.integer();
    list.longestAnswer = file.integer();
    file.line();  // a heading for the entries
    while (!file.atEnd()) {
        std::string picture = file.text();
        if (picture.starts_with('*') || (picture.empty() && file.atEnd())) break;
        const int value = file.integer();
        require(list.notes.size() < mostListEntries, "The money list has more than 20 entries");
        list.notes.push_back({std::move(picture), value});
    }
    // A task draws its notes from the list, so an empty one could show nothing.
    require(!list.notes.empty(), "The money list has no entry");
    return list;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(
        session, {.capacity = leadingTexts + mostHeaderTexts, .lastIndexWhenFull = leadingTexts - 1});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.secondsPerPoint = fields.number();
    parameters.minNotes = fields.integer();
    parameters.maxNotes = fields.integer();
    parameters.noteInterval = fields.number();
    parameters.levelUpTime = fields.number();
    parameters.listFile = fields.text();
    fields.text();
    const int colourOffset = fields.integer();
    require(parameters.secondsPerPoint > 0, "The seconds per point must be above 0");
    require(parameters.minNotes >= 1 && parameters.maxNotes >= parameters.minNotes,
            "A task shows at least one note and the most notes are no fewer than the fewest");
    {
        const runtime::Place place(session, "form1:GetEdateiColors");
        // The last of the texts is header text 20 at most; the palette has 17 entries, which GetEdateiColors checks.
        require(parameters.texts.lastIndex() + colourOffset >= leadingTexts &&
                    parameters.texts.lastIndex() + colourOffset < leadingTexts + mostHeaderTexts,
                "The colour line lies outside the header texts");
        runtime::GetEdateiColors(session, parameters.texts.fromEnd(colourOffset));
    }

    {
        // Too few codes are a fault of the code list, which the report names.
        const std::string gxxPath = session.exchangeFile(formats::gxxFileName);
        const runtime::Place place(session, "Form1:load", gxxPath);
        const formats::Gxx gxx = formats::readGXX(gxxPath, formats::CodeList::Banknotes);
        parameters.listCode = chooseCode(parameters.listFile, gxx.codes(formats::CodeList::Banknotes), session.random);
        parameters.variantLetter = variantLetterOf(parameters.listCode);
    }

    parameters.adaptive = session.has(formats::RunMode::Adaptive);
    parameters.mousePresent = session.commandLine.mousePresent;
    return parameters;
}

MoneyList loadMoneyList(runtime::Session& session, const Parameters& parameters) {
    const std::string path = session.textFile(parameters.listFile);
    // Not looked for first: a missing list is the error of opening it.
    const runtime::Place place(session, "Form1:load", path);
    base::FieldReader list = base::FieldReader::open(path, session.codePage());
    return readMoneyList(list);
}

}  // namespace bills
