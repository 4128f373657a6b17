#pragma once

#include <string>
#include <string_view>

#include "runtime/run/session.h"

/// The sounds and texts with which exercises answer the client.
namespace runtime {

// These play whatever the settings say.
void playSuccess(const Session& session);
void playWarn(const Session& session);
void playBang(const Session& session);
/// Short forms of the success and warning sounds, for items that follow each other within a second.
void playShortSuccess(const Session& session);
void playShortWarn(const Session& session);

// The parts of the usual feedback, for an exercise that gives only some of them. Each is silent or empty unless the
// settings ask for it.
void playSuccessIfWanted(const Session& session);
void playWarnIfWanted(const Session& session);
std::string praiseIfWanted(const Session& session);
std::string errorLineIfWanted(const Session& session);

/// After a wrong answer, without a sound: the solution or else the error text, as the settings ask. For a task form,
/// whose answer() plays the sounds.
std::string correctionIfWanted(const Session& session, std::string_view solution);

/// Whether the settings ask for any of praise, error text and solution; marks on the task go with them.
bool showsFeedback(const Session& session);

/// After a right answer: plays the fanfare and gives the praise, each if the settings ask for it.
std::string praiseFeedback(const Session& session);

/// After a wrong answer: plays the warning and gives the solution or else the error text, as the settings ask.
std::string answerFeedback(const Session& session, std::string_view solution);

/// How timeScoreText writes the seconds.
enum class SecondsText {
    /// Rounded, with a zero before the point: "Time 0.45 s".
    Rounded,
    /// In the standard number text right behind the lead: "Time .45 s".
    Standard,
};

/// The time taken and the score so far, as far as the settings ask for them.
std::string timeScoreText(const Session& session, double seconds, double score, int decimals = 2,
                          SecondsText secondsText = SecondsText::Rounded);

}  // namespace runtime
