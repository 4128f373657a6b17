#include "ddraw/bouncer/alternative.h"

#include "ddraw/framework/exercise_file.h"
#include "runtime/errors.h"

namespace bouncer {

Alternative ReadExerciseFile(const ddraw::Session& session) {
    const ddraw::ExerciseFile file(session, {.mostLines = 21, .overlong = ddraw::Overlong::CutAndCountedFromStart});
    formats::Tokens fields = file.parameters();
    const auto real = [&] { return static_cast<float>(fields.number()); };

    const base::Flags<Option> options(ddraw::fntonum(fields.text()));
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
    if (!physics.playable()) throw runtime::badFile(file.path(), "with these values no ball can bounce");

    runtime::Palette palette = runtime::readColourTable(session.settings);
    palette.useIndexes(file.colourLine(fields.integer()), file.path());
    return {.options = options,
            .physics = physics,
            .palette = palette,
            .roundLabel = file.text(1),
            .hitsLabel = file.text(2),
            .levelLabel = file.text(3)};
}

}  // namespace bouncer
