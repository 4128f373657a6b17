#include "databuild/speech_source.h"

#include "base/number.h"
#include "base/text.h"
#include "databuild/sound.h"

namespace databuild {
namespace {

struct Speaker {
    std::string voice;
    int wordsPerMinute = 140;
};

Speaker parseSpeaker(const Section& head) {
    Speaker speaker;
    for (const auto& [key, value] : parseValues(head)) {
        if (key == "voice") {
            speaker.voice = value.text;
        } else if (key == "speed") {
            speaker.wordsPerMinute = value.number(80, 450);
        } else {
            throw SourceError(value.place, "unknown key " + key);
        }
    }
    if (speaker.voice.empty()) throw SourceError(head.heading.place, "voice is missing");
    return speaker;
}

Sound record(const Section& section, const Speaker& speaker) {
    constexpr std::string_view pauseMark = "{{pause ";
    std::string text;
    for (const SourceText& line : section.lines) text += line.text + ' ';

    Sound sound;
    for (std::string_view rest = text;;) {
        const std::size_t open = rest.find("{{");
        const std::string words = base::trim(rest.substr(0, open));
        if (!words.empty()) sound.append(speak(words, speaker.voice, speaker.wordsPerMinute));
        if (open == std::string_view::npos) return sound;

        rest.remove_prefix(open);
        const std::size_t close = rest.find("}}");
        if (!rest.starts_with(pauseMark) || close == std::string_view::npos) {
            throw SourceError(section.heading.place, "the only markup in speech is {{pause seconds}}");
        }
        sound.append(silence(base::leadingNumber(rest.substr(pauseMark.size()))));
        rest.remove_prefix(close + 2);
    }
}

}  // namespace

void buildSpeech(const SourceLines& lines, const std::string& folder, Output& output) {
    const std::vector<Section> sections = splitSections(lines);
    const Speaker speaker = parseSpeaker(sections.front());
    for (auto section = sections.begin() + 1; section != sections.end(); ++section) {
        Sound sound = record(*section, speaker);
        if (sound.samples.empty()) throw SourceError(section->heading.place, "nothing to say");
        writeSound(output, folder + section->heading.text, sound.normalise(0.8));
    }
}

}  // namespace databuild
