#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include "testing/damage.h"
#include "testing/message_boxes.h"
#include "tools/scribe/main_window.h"
#include "tools/scribe/oem_text.h"
#include "tools/scribe/texts.h"

namespace scribe {
namespace {

constexpr std::string_view text = "ll/USA/NOTE.TXT";
constexpr std::string_view picture = "vec/ANIMALS.VEC";

/// As the editor saves a file: a lone LF becomes CR LF, every other byte stays.
std::string withReturns(const std::string& bytes) {
    std::string result;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) result += '\r';
        result += bytes[i];
    }
    return result;
}

void prepare(test::Installation& home) {
    home.writeBytes("scribe.ini",
                    "[Settings]\r\nVecTemplate=1\r\nTabStops=16\r\n[PageSetup]\r\nMarginTop=12\r\n"
                    "[Recent File List]\r\nFile1=" +
                        home.path(text) + "\r\n");
    home.writeBytes(text, "\xc9\xcd\xbb Note\r\nsecond line\r\n");
}

// The editor starts on its settings and the installation's language, and opens a text and a picture. A damaged file
// gives the editor's own message or is shown as it is, byte for byte.
TEST(DamagedFiles, EndInTheEditorsOwnMessageOrDoNoHarm) {
    test::offscreenApplication();
    const test::MessageBoxes messages;
    test::forEachDamagedFile(prepare, [&](const test::Installation& home, int) {
        const std::string language = languageOfVvor(home.path("VVOR"));
        Installation installation{.folder = home.folder(),
                                  .settingsPath = home.path("scribe.ini"),
                                  .page = filePage(language.empty() ? "USA" : language),
                                  .texts = language == "D" ? &germanTexts() : &englishTexts()};
        MainWindow window(installation);
        window.showPlaced();
        window.newDocument(false);
        for (const std::string_view name : {text, picture}) {
            const int before = messages.answered();
            const bool there = home.has(name);
            const std::string bytes = there ? home.readBytes(name) : "";
            if (!window.openFile(home.path(name))) {
                EXPECT_FALSE(there) << name << " is there but was not opened";
                EXPECT_GT(messages.answered(), before) << "no message for " << name;
                continue;
            }
            // Saved again, the file keeps every byte.
            DocumentView& view = *window.activeView();
            view.document()->setModified(true);
            ASSERT_TRUE(window.save(view));
            EXPECT_EQ(home.readBytes(name), withReturns(bytes)) << name;
        }
        window.close();
    });
}

}  // namespace
}  // namespace scribe
