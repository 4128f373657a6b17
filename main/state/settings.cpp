#include "main/state/settings.h"

#include "base/text.h"
#include "formats/start_files.h"
#include "main/state/messages.h"

namespace hub {

void ReadVvor(ProgramState& state) {
    formats::VvorSettings& settings = state.settings;
    settings = {};
    // Read in place: when the file is too short, its error goes to the log in the exchange folder that it has named.
    readOrEnd(state, [&] { formats::ReadMainProgramVvor(state.vvorDirectory, settings); });
    if (!settings.hasValidBitsPerPixel()) {
        showMessage(state, "error reading VVOR \nnBitPPixel invalid number", productName);
    }
}

void WriteVvor(ProgramState& state) {
    writeOrEnd(state, [&] { formats::WriteVvor(state.vvorDirectory, state.settings); });
}

void RestoreRunSettings(ProgramState& state) {
    if (!state.series.savedSettings) return;
    state.series.savedSettings->applyTo(state.settings);
    state.series.savedSettings.reset();
    // The file holds what the series fixed, which must not outlive it however the program ends.
    WriteVvor(state);
}

std::string DataFilePath(const ProgramState& state, formats::Path folder, std::string_view name) {
    const std::string trimmed = base::trim(name);
    return trimmed.find_first_of("\\/:") == std::string::npos ? state.settings.file(folder, trimmed) : trimmed;
}

}  // namespace hub
