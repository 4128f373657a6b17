#include "ddraw/bouncer/alternative.h"

#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"

namespace bouncer {

Alternative ReadExerciseFile(runtime::Session& session) {
    const std::string path = ddraw::exerciseFilePath(session);
    runtime::ExerciseFile file =
        ddraw::openExerciseFile(session, {.capacity = 21, .overlong = runtime::Overlong::CutAndCountedFromStart});
    formats::Tokens fields = runtime::parameterLine(file);
    const auto real = [&] { return static_cast<float>(fields.number()); };

    const base::Flags<Option> options(runtime::fntonumReporting(fields.text()));
    Physics physics{.paddleWidth = fields.integer(),
                    .ballRadius = fields.integer(),
                    .gravity = real(),
                    .friction = real(),
                    .bounceLoss = real(),
                    .timeStep = real() / session.speedFactor,
                    .baseTimeStep = real() / session.speedFactor,
                    .sideWalls = options.has(Option::SideWalls),
                    .oneColour = options.has(Option::OneColour),
                    .levelsAdapt = options.has(Option::LevelsAdapt) ||
                                   session.settings.runModeFlags.has(formats::RunMode::Adaptive)};
    fields.skip(1);
    physics.pauseSeconds = fields.number();
    if (!physics.playable()) throw runtime::badFile(path, "with these values no ball can bounce");

    runtime::Palette palette = runtime::readColourTable(session.settings);
    palette.useIndexes(file.texts.fromEnd(fields.integer()), path);
    return {.options = options,
            .physics = physics,
            .palette = palette,
            .roundLabel = file.texts[1],
            .hitsLabel = file.texts[2],
            .levelLabel = file.texts[3]};
}

}  // namespace bouncer
