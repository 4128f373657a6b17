#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/geometry.h"
#include "runtime/run/profile.h"
#include "runtime/run/session.h"

/// The small screens between the parts of a run.
namespace runtime {

/// Shows one line of text until the client continues.
void showNotice(Session& session, std::string_view text, const NoticeStyle& style = {});

/// Tells the client that the time for the demonstration is over.
void showDemoEnd(Session& session);

/// How the offer to repeat failed tasks looks, in design pixels.
struct RepeatStyle {
    platform::Font font = {.pointSize = 16};
    int leadTop = 112;
    int questionTop = 192;
    /// The note after the count of failed tasks stands on a line of its own at this height, rather than behind it.
    std::optional<int> noteTop = {};
    DesignRect yesBounds = {440, 430, 60, 30};
    DesignRect noBounds = {520, 430, 60, 30};
    /// A blank between the words after the count of failed tasks and the note.
    bool blankBeforeNote = false;
    /// Black on grey; otherwise the lead in the palette's text colour and the question in slot 2, on its background.
    bool plainColours = true;
};

/// Two lines in large serif letters over the two buttons, in the exercise's colours: the knowledge questions'.
extern const RepeatStyle serifRepeatStyle;

/// Asks whether the tasks of this phase that went wrong are to be done once more, and notes the answer. On a yes the
/// session stands before the first task of the repeat pass.
bool offerRepeat(Session& session, int failedTasks, const RepeatStyle& style = {});

struct RepeatOffer {
    RepeatStyle style = {};
    /// Only where the run's mode asks for the offer; otherwise whenever tasks went wrong.
    bool onlyWhenAsked = false;
};

/// Offers the tasks that went wrong once more, for as long as a pass leaves some: `failed` counts them, and `pass`
/// plays a repeat pass of them. Then writes the events since the result, the answers to the repeat questions among
/// them, also where no pass was played.
void offerRepeats(Session& session, const std::function<int()>& failed, const std::function<void()>& pass,
                  const RepeatOffer& offer = {});

}  // namespace runtime
