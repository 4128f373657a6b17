#include <cmath>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "tools/6viewer/display_form.h"
#include "tools/6viewer/forms.h"

namespace viewer {

namespace {

// Tabs stand between a button's name and what it does.
constexpr std::string_view helpLines[] = {
    "[ xx ] = button xx         < xx > = Taste xx",
    "",
    "[edit Path]\töffnet [Textbox1].",
    "[Textbox1]\teditieren des Pfads, zB Eingabe C:\\xx\\*.BMP zeigt BMPs auf xx.",
    "[rename]\töffnet [Textbox2].",
    "[Textbox2]\tumbenennen der ausgewählte Datei.",
    "[next Path]\tdurchsucht Pfade und Bildarten von VELMORA.",
    "[editdatei]\tverändern von Vektor-Dateien (.vec)",
    "[Thumbn.]\tzeigt mehrer Bilder gleichzeitig auf dem Schirm.",
    "[delete]\t\tlöscht ausgewählte Datei.",
    "",
    "in der unteren Listbox werden alle Dateinamen des jeweiligen Pfads aufgelistet.",
    "in der Listbox werden folgende Tasten zugelassen.",
    "<ENTF>         löscht ausgewählte Datei wie [delete].",
    "<Enter> oder Doppelclick  zeigt das eingestellte Bild.",
    "",
    "<Esc> kehrt zum übergeordneten Programm zurück.",
    "",
    "im Thumbnails-Bildschirm:",
    "klicken Sie auf ein Bild um es in Originalgröße anzuzeigen.",
};

/// In design pixels, counted from the left margin.
constexpr double tabStep = 64;

class HelpForm : public DisplayForm {
public:
    explicit HelpForm(Viewer& viewer) : DisplayForm(viewer, "formhelp", true) {
        setTitle("Viewer");
        font_ = platform::Font{.family = "Arial", .pointSize = scale().scaleX(viewerPointSize)};
    }

private:
    void onActivate() override {
        clear();
        const double left = scale().mapX(120);
        double top = scale().mapY(50);
        const double tab = scale().scaleX(tabStep);
        const int lineHeight = platform::textHeight(font_);
        for (const std::string_view line : helpLines) {
            double x = left;
            const std::vector<std::string> parts = base::split(line, '\t');
            for (size_t at = 0; at < parts.size(); ++at) {
                if (!parts[at].empty())
                    x = canvas().drawText({x, top}, parts[at], font_, platform::colours::black).right();
                if (at + 1 < parts.size()) x = left + (std::floor((x - left) / tab + 1e-6) + 1) * tab;
            }
            top += lineHeight;
        }
    }

    platform::Font font_;
};

}  // namespace

void showHelp(Viewer& viewer) {
    HelpForm(viewer).run();
}

}  // namespace viewer
