#pragma once

#include <string_view>

class QWidget;

namespace platform {

/// Shows an HTML file at the anchor named `topic`, or at its top when there is no such anchor. The window belongs to
/// `owner`, so it can be used beside a modal dialog, and is reused by that owner's next call. False, with nothing
/// shown, when the file is missing.
bool showHelp(QWidget* owner, std::string_view path, std::string_view topic = {});

}  // namespace platform
