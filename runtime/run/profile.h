#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "formats/error_log.h"
#include "formats/prb.h"
#include "formats/result_file.h"
#include "platform/geometry.h"
#include "runtime/run/palette_style.h"
#include "runtime/run/scale.h"
#include "vector/dialect.h"
#include "vector/vec_file.h"

namespace runtime {

/// Where the title that announces a practice run stops climbing, in design pixels.
struct TitleLimits {
    int top = 5;
    int right = 638;
    /// Each step up is as many screen pixels as the step to the right, rather than scaled by the height.
    bool risesByWidth = false;
};

/// A screen with one line of text and the continue label, in design pixels.
struct NoticeStyle {
    int textTop = 144;
    double pointSize = 16;
    DesignRect continueBounds = {270, 420, 100, 33};
    /// Black on grey, whatever the exercise's palette.
    bool plainColours = false;
    DesignRect cancelBounds = {619, 4, 16, 14};
    bool withoutCancelButton = false;
    /// The palette slot of the text, unless plainColours.
    int textSlot = paletteTextSlot;
    /// In place of the continue label, a push button with the shared texts' next caption in a font of this size, at
    /// continueBounds. It has the focus, and the first letter of its caption presses it too.
    double nextButtonPointSize = 0;
    /// A continue key acts when it is let go, so that holding it does not reach the first task.
    bool continueOnRelease = false;
};

/// What the start form offers before the counted tasks.
enum class Offer { None, Practice, Demonstration };

/// How a program finds out that a file it needs is missing.
enum class MissingFiles {
    /// Before it is read, with the "not found" message of the step's place.
    Checked,
    /// From the reader that cannot open it: the file "could not be opened", for the cause that the system gives. The
    /// full-screen programs word it so.
    NotOpened,
    /// From the reader, as NotOpened, in the runtime's own steps; but the files that the program itself checks
    /// (`checkOwnFile`) before it reads them are reported as not found.
    OwnChecks,
    /// As NotOpened for the files that the first form reads as it loads (at the place `FormPlaces::load`), as Checked
    /// for the settings and for the files read later.
    NotOpenedAtLoad,
};

/// How a missing exercise file is found out.
enum class ExerciseFileCheck {
    /// It is looked for before it is opened, and reported as missing.
    Checked,
    /// It is the error of the step that opens it, reported with its number and the file.
    OpenError,
    /// The same, from a step that has no file in hand, so that the report names none.
    OpenErrorWithoutFile,
};

/// The places that the first form's own steps name in the error log.
struct FormPlaces {
    std::string_view load = "form1:load";
    /// Named for a file that is missing during start-up; `load` when empty.
    std::string_view loadFileCheck = {};
    std::string_view paint = "form1:paint";
};

/// Capitalised, with a space after the colon, and a start-up check of its own.
inline constexpr FormPlaces spacedFormPlaces = {
    .load = "Form1: Form_Load", .loadFileCheck = "Form1: Load", .paint = "Form1: Paint"};

/// The places that the runtime's reading steps name in the error log.
struct ReadingPlaces {
    std::string_view texts = "module1:prbinput";
    /// Where set, the language texts are checked before they are read, as other files are, and a missing file is
    /// reported from this place; otherwise the reader's fault is reported from `texts`.
    std::string_view textsCheck = {};
    std::string_view palette = "module1:readpal64";
    std::string_view pictureSet = "form1:fnxfile$";
    std::string_view pictureFile = "modulzpaint:fngrafin";
};

/// How a program's faults appear in the error log and in its message boxes.
struct ErrorStyle {
    /// The first field of a run-time error's message; the log id when empty.
    std::string_view source = {};
    /// How the log line of a run-time error and that of a missing file are spelt.
    formats::LogLineForm errorLine = formats::LogLineForm::MonthFirstJoined;
    formats::LogLineForm missingFileLine = formats::LogLineForm::MonthFirst;
    formats::LogCodePage logCodePage = formats::LogCodePage::Oem;
    std::string_view errorTitle = "Fehler";
    MissingFiles missingFiles = MissingFiles::Checked;
    /// Without it the settings are read without a check of their own, whatever `missingFiles` says of the other files:
    /// a missing "VVOR" is then the error of the step that reads it, the first form's load, reported with its number.
    bool settingsChecked = true;
    ExerciseFileCheck exerciseFile = ExerciseFileCheck::Checked;
    /// The same for the picture files and the stroke fonts beside them.
    bool pictureFilesChecked = true;
    /// Without it the stroke fonts alone are opened without a check, even where the picture files have one: a missing
    /// font is then the error of the step that loads it.
    bool strokeFontsChecked = true;
    FormPlaces form = {};
    ReadingPlaces reading = {};
    /// The lines that open the message about a wrong colour line; the log id and the place when empty.
    std::string_view colourLineHeading = {};
};

/// How a program writes "R.DAT". Lists and task lines need no option: those that it fills are written.
struct ResultStyle {
    /// What values 10 to 12 and 27 hold when they were not measured.
    int countSentinel = formats::notMeasuredCount;
    formats::ResultLayout layout = {};
    /// Without it the general record stands alone.
    bool taskCountRecord = true;
    /// A second result of the run follows the first in "R.DAT" rather than replacing it, as for blocks of tasks.
    bool appendResults = false;
    bool emptyLineBeforeCancel = false;
    bool bangOnCancel = false;
    /// A cancel record replaces a result written before it, rather than being appended to it.
    bool cancelReplaces = false;
    /// A cancel once a repeat pass has been chosen names none of its tasks: the list line after the cancel record
    /// stays empty.
    bool noListsInRepeatPass = false;
    /// The variant letter stays empty until a variant is chosen, rather than starting as the first.
    bool noVariantLetterYet = false;
    /// The variant letter starts empty and becomes the first once the settings are read, with the other presets
    /// of a program that sets them only then: a cancel record for missing settings names no variant.
    bool variantLetterWithSettings = false;
    /// The same, with the letter becoming the first only once the start-up has read the shared texts, the colour table
    /// and the character set as well: a program that presets its record after all of them names no variant in a cancel
    /// record for any of them missing.
    bool variantLetterAfterStartUp = false;
    /// The variant letter that the record starts with, where it is not that of the first variant: a cancel record
    /// written before the run is described has it too.
    std::string_view variantLetterAtStart = {};
    /// Events waiting to be written beyond this many are not noted.
    int mostTaskLines = 80;
    /// The answer to a demonstration offer, with the answer's word in place of its letter, ends the list line of the
    /// result and of a cancel record, rather than standing as an event line of its own.
    bool offerAnswerEndsLists = false;
    /// The lists that a cancel record names before the run is described, as after a fault in the exercise file.
    base::Flags<formats::ListFlag> listsAtStart = {};
    /// The same for the bits of state word 1, which the start sets before anything is read.
    base::Flags<formats::RunState> offeredAtStart = {};
    /// Those lists and these bits are named only once the settings are read, by a program that presets them only
    /// then: a cancel record for missing settings names none.
    bool listsWithSettings = false;
    /// Files of the exchange folder that are deleted whenever "R.DAT" is written, the cancel record too, so that no
    /// later reader takes them for a part of this result.
    std::array<std::string_view, 2> deletedWithResult = {};
    /// Without the settings the exchange folder is unknown, and the cancel record lands in the folder that the program
    /// was started in. A program that writes none then ends after its message alone.
    bool recordWithoutSettings = true;
    /// Until the settings are read, the exchange folder is the folder that the command line names, where "VVOR" is
    /// looked for: a record written before then, as for missing settings, lands there rather than in the folder that
    /// the program was started in. The error log still lands in the latter.
    bool recordInCommandLineFolder = false;
};

/// How the random source is seeded from the seed of the settings.
enum class Seeding {
    /// From its thousandths, so that the fraction counts.
    Thousandths,
    /// From its whole part.
    WholePart,
    /// Not at all: every run draws the same numbers, whatever the seed of the settings.
    Unseeded,
};

/// What start-up reads and how, besides the settings themselves.
struct StartUpStyle {
    Seeding seeding = Seeding::Thousandths;
    /// How each entry of the shared texts is taken from the file.
    formats::PrbReading textReading = formats::PrbReading::Fields;
    /// The lead before a solution gets one more blank when it is read, so that two stand before the solution.
    bool blankAfterSolutionLead = false;
    /// The instruction is read once right after the settings, before the shared texts, as by a program that fits its
    /// font to the instruction as it loads: a missing one is an error of the first form's load.
    bool readsInstructionFirst = false;
    /// Whether the run reads the speed factor that calibration left, for programs that move things at a pace.
    bool readsSpeedFactor = false;
    /// A program whose colours all come from its exercise file reads no colour table, or reads it at a later step with
    /// readColourTable (session.h); one that sets no character set reads no "charset".
    bool readsColourTable = true;
    /// Without it the colour table is opened without a check: a missing one is an error of its reading, reported from
    /// the palette's place.
    bool colourTableChecked = true;
    bool readsCharset = true;
};

/// The look and the keys of the start form, in design pixels.
struct StartStyle {
    DesignRect continueBounds = {270, 420, 100, 30};
    /// In place of the shared texts' caption of the continue label.
    std::string_view continueCaption = {};
    DesignRect questionBounds = {100, 433, 300, 33};
    int instructionTop = 0;
    /// Where not 0: the instruction's font is made smaller, a point at a time, until the lines of the instruction
    /// file and `fitExtraLines` more fit above this design y. It never grows.
    int fitAbove = 0;
    int fitExtraLines = 0;
    /// Whether the gaps around a rule grow with the screen.
    bool scaledRuleGaps = false;
    /// Instructions show a middle dot for each diaeresis sign.
    bool middleDots = false;
    /// Instructions may hold tables with arrow signs and the sign of the Enter key: see InstructionLayout.
    bool keySigns = false;
    /// Instructions may have columns and key boxes: see InstructionLayout.
    bool columnRules = false;
    bool continueOnRelease = false;
    bool answerOnRelease = false;
    /// The result calls the offer made only once it has been answered.
    bool offerCountsWhenAnswered = false;
    /// The answer to a demonstration offer is noted as a task line of the result.
    bool demonstrationAnswerLine = true;
    /// An accepted practice has at most this many tasks, whatever the alternative asks; 0 sets no limit.
    int mostPracticeTasks = 0;
    /// Seconds that the offer's screen stays after a no, before the tasks come.
    double pauseAfterNo = 0;
    TitleLimits titleLimits = {};
    /// "VAR" is read and written with its checks (see formats::VariantCheck), which speak in message boxes under the
    /// title of the program's errors.
    bool checkedVariantFile = false;
    /// Where "VAR" is looked for before it is read and before it is written, for a program that needs it to exist and
    /// reports a missing one as a missing file at that place. Without them a missing "VAR" reads as empty and is made
    /// as it is written.
    struct VariantFilePlaces {
        std::string_view read;
        std::string_view write;
    };
    std::optional<VariantFilePlaces> variantFilePlaces = {};
    /// The offer is noted once the variant is settled, not before: a fault in settling it leaves no offer noted.
    bool offerNotedAfterVariant = false;
    /// Without it the instruction is read without a check of its own: a missing one is an error of the painting.
    bool instructionChecked = true;
};

/// How a program departs from the runtime's defaults. The runtime never asks which program it is in.
struct Profile {
    /// The program's name in the error log.
    std::string_view logId;
    Offer offer = Offer::None;
    StartUpStyle startUp = {};
    ErrorStyle errors = {};
    ResultStyle results = {};
    StartStyle start = {};
    NoticeStyle practiceEnd = {};
    PaletteStyle palette = {};
    vec::Dialect dialect = vec::dialects::standard;
    vec::Loader loader = vec::loaders::standard;
    bool fillOnlyInPlayArea = false;
    /// The program draws in the session's palette and its pictures with the session's interpreter. The full-screen
    /// programs draw with colours and surfaces of their own, and their session has neither.
    bool drawsWithSession = true;
};

}  // namespace runtime
