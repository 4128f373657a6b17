#include "main/dialogs/option_texts.h"

#include "formats/text_file.h"
#include "main/state/messages.h"

namespace hub {

namespace {

base::FieldReader openLanguageFile(const ProgramState& state, const std::string& name) {
    return base::FieldReader::open(state.settings.textDir() + name, state.codePage());
}

NumberedCaptions readCaptions(base::FieldReader& reader, int count) {
    NumberedCaptions captions;
    for (int line = 0; line < count; ++line) captions.add(formats::ReadCsvLine(reader));
    return captions;
}

/// A heading and four items, each of which ends at the first of `separators`.
std::vector<std::string> readChoices(base::FieldReader& reader, std::string_view separators) {
    reader.skipLines(1);
    std::vector<std::string> items(4);
    for (std::string& item : items) item = formats::Tokens(formats::ReadCsvLine(reader), separators).text();
    return items;
}

}  // namespace

void NumberedCaptions::add(const std::string& line) {
    formats::Tokens fields(line);
    const int number = fields.integer();
    captions_[number] = fields.text();
}

std::string NumberedCaptions::operator[](int number) const {
    return captions_.contains(number) ? captions_.at(number) : "";
}

RunModeTexts ReadRunModeTexts(ProgramState& state) {
    return readOrEnd(state, [&] {
        base::FieldReader reader = openLanguageFile(state, "modopt");
        return RunModeTexts{.captions = readCaptions(reader, 16),
                            .variants = readChoices(reader, ",\""),
                            .comparisons = readChoices(reader, ",\""),
                            .taskCounts = readChoices(reader, "")};
    });
}

NumberedCaptions ReadOutputOptionTexts(ProgramState& state) {
    return readOrEnd(state, [&] {
        base::FieldReader reader = openLanguageFile(state, "outopt");
        return readCaptions(reader, 14);
    });
}

}  // namespace hub
