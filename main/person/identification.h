#pragma once

#include <string>
#include <string_view>

#include "main/runner/session.h"

/// Finding out who has come, and what is to start for them.
namespace hub {

/// The main program's own command line: a person's code with what to start, then "I=" and the folder of the settings.
struct StartOptions {
    /// In capitals.
    std::string commandRest;
    std::string vvorDirectory;

    static StartOptions parse(std::string_view commandLine);
};

/// The first thing that happens once the main window is up.
void beginSession(Session& session, const std::string& commandRest);

/// Asks for a code, and then about the medication if the settings say so. False when that was cancelled.
bool choosePerson(Session& session);

}  // namespace hub
