#include "main/menu/menu_file.h"

#include <algorithm>
#include <span>

#include "base/field_reader.h"
#include "base/text.h"
#include "formats/start_files.h"
#include "formats/text_file.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::ReadCsvLine;
using formats::Tokens;

constexpr int lockWordsInForce = 8;

bool makesNoEntry(ActionCode action) {
    return action == ActionCode::Hidden6 || action == ActionCode::Hidden7 || action == ActionCode::ColourSetupCaption;
}

/// Reads the sections of a menu file in their order.
class MenuFileReader {
public:
    explicit MenuFileReader(ProgramState& state)
        : state_(state),
          menu_(state.menu),
          file_(base::FieldReader::open(menuFilePath(state, state.settings.languageCode), state.codePage())) {}

    void read() {
        menu_ = {};
        readHeader();
        readDefaultPerson();
        readMenus();
        readCounts();
        readAddOns();
        readTexts();
    }

private:
    Tokens fields(std::string_view separators = ",\"") { return Tokens(ReadCsvLine(file_), separators); }

    void readHeader() {
        file_.skipLines(1);
        menu_.personTextWidth = fields().integer();
        file_.skipLines(1);
        menu_.minimumNormCount = fields().integer();
        file_.skipLines(1);
    }

    void readDefaultPerson() {
        Tokens line = fields();
        formats::PersonData& person = state_.person;
        person = {};
        person.name = menu_.menuFilePersonName = line.text();
        for (auto& value : person.values) value = line.integer();
        person.text = line.text();
        menu_.guest = person;
    }

    void readMenus() {
        bool titleExpected = true;
        for (std::string line = ReadCsvLine(file_); !line.starts_with("**"); line = ReadCsvLine(file_)) {
            if (line.starts_with('*')) {
                titleExpected = true;
            } else if (titleExpected) {
                menu_.menus.push_back({AddMnemonic(Tokens(line).text())});
                titleExpected = false;
            } else {
                readItem(Tokens(line));
            }
        }
        if (hiddenMenu_) {
            menu_.hiddenItems = menu_.menus[*hiddenMenu_].items;
            menu_.menus.erase(menu_.menus.begin() + *hiddenMenu_);
        }
    }

    void readItem(Tokens line) {
        const MenuItem item{line.text(), static_cast<ActionCode>(line.integer())};
        if (item.action == ActionCode::None) showMessage(state_, "MAIN:Menu number is zero \n" + item.caption, "Error");
        if (item.action == ActionCode::ColourSetupCaption) menu_.colourSetupItemText = base::trim(line.text());
        if (!makesNoEntry(item.action)) {
            menu_.menus.back().items.push_back(item);
        } else if (!hiddenMenu_) {
            hiddenMenu_ = std::ssize(menu_.menus) - 1;
        }
    }

    void readCounts() {
        Tokens line = fields();
        menu_.exerciseCount = std::clamp(line.integer(), 0, formats::maxExercises);
        line.integer();
        menu_.boardRows = std::max(line.integer(), 1);
    }

    void readAddOns() {
        for (std::string line = ReadCsvLine(file_); !line.starts_with('*'); line = ReadCsvLine(file_)) {
            menu_.addOns.push_back({line});
        }
    }

    void readRows(std::span<std::string> texts, std::initializer_list<int> rowLengths) {
        auto text = texts.begin();
        for (const int length : rowLengths) {
            Tokens line = fields();
            for (int i = 0; i < length; ++i) *text++ = line.text();
        }
    }

    void readTexts() {
        Texts& texts = state_.texts;
        texts.yesWord = fields().text();
        texts.noWord = fields().text();
        for (std::string& text : texts.MenuTexts) text = fields("\"").text();
        readRows(texts.EventTexts, {9});
        readRows(texts.ButtonTexts, {7, 5, 6, 3});
        readRows(texts.ResultTexts, {12, 4});
        file_.skipLines(3);
    }

    ProgramState& state_;
    MenuDefinition& menu_;
    base::FieldReader file_;
    /// The menu with the first item that makes no entry is left out of the bar.
    std::optional<int> hiddenMenu_;
};

}  // namespace

std::string menuFilePath(const ProgramState& state, std::string_view languageCode) {
    return formats::menuFilePath(state.settings, languageCode);
}

void LoadMenuFile(ProgramState& state) {
    readOrEnd(state, [&] { MenuFileReader(state).read(); });
}

void AppendHelpMenu(ProgramState& state) {
    state.menu.menus.push_back({AddMnemonic(state.texts[MenuText::help]),
                                {{state.texts[LanguageText::helpContents], ActionCode::Help},
                                 {state.menu.colourSetupItemText, ActionCode::ColourSetup},
                                 {state.texts[LanguageText::systemInformation], ActionCode::SystemInformation}}});
}

bool isMenuItemLocked(const formats::VvorSettings& settings, int menu, int item) {
    return menu < lockWordsInForce && base::isBitSet(settings.menuLockMasks.at(menu), item);
}

}  // namespace hub
