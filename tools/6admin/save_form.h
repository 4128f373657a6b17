#pragma once

#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "runtime/run/scale.h"

namespace admin {

/// Asks for the name of a text file to write, proposing one, and asks before an existing file is replaced.
class SaveForm : public platform::Form {
public:
    /// In German for the language code "D", in English for any other.
    SaveForm(const runtime::Scale& scale, const std::string& proposed, const std::string& languageCode);
    /// Nothing when the user cancels.
    const std::optional<std::string>& chosen() const { return chosen_; }

private:
    void onCloseRequest() override { close(); }
    void accept();
    void askToReplace(bool asking);

    bool german_;
    std::string exists_;
    platform::Label caption_;
    platform::Label kind_;
    platform::TextBox name_;
    platform::Label question_;
    platform::Button ok_;
    platform::Button cancel_;
    platform::Button yes_;
    platform::Button no_;
    /// The file that the typed name leads to.
    std::string target_;
    std::optional<std::string> chosen_;
};

}  // namespace admin
