#include "ddraw/framework/exercise_file.h"

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "platform/message_box.h"
#include "runtime/errors.h"

namespace ddraw {
namespace {

std::string exerciseFilePath(const Session& session) {
    return session.settings.textDir() + session.command.exerciseFile;
}

}  // namespace

ExerciseFile::ExerciseFile(const Session& session, TextBlock block)
    : path_(exerciseFilePath(session)), firstIndex_(block.firstIndex) {
    auto reader = base::FieldReader::open(path_, session.settings.codePage());
    formats::SkipToStarLine(reader, 2);
    for (std::string line = reader.line(); !line.starts_with("**"); line = reader.line()) {
        const std::string text = base::replace(line, "\"", "");
        texts_.push_back(block.trimmed ? base::trim(text) : text);
    }
    if (block.mostLines > 0 && std::ssize(texts_) > block.mostLines) {
        if (block.overlong == Overlong::Refused) {
            throw runtime::badFile(path_, base::format("the text block has more than %d lines", block.mostLines));
        }
        texts_.resize(block.mostLines);
    }
    const bool fromStart = block.overlong == Overlong::CutAndCountedFromStart && std::ssize(texts_) == block.mostLines;
    lastTextIndex_ = firstIndex_ + (fromStart ? 0 : static_cast<int>(texts_.size()) - 1);

    for (int passed = 1; passed < session.command.alternativeNumber; ++passed) formats::SkipToStarLine(reader, 3);
    formats::SkipToStarLine(reader, 1);
    parameterLine_ = reader.line();
}

std::string ExerciseFile::text(long long index) const {
    const long long place = index - firstIndex_;
    return place >= 0 && place < std::ssize(texts_) ? texts_[place] : std::string();
}

std::string ExerciseFile::colourLine(int offset) const {
    return text(static_cast<long long>(lastTextIndex_) + offset);
}

int fntonum(std::string_view text) {
    const formats::BitLiteral literal = formats::parseBitLiteral(text);
    for (int i = 0; i < literal.illegalDigits; ++i) platform::messageBox("illegal character in binary number", "error");
    return literal.present ? literal.value : base::leadingInt(text);
}

}  // namespace ddraw
