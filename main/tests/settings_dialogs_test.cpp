#include <QAbstractButton>
#include <QColorDialog>
#include <QLabel>
#include <QTextBrowser>

#include "base/file.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/person/person.h"
#include "main/tests/dialog_user.h"
#include "main/tests/training.h"

namespace hub {
namespace {

using formats::Path;
using testing::ElementsAre;
using testing::HasSubstr;
using Ui = const OpenDialog&;

class SettingsDialogs : public Training {
protected:
    SettingsDialogs() { assumeFinishedRun(); }

    template <class Bit>
    static void setWord(base::Flags<Bit>& flags, int word) {
        flags = base::Flags<Bit>(word);
    }

    static DialogUser::Step password(const std::string& text) {
        return [=](Ui ui) {
            ui.type(text);
            ui.press(Qt::Key_Return);
        };
    }

    DialogUser user;
};

TEST_F(SettingsDialogs, AQuestionIgnoresEscapeButANoticeDoesNot) {
    const auto escapeThenEnter = [](Ui ui) {
        ui.press(Qt::Key_Escape);
        if (ui.isOpen()) ui.press(Qt::Key_Return);
    };
    user.will({escapeThenEnter, escapeThenEnter, escapeThenEnter});
    EXPECT_TRUE(askYesNo(nullptr, state, "Really?"));
    EXPECT_FALSE(askYesNo(nullptr, state, "Really?", "", DefaultAnswer::No));
    EXPECT_FALSE(hub::confirmStandardSeries(nullptr, state, "Really?"));
}

// Enter answers the button that has the focus, whichever answer the question proposed.
TEST_F(SettingsDialogs, EnterAnswersTheButtonThatHasTheFocus) {
    const auto tabThenEnter = [](Ui ui) {
        ui.press(Qt::Key_Tab);
        ui.press(Qt::Key_Return);
    };
    user.will({tabThenEnter, tabThenEnter, tabThenEnter});
    EXPECT_FALSE(askYesNo(nullptr, state, "ANNA1 - delete all data of this person?"));
    EXPECT_TRUE(askYesNo(nullptr, state, "Restore?", "", DefaultAnswer::No));
    EXPECT_FALSE(hub::confirmStandardSeries(nullptr, state, "No series"));
}

/// The letters that the buttons of each kind of question underline, in one language.
struct QuestionLetters {
    std::string language;
    std::string yes;
    std::string no;
    std::string startAnyway;
    std::string standardSeries;
    std::string cancel;
};

class QuestionLetterAnswers : public Training, public testing::WithParamInterface<QuestionLetters> {
protected:
    QuestionLetterAnswers() : Training(GetParam().language) {}

    /// Types the letters into the question, and sees it answered by the last.
    static DialogUser::Step types(const std::string& letters) {
        return [=](Ui ui) {
            for (const char letter : letters) {
                EXPECT_TRUE(ui.isOpen()) << "answered before " << letter;
                ui.type(std::string(1, letter));
            }
        };
    }

    DialogUser user;
};

TEST_P(QuestionLetterAnswers, TheUnderlinedLetterAloneAnswersAsAltWithItDoes) {
    const QuestionLetters& letters = GetParam();
    // Another letter, a digit and a blank leave the question open.
    const std::string idle = "x7 ";
    user.will({types(idle + letters.yes), types(letters.no), types(base::upper(letters.no)),
               types(base::upper(letters.yes))});
    EXPECT_TRUE(askYesNo(nullptr, state, "ANNA1 - delete all data of this person?"));
    EXPECT_FALSE(askYesNo(nullptr, state, "Adaptive level?"));
    EXPECT_FALSE(askYesNo(nullptr, state, "Restore?", "", DefaultAnswer::Yes));
    EXPECT_TRUE(askYesNo(nullptr, state, "Restore?", "", DefaultAnswer::No));

    user.will({types(letters.startAnyway), types(idle + letters.cancel), types(letters.standardSeries),
               types(letters.cancel)});
    EXPECT_TRUE(hub::confirmStartWithoutPerson(nullptr, state, "No person"));
    EXPECT_FALSE(hub::confirmStartWithoutPerson(nullptr, state, "No person"));
    EXPECT_TRUE(hub::confirmStandardSeries(nullptr, state, "No series"));
    EXPECT_FALSE(hub::confirmStandardSeries(nullptr, state, "No series"));
}

TEST_P(QuestionLetterAnswers, ALetterTypedIntoAFieldStaysThereAndALabelsLetterLeadsToItsField) {
    const std::string cancel = state.texts[LanguageText::cancel];
    Dialog dialog(nullptr, state, "Code");
    auto* form = addLayout<QFormLayout>(dialog.body());
    QLineEdit* code = addEdit(form, "&Xcode");
    QLineEdit* other = addEdit(form, "Other");
    dialog.addOk();
    dialog.addButton('&' + cancel, [&] { dialog.reject(); });
    user.will({[&](Ui ui) {
        other->setFocus();
        ui.type(GetParam().cancel);
        EXPECT_TRUE(ui.isOpen());
        EXPECT_EQ(textOf(other), GetParam().cancel);
        // From a button, the label's letter goes to its field, and the button's letter presses it.
        ui.button("OK").setFocus();
        ui.type("x");
        EXPECT_EQ(dialog.focusWidget(), code);
        ui.button("OK").setFocus();
        ui.type(GetParam().cancel);
    }});
    EXPECT_FALSE(dialog.run());
}

INSTANTIATE_TEST_SUITE_P(, QuestionLetterAnswers,
                         testing::Values(QuestionLetters{"USA", "y", "n", "s", "u", "c"},
                                         QuestionLetters{"D", "j", "n", "t", "s", "a"}),
                         [](const auto& info) { return info.param.language; });

TEST_F(SettingsDialogs, F1OpensTheManualAtTheMenuItemsTopic) {
    state.command.action = ActionCode::FeedbackOptions;
    settings.helpLanguage = "D";
    user.will({[](Ui ui) {
        ui.press(Qt::Key_F1);
        const auto* manual = ui.widget().findChild<QTextBrowser*>();
        ASSERT_TRUE(manual);
        EXPECT_THAT(manual->source().toString().toStdString(), testing::EndsWith("VHELPD.html#30"));
        ui.click("Cancel");
    }});
    runFeedbackDialog(nullptr, state);
}

TEST_F(SettingsDialogs, FeedbackStandardSurvivesCancelAndBoxesNeedOk) {
    setWord(settings.feedbackFlags, 0xFFFF);
    user.will({clicks("Standard", "Praise", "Cancel"), clicks("Praise", "Sound when wrong", "OK")});
    EXPECT_FALSE(runFeedbackDialog(nullptr, state));
    EXPECT_EQ(settings.feedbackFlags.word(), 0x7FFD);
    EXPECT_TRUE(runFeedbackDialog(nullptr, state));
    EXPECT_EQ(settings.feedbackFlags.word(), 0x7FFB);
}

TEST_F(SettingsDialogs, RunModesChangeOnlyWithOk) {
    setWord(settings.runModeFlags, 0x7FFF);
    settings.runModeSelection = formats::VariantMode::Second;
    installation.writeLines("ii/GXX", {"b,a,c", "x", "y", "kept,"});
    const formats::VvorSettings before = settings;
    user.will({clicks("Standard", "Cancel"), clicks("OK"), clicks("Standard", "OK"), [](Ui ui) {
                   ui.click("Show the task number");
                   ui.click("Offer the instructions again");
                   ui.fill("Variant", "The person chooses");
                   ui.fill("Comparison", "With the norms");
                   ui.fill("Number of tasks", "Half");
                   ui.fill("Coins", "C");
                   ui.click("OK");
               }});
    runRunModesDialog(nullptr, state);
    runRunModesDialog(nullptr, state);
    EXPECT_EQ(settings, before);
    runRunModesDialog(nullptr, state);
    EXPECT_EQ(settings.runModeFlags.word(), 0x63F3);
    EXPECT_EQ(settings.runModeSelection, formats::VariantMode::InTurn);
    runRunModesDialog(nullptr, state);
    EXPECT_EQ(settings.runModeFlags.word(), 0x6973);
    EXPECT_EQ(settings.runModeFlags2.word(), 1);
    EXPECT_EQ(settings.runModeSelection, formats::VariantMode::PersonChooses);
    EXPECT_THAT(installation.readLines("ii/GXX"), ElementsAre("C,B,A,", "X,", "Y,", "kept,"));

    installation.truncate("ll/USA/modopt", 100);
    EXPECT_THROW(runRunModesDialog(nullptr, state), Ended);
}

TEST_F(SettingsDialogs, OutputOptionsKeepOnlyTheBitsThatHaveABox) {
    setWord(settings.outputFlags, 0xFFFF);
    user.will({clicks("Standard", "Cancel"), [](Ui ui) {
                   ui.click("Standard");
                   ui.click("Report: norms");
                   ui.fill("Tag", "xy");
                   ui.click("OK");
               }});
    runOutputOptionsDialog(nullptr, state);
    EXPECT_EQ(settings.outputFlags.word(), 0xFFFF);
    runOutputOptionsDialog(nullptr, state);
    EXPECT_EQ(settings.outputFlags.word(), 0x3ADF);
    EXPECT_EQ(settings.outputTag, "x");
}

TEST_F(SettingsDialogs, BlackCannotBeChosenForAWindow) {
    const auto picks = [](QColor colour) {
        return [=](Ui ui) {
            dynamic_cast<QColorDialog&>(ui.widget()).setCurrentColor(colour);
            ui.widget().accept();
        };
    };
    // However pale its colour, each swatch shows where it ends on every side.
    const auto framedSwatches = [](Ui ui) {
        const QImage picture = ui.widget().grab().toImage();
        const auto darker = [&](QPoint edge, QPoint outside) {
            return qGray(picture.pixel(edge)) + 60 < qGray(picture.pixel(outside));
        };
        const auto swatches = ui.widget().findChildren<QLabel*>();
        EXPECT_EQ(swatches.size(), 6);
        for (const QLabel* swatch : swatches) {
            const QRect box(swatch->mapTo(&ui.widget(), QPoint()), swatch->size());
            const QPoint middle = box.center();
            EXPECT_TRUE(darker({box.right(), middle.y()}, {box.right() + 2, middle.y()}));
            EXPECT_TRUE(darker({middle.x(), box.bottom()}, {middle.x(), box.bottom() + 2}));
            EXPECT_TRUE(darker({box.left(), middle.y()}, {box.left() - 2, middle.y()}));
        }
        clicks("Value history", "Cancel")(ui);
    };
    settings.windowColours.back() = {255, 255, 255};
    auto expected = settings.windowColours;
    expected[3] = {1, 2, 3};
    user.will(
        {framedSwatches, picks(Qt::red), clicks("Themes", "Main window", "OK"), picks({1, 2, 3}), picks(Qt::black)});
    runColoursDialog(nullptr, state);
    runColoursDialog(nullptr, state);
    EXPECT_EQ(settings.windowColours, expected);
}

TEST_F(SettingsDialogs, OnlyAnInstalledOtherLanguageIsAChange) {
    user.will({clicks("NL", "OK"), clicks("D", "OK")});
    EXPECT_FALSE(runLanguageDialog(nullptr, state));
    EXPECT_TRUE(runLanguageDialog(nullptr, state));
    EXPECT_EQ(settings.languageCode + ' ' + settings.helpLanguage, "D USA");
}

TEST_F(SettingsDialogs, PathsAreTidiedAndThePersonFileFollowsTheExchangeFolder) {
    base::createFolder(installation.path("new"));
    user.will({[&](Ui ui) {
        ui.fill("Results", " /data/results ");
        ui.fill("Drawings", "");
        ui.fill("Reports", "*.*");
        ui.fill("Exchange", installation.folder() + "new/");
        ui.click("OK");
    }});
    runPathsDialog(nullptr, state);
    EXPECT_EQ(settings.path(Path::Results), "/data/results\\");
    EXPECT_EQ(settings.path(Path::VectorPictures), "");
    EXPECT_EQ(settings.path(Path::ReportTarget), "/data/results\\R\\*");
    EXPECT_EQ(settings.path(Path::Exchange), installation.folder() + "new/");
    EXPECT_EQ(installation.readLines("new/P.DAT").at(0), "Jörg Müller");
    EXPECT_FALSE(installation.has("ii/P.DAT"));
    EXPECT_THAT(messages, testing::IsEmpty());

    // A data folder's reports' folder is in lower case, and the pattern spells it so.
    const std::string group = installation.folder() + "group/results";
    base::createFolder(group + "/r");
    user.will({[&](Ui ui) {
        ui.fill("Results", group);
        ui.fill("Reports", "*");
        ui.click("OK");
    }});
    runPathsDialog(nullptr, state);
    EXPECT_EQ(settings.path(Path::ReportTarget), group + "\\r\\*");
}

TEST_F(SettingsDialogs, APathWithLettersThatTheCodePageLacksIsKeptAsTypedAndRefusedWithThemNamed) {
    const formats::VvorSettings before = settings;
    const auto refusal = [](const std::string& letters, const std::string& path) {
        return "The suite's files cannot hold these characters of the path: " + letters + "\n" + path +
               "\nPlease choose a path without them.";
    };
    user.will({[&](Ui ui) {
        ui.fill("Results", "wynikiŁódź");
        EXPECT_EQ(ui.value("Results"), "wynikiŁódź") << "no letter is dropped or changed as it is typed";
        ui.fill("Drawings", "/data/óźa/Süd–");
        ui.fill("Text editor", "/opt/ĳ edit");
        ui.click("OK");
        ASSERT_TRUE(ui.isOpen()) << "the paths are not taken";
        ui.fill("Results", "wyniki");
        ui.click("OK");
        ASSERT_TRUE(ui.isOpen());
        ui.fill("Drawings", "/data/oza/Sud");
        ui.click("OK");
        ASSERT_TRUE(ui.isOpen());
        ui.click("Cancel");
    }});
    EXPECT_FALSE(runPathsDialog(nullptr, state));
    EXPECT_THAT(messages, ElementsAre(refusal("Ł ź", "wynikiŁódź\\"), refusal("ź –", "/data/óźa/Süd–\\"),
                                      refusal("ĳ", "/opt/ĳ edit")));
    EXPECT_EQ(settings, before);

    messages.clear();
    settings.languageCode = "D";
    user.will({[&](Ui ui) {
        ui.fill("Sounds  User", "Klänge Łódź");
        ui.click("OK");
        ui.fill("Sounds  User", "Klänge");
        ui.click("OK");
    }});
    EXPECT_TRUE(runPathsDialog(nullptr, state));
    EXPECT_THAT(messages, ElementsAre("Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: Ł ź\n"
                                      "Klänge Łódź\\\nBitte wählen Sie einen Pfad ohne diese Zeichen."));
    EXPECT_EQ(settings.soundBaseDir, "Klänge\\");
}

TEST_F(SettingsDialogs, AQuoteIsRefusedInAPathButHoldsTheEditorsProgramTogether) {
    user.will({[&](Ui ui) {
        ui.fill("Results", "a\"b;c");
        ui.fill("Text editor", "\"/opt/my editor/ed\" -w");
        ui.click("OK");
        ASSERT_TRUE(ui.isOpen());
        ui.fill("Results", "b;c");
        ui.click("OK");
    }});
    EXPECT_TRUE(runPathsDialog(nullptr, state));
    EXPECT_THAT(messages, ElementsAre("The suite's files cannot hold these characters of the path: \"\na\"b;c\\\n"
                                      "Please choose a path without them."));
    EXPECT_EQ(settings.path(Path::Results), "b;c\\");
    EXPECT_EQ(settings.path(Path::Editor), "\"/opt/my editor/ed\" -w");
}

TEST_F(SettingsDialogs, CancelledOptionsKeepOnlyThePasswordAndTheProgramVersions) {
    settings.settingsPassword = "Old";
    formats::VvorSettings expected = settings;
    expected.settingsPassword = "neü";
    expected.toolFlags.set(formats::Tool::Charter);
    const auto changesPassword = [](Ui ui) {
        for (const auto& [first, second] : {std::pair{"neü", "neu"}, {"€", "€"}, {"neü", "neü"}}) {
            ui.fill("New password", first);
            ui.fill("New password once", second);
            ui.click("OK");
        }
    };
    user.will({password("old"), password("Old"),
               clicks("Change password", "Helper", "Bit-depth", "File", "Ask about", "Tuning", "Cancel"),
               changesPassword, clicks("Charts", "OK"), clicks("8 bit", "OK"), clicks("Quit", "OK")});
    EXPECT_FALSE(runOptionsDialog(nullptr, state));
    EXPECT_FALSE(runOptionsDialog(nullptr, state));
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_THAT(commands.at(0).program, testing::EndsWith("SPEEDCAL.EXE"));
}

TEST_F(SettingsDialogs, OptionsAreWrittenAtOnceAndLockSetsCanBeSwapped) {
    state.menu.menus[0].items = {{"First"}, {"Second"}, {"Third"}};
    settings.menuLockMasks = {0b1001};
    settings.cancelKeyScanCode = 99;
    settings.bitsPerPixel = 24;
    user.will({password(""),
               [](Ui ui) {
                   ui.fill("Lock marks", "ab");
                   clicks("File", "Store as", "Unlock all", "Bit-depth", "Hide the code", "OK")(ui);
               },
               clicks("First", "Third", "OK"), clicks("OK")});
    EXPECT_TRUE(runOptionsDialog(nullptr, state));
    const formats::VvorSettings stored = formats::ReadVvor(installation.folder());
    EXPECT_EQ(stored.menuLockMasks, (std::array{0, 0, 0, 0, 0, 0, 0, 0, 0b1100, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stored.lockSetName + '|' + stored.standardLockSetName, "|ab");
    EXPECT_EQ(stored.cancelKeyScanCode, 99);
    EXPECT_EQ(stored.bitsPerPixel, 16);
    EXPECT_TRUE(stored.generalFlags.has(formats::General::MaskPersonCode));

    user.will({password(""), [](Ui ui) {
                   ui.fill("Key that cancels", "Ctrl+Q");
                   clicks("Standard", "OK")(ui);
               }});
    runOptionsDialog(nullptr, state);
    EXPECT_EQ(settings.menuLockMasks[0], 0b1100);
    EXPECT_EQ(settings.lockSetName, "ab");
    EXPECT_EQ(std::pair(settings.cancelKeyModifier, settings.cancelKeyScanCode), std::pair(4, 16));
}

class ShippedSettingsDialogs : public Training, public testing::WithParamInterface<std::string> {
protected:
    ShippedSettingsDialogs() : Training(GetParam()) { translateStandardDialogs(state); }
    ~ShippedSettingsDialogs() override {
        settings.languageCode = "USA";
        translateStandardDialogs(state);
    }

    DialogUser user;
};

TEST_P(ShippedSettingsDialogs, ShowThePersonsOwnComparisonAndTheWarningAndKeepThemOnOk) {
    const formats::VvorSettings shipped = settings;
    const std::vector<std::string> modopt = installation.readLines(installation.languageFile("modopt"));
    const std::string comparisonLabel = modopt.at(11).substr(3), ownValues = modopt.at(23);
    const std::string ok = state.texts[ButtonText::ok];
    user.will({[&](Ui ui) {
                   EXPECT_EQ(ui.value(comparisonLabel), ownValues);
                   ui.click(ok);
               },
               [](Ui ui) { ui.press(Qt::Key_Return); },
               [&](Ui ui) {
                   EXPECT_TRUE(ui.button(state.texts[LanguageText::warnWithoutPerson]).isChecked());
                   ui.click(ok);
               }});
    EXPECT_TRUE(runRunModesDialog(nullptr, state));
    EXPECT_TRUE(runOptionsDialog(nullptr, state));
    EXPECT_EQ(settings.runModeFlags, shipped.runModeFlags);
    EXPECT_EQ(settings.feedbackFlags, shipped.feedbackFlags);
    EXPECT_TRUE(formats::ReadVvor(installation.folder()).feedbackFlags.has(formats::Feedback::WarnOfDefaultPerson));
}

TEST_P(ShippedSettingsDialogs, APasswordWithLettersThatTheSettingsCannotHoldIsRefusedWithThemNamed) {
    settings.settingsPassword = "";
    const Texts& texts = state.texts;
    const auto changes = [&](const std::string& word) {
        return [&, word](Ui ui) {
            ui.fill(texts[LanguageText::newPassword], word);
            ui.fill(texts[LanguageText::repeatPassword], word);
            ui.click(texts[ButtonText::ok]);
            if (ui.isOpen()) ui.click(texts[LanguageText::cancel]);
        };
    };
    // Both are answered while the options stay open.
    user.will({[](Ui ui) { ui.press(Qt::Key_Return); },
               clicks(texts[MenuText::changePassword], texts[MenuText::changePassword], texts[LanguageText::cancel]),
               changes("Łaska1"), changes("Łódź€")});
    EXPECT_FALSE(runOptionsDialog(nullptr, state));
    const bool german = GetParam() == "D";
    EXPECT_THAT(messages,
                ElementsAre(german ? "Diese Zeichen des Passworts lassen sich nicht speichern: Ł. Bitte wählen Sie ein "
                                     "anderes Passwort."
                                   : "These characters of the password cannot be stored: Ł. Please choose another "
                                     "password.",
                            HasSubstr(": Ł ź €.")));
    EXPECT_EQ(settings.settingsPassword, "");
}

INSTANTIATE_TEST_SUITE_P(, ShippedSettingsDialogs, testing::Values("USA", "D"),
                         [](const auto& info) { return info.param; });

class GermanDialogs : public Training {
protected:
    GermanDialogs() : Training("D") { translateStandardDialogs(state); }
    ~GermanDialogs() override {
        settings.languageCode = "USA";
        translateStandardDialogs(state);
    }

    DialogUser user;
};

TEST_F(GermanDialogs, FitTheirLongerTexts) {
    const auto cancel = clicks("Abbrechen");
    for (const auto dialog : {runFeedbackDialog, runLanguageDialog, runPathsDialog, runRunModesDialog,
                              runOutputOptionsDialog, runPersonCodeDialog, runColoursDialog}) {
        user.will({cancel});
        dialog(nullptr, state);
    }
    user.will({clicks("OK"), clicks("Passwort", "Hilfsprogramme", "Farbtiefe", "Einstellungen", "Abbrechen"), cancel,
               cancel, cancel, cancel});
    runOptionsDialog(nullptr, state);
    installation.remove("series/S0");
    user.will({clicks("Ändern", "Schließen"), clicks("Feste", "Anhängen", "Abbrechen"), clicks("Ja"),
               clicks("Mehr", "Abbrechen"), clicks("Nein"), cancel, cancel, cancel, clicks("OK")});
    runSeriesListDialog(nullptr, state);
    runBackupDialog(nullptr, state);
    askForOtherCode(nullptr, state, "JM1");
    chooseStandardSeries(nullptr, state);
    showSystemInformation(nullptr, state);
    writeSeries("own", {"96,1,2,3,4", "93,1.5,2,1,4,10", "2,1,10", "94"});
    user.will({clicks("Zeigen", "Abbrechen"), clicks("Zurück")});
    confirmPersonalSeries(nullptr, state, installation.path("own"));
}

TEST_F(GermanDialogs, TheManualsHaveATopicForEveryMenuItem) {
    for (const std::string language : {"D", "USA"}) {
        const std::string manual = installation.readBytes("VHELP" + language + ".html");
        for (const Menu& menu : state.menu.menus) {
            for (const MenuItem& item : menu.items) {
                const std::string anchor = base::format("<a name=\"%d\">", static_cast<int>(item.action));
                EXPECT_TRUE(base::contains(manual, anchor)) << language << ' ' << item.caption;
            }
        }
    }
}

}  // namespace
}  // namespace hub
