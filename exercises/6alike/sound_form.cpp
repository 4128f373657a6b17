// A spoken word with a printed word or a picture: does the sound fit?

#include <algorithm>
#include <cstdlib>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6alike/forms.h"
#include "exercises/6alike/sound_pictures.h"
#include "exercises/6alike/trial_form.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "runtime/run/media_files.h"
#include "runtime/run/profile.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"
#include "vector/header_colours.h"

namespace alike {
namespace {

/// The slots that the suite's pictures name in their "/c" header, for a picture file without one.
constexpr std::string_view libraryColours = "16,24,25,26,27,28,29,30,31,32,33,36,34,37,63,0";

constexpr runtime::DesignRect wordBounds{0, 300, 640, 43};
/// The word stands higher when no picture comes with it.
constexpr int wordTopAlone = 200;
constexpr int bitmapTop = 30;
constexpr int lowestWordTop = 360;

class SoundForm : public TrialForm {
public:
    SoundForm(runtime::Session& session, const Parameters& parameters, const vec::VecFile* pictures,
              const runtime::Palette& pictureColours)
        : TrialForm(session, parameters,
                    {.answerTop = 400,
                     .feedbackTop = 450,
                     .rightSlot = static_cast<int>(Slot::FigureRight),
                     .wrongSlot = static_cast<int>(Slot::FigureWrong)}),
          pictures_(pictures),
          pictureColours_(pictureColours) {}

private:
    bool withText() const { return parameters().has(Option::SoundText); }
    bool withPicture() const { return parameters().has(Option::SoundPicture); }

    bool presentPair() override {
        const std::vector<SoundItem>& items = parameters().sounds;
        const int count = static_cast<int>(items.size());
        // Two tasks in a row never play the same item, unless there is only one.
        current_ = draw_.next(session().random, count);
        const SoundItem& item = items[static_cast<size_t>(current_)];
        int wordTop = withText() && !withPicture() ? wordTopAlone : wordBounds.y;
        if (withPicture()) {
            if (pictures_ != nullptr) {
                drawPicture(item);
            } else {
                wordTop = drawBitmap(item, wordTop);
            }
        }
        if (withText()) {
            word_.setBounds(sketch().area({0, wordTop, wordBounds.width, wordBounds.height}));
            word_.setText(item.text);
            word_.show();
        } else {
            word_.hide();
        }
        playSound(item);
        return item.fits;
    }

    void drawPicture(const SoundItem& item) {
        const int index = base::toInt16(std::atof(item.picture.c_str())) - 1;
        if (index < 0 || index > pictures_->lastIndex()) {
            // No such picture: the program's picture fault, and the task goes on without one.
            platform::messageBox("Unvollständiger Befehl ?\nfehlt die Endemarke ,*,   ?", "Fehler in Zpaint-Objekt");
            return;
        }
        sketch().fillBox({100, 30}, {540, 300}, colour(Slot::Background));
        session().pictures->zpaint(canvas(), pictures_->picture(index), pictureColours_.slots(),
                                   {.at = sketch().at({320, 150}), .colour = 15, .scale = scale().scaleX(8)});
    }

    /// Returns where the word goes: below the picture, but not too low.
    int drawBitmap(const SoundItem& item, int wordTop) {
        const std::string path = session().file(formats::Path::Bitmaps, item.picture);
        runtime::checkOwnFile(session(), path, "Sound:newtask");
        const auto [picture, zoom, size] =
            runtime::loadBitmap(scale(), path, {640, lowestWordTop - bitmapTop - 20}, colour(Slot::Background));
        const platform::Point corner{scale().playArea().centre().x - size.width / 2,
                                     sketch().at({0, bitmapTop}).rounded().y};
        canvas().stretch(picture, platform::Rect::at(corner, size), {.smooth = true});
        const int below = bitmapTop + static_cast<int>(scale().unscaleY(size.height)) + 20;
        (void)wordTop;
        return std::min(below, lowestWordTop);
    }

    void playSound(const SoundItem& item) {
        player_.close();
        const std::string path = soundPath(session().settings, parameters().soundHeader, item.sound);
        runtime::checkOwnFile(session(), path, "Sound:NewTask");
        // A file that is no sound would leave the task silent and still be scored.
        if (!player_.open(path)) throw runtime::badFile(path, "the file is no sound");
        player_.play();
    }

    std::optional<int> item() const override { return current_ + 1; }
    std::string levelAfter(bool) override { return {}; }
    void noteAnswer(bool, double) override { player_.close(); }
    std::string promptSound() const override { return {}; }

    const vec::VecFile* pictures_;
    const runtime::Palette& pictureColours_;
    platform::Label word_{*this, scaled({.bounds = wordBounds,
                                         .font = {.pointSize = 20.25},
                                         .textColour = colour(Slot::Text),
                                         .align = platform::Alignment::Centre,
                                         .visible = false})};
    platform::SoundPlayer player_;
    // The first item never comes first.
    int current_ = 0;
    ItemDraw draw_{0};
};

}  // namespace

SoundPictures loadSoundPictures(runtime::Session& session, const Parameters& parameters) {
    SoundPictures pictures{.colours = session.palette};
    if (parameters.pictureFile.empty()) return pictures;
    // The loader opens the file without looking for it, and reports its faults as its own.
    const runtime::Place place(session, session.profile.errors.reading.pictureFile);
    pictures.file = runtime::loadPictures(session, session.file(formats::Path::VectorPictures, parameters.pictureFile));
    if (vec::hasColours(pictures.file->header)) {
        pictures.colours.useHeader(pictures.file->header);
    } else {
        pictures.colours.useIndexes(libraryColours);
    }
    return pictures;
}

Outcome playSounds(runtime::Session& session, const Parameters& parameters, const runtime::Palette& formColours,
                   const SoundPictures& pictures) {
    // The form's own colours come from the "@RGB" line.
    session.palette = formColours;
    Outcome outcome;
    SoundForm form(session, parameters, pictures.file ? &*pictures.file : nullptr, pictures.colours);
    outcome.tally = form.play();
    return outcome;
}

}  // namespace alike
