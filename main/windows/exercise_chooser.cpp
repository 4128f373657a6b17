#include "main/windows/exercise_chooser.h"

#include <algorithm>
#include <numeric>

#include "main/runner/exercise_run.h"
#include "main/runner/processes.h"
#include "main/state/messages.h"
#include "main/windows/info_viewer.h"
#include "main/windows/screen_layout.h"

namespace hub {

using formats::ColouredWindow;

ExerciseChooser::ExerciseChooser(QWidget* area, Session& session, Targets targets)
    : area_(area), session_(session), state_(session.state), targets_(std::move(targets)) {}

void ExerciseChooser::showBoard() {
    std::vector<int> exercises(state_.menu.exerciseCount);
    std::iota(exercises.begin(), exercises.end(), 1);
    ListOptions board = exerciseList(exercises, boardSelection_);
    board.title = state_.command.title();
    board.colour = ColouredWindow::ExerciseBoard;
    board.rowsPerColumn = state_.menu.boardRows;
    open(std::move(board));
}

/// Numbers that no exercise has are left out.
ListOptions ExerciseChooser::exerciseList(std::vector<int> exercises, int& selection) {
    std::erase_if(exercises, [&](int exercise) { return state_.exerciseName(exercise).empty(); });
    ListOptions list{.selection = selection};
    for (const int exercise : exercises) list.rows.push_back({state_.exerciseName(exercise)});
    list.onChoose = [this, exercises](int row) {
        const ActionCode action = state_.command.action;
        const bool wholeExercise = action == ActionCode::EditExerciseText || action == ActionCode::EditExerciseInfo;
        wholeExercise ? targets_.onExercise(exercises[row]) : ShowAlternatives(exercises[row]);
    };
    if (startsExercise()) list.onInfo = [this, exercises](int row) { showInfo(exerciseInfo(state_, exercises[row])); };
    list.onSelect = [this, exercises, &selection](int row) {
        selection = row;
        alternativeSelection_ = 0;
        if (infoShown()) showInfo(exerciseInfo(state_, exercises[row]));
    };
    return list;
}

void ExerciseChooser::showThemes() {
    const auto themes =
        readOrEnd(state_, [&] { return formats::readThemes(state_.settings.textDir() + "TH.INF", state_.codePage()); });
    ListOptions list{.title = state_.command.title(), .selection = themeSelection_};
    for (const formats::Theme& theme : themes) list.rows.push_back({theme.title});
    list.onChoose = [this, themes](int row) { showTheme(themes[row]); };
    list.onSelect = [this](int row) {
        themeSelection_ = row;
        themeExerciseSelection_ = alternativeSelection_ = 0;
    };
    const ScreenLayout screen(state_.settings);
    open(std::move(list)).placeAt({screen.x(26), screen.y(60)});
}

void ExerciseChooser::showTheme(const formats::Theme& theme) {
    ListOptions list = exerciseList(theme.exercises, themeExerciseSelection_);
    list.title = theme.title;
    const ListPanel& themes = *lists_.back();
    placeBesideSelection(open(std::move(list)), themes);
}

void ExerciseChooser::ShowAlternatives(int exercise) {
    const std::vector<Alternative> alternatives = listAlternatives(state_, exercise);
    ListOptions list{.title = state_.exerciseName(exercise),
                     .colour = ColouredWindow::Alternatives,
                     .selection = alternativeSelection_};
    for (const Alternative& alternative : alternatives) {
        list.rows.push_back({alternative.title(), startsExercise() && IsAlternativeExcluded(state_, alternative)});
    }
    if (alternatives.empty()) return;
    if (alternatives.size() == 1 && !list.rows.front().locked) return take(alternatives.front());

    list.onChoose = [this, alternatives](int row) {
        alternativeSelection_ = row;
        take(alternatives[row]);
    };
    list.onInfo = [this, alternatives](int row) { showInfo(alternativeInfo(state_, alternatives[row])); };
    list.onSelect = [this, alternatives](int row) {
        alternativeSelection_ = row;
        if (infoShown()) showInfo(alternativeInfo(state_, alternatives[row]));
    };
    const ListPanel& origin = *lists_.back();
    placeBesideSelection(open(std::move(list)), origin);
}

void ExerciseChooser::showAddOns() {
    ListOptions list{.title = state_.command.title()};
    for (const AddOn& addOn : state_.menu.addOns) list.rows.push_back({addOn.name()});
    list.onChoose = [this](int row) {
        closeAll();
        scheduleTool(session_, BuildAddOnCommand(state_, state_.menu.addOns[row]));
    };
    const ScreenLayout screen(state_.settings);
    open(std::move(list)).placeAt({screen.x(50), screen.y(120)});
}

ListPanel& ExerciseChooser::open(ListOptions options) {
    if (info_) info_->hide();
    options.onEscape = [this] { closeInnermost(); };
    options.onClick = [this, count = lists_.size() + 1] { keepOnly(count); };
    ListPanel& panel = *lists_.emplace_back(new ListPanel(area_, state_, std::move(options)));
    panel.present({ScreenLayout(state_.settings).x(150), 0});
    panel.setFocus();
    return panel;
}

/// To the right of the list that it follows from, as far as there is room, and never over the choice made there.
void ExerciseChooser::placeBesideSelection(ListPanel& panel, const ListPanel& origin) const {
    const QRect row = origin.selectedRect();
    const int gap = ScreenLayout(state_.settings).x(6);
    const QSize free = area_->size() - panel.size();
    const int right = std::min(origin.geometry().right() + gap, free.width() - gap);
    const int lowest = std::max(free.height() - 2 * gap, free.height() / 2);
    panel.placeAt({right > row.center().x() ? right : row.left() - gap - panel.width(),
                   std::min(origin.y() + row.height(), lowest)});
}

bool ExerciseChooser::closeInnermost() {
    if (lists_.empty()) return false;
    keepOnly(lists_.size() - 1);
    return true;
}

void ExerciseChooser::keepOnly(size_t count) {
    if (lists_.size() <= count) return;
    if (info_) info_->hide();
    for (; lists_.size() > count; lists_.pop_back()) lists_.back()->dismiss();
    if (!lists_.empty()) lists_.back()->setFocus();
}

void ExerciseChooser::take(const Alternative& alternative) {
    if (LoadAlternative(state_, alternative.exerciseNumber, alternative.alternativeNumber)) targets_.onAlternative();
}

void ExerciseChooser::showInfo(const InfoText& info) {
    if (!info_) info_ = new InfoViewer(area_->window(), state_.settings);
    info_->display(info);
}

bool ExerciseChooser::infoShown() const {
    return info_ && info_->isVisible();
}

bool ExerciseChooser::startsExercise() const {
    return state_.command.action == ActionCode::ExerciseBoard || state_.command.action == ActionCode::Themes;
}

}  // namespace hub
