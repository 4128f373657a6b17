#pragma once

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "main/state/start_up.h"
#include "testing/installation.h"

namespace hub {

/// The main program's state as it loads from the installation as shipped, in one language. Nothing is run, and any
/// message it shows fails the test: the shipped data must load without a word.
class ShippedState : public Host {
public:
    explicit ShippedState(const std::string& language) : installation{language} {
        installation.useFullPaths();
        loadInstallation(state);
    }

    int runAndWait(const platform::Command&) override { return 0; }
    void start(const platform::Command&) override {}
    void showMessage(const std::string& text, const std::string&) override { ADD_FAILURE() << text; }
    void abort(int) override { throw std::runtime_error("the program ended"); }

    test::Installation installation;
    ProgramState state{.host = *this, .vvorDirectory = installation.folder()};
};

}  // namespace hub
