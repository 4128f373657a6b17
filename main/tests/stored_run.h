#pragma once

#include <gmock/gmock.h>

#include "formats/catalogue.h"
#include "main/state/languages.h"
#include "main/state/program_state.h"
#include "testing/installation.h"

namespace hub {

/// The main program's state with two made-up exercises, a person, and a finished run of alternative 3 of exercise 2.
class StoredRun : public testing::Test, public Host {
public:
    struct Ended {
        int exitCode;
    };

    explicit StoredRun(const std::string& language = "USA");

    int runAndWait(const platform::Command& command) override;
    void start(const platform::Command& command) override { commands.push_back(command); }
    void showMessage(const std::string& text, const std::string&) override { messages.push_back(text); }
    void abort(int exitCode) override { throw Ended{exitCode}; }

    /// A table of text fields, each as wide as `width`.
    void writeTable(const std::string& name, int width, const std::vector<std::vector<std::string>>& rows) const;

    test::Installation installation;
    ProgramState state{*this};
    formats::VvorSettings& settings = state.settings;
    std::vector<std::string> messages;
    std::vector<platform::Command> commands;
    bool reallyRunsPrograms = false;
};

}  // namespace hub
