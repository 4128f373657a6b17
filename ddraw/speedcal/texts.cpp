#include "ddraw/speedcal/texts.h"

#include "base/text.h"

namespace speedcal {

using base::format;

std::array<std::string, 3> introLines(Language language) {
    if (language == Language::German) {
        return {"Das Programm misst die DirectX-Performance.", "Sie sehen Bälle für maximal 25 Sekunden.",
                "Der Geschwindigkeitsfaktor wird in die Datei DELAY geschrieben."};
    }
    return {"The program measures the DirectX performance.", "You will see balls for about 25 seconds.",
            "The speed factor is written to the file DELAY."};
}

std::string cancelCaption(Language language) {
    return language == Language::German ? "Abbrechen" : "cancel";
}

std::string resultMessage(Language language, const Measurement& measurement, int monitorFrequency) {
    const int balls = measurement.ballCount();
    const double seconds = measurement.measuredSeconds();
    if (language == Language::German) {
        return base::join(
            {format("Gemeldete Bildschirmfrequenz: %d Hz", monitorFrequency),
             measurement.synchronised() ? "(VSYNC eingeschaltet)" : "(VSYNC ausgeschaltet)",
             format("Zeit für %d Bälle: %5.2f sec", balls, seconds), "Normwert (60Hz mit VSYNC): für 10 Bälle 21 sec",
             format("In DELAY geschriebener Faktor: %6.2f", measurement.speedFactor())},
            "\n\n");
    }
    return base::join({format("Frequency of the screen: %d Hz", monitorFrequency),
                       measurement.synchronised() ? "(VSYNC on)" : "(VSYNC off)",
                       format("Time for %d balls: %5.2f seconds", balls, seconds),
                       "Default value (60Hz, VSYNC on): 21 seconds for 10 balls",
                       format("Factor written to file DELAY: %6.2f", measurement.speedFactor())},
                      "\n\n");
}

}  // namespace speedcal
