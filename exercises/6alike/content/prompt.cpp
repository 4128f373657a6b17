// The sound that marks each new pair of figures: the figure comparison looks for it beside the programs, the text
// comparison in the shared sounds. Two soft rising notes, like the shared prompt.

#include "databuild/generator.h"
#include "databuild/sound.h"

namespace databuild {

void writePrompt(Output& output) {
    constexpr double a4 = 440.00, e5 = 659.26;
    Sound prompt;
    prompt.mix(chime(a4, 0.3), 0);
    prompt.mix(chime(e5, 0.3), 0.09);
    writeSound(output, "prompt.wav", prompt.normalise(0.45));
}

}  // namespace databuild
