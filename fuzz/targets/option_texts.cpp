#include "main/dialogs/option_texts.h"
#include "base/file.h"
#include "fuzz/main_program.h"

// The wording of the main program's dialogs for run modes (even first byte) and output (odd), read as the dialogs read
// it; a file that is too short ends the program with its message.
void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    const bool runModes = bytes[0] % 2 == 0;
    withSession(plainResult, [&](hub::Windowless& hub) {
        const std::string path = hub.state.settings.textDir() + (runModes ? "modopt" : "outopt");
        // Put back after each run, so that the next starts from the installed texts.
        struct Restore {
            std::string path;
            std::string installed = base::readFile(path);
            ~Restore() { putFile(path, installed); }
        } restore{path};
        putFile(path, bytes.substr(1));
        if (runModes) {
            const hub::RunModeTexts texts = hub::ReadRunModeTexts(hub.state);
            for (int number = 0; number < 20; ++number) texts.captions[number];
        } else {
            const hub::NumberedCaptions captions = hub::ReadOutputOptionTexts(hub.state);
            for (int bit = 0; bit < 16; ++bit) captions[bit];
        }
    });
}
