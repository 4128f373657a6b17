#pragma once

#include "formats/result_file.h"
#include "fuzz/fuzz.h"
#include "main/state/start_up.h"
#include "main/tests/windowless.h"

namespace fuzz {

/// Exercises that leave the same result at once. After a few of them, starts fail, which ends any series.
class InstantExercises : public hub::ProcessRunner {
public:
    explicit InstantExercises(std::string_view result) : result_(result) {}

    int runAndWait(const platform::Command&) override {
        if (++starts_ > 5) throw base::Error(base::ErrorCode::FileNotFound);
        putFile("ii/R.DAT", result_);
        return 0;
    }
    void start(const platform::Command&) override {}

private:
    std::string_view result_;
    int starts_ = 0;
};

/// Gives `use` a session that has just started on the installation's first settings and result tables.
inline void withSession(std::string_view result, const std::function<void(hub::Windowless&)>& use) {
    static constexpr std::array names{"VVOR", "results/GW.DBF", "results/EW.DBF", "results/SW.DBF"};
    static std::array<std::string, names.size()> first;
    for (size_t i = 0; i < names.size(); ++i) {
        if (first[i].empty()) first[i] = base::readFile(names[i]);
        putFile(names[i], first[i]);
    }
    for (const char* growing : {"ii/errwin.dat", "results/v/1"}) putFile(growing, "");

    InstantExercises exercises(result);
    hub::Windowless hub(exercises, "");
    try {
        loadInstallation(hub.state);
        use(hub);
        hub.settle();
    } catch (const hub::Windowless::Ended&) {
    }
}

/// Runs the first alternative of the catalogue.
inline void runAnExercise(hub::Windowless& hub) {
    if (LoadAlternative(hub.state, 1, 1)) StartExercise(hub.session);
}

inline const std::string plainResult =
    formats::ResultWriter()
        .add({.score = 5, .resultState = base::Flags<formats::ResultLine>(0x7FF), .definitionRecord = 2})
        .text();

}  // namespace fuzz
