#include "exercises/6alike/parameters.h"

#include <cstdlib>

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/message_box.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace alike {
namespace {

constexpr runtime::TextBlockLayout textLayout{.capacity = 31};

}  // namespace

int Parameters::modeWord() const {
    if (form() == Form::Sounds) return options.word();
    base::Flags<Option> word = options;
    word.set(Option::FiguresOrTexts);
    word.set(Option::Unused5, false);
    return word.word();
}

std::vector<TextItem> readTextItems(base::FieldReader& fields, bool adaptive) {
    std::vector<TextItem> items;
    while (items.size() < mostTextItems && !fields.atEnd()) {
        const std::string level = fields.text();
        if (level.size() > 2 && level.starts_with("***")) break;
        TextItem item;
        if (adaptive) {
            item.level = base::toInt16(std::atof(level.c_str()));
            if (item.level > 9 || item.level < 1) item.level = 11;
        }
        if (fields.atEnd()) break;
        item.left = fields.text();
        item.right = fields.text();
        item.same = fields.integer() != 0;
        item.kind = base::toInt16(fields.number());
        if (fields.atEnd()) break;  // a list without its end mark loses its last record
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<SoundItem> readSoundItems(base::FieldReader& lines) {
    std::vector<SoundItem> items;
    while (items.size() < mostSoundItems && !lines.atEnd()) {
        const std::string line = lines.line();
        if (line.starts_with("***")) break;
        if (lines.atEnd()) break;  // a list without its end mark loses its last line
        const std::vector<std::string> fields = base::split(line + ",", ',');
        const auto field = [&](size_t n) { return n < fields.size() ? fields[n] : std::string(); };
        items.push_back({.sound = field(1),
                         .picture = base::trim(field(2)),
                         .text = field(3),
                         .fits = std::atof(base::trim(field(4)).c_str()) == 1});
    }
    return items;
}

std::string soundPath(const formats::VvorSettings& settings, std::string_view header, std::string_view sound) {
    const size_t mark = header.find("/p=");
    const size_t start = mark == std::string_view::npos ? 2 : mark + 3;
    std::string pattern = start < header.size() ? std::string(header.substr(start)) : std::string();
    pattern = base::trim(pattern.substr(0, pattern.find(',')));
    const size_t slash = pattern.find_last_of('\\');
    const size_t split = slash == std::string::npos ? 0 : slash + 1;
    // Only the folder part names folders, and only the file part the sound.
    const std::string folder = runtime::ReplacePathVariables(settings, pattern.substr(0, split));
    return folder + base::replace(pattern.substr(split), "*", sound);
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.errorPenalty = fields.number();
    parameters.answerSeconds = fields.number();
    parameters.pauseSeconds = fields.number();
    parameters.itemFile = base::trim(fields.text());
    parameters.pictureFile = base::trim(fields.text());
    parameters.instructionIndex = base::toInt16(fields.number());
    fields.skipFields(1);
    parameters.colourLineOffset = base::toInt16(fields.number());
    if (parameters.form() == Form::Sounds) {
        const std::string path = session.textFile(parameters.itemFile);
        if (!base::fileExists(path)) {
            parameters.missingSoundItems = path;
        } else {
            base::FieldReader items = runtime::openTextFile(session, path);
            parameters.soundHeader = items.line();
            parameters.sounds = readSoundItems(items);
            runtime::require(!parameters.sounds.empty(), "the sound comparison has no items");
        }
    } else if (parameters.form() == Form::Texts) {
        const bool adaptive = session.has(formats::RunMode::Adaptive) && parameters.has(Option::LevelTexts);
        if (parameters.itemFile.empty()) {
            parameters.items = readTextItems(fields, adaptive);
        } else {
            base::FieldReader items = runtime::openTextFile(session, session.textFile(parameters.itemFile));
            items.line();
            parameters.items = readTextItems(items, adaptive);
        }
        runtime::require(!parameters.items.empty(), "the text comparison has no items");
    }
    return parameters;
}

void useColourLine(runtime::Session& session, const Parameters& parameters, runtime::Palette& rgbColours) {
    // A bad colour line leaves the colours set so far, and the run goes on.
    try {
        const std::string& line = parameters.texts.fromEnd(parameters.colourLineOffset);
        if (!rgbColours.useRgbLine(line)) session.palette.useIndexes(line);
    } catch (const base::Error&) {
        platform::messageBox("fehler Setpalette", "6alike");
    }
}

}  // namespace alike
