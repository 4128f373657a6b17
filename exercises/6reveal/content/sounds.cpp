// Everyday sounds and tunes on instruments, each between 10 and 30 seconds long.

#include "sounds.h"

#include <cmath>
#include <numbers>

#include "base/random.h"

namespace databuild {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int rate = Sound::rate;

/// A sound from a function of time in seconds.
Sound shaped(double seconds, const std::function<double(double)>& wave) {
    Sound sound;
    const auto count = static_cast<std::size_t>(seconds * rate);
    sound.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) sound.samples[i] = static_cast<float>(wave(static_cast<double>(i) / rate));
    return sound;
}

/// Noise through a simple low-pass filter: 0 < smoothing < 1, higher is darker.
Sound noise(double seconds, double smoothing, unsigned seed, const std::function<double(double)>& loudness) {
    base::Random random(seed);
    double last = 0;
    return shaped(seconds, [&](double t) {
        last = smoothing * last + (1 - smoothing) * (random.unit() * 2 - 1);
        return last * loudness(t);
    });
}

/// A note with harmonics of falling strength, an attack and an exponential decay (0 keeps it steady).
Sound note(double hertz, double seconds, std::vector<double> harmonics, double decay, double vibrato = 0,
           double attack = 0.01) {
    return shaped(seconds, [=](double t) {
        double value = 0;
        const double wobble = vibrato * std::sin(2 * pi * 5.5 * t);
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            value += harmonics[h] * std::sin(2 * pi * hertz * (h + 1) * (t + wobble / (2 * pi * 5.5)));
        }
        const double envelope =
            std::min(1.0, t / attack) * (decay > 0 ? std::exp(-t * decay) : 1.0) * std::min(1.0, (seconds - t) / 0.03);
        return value * envelope;
    });
}

double midi(int key) {
    return 440 * std::pow(2.0, (key - 69) / 12.0);
}

/// A tune given as keys and lengths in beats; 0 is a rest. Played twice, so that it lasts.
Sound tune(const std::vector<std::pair<int, double>>& notes, double beat,
           const std::function<Sound(double, double)>& play, int times = 2) {
    Sound sound;
    for (int pass = 0; pass < times; ++pass) {
        for (const auto& [key, beats] : notes) {
            const double length = beats * beat;
            sound.append(key == 0 ? silence(length) : play(midi(key), length));
        }
        sound.append(silence(beat));
    }
    return sound.normalise(0.8);
}

// Twinkle, twinkle, little star; Ode to Joy; Brother John: all far older than any copyright.
const std::vector<std::pair<int, double>> twinkle{{60, 1}, {60, 1}, {67, 1}, {67, 1}, {69, 1}, {69, 1}, {67, 2},
                                                  {65, 1}, {65, 1}, {64, 1}, {64, 1}, {62, 1}, {62, 1}, {60, 2}};
const std::vector<std::pair<int, double>> joy{{64, 1}, {64, 1}, {65, 1},   {67, 1},   {67, 1},
                                              {65, 1}, {64, 1}, {62, 1},   {60, 1},   {60, 1},
                                              {62, 1}, {64, 1}, {64, 1.5}, {62, 0.5}, {62, 2}};
const std::vector<std::pair<int, double>> john{{60, 1}, {62, 1}, {64, 1}, {60, 1}, {60, 1}, {62, 1}, {64, 1},
                                               {60, 1}, {64, 1}, {65, 1}, {67, 2}, {64, 1}, {65, 1}, {67, 2}};

Sound repeated(const Sound& once, double every, double seconds) {
    Sound sound = silence(seconds);
    for (double at = 0; at + once.seconds() <= seconds + 0.01; at += every) sound.mix(once, at);
    return sound;
}

Sound churchBell() {
    const Sound strike = note(220, 4, {1, 0.6, 0.45, 0.3, 0.25}, 0.9);
    Sound partials = note(220 * 2.4, 4, {0.5}, 1.4);
    Sound bell = strike;
    bell.mix(partials);
    return repeated(bell, 2.5, 16).normalise(0.8);
}

Sound telephone() {
    const Sound ring = shaped(2, [](double t) {
        const double warble = std::sin(2 * pi * 20 * t) > 0 ? 1 : 0;
        return warble * 0.5 * (std::sin(2 * pi * 440 * t) + std::sin(2 * pi * 480 * t)) * std::min(1.0, (2 - t) / 0.02);
    });
    return repeated(ring, 4, 18).normalise(0.7);
}

Sound clockTicking() {
    const Sound tick = noise(0.03, 0.2, 3, [](double t) { return std::exp(-t * 200); });
    Sound tock = note(1200, 0.04, {1}, 120);
    Sound sound = silence(15);
    for (int second = 0; second < 15; ++second) sound.mix(second % 2 ? tock : tick, second);
    return sound.normalise(0.7);
}

Sound alarmClock() {
    const Sound beep = note(2000, 0.08, {1, 0.3}, 0);
    Sound group = silence(1);
    for (int i = 0; i < 4; ++i) group.mix(beep, i * 0.14);
    return repeated(group, 1, 14).normalise(0.6);
}

Sound rain() {
    base::Random random(11);
    Sound sound = noise(18, 0.6, 5, [](double t) { return 0.3 * std::min(1.0, t / 2); });
    const Sound drop = noise(0.02, 0.3, 7, [](double t) { return std::exp(-t * 300); });
    for (int i = 0; i < 900; ++i) sound.mix(drop, random.unit() * 17.9, 0.3 + random.unit() * 0.7);
    return sound.normalise(0.7);
}

Sound siren() {
    return shaped(15,
                  [](double t) {
                      const double phase = 2 * pi * (600 * t + 300 / (2 * pi * 0.25) * -std::cos(2 * pi * 0.25 * t));
                      return 0.5 * std::sin(phase) + 0.2 * std::sin(2 * phase);
                  })
        .normalise(0.7);
}

Sound twoToneHorn() {
    Sound sound;
    for (int i = 0; i < 20; ++i) sound.append(note(i % 2 ? 585 : 440, 0.6, {1, 0.5, 0.3, 0.2}, 0));
    return sound.normalise(0.7);
}

Sound doorbell() {
    Sound dingDong = note(659, 1.5, {1, 0.3}, 1.5);
    dingDong.mix(note(523, 2, {1, 0.3}, 1.3), 0.6);
    return repeated(dingDong, 4, 12).normalise(0.7);
}

Sound heartbeat() {
    const Sound thump = note(55, 0.15, {1, 0.4}, 20, 0, 0.005);
    Sound beat = silence(0.85);
    beat.mix(thump).mix(thump, 0.25, 0.7);
    return repeated(beat, 0.85, 15).normalise(0.8);
}

Sound wind() {
    return noise(16, 0.97, 9,
                 [](double t) { return 0.6 + 0.4 * std::sin(2 * pi * 0.15 * t) * std::sin(2 * pi * 0.37 * t); })
        .normalise(0.7);
}

Sound thunderstorm() {
    Sound sound = noise(20, 0.6, 13, [](double) { return 0.15; });
    for (const double at : {2.0, 8.5, 14.0}) {
        sound.mix(noise(4, 0.995, static_cast<unsigned>(at * 10), [](double t) { return std::exp(-t * 1.2) * 8; }), at);
    }
    return sound.normalise(0.8);
}

Sound drippingTap() {
    const Sound drop =
        shaped(0.08, [](double t) { return std::sin(2 * pi * (900 + 6000 * t) * t) * std::exp(-t * 60); });
    return repeated(drop, 1.3, 14).normalise(0.7);
}

Sound busySignal() {
    const Sound on = note(425, 0.48, {1}, 0);
    return repeated(on, 0.96, 12).normalise(0.6);
}

Sound cuckooClock() {
    Sound call = note(784, 0.35, {1, 0.2}, 3);
    call.mix(note(659, 0.5, {1, 0.2}, 3), 0.4);
    return repeated(call, 1.2, 12).normalise(0.7);
}

Sound foghorn() {
    const Sound blast = note(110, 3, {1, 0.8, 0.6, 0.5, 0.3}, 0, 0, 0.3);
    return repeated(blast, 5, 15).normalise(0.8);
}

Sound carHorn() {
    Sound honk = note(400, 0.5, {1, 0.7, 0.5, 0.3}, 0);
    honk.mix(note(500, 0.5, {1, 0.7, 0.5, 0.3}, 0));
    Sound twice = silence(1.6);
    twice.mix(honk).mix(honk, 0.7);
    return repeated(twice, 3, 12).normalise(0.7);
}

Sound footsteps() {
    const Sound step = noise(0.12, 0.85, 21, [](double t) { return std::exp(-t * 40); });
    return repeated(step, 0.55, 14).normalise(0.8);
}

Sound applause() {
    base::Random random(31);
    Sound sound = silence(12);
    const Sound clap = noise(0.03, 0.3, 33, [](double t) { return std::exp(-t * 150); });
    for (int i = 0; i < 1500; ++i) sound.mix(clap, random.unit() * 11.9, 0.2 + random.unit() * 0.5);
    return sound.normalise(0.7);
}

Sound piano(double hertz, double seconds) {
    return note(hertz, seconds, {1, 0.5, 0.3, 0.15, 0.1}, 2.5, 0, 0.004);
}
Sound flute(double hertz, double seconds) {
    return note(hertz * 2, seconds, {1, 0.15, 0.05}, 0, 0.004, 0.06);
}
Sound organ(double hertz, double seconds) {
    return note(hertz, seconds, {1, 0.8, 0.1, 0.6, 0.05, 0.4, 0, 0.3}, 0, 0, 0.02);
}
Sound violin(double hertz, double seconds) {
    std::vector<double> saw;
    for (int h = 1; h <= 12; ++h) saw.push_back(1.0 / h);
    return note(hertz, seconds, saw, 0, 0.006, 0.08);
}
Sound trumpet(double hertz, double seconds) {
    return note(hertz, seconds, {1, 0.9, 0.8, 0.7, 0.5, 0.4, 0.3, 0.2}, 0.3, 0.002, 0.03);
}
Sound xylophone(double hertz, double seconds) {
    return note(hertz * 2, seconds, {1, 0, 0, 0.3}, 9, 0, 0.002);
}
Sound musicBox(double hertz, double seconds) {
    return note(hertz * 4, seconds, {1, 0.1, 0.05}, 5, 0, 0.002);
}

}  // namespace

const std::vector<RevealSound>& revealSounds() {
    static const std::vector<RevealSound> sounds{
        {"church_bell.mp3", {"church bell", "bell", "bells"}, {"Kirchenglocke", "Glocke", "Glocken"}, churchBell},
        {"telephone.mp3", {"telephone", "phone"}, {"Telefon"}, telephone},
        {"clock.mp3", {"clock", "ticking clock"}, {"Uhr", "Wanduhr", "Ticken"}, clockTicking},
        {"alarm_clock.mp3", {"alarm clock", "alarm"}, {"Wecker"}, alarmClock},
        {"rain.mp3", {"rain"}, {"Regen"}, rain},
        {"siren.mp3", {"siren"}, {"Sirene"}, siren},
        {"two_tone_horn.mp3",
         {"ambulance", "emergency vehicle"},
         {"Martinshorn", "Krankenwagen", "Notarzt"},
         twoToneHorn},
        {"doorbell.mp3", {"doorbell"}, {"Türklingel", "Klingel"}, doorbell},
        {"heartbeat.mp3", {"heartbeat", "heart"}, {"Herzschlag", "Herz"}, heartbeat},
        {"wind.mp3", {"wind", "storm"}, {"Wind", "Sturm"}, wind},
        {"thunderstorm.mp3", {"thunderstorm", "thunder"}, {"Gewitter", "Donner"}, thunderstorm},
        {"dripping_tap.mp3",
         {"dripping tap", "dripping faucet", "dripping"},
         {"tropfender Wasserhahn", "Wasserhahn", "Tropfen"},
         drippingTap},
        {"busy_signal.mp3", {"busy signal", "engaged tone"}, {"Besetztzeichen", "besetzt"}, busySignal},
        {"cuckoo_clock.mp3", {"cuckoo clock", "cuckoo"}, {"Kuckucksuhr", "Kuckuck"}, cuckooClock},
        {"foghorn.mp3", {"foghorn", "ship's horn", "ship"}, {"Nebelhorn", "Schiffshorn", "Schiff"}, foghorn},
        {"car_horn.mp3", {"car horn", "horn", "car"}, {"Autohupe", "Hupe", "Auto"}, carHorn},
        {"footsteps.mp3", {"footsteps", "steps"}, {"Schritte"}, footsteps},
        {"applause.mp3", {"applause", "clapping"}, {"Applaus", "Beifall", "Klatschen"}, applause},
        {"piano.mp3", {"piano"}, {"Klavier"}, [] { return tune(twinkle, 0.45, piano); }},
        {"flute.mp3", {"flute"}, {"Flöte", "Querflöte"}, [] { return tune(joy, 0.5, flute); }},
        {"organ.mp3", {"organ"}, {"Orgel"}, [] { return tune(john, 0.55, organ); }},
        {"violin.mp3", {"violin", "fiddle"}, {"Geige", "Violine"}, [] { return tune(twinkle, 0.5, violin); }},
        {"trumpet.mp3", {"trumpet"}, {"Trompete"}, [] { return tune(joy, 0.45, trumpet); }},
        {"xylophone.mp3", {"xylophone"}, {"Xylophon", "Xylofon"}, [] { return tune(john, 0.4, xylophone); }},
        {"music_box.mp3", {"music box"}, {"Spieldose", "Spieluhr"}, [] { return tune(twinkle, 0.4, musicBox, 3); }},
    };
    return sounds;
}

}  // namespace databuild
