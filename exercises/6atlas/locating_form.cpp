#include <cmath>
#include <optional>
#include <set>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6atlas/forms.h"
#include "exercises/6atlas/map_view.h"
#include "exercises/6atlas/pass_score.h"
#include "exercises/6atlas/passes.h"
#include "exercises/6atlas/result_texts.h"
#include "platform/font.h"
#include "platform/pointer.h"
#include "runtime/form/saved_pixels.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/item_log.h"
#include "runtime/run/keys.h"
#include "runtime/run/results.h"

namespace atlas {
namespace {

using platform::Point;
using platform::PointF;

constexpr int f1Key = 112;
constexpr int cursorColour = 15;
/// The feedback options that reveal the place after an answer.
constexpr int revealingFeedback = 0b100011100;

runtime::TaskLayout layoutFor(const runtime::Session& session, const Lesson& lesson) {
    const MapHeader& header = lesson.header;
    const int lastRow = std::min(479 - 25, 16 * header.textRows() - 16);
    const bool cancelShown = session.has(formats::General::CancelButton);
    int numberLeft = cancelShown ? 560 : 580;
    int numberTop = 4;
    if (header.labelsInRow5) {
        numberLeft = 586;
        numberTop = 64;
    }
    return {
        .form = {.place = "formgeo",
                 .pointSize = 9.75,
                 .continueBounds = {580, header.buttonsHigher ? 352 : lastRow, 60, 25}},
        .taskNumber = {.bounds = {numberLeft, numberTop, 50, 20}, .slot = 10, .repeatSeparator = ":"},
        .input = {.onlyWhileAnswering = true},
        .sounds = runtime::AnswerSounds::None,
    };
}

/// The task form: the client moves a cross over the map and clicks where the named place lies.
class LocatingForm : public runtime::TaskForm {
public:
    LocatingForm(runtime::Session& session, Lesson& lesson, const PassSetup& setup)
        : TaskForm(session, layoutFor(session, lesson)), lesson_(lesson), setup_(setup) {
        help_.onClick = [this] { showHelpStep(); };
        yes_.onClick = [this] { answerRepeat(true); };
        no_.onClick = [this] { answerRepeat(false); };
        platform::setPointerVisible(true);
    }

private:
    const Parameters& parameters() const { return lesson_.parameters; }
    bool hitMode() const { return parameters().hitMode(); }
    int displayWord() const { return parameters().taskDisplay; }
    bool fillsAreas() const { return base::Flags<Display>(displayWord()).has(Display::FillArea); }
    bool revealsPlace() const { return (session().settings.feedbackFlags.word() & revealingFeedback) != 0; }

    void onActivate() override {
        if (!started_) {
            started_ = true;
            wipe(colour(0));
            view_.draw();
            if (parameters().has(Option::ShufflePlaces)) view_.places().shuffle(session().random);
            startPass();
            // A run of no tasks still leaves its result, with nothing measured.
            if (session().phase.taskCount <= 0) return endPass();
        }
        TaskForm::onActivate();
    }

    void startPass() {
        score_.emplace(PassScore::Setup{.mode = hitMode() ? ScoreMode::Hit : ScoreMode::Distance,
                                        .taskCount = session().phase.taskCount,
                                        .toleranceKm = std::max(1.0, parameters().toleranceKm),
                                        .helpAllowed = setup_.helpAllowed,
                                        .demoSeconds = setup_.demoSeconds},
                       tally());
        plan_ = session().phase.repeatPass == 0
                    ? PassPlan::first(session().phase.taskCount, view_.places().lastIndex() + 1)
                    : PassPlan::repeat(session().phase.repeatPass, missed_.places());
        missed_ = {};
    }

    // The task

    void presentTask() override {
        const int taskNo = session().phase.taskNo;
        place_ = plan_.placeOf(taskNo, session().random);
        // A repeat pass reads the places back from the log that the pass before wrote.
        if (plan_.isRepeat()) {
            if (const auto logged = log_.nextTask(1)) place_ = logged->front();
        }
        if (marked_.erase(place_) > 0) view_.unmark(place_, displayWord());
        view_.drawPrompt(place_, displayWord());
        const std::string& instruction = parameters().texts[parameters().promptIndex];
        view_.printAtRow(instruction, view_.textRows(), view_.centredPixelX(instruction, 320), 1, 0);
        helpUsed_ = 0;
        help_.setVisible(setup_.helpAllowed);
        lastCursor_ = platform::pointerPosition();
        keepUnderCursor(lastCursor_);
        cursorOutside_ = !view_.insideMap(lastCursor_);
        platform::setPointerVisible(cursorOutside_);
        cursorDrawn_ = false;
        startAnswer();
    }

    // The cross that follows the mouse over the map moves by putting back what lay under it.

    int halfPixels() const { return base::toInt(scale().scaleX(6)); }

    void keepUnderCursor(Point at) {
        const int sizePixels = base::toInt(scale().scaleX(14));
        underCursor_.save(canvas(), {at.x - halfPixels(), at.y - halfPixels(), sizePixels, sizePixels});
    }

    void eraseCursor() {
        if (cursorDrawn_) underCursor_.restore(canvas());
        cursorDrawn_ = false;
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        const Point at = mouse.position;
        if (!view_.insideMap(at)) {
            if (cursorOutside_) return;
            cursorOutside_ = true;
            platform::setPointerVisible(true);
            eraseCursor();
            return;
        }
        if (cursorOutside_) {
            cursorOutside_ = false;
            platform::setPointerVisible(false);
        }
        eraseCursor();
        keepUnderCursor(at);
        const int d = halfPixels();
        canvas().line(PointF(at.x - d, at.y), PointF(at.x + d + 1, at.y), colour(cursorColour));
        canvas().line(PointF(at.x, at.y - d), PointF(at.x, at.y + d + 1), colour(cursorColour));
        cursorDrawn_ = true;
        lastCursor_ = at;
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const Point click = mouse.position;
        if (!view_.insideMap(click)) return;
        eraseCursor();
        const GridPoint place = view_.placePoint(place_);
        const bool crossOnly = placeMarking(view_.places().places.at(place_).extra, view_.layout().centre).cross;
        const PixelReader pixel = [this](int x, int y) {
            return canvas().pixel(PointF(x, y)).value_or(platform::Colour{}).pixel();
        };
        if ((fillsAreas() && !crossOnly) || view_.dotMode()) {
            // The answer areas are read at the click itself, whatever the screen's scale.
            if (!onAnswerArea(pixel, {click.x, click.y}, view_.probes())) {
                runtime::playWarn(session());
                return;
            }
        }
        score(click, place, crossOnly, pixel);
    }

    void score(Point click, GridPoint place, bool crossOnly, const PixelReader& pixel) {
        view_.clearBottomRows();
        help_.hide();
        if (fillsAreas() || view_.dotMode() || revealsPlace()) {
            view_.showPlace(place_, displayWord());
            marked_.insert(place_);
        }
        const formats::PrbTexts& texts = session().texts;
        bool hit = false;
        double distance = 0;
        int value = 0;
        if (hitMode()) {
            const ScreenPoint reachPixels{base::toInt(scale().scaleX(5)), base::toInt(scale().scaleY(5))};
            const PointF placePixel = sketch().at({double(place.x), double(place.y)});
            hit = hitsPlace(pixel, {click.x, click.y}, view_.probes(), fillsAreas() && crossOnly,
                            {base::toInt(placePixel.x), base::toInt(placePixel.y)}, reachPixels);
            const std::string& text = hit ? texts.praiseLine : texts.errorLine;
            if (hit) runtime::playSuccessIfWanted(session());
            view_.printAtRow(text, view_.textRows(), view_.centredPixelX(text, 320), 7, 0);
            value = hit ? 1 : 0;
        } else {
            const runtime::DesignPoint design = scale().unmap(PointF(click));
            distance = answerDistanceKm(lesson_.header.kind, {design.x, design.y}, {double(place.x), double(place.y)},
                                        view_.layout().origin);
            hit = score_->withinTolerance(distance);
            if (revealsPlace()) {
                const std::string text = distanceFeedback(parameters().texts[Text::DistanceFeedback], distance);
                view_.printAtRow(text, view_.textRows(), view_.centredPixelX(text, 312), 7, 0);
            }
            value = base::toInt(distance);
        }
        hit_ = hit;
        answer({.right = hit,
                .value = value,
                .item = view_.places().numbers.at(place_),
                .points = std::abs(distance),
                .helps = setup_.helpAllowed ? helpUsed_ : 0,
                .helpMark = helpMark(setup_.helpAllowed, helpUsed_)});
        drawCrosshair(click);
        platform::setPointerVisible(true);
    }

    /// A small cross where the client clicked, until the task is closed.
    void drawCrosshair(Point at) {
        const double reachPixels = scale().scaleX(5);
        const int leftPixel = base::toInt(std::max(at.x - reachPixels, scale().mapX(0)));
        const int rightPixel = base::toInt(std::min(at.x + reachPixels, scale().mapX(639)));
        const int topPixel = base::toInt(std::max(at.y - reachPixels, scale().mapY(0)));
        const int bottomPixel = base::toInt(std::min(at.y + reachPixels, scale().mapY(479)));
        crossRow_.save(canvas(), {leftPixel, at.y, rightPixel - leftPixel + 2, 1});
        crossColumn_.save(canvas(), {at.x, topPixel, 1, bottomPixel - topPixel + 2});
        canvas().line(PointF(leftPixel, at.y), PointF(rightPixel + 1, at.y), colour(cursorColour));
        canvas().line(PointF(at.x, topPixel), PointF(at.x, bottomPixel + 1), colour(cursorColour));
        crossDrawn_ = true;
    }

    void removeCrosshair() {
        if (!crossDrawn_) return;
        crossRow_.restore(canvas());
        crossColumn_.restore(canvas());
        crossDrawn_ = false;
    }

    // Help

    void showHelpStep() {
        // Only while the task waits for its click: a step after it would cover the feedback and cost points.
        const std::vector<int> steps = helpSteps(parameters().helpFlags);
        HelpState state{.stepCount = static_cast<int>(steps.size()), .used = helpUsed_};
        if (!state.canShow(setup_.helpAllowed, answering())) return;
        runtime::noteOfferTaken(session(), formats::RunState::Help);
        if (helpUsed_ + 1 == state.stepCount) help_.hide();
        const int kind = steps.at(helpUsed_);
        const int row = view_.firstPromptRow() + helpUsed_;
        const Place& place = view_.places().places.at(place_);
        const bool fifthWithFourth = (parameters().helpFlags & (1 << 7)) != 0;
        switch (kind) {
            case 0:
                view_.printAtCell(view_.places().label(place_), row, textColumn, 1, 0);
                break;
            case 1:
                view_.printAtCell(place.name, row, textColumn, 1, 0);
                break;
            case 2: {
                const bool prefixed = (parameters().helpFlags & (1 << 6)) != 0;
                view_.printAtCell(prefixed ? parameters().texts[Text::Text2Prefix] + place.text2 : place.text2, row,
                                  textColumn, 1, 0);
                break;
            }
            case 3:
                view_.printAtCell(place.text3, row, textColumn, 1, 0);
                break;
            case 4:
                view_.printValue(false, place, row, textColumn);
                if (fifthWithFourth) view_.printValue(true, place, row + 1, textColumn);
                break;
            default:
                if (!fifthWithFourth) view_.printValue(true, place, row, textColumn);
                break;
        }
        ++helpUsed_;
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == f1Key) {
            showHelpStep();
            return key.swallow();
        }
        if (yes_.visible() && !key.repeat) {
            if (const auto yes = runtime::yesOrNo(session(), key.code)) answerRepeat(*yes);
        }
    }

    /// Keys reach the form after the answer too: F1 answers that no help is left, and the repeat question needs
    /// its keys.
    bool admitsKey(const platform::KeyEvent& key) const override { return !key.repeat || answering(); }

    // Going on

    void onContinue() override {
        if (summaryShown_) {
            summaryShown_ = false;
            return endPass();
        }
        closeTask();
        if (session().phase.lastTask()) {
            finalAccounting();
            summaryShown_ = true;
            return offerContinue();
        }
        TaskForm::onContinue();
    }

    void closeTask() {
        removeCrosshair();
        if (revealsPlace()) {
            view_.hidePlace(displayWord());
            marked_.erase(place_);
        }
        view_.clearBottomRows();
        if (!hit_) {
            log_.addTask({place_});
            missed_.add(place_);
        }
    }

    void finalAccounting() {
        const bool firstPass = session().phase.repeatPass == 0;
        view_.clearPromptArea(displayWord());
        view_.clearBottomRows();
        if (!session().has(formats::Feedback::FinalResult)) return;
        const formats::PrbTexts& texts = session().texts;
        const SummaryTexts summary{.praise = texts.praiseText(),
                                   .distanceLead = parameters().texts[Text::Summary],
                                   .scoreLabel = texts.totalScoreLead};
        const std::string line = summaryLine(hitMode() ? ScoreMode::Hit : ScoreMode::Distance, summary,
                                             score_->summaryMean(), firstPass, score_->totalScore());
        view_.printAtRow(line, std::max(1, view_.promptRows() - 1), view_.centredPixelX(line, 320), 1, 0);
    }

    void endPass() {
        const bool repeatFollows = session().has(formats::RunMode::OfferRepeat) && log_.taskCount() > 0;
        if (session().phase.repeatPass == 0) writeResults(repeatFollows);
        view_.clearBottomRows();
        view_.clearPromptArea(displayWord());
        taskNumberLabel().hide();
        if (!repeatFollows) {
            platform::setPointerVisible(true);
            return close();
        }
        runtime::noteOffer(session(), formats::RunState::Repeat);
        askRepeat();
    }

    void writeResults(bool repeatFollows) {
        const int tasks = session().phase.taskCount;
        const ScoreMode mode = hitMode() ? ScoreMode::Hit : ScoreMode::Distance;
        std::vector<std::string> lines;
        if (!repeatFollows) {
            const SummaryTexts summary{.praise = session().texts.praiseText(),
                                       .distanceLead = parameters().texts[Text::Summary]};
            lines.push_back(meanLine(mode, summary, score_->summaryMean()));
            if (setup_.demoSeconds > 0) {
                lines.push_back(practiceLine(parameters().texts[Text::PracticeLabels], setup_.demoSeconds));
            }
        }
        session().phase.taskNo = tasks + 1;
        runtime::endRun(session(), {.tally = &tally(),
                                    .legend =
                                        [&](runtime::Legend& legend) {
                                            score_->store(legend);
                                            legend.set(mapKind, lesson_.header.kind);
                                            legend.set(practiceSeconds, setup_.demoSeconds);
                                            if (setup_.offerSeconds) legend.set(offeredSeconds, *setup_.offerSeconds);
                                            // The repeat question follows the result: the feedback window has only its
                                            // heading then.
                                            if (repeatFollows) legend.setLines({formats::ResultLine::Heading});
                                        },
                                    .feedbackLines = lines,
                                    .taskNo = tasks + 1});
    }

    // The repeat question

    void askRepeat() {
        const formats::PrbTexts& texts = session().texts;
        const std::string tasks = base::str(session().phase.taskCount);
        const std::string failed = base::str(log_.taskCount());
        const std::string message = texts.repeatLead + tasks + " " +
                                    std::string(base::formForCount(texts.repeatMiddle, tasks)) + failed + " " +
                                    std::string(base::formForCount(texts.repeatTail, failed)) + texts.repeatNote;
        const std::string question = texts.repeatQuestion + "?";
        const double top = std::max(0, 16 * view_.promptRows() - 32);
        const platform::Font& font = this->font();
        const int height = platform::textHeight(font);
        canvas().drawText({view_.centredPixelX(message, 320), scale().mapY(top)}, message, font, colour(1));
        const int lastRow = 16 * view_.textRows() - 16;
        if (lesson_.header.buttonsHigher) {
            canvas().drawText({view_.centredPixelX(question, 320), scale().mapY(top) + height}, question, font,
                              colour(1));
            yes_.setBounds(scaled({.bounds = {580, 176, 60, 25}}).bounds);
            no_.setBounds(scaled({.bounds = {580, 208, 60, 25}}).bounds);
        } else {
            canvas().drawText(
                {view_.centredPixelX(question, 320), std::min(scale().mapY(478) - height, scale().mapY(lastRow))},
                question, font, colour(1));
            const int buttonTop = std::min(479 - 25, lastRow);
            yes_.setBounds(scaled({.bounds = {500, buttonTop, 60, 25}}).bounds);
            no_.setBounds(scaled({.bounds = {570, buttonTop, 60, 25}}).bounds);
        }
        yes_.show();
        no_.show();
    }

    void answerRepeat(bool yes) {
        yes_.hide();
        no_.hide();
        runtime::noteOfferAnswer(session(), runtime::event::repeatAnswer, yes, log_.taskCount());
        runtime::clearTasks(session());
        if (!yes) {
            platform::setPointerVisible(true);
            return close();
        }
        runtime::noteOfferTaken(session(), formats::RunState::Repeat);
        runtime::Phase& phase = session().phase;
        phase = {.taskCount = log_.taskCount(), .taskNo = 0, .repeatPass = phase.repeatPass + 1};
        log_.startRepeat();
        restartTally();
        view_.clearBottomRows();
        sketch().fillBox({0, 0}, {639, view_.layout().top - 1.0}, colour(0));
        startPass();
        taskNumberLabel().show();
        nextTask();
    }

    Lesson& lesson_;
    PassSetup setup_;
    MapView view_{*this, lesson_, MapView::Host::Task};
    runtime::ItemLog log_{session(), "formgeo:commandja_click", runtime::ItemLog::FirstFile::XX};
    std::optional<PassScore> score_;
    PassPlan plan_;
    MissedPlaces missed_;
    /// Places whose marks stayed on the map after their task.
    std::set<int> marked_;
    bool started_ = false;
    int place_ = 0;
    bool hit_ = false;
    int helpUsed_ = 0;
    bool summaryShown_ = false;

    Point lastCursor_{};
    bool cursorOutside_ = true;
    bool cursorDrawn_ = false;
    runtime::SavedPixels underCursor_;
    runtime::SavedPixels crossRow_, crossColumn_;
    bool crossDrawn_ = false;

    platform::Button help_{
        *this,
        scaled({.bounds = {540,
                           lesson_.header.buttonsHigher ? 304 : std::min(479 - 25, 16 * lesson_.header.textRows() - 16),
                           100, 25},
                .text = session().texts.helpCaption,
                .font = {.family = "MS Sans Serif", .pointSize = 8.25},
                .visible = false})};
    platform::Button yes_{*this, scaled({.bounds = {500, 454, 60, 25},
                                         .text = session().texts.yesWord,
                                         .font = {.family = "MS Sans Serif", .pointSize = 8.25},
                                         .visible = false})};
    platform::Button no_{*this, scaled({.bounds = {570, 454, 60, 25},
                                        .text = session().texts.noWord,
                                        .font = {.family = "MS Sans Serif", .pointSize = 8.25},
                                        .visible = false})};
};

}  // namespace

void playPasses(runtime::Session& session, Lesson& lesson, const PassSetup& setup) {
    session.phase = {.taskCount = session.commandLine.taskCount};
    LocatingForm form(session, lesson, setup);
    form.run();
}

}  // namespace atlas
