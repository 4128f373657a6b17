#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "base/file.h"
#include "base/path.h"
#include "base/random.h"
#include "base/text.h"
#include "formats/vvor.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/font.h"
#include "platform/form.h"
#include "platform/input.h"
#include "testing/damage.h"
#include "testing/installation.h"
#include "testing/player.h"
#include "testing/processes.h"
#include "tools/6viewer/browser.h"

namespace {

namespace key = platform::key;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr platform::Colour red{255, 0, 0};
constexpr platform::Colour blue{0, 0, 255};

std::vector<std::string> listedBy(const test::Player& player) {
    for (const platform::Control* control : player.controls()) {
        if (const auto* list = dynamic_cast<const platform::ListBox*>(control)) return list->items();
    }
    return {};
}

class Viewer : public testing::Test {
protected:
    Viewer() {
        // The browser's tests bring their own pictures into the first folder, in place of the shipped ones.
        for (const std::string& name : base::listFiles(home.path("bmp/S"))) home.remove("bmp/S/" + name);
    }
    void start(platform::Size screen = {640, 480}) {
        home.saveSettings();
        player.emplace(home.folder(), home.folder(), test::PlayerSetup{.screen = screen});
    }
    void writeBitmap(const std::string& name, platform::Size size, platform::Colour colour) {
        std::filesystem::create_directories(base::folderOf(home.path(name)));
        ASSERT_TRUE(platform::Canvas(size, colour).save(home.path(name)));
    }
    void typeMask(const std::string& mask) {
        player->click("edit Path");
        for (int i = 0; i < 300; ++i) player->press(key::backspace);
        player->type(mask + "\n");
        player->press(key::escape);
    }
    std::vector<std::string> listed() const { return listedBy(*player); }
    bool buttonShown(const std::string& caption) const {
        for (const platform::Control* control : player->controls()) {
            if (control->text() == caption && control->visible()) return true;
        }
        return false;
    }

    test::Installation home;
    std::optional<test::Player> player;
};

TEST(DirOf, KeepsTheFolderInCapitals) {
    EXPECT_EQ(viewer::dirOf("C:\\A\\b\\*.BMP"), "C:\\A\\B\\");
    EXPECT_EQ(viewer::dirOf("c:*.vec"), "C:");
    EXPECT_EQ(viewer::dirOf("*.PAT"), "");
    EXPECT_EQ(viewer::dirOf("/x/y/*.bmp"), "/X/Y/");
}

TEST_F(Viewer, StepsThroughTheFoldersAndKinds) {
    writeBitmap("bmp/S/b.bmp", {20, 20}, red);
    writeBitmap("bmp/S/A.BMP", {20, 20}, blue);
    start();
    EXPECT_THAT(listed(), ElementsAre("A.BMP", "b.bmp"));
    for (const platform::Control* control : player->controls()) {
        if (control->text() == "delete") {
            EXPECT_EQ(control->toolTip(), "Lösche ausgewählte Datei von der Festplatte");
        }
    }
    EXPECT_TRUE(buttonShown("thumbnails"));
    EXPECT_FALSE(buttonShown("editdatei"));
    for (int press = 0; press < 9; ++press) player->click("next Path");
    EXPECT_THAT(listed(), Contains("VIEWSET.VEC"));
    EXPECT_TRUE(buttonShown("editdatei"));
    EXPECT_FALSE(buttonShown("thumbnails"));
    EXPECT_TRUE(player->shows("path :  " + viewer::dirOf(home.settings().path(formats::Path::VectorPictures))));
    for (int press = 0; press < 3; ++press) player->click("next Path");
    EXPECT_THAT(listed(), ElementsAre("A.BMP", "b.bmp")) << "the twelfth press is back at the first folder";

    typeMask(home.path("bmp/s") + "/*.none");
    EXPECT_THAT(listed(), IsEmpty()) << "an empty listing keeps no old names";
    EXPECT_TRUE(player->shows("*.none")) << "the label shows the whole typed mask";
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

// The label "path :" has one line: a path too long for it shows its end behind a mark, within the label, both the
// folder of an installation at a path of 113 characters and a mask typed in.
TEST_F(Viewer, APathTooLongForItsLabelShowsItsEnd) {
    std::string bitmaps = home.folder() + "Behandlungen der Gruppe am Dienstag/";
    bitmaps += std::string(113 - 3 - bitmaps.size(), 'x') + "/";
    ASSERT_EQ((bitmaps + "S/").size(), 113u);
    std::filesystem::create_directories(bitmaps + "S");
    writeBitmap("bmp/S/one.bmp", {20, 20}, red);
    std::filesystem::copy_file(home.path("bmp/S/one.bmp"), bitmaps + "S/one.bmp");
    home.settings().path(formats::Path::Bitmaps) = bitmaps;
    const std::string typed = bitmaps + "S/O*.BMP";
    for (const platform::Size screen : {platform::Size{640, 480}, platform::Size{1024, 768}}) {
        SCOPED_TRACE(screen.width);
        start(screen);
        const auto label = [&] {
            for (const platform::Control* control : player->controls()) {
                if (control->text().starts_with("path :")) return control;
            }
            throw std::logic_error("no path label");
        };
        const auto expectEnd = [&](const std::string& path, std::string_view end) {
            const std::string shown = label()->text();
            const std::string mark(platform::leftOutMark);
            EXPECT_FALSE(label()->clipped()) << shown;
            EXPECT_LE(platform::textWidth(label()->look().font, shown), label()->bounds().width);
            ASSERT_TRUE(shown.starts_with("path :  " + mark)) << shown;
            EXPECT_TRUE(path.ends_with(shown.substr(8 + mark.size()))) << shown;
            EXPECT_TRUE(shown.ends_with(end)) << shown;
        };
        EXPECT_THAT(listed(), ElementsAre("one.bmp"));
        expectEnd(viewer::dirOf(bitmaps + "S\\*.BMP"), "XX/S\\");
        typeMask(typed);
        EXPECT_THAT(listed(), ElementsAre("one.bmp"));
        expectEnd(typed, "xx/S/O*.BMP");
        player->press(key::escape);
        EXPECT_TRUE(player->ended());
    }
}

// The edit button of the vector pictures stands over the end of that line: there the path of an installation at a path
// of about 200 characters ends before the button, on each screen, the folder's end in view, and a mask typed in too.
TEST_F(Viewer, APathBesideTheEditButtonEndsBeforeIt) {
    std::string vectors = home.folder() + "Behandlungen der Gruppe am Dienstag/";
    vectors += std::string(200 - 5 - vectors.size(), 'v') + "/VEC/";
    ASSERT_EQ(vectors.size(), 200u);
    std::filesystem::create_directories(vectors);
    home.settings().path(formats::Path::VectorPictures) = vectors;
    const std::string mark(platform::leftOutMark);
    for (const platform::Size screen : {platform::Size{640, 480}, platform::Size{1024, 768}, {1920, 1080}}) {
        SCOPED_TRACE(screen.width);
        start(screen);
        const auto control = [&](std::string_view start) {
            for (const platform::Control* each : player->controls()) {
                if (each->visible() && each->text().starts_with(start)) return each;
            }
            throw std::logic_error("no control " + std::string(start));
        };
        const auto expectEndBeforeTheButton = [&](const std::string& path, std::string_view end) {
            const platform::Control& label = *control("path :");
            const std::string shown = label.text();
            ASSERT_TRUE(shown.starts_with("path :  " + mark)) << shown;
            EXPECT_TRUE(path.ends_with(shown.substr(8 + mark.size()))) << shown;
            EXPECT_TRUE(shown.ends_with(end)) << shown;
            EXPECT_LT(label.bounds().x + platform::textWidth(label.look().font, shown),
                      control("editdatei")->bounds().x)
                << shown;
        };
        for (int press = 0; press < 9; ++press) player->click("next Path");
        ASSERT_TRUE(buttonShown("editdatei"));
        expectEndBeforeTheButton(viewer::dirOf(vectors), "VV/VEC/");
        typeMask(vectors + "*.vec");
        ASSERT_TRUE(buttonShown("editdatei"));
        expectEndBeforeTheButton(vectors + "*.vec", "vv/VEC/*.vec");
        player->press(key::escape);
        EXPECT_TRUE(player->ended());
    }
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Viewer, AFolderTypedInTheSuitesNotationListsItsFilesAsNextPathDoes) {
    writeBitmap("bmp/A/one.bmp", {20, 20}, red);
    start();
    player->click("next Path");
    const std::vector<std::string> stepped = listed();
    ASSERT_THAT(stepped, Contains("one.bmp"));
    // A folder alone, relative to the working folder, in capitals and with backslashes, stands for all its files.
    for (const std::string& typed : {std::string("BMP\\A\\"), base::replace(home.path("bmp/A/"), "/", "\\")}) {
        typeMask(typed);
        EXPECT_EQ(listed(), stepped) << typed;
        EXPECT_TRUE(player->shows("path :  " + typed)) << player->screenText();
    }
    typeMask("BMP\\A\\*.none");
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Viewer, RenamesOnlyToNewNamesInTheSameFolder) {
    writeBitmap("bmp/S/one.bmp", {20, 20}, red);
    writeBitmap("bmp/S/two.bmp", {20, 20}, blue);
    start();
    player->click("rename");
    for (int i = 0; i < 10; ++i) player->press(key::backspace);
    player->type("TWO.bmp\n");
    EXPECT_THAT(player->messageBox(), testing::Optional(HasSubstr("file TWO.BMP already exists")));
    player->press(key::enter);
    for (int i = 0; i < 10; ++i) player->press(key::backspace);
    player->type("../away.bmp\n");
    EXPECT_TRUE(player->messageBox());
    player->press(key::enter);
    EXPECT_TRUE(home.has("bmp/S/one.bmp"));
    for (int i = 0; i < 20; ++i) player->press(key::backspace);
    player->type("three.bmp\n");
    EXPECT_FALSE(player->messageBox());
    EXPECT_THAT(base::listFiles(home.path("bmp/S")), ElementsAre("three.bmp", "two.bmp"));
    EXPECT_FALSE(home.has("bmp/away.bmp"));
}

// A picture may get any name that the drive takes; a longer one is refused with its cause, the picture keeping its
// name and the viewer going on.
TEST_F(Viewer, RenamesToAnyNameThatTheDriveTakesAndRefusesALongerOneWithItsCause) {
    writeBitmap("bmp/S/one.bmp", {20, 20}, red);
    start();
    std::string current = "one.bmp";
    for (const size_t length : {236u, 255u, 256u, 300u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".bmp";
        player->click("rename");
        for (size_t i = 0; i < current.size() + 2; ++i) player->press(key::backspace);
        player->type(name + "\n");
        if (length <= 255) {
            EXPECT_FALSE(player->messageBox()) << *player->messageBox();
            current = name;
        } else {
            EXPECT_THAT(player->messageBox(), testing::Optional(HasSubstr("could not be renamed: File name too long")));
            player->press(key::enter);
        }
        ASSERT_FALSE(player->ended());
        EXPECT_THAT(base::listFiles(home.path("bmp/S")), ElementsAre(current));
    }
}

TEST_F(Viewer, ANewNameIsOneThatTheCodePageCanHold) {
    writeBitmap("bmp/S/one.bmp", {20, 20}, red);
    start();
    player->click("rename");
    for (int i = 0; i < 10; ++i) player->press(key::backspace);
    player->type("Łódź–€1.bmp");
    EXPECT_TRUE(player->shows("Lódz-EUR1.bmp")) << "shown as it will be stored";
    player->type("\n");
    EXPECT_FALSE(player->messageBox());
    EXPECT_THAT(base::listFiles(home.path("bmp/S")), ElementsAre("Lódz-EUR1.bmp"));
}

TEST_F(Viewer, DeletesToTheTrashAfterAsking) {
    const std::string trash = home.path("trash-home");
    std::filesystem::create_directories(trash);
    setenv("XDG_DATA_HOME", trash.c_str(), 1);
    writeBitmap("bmp/S/one.bmp", {20, 20}, red);
    writeBitmap("bmp/S/two.bmp", {20, 20}, blue);
    start();
    player->press(key::del);
    ASSERT_TRUE(player->shows("Move one.bmp to the trash?"));
    player->click("No");
    EXPECT_THAT(listed(), ElementsAre("one.bmp", "two.bmp"));
    player->click("delete");
    player->click("Yes");
    EXPECT_THAT(listed(), ElementsAre("two.bmp"));
    EXPECT_TRUE(base::fileExists(trash + "/Trash/files/one.bmp"));
    unsetenv("XDG_DATA_HOME");
}

// A name of 250 bytes: the question about it breaks over lines within the screen, and the captions above a picture and
// in the thumbnails keep its end within their room.
TEST_F(Viewer, ALongNameIsShownWhereItFits) {
    const std::string name = std::string(246, 'n') + ".bmp";
    const std::string mark(platform::leftOutMark);
    writeBitmap("bmp/S/" + name, {20, 20}, red);
    const platform::Rect screen{0, 0, 1024, 768};
    start(screen.size());
    const auto fits = [&](const std::string& sight) {
        EXPECT_TRUE(screen.contains(player->topForm()->bounds())) << sight;
        for (const test::ScreenText& text : player->texts()) {
            EXPECT_FALSE(text.clipped) << sight << ": " << text.text;
            EXPECT_TRUE(screen.contains(text.bounds)) << sight << ": " << text.text;
        }
    };
    player->press(key::del);
    ASSERT_TRUE(player->shows("Move " + name + " to the trash?")) << player->screenText();
    fits("question");
    player->click("No");
    EXPECT_THAT(listed(), ElementsAre(name));

    player->press(key::enter);
    ASSERT_TRUE(player->shows(".bmp")) << player->screenText();
    const test::ScreenText caption = *player->find(".bmp");
    EXPECT_TRUE(base::trim(caption.text).starts_with("1  " + mark) && caption.text.ends_with("nnn.bmp"))
        << caption.text;
    fits("picture");
    player->click("esc");

    player->click("thumbnails");
    ASSERT_TRUE(player->shows(".bmp")) << player->screenText();
    const test::ScreenText cell = *player->find(".bmp");
    EXPECT_TRUE(base::trim(cell.text).starts_with("1  " + mark) && cell.text.ends_with("nnn.bmp")) << cell.text;
    EXPECT_LE(cell.bounds.right(), 240) << "within the first cell";
    player->click("esc");
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
}

/// Sets an environment variable, or takes it away, for as long as it lives.
class Environment {
public:
    Environment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(Viewer, DeletesAPictureOfAnyNameThatTheDriveTakesToTheTrash) {
    const std::string trash = home.path("trash-home");
    std::filesystem::create_directories(trash);
    const Environment data("XDG_DATA_HOME", trash);
    for (const size_t length : {236u, 246u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".bmp";
        writeBitmap("bmp/S/" + name, {20, 20}, red);
        start();
        player->press(key::del);
        player->click("Yes");
        EXPECT_FALSE(player->messageBox()) << player->screenText();
        EXPECT_THAT(listed(), testing::IsEmpty());
        // The record beside it takes the name and ".trashinfo": a name too long for that is shortened, its type kept.
        const std::vector<std::string> trashed = base::listFiles(trash + "/Trash/files");
        ASSERT_EQ(trashed.size(), 1u);
        EXPECT_TRUE(trashed[0].ends_with(".bmp") && trashed[0].size() <= 255 - 10) << trashed[0];
        EXPECT_TRUE(base::fileExists(trash + "/Trash/info/" + trashed[0] + ".trashinfo"));
        player->press(key::escape);
        std::filesystem::remove_all(trash + "/Trash");
    }
}

/// Every file and folder below `folder` but those below `left`, by their paths from `folder`.
std::set<std::string> filesBelow(const std::string& folder, const std::string& left) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).generic_string();
        if (!name.starts_with(left)) names.insert(name);
    }
    return names;
}

/// The text with each "%" and two hex digits as the byte they give.
std::string unescaped(const std::string& text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// Two pictures whose long names shorten to one name in the trash: the second takes the next number there, its name
// still within what the drive takes beside its record. A move that fails says why, and the picture stays.
TEST_F(Viewer, APictureWhoseShortenedNameIsInTheTrashAlreadyTakesTheNextNumber) {
    const std::string trash = home.path("trash-home");
    std::filesystem::create_directories(trash);
    const Environment data("XDG_DATA_HOME", trash);
    const std::string first = std::string(243, 'q') + "250.bmp";
    const std::string second = std::string(248, 'q') + "255.bmp";
    writeBitmap("bmp/S/" + first, {20, 20}, red);
    writeBitmap("bmp/S/" + second, {20, 20}, blue);
    start();
    for (const std::string& name : {first, second}) {
        player->press(key::del);
        ASSERT_TRUE(player->shows("Move " + name + " to the trash?")) << player->screenText();
        player->click("Yes");
        EXPECT_FALSE(player->messageBox()) << player->screenText();
    }
    EXPECT_THAT(listed(), IsEmpty());
    // 255 bytes for the record's name, of which ".trashinfo" takes 10; the number and the type stay whole.
    const std::string firstKept = std::string(241, 'q') + ".bmp";
    const std::string secondKept = std::string(239, 'q') + ".2.bmp";
    EXPECT_THAT(base::listFiles(trash + "/Trash/files"), ElementsAre(secondKept, firstKept));
    for (const auto& [kept, name] : {std::pair{firstKept, first}, {secondKept, second}}) {
        const std::vector<std::string> record =
            base::split(base::readFile(trash + "/Trash/info/" + kept + ".trashinfo"), '\n');
        ASSERT_GE(record.size(), 2u);
        EXPECT_EQ(unescaped(record[1]), "Path=" + home.path("bmp/S/" + name));
    }

    // A file in the trash without a record of its own keeps its name too.
    std::filesystem::remove_all(trash + "/Trash");
    base::createFolder(trash + "/Trash/files");
    base::writeFile(trash + "/Trash/files/one.bmp", "left");
    // And a record that a program ended while it was written, which the next move takes away.
    const std::string leftRecord = ".one.bmp.trashinfo." + std::to_string(test::endedProcess());
    base::createFolder(trash + "/Trash/info");
    base::writeFile(trash + "/Trash/info/" + leftRecord, "[Trash Info]\n");
    writeBitmap("bmp/S/one.bmp", {20, 20}, red);
    typeMask(home.path("bmp/S") + "/*.bmp");
    player->press(key::del);
    player->click("Yes");
    EXPECT_FALSE(player->messageBox()) << player->screenText();
    EXPECT_EQ(base::readFile(trash + "/Trash/files/one.bmp"), "left");
    EXPECT_THAT(base::listFiles(trash + "/Trash/files"), ElementsAre("one.2.bmp", "one.bmp"));
    EXPECT_THAT(base::listFiles(trash + "/Trash/info", "*", base::HiddenNames::Listed),
                ElementsAre("one.2.bmp.trashinfo"));

    // Where the trash cannot take it, the cause is named.
    std::filesystem::remove_all(trash + "/Trash");
    base::createFolder(trash + "/Trash");
    base::writeFile(trash + "/Trash/files", "");
    writeBitmap("bmp/S/one.bmp", {20, 20}, red);
    typeMask(home.path("bmp/S") + "/*.bmp");
    player->press(key::del);
    player->click("Yes");
    EXPECT_THAT(player->messageBox(),
                testing::Optional(HasSubstr("file one.bmp could not be moved to the trash: A file of that name stands "
                                            "there.")));
    player->press(key::enter);
    EXPECT_THAT(listed(), ElementsAre("one.bmp"));
    EXPECT_TRUE(home.has("bmp/S/one.bmp"));
}

/// How the desktop's data folder is given, none of it there yet: the trash belongs in it all the same.
struct MissingDesktopFolder {
    const char* name;
    /// XDG_DATA_HOME, below the folder "desk" of the installation when it is a full path; unset when null.
    const char* dataHome;
    /// Where the trash must be, below "desk".
    const char* trash;
};

constexpr MissingDesktopFolder missingDesktopFolders[] = {
    {"DataHomeSet", "/share", "share/Trash"},
    {"DataHomeUnset", nullptr, ".local/share/Trash"},
    // A relative data folder would be one below wherever the program runs: the home folder's is taken instead.
    {"DataHomeRelative", "relative/share", ".local/share/Trash"},
};

class DeleteWithoutDesktopFolder : public Viewer, public testing::WithParamInterface<MissingDesktopFolder> {};

TEST_P(DeleteWithoutDesktopFolder, MakesTheTrashThereAndNothingInTheInstallation) {
    const MissingDesktopFolder& given = GetParam();
    const std::string desk = home.path("desk");
    std::optional<std::string> dataHome;
    if (given.dataHome) dataHome = given.dataHome[0] == '/' ? desk + given.dataHome : given.dataHome;
    const Environment data("XDG_DATA_HOME", dataHome);
    const Environment user("HOME", desk);
    writeBitmap("bmp/S/one.bmp", {20, 20}, red);
    writeBitmap("bmp/S/two.bmp", {20, 20}, blue);
    const std::string trash = desk + "/" + given.trash;
    std::set<std::string> installation = filesBelow(home.folder(), "desk");
    start();
    // Twice a file of the same name: the second must not take the place of the first.
    for (const char* kept : {"one.bmp", "one.2.bmp"}) {
        SCOPED_TRACE(kept);
        player->press(key::del);
        ASSERT_TRUE(player->shows("Move one.bmp to the trash?")) << player->screenText();
        player->click("Yes");
        EXPECT_FALSE(player->messageBox());
        EXPECT_TRUE(base::fileExists(trash + "/files/" + kept));
        const std::vector<std::string> record =
            base::split(base::readFile(trash + "/info/" + kept + ".trashinfo"), '\n');
        ASSERT_EQ(record.size(), 4u) << "three lines, each ended";
        EXPECT_EQ(record[3], "");
        EXPECT_EQ(record[0], "[Trash Info]");
        ASSERT_TRUE(record[1].starts_with("Path="));
        const std::string path = record[1].substr(5);
        EXPECT_TRUE(std::ranges::all_of(path, [](char c) { return c > ' ' && c < 0x7F; }))
            << "the blank and the umlaut escaped: " << path;
        EXPECT_EQ(unescaped(path), home.path("bmp/S/one.bmp"));
        EXPECT_THAT(record[2], testing::MatchesRegex("DeletionDate=2026-03-09T10:[0-5][0-9]:[0-5][0-9]"));
        writeBitmap("bmp/S/one.bmp", {20, 20}, blue);
        typeMask(home.path("bmp/S") + "/*.bmp");
    }
    EXPECT_EQ(filesBelow(home.folder(), "desk"), installation) << "the installation holds no trash";
    EXPECT_FALSE(std::filesystem::exists(home.path("relative")));
    EXPECT_EQ(std::filesystem::status(trash).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all)
        << "the trash is its owner's only";
}

INSTANTIATE_TEST_SUITE_P(Ways, DeleteWithoutDesktopFolder, testing::ValuesIn(missingDesktopFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Viewer, EditsAVectorFileInTheEditorOfTheSettings) {
    const std::string editor = home.path("myeditor");
    const std::string said = home.path("said.txt");
    home.writeBytes("myeditor", "#!/bin/sh\necho \"$@\" > '" + said + "'\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    home.settings().path(formats::Path::Editor) = editor;
    start();
    typeMask(home.settings().path(formats::Path::VectorPictures) + "VIEWFACE.VEC");
    player->click("editdatei");
    EXPECT_EQ(player->messageBox().value_or(""), "");
    for (int tries = 0; tries < 50 && !base::fileExists(said); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(home.readLines("said.txt"), ElementsAre(HasSubstr("VIEWFACE.VEC")));

    home.settings().path(formats::Path::Editor) = home.path("noeditor");
    player.reset();
    start();
    typeMask(home.settings().path(formats::Path::VectorPictures) + "VIEWFACE.VEC");
    player->click("editdatei");
    EXPECT_THAT(player->messageBox(), testing::Optional(HasSubstr("Datei nicht gefunden")));
    player->press(key::enter);
    EXPECT_FALSE(player->ended()) << "the browser goes on";
    EXPECT_THAT(home.errorLog(), ElementsAre(HasSubstr("Form1:Comeditdatei")));
}

TEST_F(Viewer, TheSuitesEditorIsHandedTheDataFolderThatTheViewerWorksIn) {
    using formats::Path;
    const std::string said = home.path("said.txt");
    // A stand-in for the suite's editor in the programs' folder, which notes each argument it is handed.
    home.writeBytes("scribe", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + said + "'\n");
    std::filesystem::permissions(home.path("scribe"), std::filesystem::perms::owner_all);
    home.settings().path(Path::Editor) = "scribe";
    home.saveSettings();
    // A data folder as the set-up makes it: German, with results and exchange files of its own.
    formats::VvorSettings group = home.settings();
    group.languageCode = "D";
    group.path(Path::Results) = home.path("group/results") + "/";
    group.path(Path::Exchange) = home.path("group/ii") + "/";
    group.path(Path::ReportTarget) = home.path("group/results/r") + "/*";
    for (const char* folder : {"group/results/r", "group/ii"}) std::filesystem::create_directories(home.path(folder));
    const std::string groupFolder = home.path("group") + "/";
    formats::WriteVvor(groupFolder, group);

    const auto handed = [&](const std::string& settingsFolder) {
        home.remove("said.txt");
        player.emplace(home.folder(), settingsFolder);
        typeMask(home.settings().path(Path::VectorPictures) + "VIEWFACE.VEC");
        player->click("editdatei");
        EXPECT_EQ(player->messageBox().value_or(""), "");
        for (int tries = 0; tries < 50 && !base::fileExists(said); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The host's spelling of the paths, not a text of the suite's code page.
        std::vector<std::string> lines = base::splitLines(home.readBytes("said.txt"));
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    };
    const std::vector<std::string> arguments = handed(groupFolder);
    ASSERT_THAT(arguments, ElementsAre(HasSubstr("VIEWFACE.VEC"), base::resolvePath(groupFolder)));
    const formats::VvorSettings told = formats::ReadVvor(arguments.at(1));
    EXPECT_EQ(told.languageCode, "D");
    EXPECT_EQ(base::resolvePath(told.printoutsFolder()), base::resolvePath(groupFolder + "results/printouts/"));
    EXPECT_THAT(home.errorLog(), IsEmpty());

    // Started for the working folder, as without a data folder, the editor reads the settings there itself.
    player.reset();
    EXPECT_THAT(handed(""), ElementsAre(HasSubstr("VIEWFACE.VEC")));
}

TEST_F(Viewer, ShowsBitmapsFittedAndSteps) {
    writeBitmap("bmp/S/big.bmp", {640, 480}, red);
    writeBitmap("bmp/S/small.bmp", {100, 80}, blue);
    home.writeBytes("bmp/S/zbad.bmp", "not a picture");
    start();
    player->press(key::enter);
    EXPECT_TRUE(player->shows("1  big.bmp"));
    // 420 x 315 pixels, centred: from (110, 83).
    EXPECT_EQ(player->pixel({110, 83}), red);
    EXPECT_EQ(player->pixel({529, 397}), red);
    EXPECT_NE(player->pixel({109, 83}), red);
    EXPECT_NE(player->pixel({530, 397}), red);
    player->click(">>");
    EXPECT_TRUE(player->shows("2  small.bmp"));
    EXPECT_EQ(player->pixel({270, 200}), blue) << "drawn at its own size, not enlarged";
    EXPECT_NE(player->pixel({269, 199}), blue);
    player->click(">>");
    EXPECT_THAT(player->messageBox(), testing::Optional(HasSubstr("zbad.bmp")));
    player->press(key::enter);
    player->click(">>");
    EXPECT_THAT(player->messageBox(), testing::Optional(HasSubstr("zbad.bmp")));
    player->press(key::enter);
    EXPECT_TRUE(player->shows("3  zbad.bmp")) << "the last stays";
    player->press(key::escape);
    EXPECT_TRUE(player->shows("path :  "));
    EXPECT_FALSE(player->ended());
}

TEST_F(Viewer, ThumbnailsPageAndOpenThePictureClicked) {
    for (int i = 1; i <= 10; ++i)
        writeBitmap("bmp/S/p" + base::padLeft(std::to_string(i), 2, '0') + ".bmp", {640, 480}, i == 6 ? blue : red);
    start();
    player->click("thumbnails");
    EXPECT_TRUE(player->shows("1  p01.bmp"));
    EXPECT_TRUE(player->shows("4  p04.bmp"));
    EXPECT_FALSE(player->shows("5  p05.bmp")) << "four a page at 640 pixels";
    EXPECT_EQ(player->pixel({20, 20}), red);
    EXPECT_EQ(player->pixel({239, 184}), red) << "220 x 165";
    EXPECT_NE(player->pixel({240, 185}), red);
    player->press(key::pageDown);
    EXPECT_TRUE(player->shows("5  p05.bmp"));
    player->click({250, 10});
    EXPECT_TRUE(player->shows("6  p06.bmp"));
    EXPECT_EQ(player->pixel({320, 240}), blue);
    player->click(">>");
    player->click(">>");
    player->click(">>");
    player->press(key::escape);
    EXPECT_TRUE(player->shows("9  p09.bmp")) << "the page of the last picture viewed";
    player->click({600, 300});
    EXPECT_TRUE(player->shows("9  p09.bmp")) << "a click beside the pictures does nothing";
    player->press(key::escape);
    EXPECT_TRUE(player->shows("path :  "));
}

TEST_F(Viewer, VectorPicturesOneOrTwelveAtATimeOrOverEachOther) {
    std::string file = "13  /c,0,1,2,3,4,5,20,7,56,57,58,59,60,61,62,63\n";
    for (int i = 0; i < 13; ++i) file += "C12,K40,F12,\n*disc\n";
    home.writeText("vec/alfatest.vec", file);
    start();
    typeMask(home.settings().path(formats::Path::VectorPictures) + "alfatest.vec");
    player->press(key::enter);
    EXPECT_TRUE(player->shows("  object 0..11 out of 0..12  "));
    // Each disc of the grid is filled: slot 12 is entry 60, a bright red.
    EXPECT_EQ(player->pixel({160, 54}), player->pixel({480, 378}));
    EXPECT_NE(player->pixel({160, 54}), player->pixel({160, 120}));
    player->press(key::space);
    EXPECT_TRUE(player->shows("  object 12..12 out of 0..12  "));
    EXPECT_NE(player->pixel({320, 54}), player->pixel({160, 54})) << "the form was cleared";
    player->press(key::space);
    EXPECT_TRUE(player->shows("path :  "));

    typeMask(home.settings().path(formats::Path::VectorPictures) + "VIEWFACE.VEC");
    player->press(key::enter);
    EXPECT_TRUE(player->shows("  object 0 out of 0..3  "));
    const platform::Colour face = player->pixel({320, 240});
    player->press(key::space);
    EXPECT_TRUE(player->shows("  object 1 out of 0..3  "));
    EXPECT_EQ(player->pixel({320, 240}), face) << "/a draws over the picture before";
    player->click({300, 300});
    player->press(key::space);
    player->press(key::space);
    EXPECT_TRUE(player->shows("path :  "));
    EXPECT_THAT(home.errorLog(), IsEmpty());

    home.writeText("vec/many.vec", "250 \nC12,K40,\n*disc\n");
    typeMask(home.settings().path(formats::Path::VectorPictures) + "many.vec");
    player->press(key::enter);
    EXPECT_THAT(player->messageBox(), testing::Optional(HasSubstr("formvec:load")));
    player->press(key::enter);
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), ElementsAre(HasSubstr("formvec:load")));
}

TEST_F(Viewer, ChaosPicturesGrowAndStepOn) {
    home.writeText("vec/two.cao",
                   "colours,1,8,5,60,58,62,59,57,\n"
                   "-1,1,-1,1,200,20,1.2,1,1,\n"
                   "-1,1,-1,1,200,20,0.8,1,1,\n");
    start();
    typeMask(home.settings().path(formats::Path::VectorPictures) + "two.cao");
    player->press(key::enter);
    EXPECT_TRUE(player->shows("object 0 out of 0..1"));
    player->wait(3);
    int lit = 0;
    for (int y = 64; y < 285; y += 2) {
        for (int x = 170; x < 468; x += 2) lit += player->pixel({x, y}) != player->pixel({5, 470}) ? 1 : 0;
    }
    EXPECT_GT(lit, 100);
    player->press(key::space);
    EXPECT_TRUE(player->shows("object 1 out of 0..1"));
    player->press(key::space);
    EXPECT_TRUE(player->shows("path :  "));

    typeMask(home.settings().path(formats::Path::VectorPictures) + "two.cao");
    player->press(key::enter);
    player->wait(0.05);
    player->press(key::escape);
    const platform::Canvas left = player->screen();
    player->wait(3);
    EXPECT_TRUE(player->shows("path :  ")) << "Esc ends the drawing and the form";
    EXPECT_EQ(player->screen().pixels()[640 * 200 + 300], left.pixels()[640 * 200 + 300]);

    home.writeText("vec/none.cao", "colours,1,8,5,60,58,62,59,57,\n");
    typeMask(home.settings().path(formats::Path::VectorPictures) + "none.cao");
    player->press(key::enter);
    EXPECT_TRUE(player->shows("object 0 out of 0..-1"));
    player->press(key::space);
    EXPECT_TRUE(player->shows("path :  "));

    home.writeText("vec/cut.cao", "colours,1,8,5,60,58,62,59,57,\n-1,1,-1,1,200,20,1.2,1,1\n");
    typeMask(home.settings().path(formats::Path::VectorPictures) + "cut.cao");
    player->press(key::enter);
    EXPECT_THAT(player->messageBox(), testing::Optional(HasSubstr("formcaos:chaos")));
    player->press(key::enter);
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), ElementsAre(HasSubstr("formcaos:chaos")));
}

TEST_F(Viewer, PatternsFillPagesOfSquares) {
    std::string file = "x,1,0,1,62\n";
    for (int i = 0; i < 100; ++i) file += "255,0,255,0,255,0,255,0,4,\n";
    home.writeText("vec/many.pat", file);
    start();
    typeMask(home.settings().path(formats::Path::VectorPictures) + "many.pat");
    player->press(key::enter);
    EXPECT_TRUE(player->shows("object 0..62 out of 0..99  palette 1 "));
    // Tiles start one pixel inside the square's corner; even rows take slot 15, odd ones slot 0.
    const platform::Colour back = player->pixel({35, 20});
    EXPECT_NE(player->pixel({36, 21}), back);
    EXPECT_EQ(player->pixel({36, 22}), back);
    EXPECT_EQ(player->pixel({36, 21}), player->pixel({36 + 47, 21 + 46})) << "6 x 4 whole tiles";
    player->press(key::space);
    EXPECT_TRUE(player->shows("object 63..99 out of 0..99  palette 1 "));
    player->press(key::space);
    EXPECT_TRUE(player->shows("path :  "));
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Viewer, HelpOpensByKeyAndButton) {
    start();
    player->press(key::f1);
    EXPECT_TRUE(player->shows("öffnet [Textbox1]."));
    EXPECT_TRUE(player->shows("klicken Sie auf ein Bild um es in Originalgröße anzuzeigen."));
    player->press(key::escape);
    player->click("help <F1>");
    EXPECT_TRUE(player->shows("<Esc> kehrt zum übergeordneten Programm zurück."));
    player->press(key::escape);
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
}

}  // namespace

namespace {

/// Every form on the large and the small screen, with nothing cut off; VELMORA_SCREENSHOTS names a folder for
/// pictures of them.
TEST_F(Viewer, EveryFormFitsTheScreen) {
    const char* folder = std::getenv("VELMORA_SCREENSHOTS");
    if (folder) std::filesystem::create_directories(folder);
    writeBitmap("bmp/S/red.bmp", {640, 480}, red);
    writeBitmap("bmp/S/blue.bmp", {320, 200}, blue);
    home.writeText("vec/look.cao", "colours,1,8,5,60,58,62,59,57,\n-1.5,1.5,-1.5,1.5,300,40,1.3,1,1,\n");
    std::string patterns = "x,3,0,1,62,58,57\n";
    for (int i = 0; i < 70; ++i)
        patterns += std::to_string(i * 3) + ",170,85,0,255,15,240,51," + std::to_string(1 + i % 6) + ",\n";
    home.writeText("vec/look.pat", patterns);
    for (const platform::Size screen : {platform::Size{1920, 1080}, platform::Size{1024, 768}}) {
        player.reset();
        start(screen);
        const std::string size = std::to_string(screen.width);
        const auto look = [&](const std::string& name) {
            for (const test::ScreenText& text : player->texts())
                EXPECT_FALSE(text.clipped) << name << ": " << text.text;
            if (folder) player->saveScreenshot(std::string(folder) + "/" + size + "-" + name + ".png");
        };
        look("browser");
        player->press(key::enter);
        look("bitmap");
        player->press(key::escape);
        player->click("thumbnails");
        look("thumbnails");
        player->press(key::escape);
        if (home.has("bmp/gallery")) {
            typeMask("bmp\\gallery\\*.BMP");
            EXPECT_THAT(listed(), Not(IsEmpty())) << "the shipped bitmaps are reached by a typed mask";
            player->click("thumbnails");
            look("gallery");
            player->press(key::escape);
        }
        player->press(key::f1);
        look("help");
        player->press(key::escape);
        const std::string pictures = home.settings().path(formats::Path::VectorPictures);
        std::vector<std::string> files{"VIEWSET.VEC", "VIEWFACE.VEC", "look.cao", "look.pat"};
        // The pictures of other programs, where their content has been built.
        for (const std::string shipped : {"alfa.vec", "GALFIGS.VEC", "GALORBIT.CAO", "GALTILES.PAT"}) {
            if (home.has("vec/" + shipped)) files.push_back(shipped);
        }
        for (const std::string& file : files) {
            typeMask(pictures + file);
            player->press(key::enter);
            if (file == "VIEWFACE.VEC") {
                for (int step = 0; step < 3; ++step) player->press(key::space);
            }
            player->wait(10);
            look(file);
            player->press(key::escape);
            EXPECT_TRUE(player->shows("path :  ")) << file;
        }
    }
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

}  // namespace

namespace {

TEST_F(Viewer, TheCancelFieldClosesAFormAndTheCancelKeyEndsTheProgram) {
    start();
    player->press(key::f1);
    player->click(player->find("öffnet [Textbox1].")->bounds.centre() + platform::Point{0, 0});
    EXPECT_FALSE(player->shows("path :  ")) << "a click on the text does nothing";
    player->click({630, 10});
    EXPECT_TRUE(player->shows("path :  "));
    typeMask(home.settings().path(formats::Path::VectorPictures) + "VIEWFACE.VEC");
    player->press(key::enter);
    player->press('X', {.alt = true});
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

/// A bitmap cut short is refused with the viewer's message, large and as a thumbnail, and nothing of the picture
/// viewed before it, nor of its own rows that did arrive, takes its place.
TEST_F(Viewer, ABitmapCutShortIsRefusedAndShowsNoOtherPicture) {
    constexpr platform::Colour grey{160, 160, 160};
    writeBitmap("bmp/S/a.bmp", {240, 200}, blue);
    writeBitmap("bmp/S/b.bmp", {240, 200}, red);
    ASSERT_EQ(home.readBytes("bmp/S/b.bmp").size(), 144054u);
    home.writeBytes("bmp/S/b.bmp", home.readBytes("bmp/S/b.bmp").substr(0, 3000));
    const auto onlyGrey = [&](platform::Rect area) {
        for (int y = area.y; y < area.y + area.height; y += 3) {
            for (int x = area.x; x < area.x + area.width; x += 3) {
                if (player->pixel({x, y}) != grey) return testing::AssertionFailure() << "at " << x << ", " << y;
            }
        }
        return testing::AssertionSuccess();
    };
    const auto refused = [&] {
        EXPECT_THAT(player->messageBox(), testing::Optional(AllOf(HasSubstr("b.bmp"), HasSubstr("faulty"))));
        player->press(key::enter);
    };
    start();
    player->press(key::enter);
    EXPECT_EQ(player->pixel({320, 240}), blue);
    player->click(">>");
    refused();
    EXPECT_TRUE(player->shows("2  b.bmp"));
    EXPECT_TRUE(onlyGrey({200, 140, 240, 200}));
    player->press(key::escape);

    player->click("thumbnails");
    refused();
    EXPECT_EQ(player->pixel({20, 20}), blue);
    EXPECT_TRUE(player->shows("2  b.bmp"));
    EXPECT_TRUE(onlyGrey({260, 20, 120, 100}));
    player->press(key::escape);
    EXPECT_THAT(home.errorLog(), ElementsAre(HasSubstr("b.bmp"), HasSubstr("b.bmp")));
}

/// The first twelve pages of a shipped installation: nine folders of bitmaps, then the three kinds of picture file.
/// Each lists pictures, and each bitmap shows on the thumbnail pages. VELMORA_SCREENSHOTS names a folder for pictures
/// of the pages.
TEST(Shipped, EveryFolderThatTheBrowserStepsThroughHoldsPicturesThatShow) {
    const char* folder = std::getenv("VELMORA_SCREENSHOTS");
    if (folder) std::filesystem::create_directories(folder);
    for (const platform::Size screen : {platform::Size{1920, 1080}, platform::Size{1024, 768}}) {
        test::Installation home("D");
        test::Player player(home.folder(), home.folder(), test::PlayerSetup{.screen = screen});
        const auto look = [&](const std::string& name) {
            for (const test::ScreenText& text : player.texts()) EXPECT_FALSE(text.clipped) << name << ": " << text.text;
            if (folder)
                player.saveScreenshot(std::string(folder) + "/" + std::to_string(screen.width) + "-" + name + ".png");
        };
        for (int page = 0; page < 12; ++page) {
            const std::vector<std::string> names = listedBy(player);
            ASSERT_THAT(names, Not(IsEmpty())) << "page " << page + 1 << " at " << screen.width;
            if (page >= 9) {
                player.click("next Path");
                continue;
            }
            EXPECT_GE(names.size(), 12u) << "a full thumbnail page at least";
            const std::string letter(1, "SAFGLMTVW"[page]);
            look("folder-" + letter);
            player.click("thumbnails");
            for (size_t first = 0; first < names.size();) {
                EXPECT_TRUE(player.shows(std::to_string(first + 1) + "  " + names[first])) << names[first];
                look("thumbnails-" + letter + "-" + std::to_string(first + 1));
                size_t next = first + 1;
                while (next < names.size() && player.shows(std::to_string(next + 1) + "  " + names[next])) ++next;
                ASSERT_GT(next, first);
                first = next;
                player.press(key::pageDown);
            }
            EXPECT_FALSE(player.messageBox()) << letter;
            player.press(key::escape);
            player.click("next Path");
        }
        EXPECT_THAT(home.errorLog(), IsEmpty());
    }
}

/// Opens every kind of picture, each in a program of its own (an Esc too many ends it), and steps through it at
/// random, closing any messages; returns the messages.
std::vector<std::string> browseAtRandom(const test::Installation& home, int seed) {
    base::Random random(seed);
    std::vector<std::string> messages;
    const std::string pictures = home.path("vec") + "/";
    for (const std::string file : {"VIEWSET.VEC", "VIEWFACE.VEC", "look.cao", "look.pat", "x.bmp"}) {
        test::Player player(home.folder(), home.folder());
        for (int step = 0; step < 8 && !player.ended(); ++step) {
            if (const auto message = player.messageBox()) {
                messages.push_back(*message);
                player.press(key::enter);
            } else if (step == 0) {
                player.click("edit Path");
                for (int i = 0; i < 80; ++i) player.press(key::backspace);
                player.type(file == "x.bmp" ? home.path("bmp/S") + "/*.BMP\n" : pictures + file + "\n");
                player.press(key::escape);
                player.press(key::enter);
            } else {
                player.press(random.chance(0.5) ? key::space : key::escape);
                player.wait(1);
            }
        }
        for (int step = 0; step < 10 && !player.ended(); ++step) {
            player.press(player.messageBox() ? key::enter : key::escape);
        }
        EXPECT_TRUE(player.ended()) << file << ": " << player.screenText();
    }
    return messages;
}

TEST(DamagedFiles, EndInTheProgramsOwnMessageOrDoNoHarm) {
    const auto prepare = [](test::Installation& home) {
        home.writeText("vec/look.cao", "colours,1,8,5,60,58,62,59,57,\n-1.5,1.5,-1.5,1.5,300,40,1.3,1,1,\n");
        home.writeText("vec/look.pat", "x,3,0,1,62,58,57\n255,0,255,0,255,0,255,0,4,\n");
        for (const std::string& name : base::listFiles(home.path("bmp/S"))) home.remove("bmp/S/" + name);
        ASSERT_TRUE(platform::Canvas({30, 20}, red).save(home.path("bmp/S/x.bmp")));
    };
    const std::size_t whole = [&] {
        test::Installation home;
        prepare(home);
        return home.readBytes("bmp/S/x.bmp").size();
    }();
    test::forEachDamagedFile(prepare, [&](const auto& home, int round) {
        const std::vector<std::string> messages = browseAtRandom(home, round);
        // Any picture shown of a bitmap cut short would be made up; it is refused by name.
        if (home.has("bmp/S/x.bmp") && home.readBytes("bmp/S/x.bmp").size() < whole) {
            EXPECT_THAT(messages, Contains(HasSubstr("x.bmp")));
        }
    });
}

}  // namespace
