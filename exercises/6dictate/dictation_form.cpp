#include "exercises/6dictate/dictation_form.h"

#include <algorithm>

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/clock.h"
#include "runtime/form/fitting.h"
#include "runtime/run/errors.h"
#include "runtime/run/media_files.h"
#include "runtime/run/texts.h"

namespace dictate {
namespace {

using platform::Rect;
using runtime::DesignRect;

constexpr DesignRect targetBounds{20, 22, 600, 200};
/// Where the text stands while the playback controls need the rest of its place.
constexpr DesignRect shortTargetBounds{20, PlaybackPanel::buttonsBottom, 600, 78};
constexpr DesignRect inputBounds{20, 234, 600, 204};
constexpr DesignRect commentBounds{20, 444, 490, 30};
constexpr DesignRect buttonBounds{520, 444, 100, 30};
constexpr runtime::DesignSize largestPicture{630, 230};

constexpr int maxInputLines = 10;
constexpr int markedLineHeight = 20;
constexpr int markedInset = 2;

}  // namespace

DictationForm::DictationForm(runtime::Session& session, const Parameters& parameters, const runtime::TextBlock& texts,
                             const Item& item)
    : ExerciseForm(session, {.place = "form2:feedback", .continueBounds = buttonBounds}),
      parameters_(parameters),
      texts_(texts),
      item_(item),
      target_(*this, scaled({.bounds = parameters.soundMode() ? shortTargetBounds : targetBounds,
                             .text = item.targetText,
                             .textColour = colour(Slot::Text),
                             .backColour = colour(Slot::TargetBox),
                             .border = true,
                             .visible = parameters.showText()})),
      input_(*this,
             scaled({.bounds = inputBounds, .textColour = colour(Slot::Text), .backColour = colour(Slot::InputBox)}),
             platform::Lines::Many),
      comment_(*this, scaled({.bounds = commentBounds,
                              .text = texts[Text::Prompt],
                              .textColour = colour(Slot::Text),
                              .middle = true})),
      ok_(*this, scaled({.bounds = buttonBounds, .text = "OK"})) {
    if (parameters.pictureMode()) DisplayPicture();
    if (parameters.soundMode()) addPlayback();

    ok_.onClick = [this] { feedback(); };
    input_.onChange = [this] { limitLines(); };
    input_.onChar = [this](platform::CharEvent& typed) {
        if (typed.character != platform::key::enter) return;
        typed.swallow();
        feedback();
    };
}

void DictationForm::onActivate() {
    startTime_ = platform::now();
}

void DictationForm::onKey(platform::KeyEvent& key) {
    if (playback_) playback_->onKey(key);
}

void DictationForm::DisplayPicture() {
    const std::string path = session().file(formats::Path::Bitmaps, parameters_.itemPicture);
    const runtime::Place place(session(), "form2:DisplayPicture", path);
    if (!base::fileExists(path)) throw base::Error(base::ErrorCode::FileNotFound, path);
    const auto [picture, zoom, size] = runtime::loadBitmap(scale(), path, largestPicture, backColour());
    const Rect area = scale().playArea();
    const platform::Point corner{area.centre().x - size.width / 2, area.y + base::toInt(2 * zoom)};
    canvas().stretch(picture, Rect::at(corner, size), {.smooth = true});
}

void DictationForm::addPlayback() {
    playback_.emplace(*this, texts_, session().phase.practice ? parameters_.practiceSound : parameters_.itemSound);
    target_.raise();
}

void DictationForm::limitLines() {
    // Setting the text comes back here, until it fits.
    if (std::ssize(input_.visualLines()) > maxInputLines) {
        input_.setText(base::left(input_.text(), base::length(input_.text()) - 1));
    }
}

void DictationForm::feedback() {
    // Not the box's own lines: it also wraps at hyphens, which would turn one right word into two wrong ones.
    const auto lines = platform::wrapText(font(), input_.text(), input_.bounds().width - 2 * markedInset);
    outcome_ = judge(item_, lines, platform::inputTime() - startTime_);
    if (playback_) playback_->finish();
    input_.hide();
    ok_.hide();
    target_.setBounds(sketch().area(targetBounds));
    target_.setVisible(!parameters_.pictureMode());
    runtime::setFittedText(comment_, comment(), font());
    drawMarkedInput();
    offerContinue();
}

std::string DictationForm::comment() const {
    std::string speed;
    if (outcome_.charsPerMinute) {
        const std::string perMinute = base::trim(base::FORMATPBDLL("###", *outcome_.charsPerMinute));
        speed = base::replace(base::formForCount(texts_[Text::Speed], perMinute), "\\", perMinute);
    }
    const Comparison& words = outcome_.comparison;
    // The noun counts the words of the text, the second number.
    const std::string target = base::str(words.targetWords);
    return speed + "     " +
           runtime::fillIn(base::formForCount(texts_[Text::Count], target), base::str(words.correctWords), target);
}

void DictationForm::drawMarkedInput() {
    const Rect box = input_.bounds();
    canvas().frameRect(box, platform::colours::black, colour(Slot::InputBox));

    const Comparison& comparison = outcome_.comparison;
    std::size_t wordNo = 0;
    double lineTopPixel = box.y + markedInset;
    for (const std::string& line : outcome_.typedLines) {
        std::string before;
        for (const std::string& word : base::split(line, ' ')) {
            if (!word.empty()) {
                const bool wrong = comparison.unplaced.at(wordNo++) && comparison.wrongWords() != 0;
                canvas().drawText({box.x + markedInset + platform::textWidth(font(), before), lineTopPixel}, word,
                                  font(), colour(wrong ? Slot::WrongWord : Slot::RightWord));
            }
            before += word + ' ';
        }
        lineTopPixel += scale().scaleY(markedLineHeight);
    }
}

}  // namespace dictate
