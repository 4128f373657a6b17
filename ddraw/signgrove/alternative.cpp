#include "ddraw/signgrove/alternative.h"

#include "base/text.h"
#include "ddraw/framework/viewport.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"

namespace signgrove {
namespace {

constexpr runtime::PaletteStyle sixteenColours = {
    .file = formats::palette16Name, .fileEntries = 16, .slots = 16, .reading = runtime::ColourReading::Lenient};

/// Faster than this, a sign could come and go between two frames.
constexpr double topSpeed = ddraw::designHeight;

void ReadSignQuestions(Alternative& alternative, const std::string& path, base::CodePage page) {
    auto reader = base::FieldReader::open(path, page);
    reader.skipLines(1);
    formats::Tokens codes(reader.line(), ",");
    for (int& code : alternative.drives.pool) {
        code = codes.integer();
        if (code < 1 || code > endSign) {
            // The program ends before it begins, and that is no failure of it.
            runtime::WordedError refusal =
                runtime::boxOnly("edatei: error in sign sequencee: program terminates", "signgrove");
            refusal.exitCode = 0;
            throw refusal;
        }
    }
    if (!alternative.drives.poolVaries()) throw runtime::badFile(path, "all signs are the same");

    for (QuestionBlock& block : alternative.questions) {
        std::vector<std::string> lines;
        for (std::string line = reader.line(); !line.starts_with('*'); line = reader.line()) lines.push_back(line);
        if (lines.size() < 2) throw runtime::badFile(path, "a question has no answers");
        block = {lines.front(), {lines.begin() + 1, lines.end()}};
    }
}

}  // namespace

ResolvedBitmap ResolveBitmapName(runtime::Session& session, std::string_view bitmapName) {
    runtime::PictureSetName resolved = runtime::pictureSetName(session, bitmapName, runtime::PictureSetNaming::Bitmaps);
    const std::string variantLetter = resolved.code.empty() ? "D" : base::left(resolved.code, 1);
    return {std::move(resolved.name), resolved.code, variantLetter};
}

Alternative ReadExerciseFile(runtime::Session& session) {
    const formats::VvorSettings& settings = session.settings;
    const std::string path = ddraw::exerciseFilePath(session);
    runtime::ExerciseFile file = ddraw::openExerciseFile(session, {.capacity = 0});
    formats::Tokens fields = runtime::parameterLine(file);
    Alternative alternative;
    alternative.options = base::Flags<Option>(runtime::fntonumReporting(fields.text()));
    fields.skip(1);
    alternative.drives = {.minSigns = fields.integer(), .maxSigns = fields.integer(), .maxVehicles = fields.integer()};
    const ResolvedBitmap signSheet = ResolveBitmapName(session, fields.text());
    const std::string questionFile = formats::makeFullPath(fields.text(), settings.textDir());
    alternative.driveSpeed = fields.number() / session.speedFactor;
    if (!alternative.drives.withinLimits()) {
        throw runtime::badFile(path, "a drive has 1 to 50 signs and at most 45 vehicles");
    }
    if (!(alternative.driveSpeed > 0 && alternative.driveSpeed <= topSpeed)) {
        throw runtime::badFile(path, "the speed of the drive is out of range");
    }

    const std::string pictureFolder = settings.file(formats::Path::Bitmaps, "Div\\");
    alternative.signSheetPath = formats::makeFullPath(signSheet.name, pictureFolder);
    alternative.vehicleSheetPath = pictureFolder + "KFZ.BMP";
    alternative.variantLetter = signSheet.variantLetter;
    alternative.drives.endSignEndsAll = signSheet.firstGxxCode != "N";
    alternative.palette = runtime::readColourTable(settings, sixteenColours);
    alternative.palette.useTableInOrder();
    alternative.sequenceLabel = file.texts[1];
    alternative.questionLabel = file.texts[2];
    ReadSignQuestions(alternative, questionFile, settings.codePage());
    return alternative;
}

}  // namespace signgrove
