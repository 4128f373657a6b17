#include "platform/audio/device.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

// SDL brings some fifty libraries with it. It is loaded at the first sound so that no program waits for them to start.
#define CALL_SDL(function) reinterpret_cast<decltype(&function)>(dlsym(library_, #function))

namespace platform::audio {

Device::Device(Mixer& mixer) : library_(dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL)) {
    if (!library_) return;
    // SDL would turn a request to end the program into an event that nobody reads.
    CALL_SDL(SDL_SetHint)(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (CALL_SDL(SDL_Init)(SDL_INIT_AUDIO) != 0) return;

    const auto fill = [](void* source, Uint8* bytes, int count) {
        static_cast<Mixer*>(source)->mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    };
    const SDL_AudioSpec wanted{.freq = outputRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 1024,
                               .callback = fill,
                               .userdata = &mixer};
    id_ = CALL_SDL(SDL_OpenAudioDevice)(nullptr, 0, &wanted, nullptr, 0);
    if (id_ != 0) CALL_SDL(SDL_PauseAudioDevice)(id_, 0);
}

Device::~Device() {
    if (id_ != 0) CALL_SDL(SDL_CloseAudioDevice)(id_);
    if (library_) CALL_SDL(SDL_Quit)();
}

}  // namespace platform::audio
