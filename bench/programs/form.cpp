// The smallest program on the platform layer. Like an exercise, it can play sounds.
#include "platform/form.h"

#include "platform/application.h"
#include "platform/sound.h"

int main(int argc, char** argv) {
    return platform::runProgram([&] {
        platform::Form form;
        form.canvas().drawText({100, 100}, "Press a key to start", {.pointSize = 36}, platform::colours::black);
        if (argc > 1) platform::playSound(argv[1]);
        form.showModal();
    });
}
