#pragma once

namespace platform::qt {

/// Asks the display not to report a release before each repeat of a held key. The toolkit tries to tell such releases
/// from real ones by looking ahead, and under load gets it wrong now and then.
void repeatKeysWithoutReleases();

}  // namespace platform::qt
