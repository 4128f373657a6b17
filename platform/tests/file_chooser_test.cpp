#include "platform/qt/file_names.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/file.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/typed_names.h"

namespace platform::qt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class Chooser : public testing::Test {
protected:
    static void SetUpTestSuite() {
        test::startWidgets();
        ensureApplication();
    }
    Chooser() {
        base::writeFile(folder + "/keep.txt", "KEEP ME");
        base::createFolder(folder + "/Trail");
    }

    /// The chooser in `mode`, answered by the steps given.
    std::optional<std::string> choose(QFileDialog::FileMode mode, QFileDialog::AcceptMode accept) {
        FileChooser dialog(nullptr, {}, QString::fromStdString(folder));
        dialog.setFileMode(mode);
        dialog.setAcceptMode(accept);
        dialog.exec();
        return dialog.chosenPath();
    }

    test::ScratchFolder scratch;
    const std::string folder = scratch.path().string();
    test::ModalSteps answers;
};

// Other case, trailing blank, trailing dot, both, and the name as it stands.
const std::vector<std::string> spellings = test::spellingsOf("keep.txt");

TEST_F(Chooser, ASaveAsksAboutTheFileThatTheNameLeadsToAndNoKeepsTheChooserOpen) {
    for (const std::string& typed : spellings) {
        SCOPED_TRACE("[" + typed + "]");
        std::string asked;
        answers.will(test::typesFileName(folder, typed));
        answers.will(test::answersReplaceQuestion(asked, false));
        answers.will(test::cancelsFileChooser());
        EXPECT_EQ(choose(QFileDialog::AnyFile, QFileDialog::AcceptSave), std::nullopt);
        EXPECT_EQ(asked, test::replaceQuestion("keep.txt", false));

        answers.will(test::typesFileName(folder, typed));
        answers.will(test::answersReplaceQuestion(asked, true));
        EXPECT_THAT(choose(QFileDialog::AnyFile, QFileDialog::AcceptSave), Optional(folder + "/keep.txt"));
        EXPECT_EQ(base::readFile(folder + "/keep.txt"), "KEEP ME");
    }
    // A new name is handed on as the suite will write it; one the caller refuses, as it was typed.
    answers.will(test::typesFileName(folder, "new.txt  "));
    EXPECT_THAT(choose(QFileDialog::AnyFile, QFileDialog::AcceptSave), Optional(folder + "/new.txt"));
    for (const std::string typed : {"KEEP.TXT\"", "KEEP\\.TXT"}) {
        answers.will(test::typesFileName(folder, typed));
        EXPECT_THAT(choose(QFileDialog::AnyFile, QFileDialog::AcceptSave), Optional(folder + "/" + typed));
    }
}

TEST_F(Chooser, AnOpenAndAFolderFindWhatASaveOfTheSameNameWouldWrite) {
    for (const std::string& typed : spellings) {
        SCOPED_TRACE("[" + typed + "]");
        answers.will(test::typesFileName(folder, typed));
        EXPECT_THAT(choose(QFileDialog::ExistingFile, QFileDialog::AcceptOpen), Optional(folder + "/keep.txt"));
    }
    for (const std::string typed : {"TRAIL", "Trail ", "trail."}) {
        SCOPED_TRACE("[" + typed + "]");
        answers.will(test::typesFileName(folder, typed));
        EXPECT_THAT(choose(QFileDialog::Directory, QFileDialog::AcceptOpen), Optional(folder + "/Trail"));
    }
    // A name that leads nowhere is not found, in the toolkit's words, and the chooser stays open.
    answers.will(test::typesFileName(folder, "gone.txt "));
    answers.will([](QWidget& box) {
        EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text().toStdString(),
                  "gone.txt \nFile not found.\nPlease verify the correct file name was given.");
        test::pressButton(box, "OK");
    });
    answers.will(test::cancelsFileChooser());
    EXPECT_EQ(choose(QFileDialog::ExistingFile, QFileDialog::AcceptOpen), std::nullopt);
}

// Beside its namesakes, a name is the one typed: "Sp " is not "Sp", nor "Sp" its namesake "SP", in a save, an open
// and a folder alike. A namesake is taken only where the name typed is not there.
TEST_F(Chooser, ANameThatIsThereAsTypedIsTakenBeforeItsNamesakes) {
    // As the host names them: a suite path would take the namesake that is already there.
    for (const char* name : {"memo", "memo ", "MEMO"}) std::ofstream(folder + "/" + name) << name;
    for (const char* name : {"Sp", "Sp ", "SP"}) std::filesystem::create_directory(folder + "/" + name);
    for (const std::string typed : {"memo ", "memo", "MEMO"}) {
        SCOPED_TRACE("[" + typed + "]");
        answers.will(test::typesFileName(folder, typed));
        EXPECT_THAT(choose(QFileDialog::ExistingFile, QFileDialog::AcceptOpen), Optional(folder + "/" + typed));
        std::string asked;
        answers.will(test::typesFileName(folder, typed));
        answers.will(test::answersReplaceQuestion(asked, true));
        EXPECT_THAT(choose(QFileDialog::AnyFile, QFileDialog::AcceptSave), Optional(folder + "/" + typed));
        EXPECT_EQ(asked, test::replaceQuestion(typed, false));
    }
    for (const std::string typed : {"Sp ", "Sp", "SP"}) {
        SCOPED_TRACE("[" + typed + "]");
        answers.will(test::typesFileName(folder, typed));
        EXPECT_THAT(choose(QFileDialog::Directory, QFileDialog::AcceptOpen), Optional(folder + "/" + typed));
    }
    // Where the name typed is not there, a namesake, the first of them in the host's order.
    answers.will(test::typesFileName(folder, "sP  "));
    EXPECT_THAT(choose(QFileDialog::Directory, QFileDialog::AcceptOpen), Optional(folder + "/SP"));
}

// A name longer than the drive takes is said to be so where an open or a folder would say it is not found, in the
// caller's words, and the chooser stays open; without the caller's words, it is not found.
TEST_F(Chooser, ANameTooLongForTheDriveIsSaidToBeSoInTheCallersWords) {
    const std::string named = std::string(256, 'o');
    const std::string lettered = std::string(300, 'l');
    const struct {
        QFileDialog::FileMode mode;
        std::string typed;
        bool worded;
        std::string told;
    } cases[]{
        {QFileDialog::ExistingFile, named, true, named + "\nwhy: 36"},
        {QFileDialog::Directory, lettered, true, lettered + "\nwhy: 36"},
        {QFileDialog::Directory, "Trail/" + named + "/x", true, "Trail/" + named + "/x\nwhy: 36"},
        {QFileDialog::ExistingFile, named, false,
         named + "\nFile not found.\nPlease verify the correct file name was given."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.told);
        FileChooser dialog(nullptr, {}, QString::fromStdString(folder));
        dialog.setFileMode(each.mode);
        if (each.worded) dialog.setCauseOf([](int error) { return "why: " + std::to_string(error); });
        std::string told;
        answers.will(test::typesFileName(folder, each.typed));
        answers.will([&](QWidget& box) {
            told = test::withoutBreakMarks(dynamic_cast<QMessageBox&>(box).text());
            test::pressButton(box, "OK");
        });
        answers.will(test::cancelsFileChooser());
        dialog.exec();
        EXPECT_EQ(told, each.told);
        EXPECT_EQ(dialog.chosenPath(), std::nullopt);
    }
}

// A name as long as the drive takes shows whole in the chooser's question and in its "not found", on the smallest
// screen: broken over lines where it is wider than the box.
TEST_F(Chooser, ItsQuestionAndItsNotFoundShowALongNameWholeOnASmallScreen) {
    const QSize small(1024, 768);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto screen = std::ranges::find_if(screens, [&](const QScreen* one) { return one->size() == small; });
    ASSERT_NE(screen, screens.end());
    const std::string kept = std::string(251, 'n') + ".txt";
    const std::string missing = std::string(251, 'm') + ".txt";
    // Written in place: the temporary name of a safe write would be longer than the drive takes.
    std::ofstream(folder + "/" + kept) << "KEEP ME";
    const struct {
        QFileDialog::AcceptMode accept;
        QFileDialog::FileMode mode;
        std::string typed, told;
        QMessageBox::StandardButton answer;
    } cases[]{
        {QFileDialog::AcceptSave, QFileDialog::AnyFile, kept, test::replaceQuestion(kept, false), QMessageBox::No},
        {QFileDialog::AcceptOpen, QFileDialog::ExistingFile, missing,
         missing + "\nFile not found.\nPlease verify the correct file name was given.", QMessageBox::Ok},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.told);
        FileChooser dialog(nullptr, {}, QString::fromStdString(folder));
        dialog.setFileMode(each.mode);
        dialog.setAcceptMode(each.accept);
        dialog.move((*screen)->geometry().topLeft());
        std::string told;
        answers.will(test::typesFileName(folder, each.typed));
        answers.will([&](QWidget& window) {
            auto& box = dynamic_cast<QMessageBox&>(window);
            const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_TRUE(label);
            told = test::withoutBreakMarks(label->text());
            EXPECT_THAT(test::wholeTextFaults(*label, small), IsEmpty());
            QTimer::singleShot(0, box.button(each.answer), &QAbstractButton::click);
        });
        answers.will(test::cancelsFileChooser());
        dialog.exec();
        EXPECT_EQ(told, each.told);
        EXPECT_EQ(dialog.chosenPath(), std::nullopt);
    }
    EXPECT_EQ(base::readFile(folder + "/" + kept), "KEEP ME");
}

}  // namespace
}  // namespace platform::qt
