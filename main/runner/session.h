#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/random.h"
#include "main/state/program_state.h"

namespace hub {

struct FeedbackPage;

/// What the course of a training asks of the windows.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual bool confirm(const std::string& message, const std::string& title) = 0;
    virtual bool confirmWithoutPerson(const std::string& message, const std::string& title) = 0;
    virtual bool confirmStandardSeries(const std::string& message) = 0;
    /// True when the person has been replaced by the one whose code was typed.
    virtual bool askPersonCode() = 0;

    /// Runs `step` from the event loop. The menu takes no command until then.
    virtual void schedule(int milliseconds, std::function<void()> step) = 0;
    /// Opens once more what the menu item picked last has opened.
    virtual void repeatLastCommand() = 0;

    virtual void closeStartPicture() = 0;
    virtual void closeLists() = 0;
    virtual void showMenu() = 0;
    /// Takes the menu away until the restoring key is typed.
    virtual void showClosingText(const std::vector<std::string>& lines) = 0;
    /// When the person has read it, continueAfterResults() follows.
    virtual void showFeedback(const FeedbackPage& page) = 0;
    virtual void close() = 0;
};

/// One sitting, from the program's start to its end.
struct Session {
    ProgramState& state;
    Desktop& desktop;
    base::Random random;
    /// The exercise that was started last, which a repeat block starts again.
    platform::Command exerciseCommand;
    /// The program was started for one exercise and ends with it.
    bool autoStartMode = false;
};

/// Saves the settings, marks what the user was told waits where its file could not take the mark before, takes the
/// person's data out of the exchange folder and closes the main window.
void endSession(Session& session);

}  // namespace hub
