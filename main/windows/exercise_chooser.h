#pragma once

#include <functional>
#include <vector>

#include "main/runner/exercise_info.h"
#include "main/runner/session.h"
#include "main/windows/list_panel.h"

namespace hub {

class InfoViewer;

/// The lists through which an exercise, an alternative or an add-on is chosen. Each opens on top of the one before,
/// and they remember their selections while the program runs.
class ExerciseChooser {
public:
    struct Targets {
        /// Gets the exercise of a board that chooses no alternative.
        std::function<void(int exercise)> onExercise;
        /// Called with the chosen alternative loaded.
        std::function<void()> onAlternative;
    };

    ExerciseChooser(QWidget* area, Session& session, Targets targets);

    void showBoard();
    void showThemes();
    /// Goes on from the open themes to the exercises of the selected one.
    void reopenTheme() { lists_.back()->choose(); }
    void showAddOns();

    /// False when no list is open.
    bool closeInnermost();
    void closeAll() { keepOnly(0); }
    void forgetSelections() { boardSelection_ = alternativeSelection_ = 0; }

private:
    ListOptions exerciseList(std::vector<int> exercises, int& selection);
    ListPanel& open(ListOptions options);
    void keepOnly(size_t count);
    void showTheme(const formats::Theme& theme);
    void ShowAlternatives(int exercise);
    void placeBesideSelection(ListPanel& panel, const ListPanel& origin) const;
    void take(const Alternative& alternative);
    void showInfo(const InfoText& info);
    bool infoShown() const;
    bool startsExercise() const;

    QWidget* area_;
    Session& session_;
    ProgramState& state_;
    Targets targets_;
    std::vector<ListPanel*> lists_;
    InfoViewer* info_ = nullptr;
    int boardSelection_ = 0;
    int themeSelection_ = 0;
    int themeExerciseSelection_ = 0;
    int alternativeSelection_ = 0;
};

}  // namespace hub
