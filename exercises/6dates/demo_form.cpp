// The demonstration: the five days around today, then the months of the year with their lengths.

#include <algorithm>
#include <sstream>

#include "base/text.h"
#include "exercises/6dates/forms.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"
#include "runtime/run/texts.h"

namespace dates {
namespace {

std::vector<std::string> threeWords(const std::string& text) {
    std::istringstream words(text);
    std::string first;
    std::string second;
    words >> first >> second;
    std::string rest;
    std::getline(words, rest);
    return {first, second, base::trim(rest)};
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

class CalendarDemo : public runtime::ExerciseForm {
public:
    CalendarDemo(runtime::Session& session, Run& run)
        : ExerciseForm(session, {.place = "Demo: Demo1", .pointSize = 20.25, .continueBounds = {260, 420, 120, 30}}),
          run_(run) {
        back_.onClick = [this] { firstPage(); };
        close_.onClick = [this] { finish(); };
    }

private:
    void onActivate() override {
        firstPage();
        tick_.start(1000);
    }

    void firstPage() {
        const runtime::Place place(session(), "Demo: Demo1");
        pageStart_ = platform::now();
        onSecondPage_ = false;
        ++shown_;
        wipe();
        const Parameters& p = run_.parameters;
        printCentred({320, 30}, p.demoTexts[0], colour(2));
        base::DateFormat padded = run_.calendar.format;
        padded.pad = "0";
        for (int i = 1; i <= 5; ++i) {
            const int day = run_.calendar.today - 3 + i;
            const double y = i * 36 + 80;
            printAt({12, y}, p.dayWords[static_cast<size_t>(i)], colour(1));
            printAt({272, y}, p.weekdays[static_cast<size_t>(base::weekdayIndex(day))], colour(1));
            printAt({456, y}, base::julianToDate(day, padded, run_.calendar.year), colour(1));
        }
        // The continue label and its keys turn to the second page.
        offerContinue();
        back_.hide();
        close_.hide();
    }

    void secondPage() {
        const runtime::Place place(session(), "Demo: Demo2");
        // Only the time until the second page counts, and each first page anew.
        if (!onSecondPage_) shownSeconds_ += platform::now() - pageStart_;
        onSecondPage_ = true;
        wipe();
        const Parameters& p = run_.parameters;
        printCentred({320, 30}, p.demoTexts[0], colour(2));
        const std::vector<std::string> heads = threeWords(p.demoTexts[1]);
        const int year = base::calendarDate(run_.calendar.today + 2).year;
        for (const double offset : {0.0, 328.0}) {
            const double daysX = offset + (offset == 0 ? 228 : 236);
            printAt({offset + 16, 66}, heads[0], colour(2));
            printAt({offset + 70, 66}, heads[1], colour(2));
            printAt({daysX, 66}, heads[2], colour(2));
            for (int r = 1; r <= 6; ++r) {
                const int month = r + (offset == 0 ? 0 : 6);
                const double y = r * 30 + 78;
                printAt({offset + 16, y}, twoDigits(month), colour(1));
                printAt({offset + 70, y}, p.months[static_cast<size_t>(month)], colour(1));
                // February is the month whose length changes: its mark leads to the note below.
                printAt({daysX, y}, month == 2 ? " 28*" : " " + std::to_string(base::daysInMonth(month, year)),
                        colour(1));
            }
        }
        const platform::Font small = scale().font(10);
        for (int i = 2; i <= 4; ++i)
            sketch().text({1, 340.0 + (i - 2) * 20}, p.demoTexts[static_cast<size_t>(i)], small, colour(1));
        continueLabel().hide();
        back_.show();
        close_.show();
    }

    void onContinue() override { secondPage(); }

    void onTick() {
        const double passed = platform::now() - pageStart_;
        if (!onSecondPage_ && passed > run_.parameters.demoSeconds / 2) secondPage();
        if (passed > run_.parameters.demoSeconds) finish();
    }

    static int firstLetter(const std::string& caption) {
        return caption.empty() ? 0
                               : static_cast<int>(runtime::upperCaseOem(caption.substr(0, 1), {},
                                                                        runtime::MisreadLetters::Capitalised)[0]);
    }

    // The first page turns when Esc or its letter is let go, so that the same press cannot also close the second.
    void onKeyRelease(platform::KeyEvent& key) override {
        if (onSecondPage_) return;
        if (key.code == platform::key::escape || key.code == firstLetter(session().texts.continueCaption)) secondPage();
    }

    void onKey(platform::KeyEvent& key) override {
        if (!onSecondPage_) return;
        if (key.code == platform::key::escape || key.code == firstLetter(session().texts.endDemoCaption))
            finish();
        else if (key.code == firstLetter(session().texts.backCaption))
            firstPage();
    }

    void finish() {
        tick_.stop();
        for (int i = 0; i < shown_; ++i) run_.account.demonstrationShown(i == 0 ? shownSeconds_ : 0);
        close();
    }

    Run& run_;
    double pageStart_ = 0;
    double shownSeconds_ = 0;
    int shown_ = 0;
    bool onSecondPage_ = false;
    platform::Timer tick_{[this] { onTick(); }};
    runtime::LabelButton back_{*this, buttonLook({190, 420, 120, 30}, session().texts.backCaption, 12)};
    runtime::LabelButton close_{*this, buttonLook({330, 420, 120, 30}, session().texts.endDemoCaption, 12)};
};

}  // namespace

void showDemonstration(runtime::Session& session, Run& run) {
    CalendarDemo(session, run).run();
}

}  // namespace dates
