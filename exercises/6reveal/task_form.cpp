#include <fstream>
#include <optional>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "exercises/6reveal/forms.h"
#include "exercises/6reveal/pictures.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/answer.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/mp3_player.h"
#include "runtime/run/palette.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace reveal {
namespace {

using platform::Alignment;
namespace key = platform::key;

constexpr int maxListRows = 14;
constexpr int autoOkOff = 1000;
/// The pace of the reveal after an answer, where the feedback goes on by itself.
constexpr double freeRevealMilliseconds = 30;

std::string numText(double value) {
    return (value >= 0 ? " " : "") + base::numberText(value);
}

/// Writes the picture over the exchange file from its start, as a reader of that file would find it.
void writeTemporary(const std::string& path, const formats::PaletteBitmap& picture) {
    const std::string bytes = formats::paletteBitmapBytes(picture);
    const std::string host = base::resolvePath(path);
    std::fstream file(host, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) file.open(host, std::ios::out | std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw base::Error(base::ErrorCode::DeviceIo, path);
}

class RevealForm : public runtime::ExerciseForm {
public:
    RevealForm(runtime::Session& session, Material& material)
        : ExerciseForm(session, {.place = "Übung:load", .continueBounds = {520, 422, 80, 30}}),
          material_(material),
          p_(material.parameters),
          presentation_(p_.presentation()),
          list_(*this, [this](int row) { judgeRow(row); }) {
        ok_.onClick = [this] { judgeTyped(); };
        f1_.onClick = [this] { help(); };
        pushSpace_.onClick = [this] { pauseAction(); };
        answer_.onChange = [this] { changed(); };
        answer_.onKeyDown = [this](platform::KeyEvent& key) { guardHint(key); };
        answer_.onChar = [this](platform::CharEvent& typed) { guardHintCharacter(typed); };
        answer_.onMouseUp = [this](const platform::MouseEvent&) {
            if (p_.minPrefixLength < 0 && answer_.caret() < matchLength_) answer_.setCaret(matchLength_);
        };
        if (p_.helps()) ok_.moveTo(scaled({.bounds = {460, 420, 80, 33}}).bounds.topLeft());
        const int questionRight = question_.bounds().right();
        platform::Rect box = answer_.bounds();
        // A question that reaches the box, or ends just before it, keeps a gap to it.
        const int gapPixels = scale().mapSize({10, 0}).width;
        if (questionRight + gapPixels > box.x) box.x = questionRight + gapPixels;
        box.width = std::min(box.width, ok_.bounds().x - box.x - scale().mapSize({20, 0}).width);
        answer_.setBounds(box);
        player_.onEnd([this] {
            if (presentation_ == Presentation::Sound) presentationEnded();
        });
        if (p_.has(Mode::Shuffled)) {
            const int count = static_cast<int>(material_.items.size());
            for (int i = 0; i < count; ++i)
                std::swap(material_.items[i], material_.items[static_cast<int>(count * session.random.unit())]);
        }
        if (p_.has(Mode::ChoiceList)) layoutList();
    }

    Outcome outcome() const { return {tally_, scoreRun(p_, tally_, lists_)}; }

private:
    // The run

    void onActivate() override {
        if (started_) return;
        started_ = true;
        newTask();
    }

    void onContinue() override {
        // A finished task's reveal and feedback timer end with it: nothing of it reaches the next task.
        freeReveal_.stop();
        feedbackTimer_.stop();
        newTask();
    }

    void newTask() {
        const runtime::Place place(session(), "Übung:NewTask");
        stopTimers();
        if (++taskNo_ > session().commandLine.taskCount) return finish();
        session().phase.taskNo = taskNo_;
        item_ = &material_.items[taskNo_ - 1];
        attempts_ = 0;
        helps_ = 0;
        answerCorrect_ = false;
        for (platform::Control* c :
             std::initializer_list<platform::Control*>{&answer_, &question_, &feedback_, &bw_, &pushSpace_, &ok_, &f1_})
            c->hide();
        continueLabel().hide();
        wipe(colour(runtime::Palette::background));
        taskNumber_.setText(std::to_string(taskNo_) + "/" + std::to_string(session().commandLine.taskCount));
        taskNumber_.setVisible(session().has(formats::RunMode::ShowTaskNumber));

        const std::string path = session().file(formats::Path::Bitmaps, item_->picture);
        runtime::checkFile(session(), path);
        if (p_.palette()) {
            loadPalettePicture(path);
        } else {
            picturePlace_ = drawPicture(*this, path, p_);
        }
        if (list_.isOpen()) list_.choose();
        // Where every answer ends the task, each starts at the top of the list.
        if (!p_.measured()) list_.preselect(0);
        listLeftPixel_ = std::max(listLeftDefaultPixel_, static_cast<double>(picturePlace_.right() + 10));

        switch (presentation_) {
            case Presentation::AddColours:
                reveal_->addColoursStart(p_.revealRate);
                paintReveal();
                openAnswer();
                f1_.show();
                break;
            case Presentation::FalseColours:
                reveal_->falseColoursStart(session().random);
                paintReveal();
                openAnswer();
                f1_.show();
                break;
            case Presentation::Continuous:
                pushSpace_.setText(p_.texts[Text::PushSpace]);
                pushSpace_.show();
                reveal_->hideAll();
                order_ = revealOrder(p_, session().random);
                revealAt_ = order_.first;
                revealed_ = 0;
                answerStart_ = platform::now();
                revealStep();
                break;
            case Presentation::Sound: {
                pushSpace_.setText(p_.texts[Text::PushSpace]);
                pushSpace_.show();
                const std::string sound = soundPath(session(), *item_);
                runtime::checkFile(session(), sound);
                startSound(player_, sound);
                answerStart_ = platform::now();
                break;
            }
            case Presentation::Plain:
                openAnswer();
                break;
        }
        if (presentation_ != Presentation::Continuous && presentation_ != Presentation::Sound)
            answerStart_ = platform::now();
    }

    void finish() {
        player_.rewindMp3();
        base::removeFile(temporaryPath());
        close();
    }

    void stopTimers() {
        answerTimer_.stop();
        feedbackTimer_.stop();
        revealTimer_.stop();
        freeReveal_.stop();
    }

    // The picture

    std::string temporaryPath() const { return base::resolvePath(session().exchangeFile("temp.bmp")); }

    void loadPalettePicture(const std::string& path) {
        formats::PaletteBitmap picture;
        try {
            picture = formats::readPaletteBitmap(base::readFile(base::resolvePath(path)));
        } catch (const formats::BadPaletteBitmap& bad) {
            // The task cannot go on with the picture before it, so the run ends here.
            throw runtime::WordedError(std::string(bad.what()) + "," + path, "",
                                       formats::LogLineForm::MonthFirstJoined);
        }
        reveal_.emplace(std::move(picture), colour(runtime::Palette::background));
        const formats::PaletteBitmap& read = reveal_->picture();
        picturePlace_ = onPlayArea(
            scale(), fitPicture(scale(), {read.width, std::abs(read.height)}, p_.pictureLeft, p_.pictureTop));
    }

    void paintReveal() {
        writeTemporary(temporaryPath(), reveal_->picture());
        canvas().stretch(reveal_->canvas(), picturePlace_);
    }

    void revealStep() {
        ++revealed_;
        reveal_->show(revealAt_);
        paintReveal();
        revealTimer_.startOnce(std::max(1.0, p_.revealRate * 1000));
    }

    void revealTick() {
        if (revealAt_ == order_.last) return presentationEnded();
        revealAt_ += order_.step;
        revealStep();
    }

    void startFreeReveal() {
        pending_ = reveal_->unrevealed();
        if (!p_.feedbackTimed()) {
            for (const int index : pending_) reveal_->show(index);
            pending_.clear();
            paintReveal();
            return afterFreeReveal();
        }
        freeReveal_.start(freeRevealMilliseconds);
    }

    void freeRevealTick() {
        if (pending_.empty()) {
            freeReveal_.stop();
            return afterFreeReveal();
        }
        reveal_->show(pending_.front());
        pending_.erase(pending_.begin());
        paintReveal();
    }

    void afterFreeReveal() {
        if (startFeedbackTimer_) startFeedbackClock();
    }

    // The answer

    void openAnswer() {
        ++attempts_;
        pushSpace_.hide();
        question_.show();
        if (p_.has(Mode::ChoiceList)) {
            openList();
        } else {
            autoOk_ = autoOkOff;  // the hint letters below must not count as an answer
            answer_.setText("");
            answer_.setEnabled(true);
            answer_.show();
            if (p_.minPrefixLength < 0) {
                const std::string hint = hintLetters(solution(), p_.minPrefixLength);
                matchLength_ = base::length(hint);
                answer_.setText(hint);
                answer_.setCaret(matchLength_);
                if (p_.has(Mode::OneLetter)) autoOk_ = matchLength_ + 1;
            } else if (p_.minPrefixLength > 0 && p_.has(Mode::OneLetter)) {
                autoOk_ = 1;
            }
            answer_.setFocus();
        }
        ok_.show();
        if (p_.answerSeconds > 0) {
            answerTimerStart_ = platform::now();
            answerTimer_.start(1000);
        }
    }

    void layoutList() {
        const platform::Font font = scale().font(14);
        double widest = 0;
        for (const std::string& name : material_.choices)
            widest = std::max(widest, 1.0 * platform::textWidth(font, name));
        // On the play area: the widest name ends 30 design pixels before its right edge.
        listLeftDefaultPixel_ = scale().playArea().x +
                                base::roundHalfEven(scale().scaleX(runtime::designWidth) - widest - scale().scaleX(30));
        listWidthPixels_ = widest;
        // The picture goes to the left, the list to the right.
        if (p_.pictureLeft == -1) material_.parameters.pictureLeft = scale().mapSize({8, 0}).width;
    }

    void openList() {
        std::vector<std::string>& choices = material_.choices;
        const int rows = std::min(static_cast<int>(choices.size()), maxListRows);
        lists_.note(rows);
        if (attempts_ == 1) {
            const int n = static_cast<int>(choices.size());
            for (int i = 1; i < n; ++i) std::swap(choices[static_cast<int>(n * session().random.unit())], choices[i]);
            const std::string own = solution();
            correctRow_ = -1;
            for (int i = 0; i < rows; ++i)
                if (choices[i] == own && correctRow_ < 0) correctRow_ = i;
            swapped_ = correctRow_ < 0;
            if (swapped_) {
                correctRow_ = static_cast<int>(rows * session().random.unit());
                displaced_ = choices[correctRow_];
                choices[correctRow_] = own;
            }
        }
        const platform::Font font = scale().font(14);
        const double left = scale().unmap({listLeftPixel_, 0}).x;
        list_.open(std::vector<std::string>(choices.begin(), choices.begin() + rows),
                   {.left = left - 3,
                    .width = scale().unmap({listLeftPixel_ + listWidthPixels_, 0}).x - left + 6,
                    .top = 28,
                    .rowHeight = 22,
                    .frameColour = colour(runtime::Palette::text)});
        list_.print(font, colour(runtime::Palette::text), 2);
    }

    /// Puts back the name that this task's own name displaced, and only that.
    void restoreList() {
        if (!swapped_) return;
        material_.choices[correctRow_] = displaced_;
        swapped_ = false;
    }

    std::string solution() const { return item_->names.empty() ? std::string() : item_->names[0]; }

    void changed() {
        if (!p_.has(Mode::OneLetter) || !answer_.usable()) return;
        if (base::length(answer_.text()) == autoOk_) {
            autoOk_ = autoOkOff;
            judgeTyped();
        }
    }

    void guardHint(platform::KeyEvent& key) {
        if (p_.minPrefixLength >= 0) return;
        if ((key.code == key::left || key.code == key::up) && answer_.caret() <= matchLength_) key.swallow();
        if (key.code == key::home) key.swallow();
    }

    void guardHintCharacter(platform::CharEvent& typed) {
        if (typed.character == key::enter) return typed.swallow();
        if (p_.minPrefixLength >= 0) return;
        if (typed.character == key::backspace &&
            (base::length(answer_.text()) <= matchLength_ || answer_.caret() <= matchLength_))
            typed.swallow();
        if (answer_.caret() < matchLength_) answer_.setCaret(matchLength_);
    }

    void judgeTyped() {
        if (!ok_.visible()) return;
        if (p_.has(Mode::ChoiceList)) return list_.choose();
        answerCorrect_ = nameMatches(base::upper(base::trim(answer_.text())), item_->names, p_.minPrefixLength,
                                     p_.has(Mode::FixedPrefix));
        feedback();
    }

    void judgeRow(int row) {
        if (!ok_.visible()) return;
        answerCorrect_ = row == correctRow_;
        feedback();
    }

    void help() {
        if (!f1_.visible()) return;
        // A cancel record from now on notes the help too.
        runtime::noteOfferTaken(session(), formats::RunState::Help);
        ++helps_;
        reveal_->helpStep(helps_, p_.helpSteps);
        paintReveal();
        if (helps_ == p_.helpSteps) f1_.hide();
    }

    void pauseAction() {
        if (continueLabel().visible() || question_.visible() || attempts_ >= p_.attemptLimit) return;
        if (presentation_ == Presentation::Continuous) {
            revealTimer_.stop();
        } else if (presentation_ == Presentation::Sound) {
            player_.stopMp3();
        } else {
            return;
        }
        openAnswer();
    }

    void presentationEnded() {
        if (continueLabel().visible()) return;
        if (!bw_.visible()) {
            if (p_.has(Mode::OpenAtEnd)) {
                if (!question_.visible()) openAnswer();
                return;
            }
            pushSpace_.hide();
        }
        answerCorrect_ = false;
        feedback();
    }

    // The feedback

    void feedback() {
        const runtime::Place place(session(), "Übung:feedback");
        answerTimer_.stop();
        ok_.hide();
        f1_.hide();
        if (!p_.has(Mode::ChoiceList)) answer_.setEnabled(false);
        if (list_.isOpen()) list_.choose();
        if (p_.has(Mode::ChoiceList) || p_.measured()) question_.hide();
        const auto& texts = session().texts;
        const bool praise = session().has(formats::Feedback::Praise);
        switch (presentation_) {
            case Presentation::Continuous:
                if (answerCorrect_) {
                    score();
                    runtime::playSuccess(session());
                    const std::string line = praise ? texts.praiseLine + " " +
                                                          base::replace(p_.texts[Text::PictureScore], "/",
                                                                        numText(base::roundHalfEven(measure_)))
                                                    : "";
                    showFeedback(line, false);
                } else if (revealed_ < 255) {
                    tryAgain();
                    revealStep();
                } else {
                    score();
                    runtime::playWarn(session());
                    bw_.hide();
                    showFeedback(solutionLine(Text::PictureScore), false);
                }
                return;
            case Presentation::Sound:
                if (answerCorrect_) {
                    score();
                    player_.rewindMp3();
                    const std::string line = praise ? texts.praiseLine + " " +
                                                          base::replace(p_.texts[Text::SoundScore], "/",
                                                                        numText(base::roundHalfEven(measure_)))
                                                    : "";
                    showFeedback(line, false);
                } else if (player_.position() < player_.duration()) {
                    player_.playMp3();
                    tryAgain();
                } else {
                    score();
                    bw_.hide();
                    showFeedback(solutionLine(Text::SoundScore), true);
                }
                return;
            case Presentation::AddColours:
            case Presentation::FalseColours:
            case Presentation::Plain:
                score();
                std::string line;
                if (answerCorrect_) {
                    runtime::playSuccess(session());
                    if (praise) line = texts.praiseLine;
                } else {
                    runtime::playWarn(session());
                    if (session().has(formats::Feedback::Solution)) {
                        line = presentation_ == Presentation::Plain
                                   ? solution()
                                   : base::replace(p_.texts[Text::Solution], "/", solution());
                    } else if (session().has(formats::Feedback::ErrorText)) {
                        line = texts.errorLine;
                    }
                }
                showFeedback(line, true);
                return;
        }
    }

    std::string solutionLine(Text score) const {
        return base::replace(p_.texts[Text::Solution], "/", solution()) + "  " +
               base::replace(p_.texts[score], "/", numText(100));
    }

    void tryAgain() {
        if (attempts_ < p_.attemptLimit) {
            pushSpace_.setText(session().texts.errorLine + " " + p_.texts[Text::PushSpace]);
            pushSpace_.show();
        } else {
            feedback_.hide();
            pushSpace_.hide();
            bw_.show();
        }
        answer_.hide();
    }

    void showFeedback(const std::string& line, bool timed) {
        feedback_.setText(line);
        feedback_.show();
        offerContinue();
        startFeedbackTimer_ = timed && p_.feedbackTimed();
        if (reveal_ && p_.palette() && helps_ < p_.helpSteps) return startFreeReveal();
        if (startFeedbackTimer_) startFeedbackClock();
    }

    void startFeedbackClock() {
        feedbackTimerStart_ = platform::now();
        feedbackTimer_.start(1000);
    }

    void score() {
        const runtime::Place place(session(), "Übung:Zwischenwertung");
        if (presentation_ == Presentation::Continuous) {
            revealed_ = std::min(revealed_, 255);
            measure_ = revealedShare(revealed_);
        } else if (presentation_ == Presentation::Sound) {
            measure_ = player_.duration() > 0 ? player_.position() * 100 / player_.duration() : 0;
        } else {
            measure_ = platform::now() - answerStart_;
        }
        const ScoredTask scored{.right = answerCorrect_, .attempts = attempts_};
        std::optional<char> mark;
        if (p_.helps()) mark = runtime::digitChar(helps_, true);
        // The tally's seconds are the task's measure.
        runtime::answer(session(), tally_,
                        {.right = answerCorrect_,
                         .value = listValue(p_, scored),
                         .item = item_->number,
                         .helps = helps_,
                         .wrongCount = wrongOf(p_, scored),
                         .helpMark = mark,
                         .seconds = measure_});
        restoreList();
    }

    // Keys and clicks

    void onKey(platform::KeyEvent& key) override {
        if (key.repeat) return;
        if (key.code == key::f1 && f1_.visible()) return help();
        if (key.code == key::enter && ok_.visible()) return judgeTyped();
        if (key.code == key::space && pushSpace_.visible()) {
            key.swallow();
            return pauseAction();
        }
    }

    void onMouseClick(const platform::MouseEvent&) override {
        if (pushSpace_.visible()) pauseAction();
    }

    void answerTick() {
        if (platform::now() - answerTimerStart_ <= p_.answerSeconds) return;
        answerTimer_.stop();
        answerCorrect_ = false;
        feedback();
    }

    void feedbackTick() {
        if (platform::now() - feedbackTimerStart_ <= p_.feedbackSeconds) return;
        feedbackTimer_.stop();
        continueLabel().hide();
        newTask();
    }

    Material& material_;
    const Parameters& p_;
    const Presentation presentation_;
    runtime::Tally tally_{session().commandLine.taskCount};
    ListShows lists_;
    runtime::ChoiceList list_;
    runtime::Mp3Player player_;
    std::optional<Reveal> reveal_;
    const Item* item_ = nullptr;
    platform::Rect picturePlace_;
    RevealOrder order_;
    std::vector<int> pending_;
    std::string displaced_;
    double listLeftDefaultPixel_ = 0, listLeftPixel_ = 0, listWidthPixels_ = 0;
    double answerStart_ = 0, answerTimerStart_ = 0, feedbackTimerStart_ = 0;
    double measure_ = 0;
    int taskNo_ = 0, attempts_ = 0, helps_ = 0, revealed_ = 0, revealAt_ = 0;
    int correctRow_ = 0, matchLength_ = 0, autoOk_ = autoOkOff;
    bool answerCorrect_ = false, swapped_ = false, started_ = false, startFeedbackTimer_ = false;

    platform::TextBox answer_{*this,
                              scaled({.bounds = {190, 420, 260, 30}, .font = {.pointSize = 14.25}, .visible = false})};
    platform::Label question_{*this, scaled({.bounds = {20, 423, 0, 30},
                                             .text = p_.question,
                                             .font = {.pointSize = 14.25},
                                             .textColour = colour(runtime::Palette::text),
                                             .autoSize = true,
                                             .visible = false})};
    runtime::LabelButton ok_{
        *this, scaled({.bounds = {500, 420, 80, 33}, .text = "OK", .font = {.pointSize = 14}, .visible = false})};
    runtime::LabelButton f1_{
        *this, scaled({.bounds = {550, 420, 80, 33}, .text = "F1", .font = {.pointSize = 14}, .visible = false})};
    platform::Label pushSpace_{*this, scaled({.bounds = {0, 455, 640, 24},
                                              .font = {.pointSize = 14.25},
                                              .textColour = colour(runtime::Palette::text),
                                              .align = Alignment::Centre,
                                              .visible = false})};
    platform::Label bw_{*this, scaled({.bounds = {0, 455, 640, 24},
                                       .text = session().texts.waitText,
                                       .font = {.pointSize = 14.25},
                                       .textColour = colour(runtime::Palette::text),
                                       .align = Alignment::Centre,
                                       .visible = false})};
    platform::Label feedback_{*this, scaled({.bounds = {0, 455, 640, 24},
                                             .font = {.pointSize = 14.25},
                                             .textColour = colour(runtime::Palette::text),
                                             .align = Alignment::Centre,
                                             .visible = false})};
    platform::Label taskNumber_{
        *this, scaled({.bounds = {540, 2, 60, 22}, .textColour = colour(runtime::Palette::text), .visible = false})};
    platform::Timer answerTimer_{[this] { answerTick(); }};
    platform::Timer feedbackTimer_{[this] { feedbackTick(); }};
    platform::Timer revealTimer_{[this] { revealTick(); }};
    platform::Timer freeReveal_{[this] { freeRevealTick(); }};
};

}  // namespace

Outcome playTasks(runtime::Session& session, Material& material) {
    RevealForm form(session, material);
    form.run();
    return form.outcome();
}

}  // namespace reveal
