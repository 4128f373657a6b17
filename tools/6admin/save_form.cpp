#include "tools/6admin/save_form.h"

#include <algorithm>
#include <string_view>

#include "base/path.h"
#include "base/text.h"
#include "formats/path_names.h"
#include "platform/font.h"
#include "platform/message_box.h"

namespace admin {

using namespace platform;

namespace {

Look at(const runtime::Scale& scale, runtime::DesignRect design, std::string text = {}) {
    return {.bounds = scale.mapRect(design), .text = std::move(text), .font = scale.font(12)};
}

/// The form stands where the desktop's own save dialog would, and speaks the installation's language as that does.
struct SaveTexts {
    const char* caption;
    const char* kind;
    const char* cancel;
    const char* yes;
    const char* no;
    const char* exists;
};

constexpr SaveTexts english{"Save as", "Text (*.txt)", "Cancel",
                            "Yes",     "No",           " already exists.\nDo you want to replace it?"};
constexpr SaveTexts german{"Speichern unter",
                           "Text (*.txt)",
                           "Abbrechen",
                           "Ja",
                           "Nein",
                           " ist schon vorhanden.\nSoll die Datei ersetzt werden?"};

const SaveTexts& textsIn(const std::string& languageCode) {
    return base::upper(base::trim(languageCode)) == "D" ? german : english;
}

}  // namespace

SaveForm::SaveForm(const runtime::Scale& scale, const std::string& proposed, const std::string& languageCode)
    : german_(&textsIn(languageCode) == &german),
      exists_(textsIn(languageCode).exists),
      caption_(*this, at(scale, {40, 120, 560, 26}, textsIn(languageCode).caption)),
      kind_(*this, at(scale, {40, 150, 560, 26}, textsIn(languageCode).kind)),
      name_(*this, at(scale, {40, 180, 560, 28}, proposed)),
      question_(*this, at(scale, {40, 230, 560, 52})),
      ok_(*this, at(scale, {180, 300, 100, 33}, "OK")),
      cancel_(*this, at(scale, {360, 300, 100, 33}, textsIn(languageCode).cancel)),
      yes_(*this, at(scale, {180, 300, 100, 33}, textsIn(languageCode).yes)),
      no_(*this, at(scale, {360, 300, 100, 33}, textsIn(languageCode).no)) {
    setTitle(textsIn(languageCode).caption);
    ok_.onClick = [this] { accept(); };
    cancel_.onClick = [this] { close(); };
    yes_.onClick = [this] {
        chosen_ = target_;
        close();
    };
    no_.onClick = [this] { askToReplace(false); };
    // Enter answers the button that has the focus, and the question opens on No, so a key held or pressed once too
    // often keeps the file. From the name box Enter means OK; Esc always backs out.
    ok_.clickedByEnter = true;
    cancel_.clickedByEscape = true;
    no_.clickedByEscape = true;
    askToReplace(false);
}

void SaveForm::accept() {
    const std::string name = base::trim(name_.text());
    if (name.empty()) return;
    // The name is typed as the suite writes paths. A double quote would end a name where the suite quotes one, and the
    // main program refuses it for the same file, so it is refused here too, with the quote named.
    if (const std::string refusal = formats::unstorablePathMessage(name, std::nullopt, german_); !refusal.empty()) {
        messageBox(refusal);
        return name_.setFocus();
    }
    // The suite's paths find a file whatever the case of its name and without trailing blanks and dots, so the question
    // names, and the legend goes to, the file that the name leads to.
    target_ = base::resolvePath(name);
    if (base::fileExists(target_)) return askToReplace(true);
    chosen_ = target_;
    close();
}

void SaveForm::askToReplace(bool asking) {
    // The file has the question's first line: a long path keeps its end there, the file's name, behind a mark.
    const std::string_view exists = exists_;
    const std::size_t lineEnd = std::min(exists.find('\n'), exists.size());
    question_.setText(
        asking ? elideStart(question_.look().font, target_, question_.bounds().width, {}, exists.substr(0, lineEnd)) +
                     std::string(exists.substr(lineEnd))
               : "");
    question_.setVisible(asking);
    yes_.setVisible(asking);
    no_.setVisible(asking);
    ok_.setVisible(!asking);
    cancel_.setVisible(!asking);
    name_.setEnabled(!asking);
    (asking ? static_cast<Control&>(no_) : name_).setFocus();
}

}  // namespace admin
