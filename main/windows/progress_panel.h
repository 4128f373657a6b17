#pragma once

#include <string>
#include "platform/qt/fitted_message.h"

namespace hub {

/// Tells what a long operation is doing, for as long as this object lives.
class ProgressPanel : public platform::qt::WrappingLabel {
public:
    explicit ProgressPanel(QWidget* window);

    /// Shows the text at once, although no events are being served.
    void tell(const std::string& text);
};

}  // namespace hub
