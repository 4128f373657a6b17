#include "runtime/run/feedback.h"

#include "base/number.h"
#include "base/text.h"
#include "platform/sound.h"
#include "runtime/run/texts.h"

namespace runtime {

using formats::Feedback;

void playSuccess(const Session& session) {
    platform::playSound(session.settings.sharedSound("tusch.wav"));
}

void playWarn(const Session& session) {
    platform::playSound(session.settings.sharedSound("warn.wav"));
}

void playBang(const Session& session) {
    platform::playSound(session.settings.sharedSound("bang1.wav"));
}

void playShortSuccess(const Session& session) {
    platform::playSound(session.settings.sharedSound("tuschk.wav"));
}

void playShortWarn(const Session& session) {
    platform::playSound(session.settings.sharedSound("warnk.wav"));
}

void playSuccessIfWanted(const Session& session) {
    if (session.has(Feedback::SuccessSound)) playSuccess(session);
}

void playWarnIfWanted(const Session& session) {
    if (session.has(Feedback::WarningSound)) playWarn(session);
}

std::string praiseIfWanted(const Session& session) {
    return session.has(Feedback::Praise) ? session.texts.praiseLine : "";
}

std::string errorLineIfWanted(const Session& session) {
    return session.has(Feedback::ErrorText) ? session.texts.errorLine : "";
}

bool showsFeedback(const Session& session) {
    return session.settings.feedbackFlags.hasAny({Feedback::Praise, Feedback::ErrorText, Feedback::Solution});
}

std::string praiseFeedback(const Session& session) {
    playSuccessIfWanted(session);
    return praiseIfWanted(session);
}

std::string answerFeedback(const Session& session, std::string_view solution) {
    playWarnIfWanted(session);
    return correctionIfWanted(session, solution);
}

std::string correctionIfWanted(const Session& session, std::string_view solution) {
    if (session.has(Feedback::Solution)) return session.texts.solutionLead + " " + std::string(solution);
    return errorLineIfWanted(session);
}

std::string timeScoreText(const Session& session, double seconds, double score, int decimals, SecondsText secondsText) {
    const formats::PrbTexts& texts = session.texts;
    std::vector<std::string> words;
    if (session.has(Feedback::AnswerTime)) {
        if (secondsText == SecondsText::Standard) {
            words = {base::trim(texts.timeLead) + base::str(base::ROUNDX(seconds, decimals)),
                     base::trim(texts.timeUnit)};
        } else {
            words = {base::trim(texts.timeLead), roundText(seconds, decimals), base::trim(texts.timeUnit)};
        }
    }
    if (session.has(Feedback::Score)) {
        const std::string shown = base::str(base::ROUNDX(score, decimals));
        words.insert(words.end(), {base::trim(texts.scoreLead) + shown,
                                   base::trim(texts.scoreUnitFor(base::readsAsOne(shown) ? 1 : 0))});
    }
    return base::join(words, " ");
}

}  // namespace runtime
