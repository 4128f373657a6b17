#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formats/dbase.h"
#include "platform/colour.h"
#include "platform/form.h"
#include "platform/input.h"
#include "runtime/run/session.h"

/// The service program: replays of stored maze, route and flying-object runs, the legend, the export of the results
/// table, the tidy of the alternatives table and the opinion counts.
namespace admin {

inline constexpr std::string_view textFileName = "admin";
/// The menu and the end button's caption.
inline constexpr int mostMenuLines = 12;

/// The service program's own texts, read from "admin" in the language folder.
struct Texts {
    /// The entries as listed: the two columns of an entry are joined by a tab.
    std::vector<std::string> menu;
    std::string endCaption;
    /// 1..21; 0 stays empty.
    std::array<std::string, 22> service{};
    /// 3..17; 0..2 stay empty.
    std::array<std::string, 18> form{};

    /// The message about a file that is not there.
    std::string fileMissing(std::string_view path) const;
};

/// Throws for a menu of more than 12 lines, or a file that ends before its texts.
Texts readTexts(std::string_view path, base::CodePage page);

/// The message about a table that could not be opened: one that is not there, not a dBASE III table, or one that holds
/// fewer records than its header counts, which is said in German for the language code "D" and in English for any
/// other.
std::string dbfFailure(const formats::DbfError& error, std::string_view name, std::string_view languageCode);

/// What every form of the program shares.
struct Admin {
    runtime::Session& session;
    Texts texts;
    /// False when the program was started for one form, which then ends the program.
    bool fromMenu = true;

    const runtime::Scale& scale() const { return session.scale; }
    /// An entry of the colour table; an index outside it is a fault of the file that holds it.
    platform::Colour tableColour(int index, std::string_view file) const;
    bool isCancelKey(const platform::KeyEvent& key) const;
    bool isContinueKey(const platform::KeyEvent& key) const;
    /// The folder of the current person's side results, with its separator. Throws for a missing person file or a
    /// code that could not be a folder's name.
    std::string personalFolder() const;
    /// Back to the menu, or the end of the program.
    void leave(platform::Form& form) const;
};

}  // namespace admin
