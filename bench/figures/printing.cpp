// Printing a long text in the editor, and its print preview. Every line is laid out once, so the time grows with the
// length of the text; once it grew with its square, and 4,000 lines took minutes.
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <stdexcept>

#include "base/file.h"
#include "bench/bench.h"
#include "platform/printer.h"
#include "platform/qt/application.h"
#include "testing/scratch_folder.h"
#include "tools/scribe/main_window.h"
#include "tools/scribe/texts.h"

namespace bench {
namespace {

/// Eight times the text in at most so many times the time.
constexpr double mostGrowth = 16;
constexpr double mostMilliseconds = 5000;

/// Lines of 94 characters, each wider than a row of the page in the printer font: every one takes two rows.
std::string longLines(int count) {
    std::string text;
    for (int number = 0; number < count; ++number) {
        std::string line = "Line " + std::to_string(number) + ":";
        for (int word = 0; line.size() < 94; ++word) line += " word" + std::to_string(word);
        text += line.substr(0, 94) + "\r\n";
    }
    return text;
}

class Editor {
public:
    explicit Editor(int lines) {
        base::writeFile(file_, longLines(lines));
        window_.resize(1024, 768);
        window_.show();
        if (!window_.openFile(file_)) throw std::runtime_error("the editor cannot open its text");
        platform::usePdfPrinter(pdf_);
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;
    ~Editor() { platform::usePdfPrinter(""); }

    /// Print on the menu, into a PDF file that stands in for the printer.
    void print() {
        choose(window_.texts().print);
        if (!std::filesystem::exists(pdf_)) throw std::runtime_error("the printout was not made");
        std::filesystem::remove(pdf_);
    }
    /// The print preview from the menu, closed as soon as it shows its pages.
    void preview() {
        bool shown = false;
        QTimer::singleShot(0, [&shown] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                shown = true;
                dialog->close();
            }
        });
        choose(window_.texts().printPreview);
        if (!shown) throw std::runtime_error("the preview did not open");
    }

private:
    void choose(const std::string& caption) {
        const std::string item = caption.substr(0, caption.find('\t'));
        for (QAction* menu : window_.menuBar()->actions()) {
            if (!menu->menu()) continue;
            for (QAction* action : menu->menu()->actions()) {
                if (action->text().toStdString() != item) continue;
                action->trigger();
                QApplication::processEvents();
                return;
            }
        }
        throw std::runtime_error("the editor has no menu item " + item);
    }

    test::ScratchFolder folder_;
    std::string file_ = (folder_.path() / "lines.txt").string();
    std::string pdf_ = (folder_.path() / "lines.pdf").string();
    scribe::MainWindow window_{scribe::Installation{.folder = folder_.path().string(),
                                                    .settingsPath = (folder_.path() / "scribe.ini").string(),
                                                    .texts = &scribe::englishTexts()}};
};

void measurePrinting(Bench& bench) {
    platform::qt::ensureApplication();
    const auto timed = [](int lines, int runs, void (Editor::*work)()) {
        Editor editor(lines);
        return medianMilliseconds([&] { (editor.*work)(); }, runs);
    };
    for (const auto& [what, work] :
         {std::pair{"printing", &Editor::print}, std::pair{"preview of", &Editor::preview}}) {
        const double few = timed(250, 7, work);
        const double many = timed(2000, 3, work);
        const std::string name = std::string("scribe: ") + what;
        bench.report({name + " 250 lines of 94 characters", few});
        bench.report({name + " 2,000 lines, relative to 250", many / few, "x", mostGrowth});
        bench.report({name + " 4,000 lines", timed(4000, 3, work), "ms", mostMilliseconds});
    }
}

const Group group("printing", measurePrinting);

}  // namespace
}  // namespace bench
