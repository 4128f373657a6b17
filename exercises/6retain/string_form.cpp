// One string is shown in the stroke font, and then picked from a list of similar ones.

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6retain/memory_form.h"
#include "fonts/stroke_font.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/media_files.h"

namespace retain {
namespace {

using platform::PointF;

constexpr int rowPitch = 41;
/// Rows further down are only there to distract.
constexpr int targetRows = 5;
constexpr runtime::DesignRect nextTaskButton{270, 432, 100, 33};

fonts::StrokeFont loadFont(runtime::Session& session) {
    const std::string path = session.file(formats::Path::VectorPictures, "char");
    const runtime::Place place(session, "formeinprägstring:LoadFont", path);
    return runtime::loadStrokeFont(session, "char");
}

class StringForm : public MemoryForm {
public:
    StringForm(runtime::Session& session, const Material& material, Score& score)
        : MemoryForm(session, material, score,
                     {.form = {.place = "formeinprägstring", .pointSize = 16, .continueBounds = cornerButton},
                      // A held arrow key moves the frame on, and a held letter goes on to its next row.
                      .input = {.onlyWhileAnswering = true, .autoRepeats = true}},
                     {0, 376, 640, 33}),
          strokes_(loadFont(session)) {
        ok_.onClick = [this] { list_.choose(); };
    }

private:
    const std::vector<std::string>& rows() const { return material_.strings[taskIndex()]; }
    int rowCount() const { return static_cast<int>(rows().size()); }
    int listTop() const { return std::max(72, 300 - rowPitch * rowCount()); }

    /// The font is indexed by the codes that the file has.
    std::string codesOf(std::string_view text) const { return base::encode(text, session().codePage()); }
    int widthOf(std::string_view text) const { return strokes_.textWidth(codesOf(text)); }

    /// Box signs are drawn with doubled strokes.
    bool hasBoxSigns() const {
        return std::ranges::any_of(rows(), [this](const std::string& row) {
            const unsigned char first = codesOf(base::trim(row))[0];
            return first >= 179 && first <= 218;
        });
    }

    void write(PointF baseline, std::string_view text) {
        strokes_.OutText(canvas(), baseline.rounded(), codesOf(text),
                         {.colour = colour(material_.slots.word),
                          .thickness = scale().pixelSize() * (hasBoxSigns() ? 2 : 1),
                          .map = [this](PointF at) {
                              return sketch().at({at.x, at.y});
                          }});
    }

    void present() override {
        feedback_.hide();
        prompt_.show();
        continueLabel().setBounds(sketch().area(cornerButton));
        targetRow_ = random().below(std::min(targetRows, rowCount()));
        write({320 - widthOf(rows()[targetRow_]) / 2.0, 176}, rows()[targetRow_]);
    }

    void ask() override {
        constexpr int centre = 314, margin = 8, aboveBottom = 10;
        // Even an empty label would take the clicks on the lowest row.
        prompt_.hide();
        printFitted(32, material_.texts[Text::WhichString], colour(material_.slots.mark));
        int widest = 0;
        for (int row = 0; row < rowCount(); ++row) {
            const int width = widthOf(rows()[row]);
            widest = std::max(widest, width);
            write({centre - width / 2.0, listTop() + rowPitch * (row + 1) - aboveBottom}, rows()[row]);
        }
        list_.open(rows(), {.left = centre - widest / 2.0 - margin,
                            .width = static_cast<double>(widest + 2 * margin),
                            .top = static_cast<double>(listTop()),
                            .rowHeight = rowPitch,
                            .frameColour = colour(material_.slots.mark)});
        score_.countChoices(1, rowCount());
        drawEnterHint();
        ok_.show();
    }

    void drawEnterHint() {
        constexpr std::string_view hint = "<Enter>";
        const platform::Colour ink = colour(material_.slots.text);
        // The hint is centred by its width on the screen, and its arrows keep their design lengths beside it.
        const platform::PointF topCentre = sketch().at({319, 440});
        const double left = topCentre.x - platform::textWidth(font(), hint) / 2.0;
        const double top = topCentre.y, bottom = sketch().at({319, 462}).y, barb = scale().scaleY(5);
        const auto arrow = [&](double x, double tip, double tail) {
            const double back = tail > tip ? barb : -barb;
            for (const PointF end : {PointF{x, tail}, {x - barb, tip + back}, {x + barb, tip + back}}) {
                canvas().line({x, tip}, end, ink);
            }
        };
        arrow(left, top, bottom);
        arrow(left + scale().stepPixels({12, 0}).x, bottom, top);
        canvas().drawText({left + scale().stepPixels({26, 0}).x, top}, hint, font(), ink);
    }

    void eraseEnterHint() { sketch().fillRect({200, 436, 300, 36}, backColour()); }

    void judge(int row) {
        ok_.hide();
        eraseEnterHint();
        const bool right = row == targetRow_;
        const int top = std::max(368, listTop() + rowPitch * rowCount() + 2);
        feedback_.setBounds(sketch().area({0, top, 350, 29}));
        feedback_.setTextColour(colour(right ? material_.slots.result : material_.slots.text));
        feedback_.setText(right ? runtime::praiseIfWanted(session()) : runtime::correctionIfWanted(session(), ""));
        feedback_.show();
        if (!right && session().has(formats::Feedback::Solution)) write({360, top + 19.0}, rows()[targetRow_]);
        continueLabel().setBounds(sketch().area(nextTaskButton));
        // Unlike the other tasks and the frames, the list has these without a blank.
        book({.right = right, .withoutBlank = true});
    }

    fonts::StrokeFont strokes_;
    int targetRow_ = 0;
    runtime::ChoiceList list_{*this, [this](int row) { judge(row); }};
    platform::Label feedback_{*this, scaled({.align = platform::Alignment::Right})};
    platform::Label ok_{*this, buttonLook(cornerButton, "OK")};
};

}  // namespace

runtime::Tally playStrings(runtime::Session& session, const Material& material, Score& score) {
    return StringForm(session, material, score).play();
}

}  // namespace retain
