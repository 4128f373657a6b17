#pragma once

#include <gmock/gmock.h>

#include "main/state/start_up.h"
#include "main/tests/stand_ins.h"
#include "main/tests/windowless.h"

namespace hub {

/// A session without windows whose exercises are stand-ins.
class Training : public testing::Test, public StandIns, public Windowless {
public:
    explicit Training(const std::string& language = "USA")
        : StandIns(language), Windowless(*this, installation.folder()) {
        loadInstallation(state);
    }

    /// As if Jörg Müller had just finished "Hard" of "Apples".
    void assumeFinishedRun();

    void runExercise(int exercise, int alternative, const Play& play) {
        willRun({play});
        ASSERT_TRUE(LoadAlternative(state, exercise, alternative));
        ASSERT_TRUE(StartExercise(session));
        settle();
    }
};

}  // namespace hub
