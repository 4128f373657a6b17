#include "exercises/6dictate/playback_panel.h"

#include "exercises/6dictate/parameters.h"
#include "runtime/run/errors.h"
#include "runtime/run/media_files.h"

namespace dictate {
namespace {

enum Row { Start, Pause, Back };

constexpr runtime::DesignRect bar{64, 200, 500, 5};
constexpr int rowHeight = 24;
constexpr double trackingMilliseconds = 100;

}  // namespace

PlaybackPanel::PlaybackPanel(runtime::ExerciseForm& form, const runtime::TextBlock& texts, const std::string& soundName)
    : form_(form) {
    const std::string path = runtime::ReplacePathVariables(form.session().settings, soundName);
    if (path.empty()) throw runtime::WordedError("len wavfile$ = 0", "", formats::LogLineForm::MonthFirstJoined);
    runtime::checkFile(form.session(), path, "Form2:newtask");
    if (!playback_.open(path))
        throw runtime::WordedError("DirectShow_Load_Media error", "", formats::LogLineForm::MonthFirstJoined);

    addControl(Start, texts[Text::StartHint], &Playback::start);
    addControl(Pause, texts[Text::PauseHint], &Playback::togglePause);
    addControl(Back, texts[Text::BackHint], &Playback::back);
    paintSymbols();
    fillBar(0, 1, platform::colours::darkBlue);
}

void PlaybackPanel::onKey(platform::KeyEvent& key) {
    const int row = key.code - platform::key::f2;
    if (row < Start || row > Back) return;
    key.swallow();
    buttons_[row].click();
}

void PlaybackPanel::finish() {
    playback_.stop();
    tracker_.stop();
    fillBar(0, 1, form_.backColour());
    for (platform::Label& hint : hints_) hint.hide();
}

void PlaybackPanel::addControl(int row, const std::string& hint, Action action) {
    const int top = 46 + row * rowHeight;
    buttons_.emplace_back(form_, form_.scaled({.bounds = {72, top - 3, rowHeight, rowHeight}}));
    buttons_.back().onClick = [this, action] { act(action); };
    hints_.emplace_back(
        form_,
        form_.scaled({.bounds = {110, top, 250, rowHeight - 3}, .text = hint, .textColour = form_.colour(Slot::Text)}));
}

void PlaybackPanel::paintSymbols() {
    using platform::colours::black;
    // On the buttons' own canvases, from their corners.
    const auto pixelAt = [&](double x, double y) { return form_.scale().stepPixels({x, y}); };
    buttons_[Start].canvas().polygon({pixelAt(8, 9), pixelAt(15, 12), pixelAt(8, 16)}, black, black);
    buttons_[Pause].canvas().fillBox(pixelAt(8, 9), pixelAt(9, 17), black);
    buttons_[Pause].canvas().fillBox(pixelAt(11, 9), pixelAt(12, 17), black);
    buttons_[Back].canvas().fillBox(pixelAt(15, 9), pixelAt(16, 16), black);
    buttons_[Back].canvas().polygon({pixelAt(13, 9), pixelAt(7, 12), pixelAt(13, 16)}, black, black);
}

void PlaybackPanel::act(Action action) {
    (playback_.*action)();
    UpdateBar();
    if (!playback_.tracking()) {
        tracker_.stop();
    } else if (!tracker_.running()) {
        tracker_.start(trackingMilliseconds);
    }
}

void PlaybackPanel::UpdateBar() {
    const double played = playback_.playedPart();
    fillBar(played, 1, platform::colours::darkBlue);
    if (played > 0) fillBar(0, played, platform::colours::yellow);
}

/// `from` and `to` are parts of the bar's length.
void PlaybackPanel::fillBar(double from, double to, platform::Colour colour) {
    form_.sketch().fillBox({bar.x + from * bar.width, static_cast<double>(bar.y)},
                           {bar.x + to * bar.width, static_cast<double>(bar.y + bar.height)}, colour);
}

}  // namespace dictate
