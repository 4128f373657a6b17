#include "exercises/6jumble/forms.h"

namespace jumble {

runtime::Tally playText(runtime::Session& session, const Parameters&, const std::vector<Entry>&) {
    return runtime::Tally(session.phase.taskCount);
}

}  // namespace jumble
