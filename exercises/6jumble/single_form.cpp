#include "exercises/6jumble/forms.h"

namespace jumble {

runtime::Tally playSingle(runtime::Session& session, const Parameters&, Counts&) {
    return runtime::Tally(session.phase.taskCount);
}

}  // namespace jumble
