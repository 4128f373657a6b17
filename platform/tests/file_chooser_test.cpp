#include "platform/qt/file_names.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "base/file.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/typed_names.h"

namespace platform::qt {
namespace {

using testing::ElementsAre;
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

}  // namespace
}  // namespace platform::qt
