#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>

#include "formats/catalogue.h"
#include "formats/dbase.h"
#include "formats/route_log.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "testing/installation.h"
#include "testing/player.h"

namespace admin_test {

constexpr auto page = base::CodePage::Oem850;

class AdminTest : public testing::Test {
protected:
    explicit AdminTest(const std::string& language = "USA") : home(language) {}

    void start(const std::string& mode, const test::PlayerSetup& setup = {}) {
        home.saveSettings();
        player.reset();
        player.emplace(home.folder(), "-2" + mode + ' ' + home.folder(), setup);
    }

    /// The text box of the top form.
    const platform::TextBox* textBox(int which = 0) const {
        for (const platform::Control* control : player->controls()) {
            if (const auto* box = dynamic_cast<const platform::TextBox*>(control); box && which-- == 0) return box;
        }
        return nullptr;
    }
    void retype(const std::string& text, int which = 0) {
        const platform::TextBox* box = textBox(which);
        ASSERT_NE(box, nullptr) << player->screenText();
        player->click(box->bounds().centre());
        player->press(platform::key::end);
        for (size_t count = box->text().size(); count > 0; --count) player->press(platform::key::backspace);
        player->type(text);
    }
    /// The caption of the control that has the focus on the top form.
    std::string focused() const {
        const platform::Control* focus = player->topForm() ? player->topForm()->focus() : nullptr;
        return focus ? focus->text() : "";
    }
    const platform::ListBox* list() const {
        for (const platform::Control* control : player->controls()) {
            if (const auto* found = dynamic_cast<const platform::ListBox*>(control)) return found;
        }
        return nullptr;
    }
    /// Closes a message box after checking that it says `text`.
    void expectMessage(const std::string& text) {
        const auto shown = player->messageBox();
        ASSERT_TRUE(shown.has_value()) << player->screenText();
        EXPECT_THAT(*shown, testing::HasSubstr(text));
        player->press(platform::key::enter);
    }

    /// A person with a folder of side results.
    std::string personFolder(const std::string& code = "ANNA") {
        home.writeLines("ii/P.DAT", {"Anna", "70,2,1,1,1,1,1,1,1", "\"\",\"" + code + "\""});
        return "results/vv/" + code + "/";
    }

    test::Installation home;
    std::optional<test::Player> player;
};

/// A route run of two streets of which one was driven as shown, on a map of 2 by 2 blocks.
inline formats::RouteLogRecord sampleRoute(std::string name, int sex) {
    return {.name = std::move(name),
            .age = 70,
            .sex = sex,
            .date = "09.03.2026",
            .time = "10:00:00",
            .segments = 2,
            .matches = 1,
            .percent = 50,
            .columnCount = 2,
            .rowCount = 2,
            .streetHalfWidth = 5,
            .borderInset = 20,
            .mapHeight = 400,
            .mapWidth = 600,
            .columnX = {20, 200, 400, 580},
            .rowY = {20, 150, 300, 380},
            .diagonals = {"-1,-1/"},
            .shown = {{1, 1}, {2, 1}, {2, 2}},
            .driven = {{1, 1}, {1, 2}, {2, 2}}};
}

}  // namespace admin_test
