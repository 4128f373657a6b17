#include "main/windows/actions.h"

#include "base/path.h"
#include "base/text.h"
#include "formats/person_files.h"
#include "main/dialogs/dialogs.h"
#include "main/person/identification.h"
#include "main/person/person.h"
#include "main/reports/exercise_legend.h"
#include "main/reports/report_target.h"
#include "main/results/norms_booklet.h"
#include "main/runner/exercise_info.h"
#include "main/runner/exercise_run.h"
#include "main/runner/processes.h"
#include "main/series/series_runner.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "main/tools/logbook.h"
#include "main/tools/own_tools.h"
#include "main/tools/table_tools.h"
#include "main/transfer/person_transfer.h"
#include "main/windows/main_window.h"
#include "main/windows/progress_panel.h"

namespace hub {

namespace {

using formats::Path;

/// The browser's commands differ only in what they ask for.
std::optional<BrowserRequest> browserRequest(const formats::VvorSettings& settings, ActionCode action) {
    const auto results = [&](std::string_view name) { return settings.file(Path::Results, name); };
    switch (action) {
        using enum ActionCode;
        case ViewGeneralResults:
        case EditGeneralResults:
            return {{.table = results("GW"), .readOnly = action == ViewGeneralResults}};
        case ViewEvents:
        case EditEvents:
            return {{.table = results("SW"), .readOnly = action == ViewEvents}};
        case ViewTaskResults:
        case EditTaskResults:
            return {{.table = results("EW"), .readOnly = action == ViewTaskResults}};
        case ViewPersonJournal:
            return {{.table = results("Intakej")}};
        case ViewDefinitions:
            return {{.table = settings.file(Path::Tables, "*"), .firstRecord = 1}};
        case EditPersonalTables:
            return {{.table = results("vv\\*"), .firstRecord = 1, .readOnly = false}};
        case Browser:
        case BrowseAnyTable:
            return {{.table = action == Browser ? "/" : "()", .readOnly = false}};
        default:
            return std::nullopt;
    }
}

std::string withoutFinalDot(const std::string& name) {
    return name.ends_with('.') ? name.substr(0, name.size() - 1) : name;
}

class Actions {
public:
    explicit Actions(MainWindow& window)
        : window_(window), session_(window.session()), state_(session_.state), settings_(state_.settings) {}

    void run(ActionCode action);
    void editExerciseText(int exercise);
    void edit(const std::optional<std::string>& file, const std::string& editor = {});

private:
    void runOther(ActionCode action);
    void startStandardSeries();
    void startPersonalSeries();
    void changeLanguage();
    void openReport();
    void editTextList();
    void exportChosenPerson();
    void importChosenPerson();
    std::optional<std::string> unusedCode(std::string code);
    void writeBooklet();
    void writeIndications();
    /// Asks where to write a list (offering `name` in the output folder), writes it with `write` and opens it.
    void writeChosenFile(const char* name, bool (*write)(ProgramState&, const std::string&));
    void writeLegend();
    std::string writingNotice(const std::string& path) const {
        return germanOrEnglish(state_, "Schreibe ", "Writing ") + path;
    }

    MainWindow& window_;
    Session& session_;
    ProgramState& state_;
    formats::VvorSettings& settings_;
};

void Actions::run(ActionCode action) {
    // clang-format off
    switch (action) {
        using enum ActionCode;
        case ExerciseBoard:
        case ValueHistory:
        case Norms:
        case EditExerciseText:
        case EditExerciseInfo:      window_.chooser().showBoard(); break;
        case Themes:                window_.chooser().showThemes(); break;
        case AddOns:                window_.chooser().showAddOns(); break;

        case StartSeries:           startStandardSeries(); break;
        case PersonalSeries:        startPersonalSeries(); break;
        case EditSeries:            runSeriesListDialog(&window_, state_); break;
        case ResumeSeries:
            if (window_.confirm(FormatPersonTitle(state_), state_.texts[LanguageText::person])) hub::ResumeSeries(session_);
            break;

        case NewPerson:             enterNewPerson(state_); break;
        case ShowPerson:            showMessage(state_, FormatPersonTitle(state_), state_.texts[LanguageText::person]); break;
        case ChoosePerson:          choosePerson(session_); break;
        case DeletePerson:          runDeletePersonDialog(&window_, state_); break;
        case ExportPerson:          exportChosenPerson(); break;
        case ImportPerson:          importChosenPerson(); break;
        case Questionnaire:         scheduleTool(session_, BuildFragCommand(state_)); break;

        case OutputOptions:         runOutputOptionsDialog(&window_, state_); break;
        case RunModes:              runRunModesDialog(&window_, state_); break;
        case FeedbackOptions:       runFeedbackDialog(&window_, state_); break;
        case Paths:                 runPathsDialog(&window_, state_); break;
        case Colours:               runColoursDialog(&window_, state_); break;
        case Options:               runOptionsDialog(&window_, state_); break;
        case Language:              changeLanguage(); break;
        case PathSetup:             runPathSetup(state_); break;
        case ColourSetup:           scheduleTool(session_, suiteCommand(state_, "TINTSET.EXE", {state_.vvorDirectory})); break;

        case Editor:                StartProcess(state_, editorAloneCommand(state_)); break;
        case OpenReport:            openReport(); break;
        case EditTextList:          editTextList(); break;
        case EditTextFile:          edit(chooseTextFile(&window_, state_)); break;
        case EditVectorPicture:     edit(chooseFile(&window_, state_, settings_.path(Path::VectorPictures), "*.vec")); break;
        case PictureList:           edit(runPictureListDialog(&window_, state_)); break;
        case PictureViewer:         runPictureViewer(state_); break;
        case NormsBooklet:          writeBooklet(); break;
        case ExerciseLegend:        writeLegend(); break;

        case ViewMazeResults:       StartServiceViewer(state_, "LAB"); break;
        case ViewSaucerResults:     StartServiceViewer(state_, "UFO"); break;
        case ViewRouteResults:      StartServiceViewer(state_, "ROU"); break;
        case OpenQuadrantResults:   openSideResult(state_, "QUA.DAT"); break;
        case OpenLateralityResults: openSideResult(state_, "LATERAL.DAT"); break;
        case Charts:                runCharter(state_); break;
        case DeleteResults:         deleteResultData(state_); break;
        case CompileData:           compileResultData(state_); break;
        case Indications:           runIndications(state_); break;
        case IndicationText:        writeIndications(); break;
        case Backup:                runBackupDialog(&window_, state_); break;

        case CommandPrompt:         RunProcessAndWait(state_, parseCommand(state_, "COMMAND.COM")); break;
        case Help:                  ShowHelp(&window_, state_); break;
        case SystemInformation:     showSystemInformation(&window_, state_); break;
        case Quit:                  endSession(session_); break;
        default:                    runOther(action);
    }
    // clang-format on
    window_.applySettings();
}

void Actions::runOther(ActionCode action) {
    if (const auto request = browserRequest(settings_, action)) {
        if (const auto command = RunBrowser(state_, *request)) scheduleTool(session_, *command);
    } else {
        RunProcessAndWait(state_, {.program = base::trim(withoutMnemonic(state_.command.itemCaption)) + ".BAT"});
    }
}

void Actions::startStandardSeries() {
    if (const auto path = chooseStandardSeries(&window_, state_)) startSeries(session_, *path, SeriesOrigin::Standard);
}

void Actions::startPersonalSeries() {
    const std::string path = personalSeriesPath(state_);
    if (!base::fileExists(path)) {
        if (!settings_.generalFlags.has(formats::General::Logbook)) return void(LoadPersonalSeries(session_));
        StartSeriesLogbook(state_);
    }
    if (confirmPersonalSeries(&window_, state_, path)) startSeries(session_, path, SeriesOrigin::Personal);
}

void Actions::changeLanguage() {
    if (!runLanguageDialog(&window_, state_)) return;
    loadLanguage(state_);
    followLanguageInMedicationLists(state_);
    // The menu file has brought its default person back.
    WritePDat(state_);
    window_.applyLanguage();
    window_.chooser().forgetSelections();
    WriteVvor(state_);
}

void Actions::edit(const std::optional<std::string>& file, const std::string& editor) {
    if (!file) return;
    if (isPrintout(base::resolvePath(*file))) {
        return showMessage(state_, germanOrEnglish(state_, "Die Datei ist ein Ausdruck (PDF), kein Text:\n",
                                                   "The file is a printout (PDF), not a text:\n") +
                                       *file);
    }
    StartProcess(state_, editorCommand(state_, *file, editor));
}

void Actions::openReport() {
    const std::string& target = settings_.path(Path::ReportTarget);
    if (IsPortName(target)) return showMessage(state_, "MAIN:Outport is not a file!");
    if (!base::contains(target, "*")) return edit(target);
    const std::string start = base::replace(target, "*", "");
    const std::string folder = base::folderOf(start);
    const auto name = chooseFromList(&window_, state_, reportFiles(folder, base::fileNameOf(start) + "*.*"));
    if (name) edit(base::joinPath(folder, *name));
}

void Actions::editTextList() {
    const auto file = chooseFile(&window_, state_, settings_.textDir(), "*.lst");
    if (file) edit(file, ReadEditorTag(state_, *file));
}

/// After the editor, the browser opens at the exercise's alternatives; after that, the board again.
void Actions::editExerciseText(int exercise) {
    const auto first = LoadAlternativeInfo(state_, exercise, 1);
    if (!first) return;
    const std::string file = settings_.textDir() + first->exerciseFile;
    const Command editor = editorCommand(state_, file, ReadEditorTag(state_, file));
    WriteVvor(state_);
    window_.closeLists();
    window_.schedule(startDelayMs, [&session = session_, editor, exercise] {
        if (!RunProcessAndWait(session.state, editor)) return;
        const auto browser = RunBrowser(session.state, {.table = alternativesTablePath(session.state),
                                                        .firstRecord = formats::alternativeRecordNumber(exercise, 1),
                                                        .resultView = false});
        if (!browser) return;
        session.desktop.schedule(2 * startDelayMs, [&session, browser] {
            if (RunProcessAndWait(session.state, *browser)) session.desktop.repeatLastCommand();
        });
    });
}

void Actions::exportChosenPerson() {
    const auto name = chooseFromList(&window_, state_, base::listFiles(settings_.path(Path::PersonCodes)));
    if (!name) return;
    const std::string code = withoutFinalDot(*name);
    const auto folder =
        chooseFolder(&window_, state_, base::replace(state_.texts[LanguageText::exportFolderTitle], "%", code));
    // Checked as chosen, before a separator is added that the check would take for a letter of the name.
    if (!folder || !isStorablePath(state_, *folder, state_.codePage(), formats::PathSpelling::Host, "export")) return;
    ProgressPanel panel(&window_);
    exportPerson(state_, code, base::withSeparator(*folder), [&](const std::string& text) { panel.tell(text); });
}

void Actions::importChosenPerson() {
    const auto chosen = chooseFolder(&window_, state_, state_.texts[LanguageText::importFolderTitle]);
    // Said before any question about the code, since the import would be refused after it.
    if (!chosen || !isStorablePath(state_, *chosen, state_.codePage(), formats::PathSpelling::Host, "import")) return;
    std::string folder = base::folderOf(*chosen);
    std::optional<std::string> name = base::fileNameOf(*chosen);
    if (!hasExport(folder, *name)) {
        folder = base::withSeparator(*chosen);
        const std::vector<std::string> codes = exportedCodes(folder);
        if (codes.empty()) {
            return showMessage(state_, state_.texts[LanguageText::noExportFound] + '\n' + *chosen,
                               state_.command.itemText());
        }
        name = chooseFromList(&window_, state_, codes, HelpButton::Hidden);
        if (!name) return;
    }
    const std::string code = base::upper(withoutFinalDot(*name));
    // Before the question for another code, which would be in vain.
    if (!isReadableExport(state_, folder, code)) return;
    const auto newCode = unusedCode(code);
    if (!newCode) return;
    ProgressPanel panel(&window_);
    importPerson(state_, code, *newCode, folder, [&](const std::string& text) { panel.tell(text); });
}

std::optional<std::string> Actions::unusedCode(std::string code) {
    for (;;) {
        // A code whose series or results another person shares would give that person's files to the one imported.
        const bool inUse = base::fileExists(settings_.file(Path::PersonCodes, code)) ||
                           !formats::installationPersonSharingFiles(settings_, state_.vvorDirectory, code).empty();
        // Files that no person has any more would be written over, or become the imported person's.
        const std::optional<std::string> refusal = inUse ? std::nullopt : leftFilesRefusal(state_, code);
        if (!inUse && !refusal) return code;
        if (refusal) showMessage(state_, *refusal, state_.command.itemText());
        code = importCode(askForOtherCode(&window_, state_, code).value_or(""));
        if (code.empty()) return std::nullopt;
    }
}

void Actions::writeChosenFile(const char* name, bool (*write)(ProgramState&, const std::string&)) {
    const auto path = chooseFileToSave(&window_, outputFile(state_, name), state_.codePage());
    // The file is written where the suite's spelling of the path leads, and is handed on to the editor.
    if (!path || !isStorablePath(state_, *path, state_.codePage(), formats::PathSpelling::Host)) return;
    ProgressPanel panel(&window_);
    panel.tell(writingNotice(*path));
    if (write(state_, *path)) edit(path);
}

void Actions::writeBooklet() {
    writeChosenFile("NORMS.txt", writeNormsBooklet);
}

void Actions::writeIndications() {
    if (!settings_.toolFlags.has(formats::Tool::Chooser)) return void(writeIndicationText(state_, ""));
    writeChosenFile("bookofi.txt", writeIndicationText);
}

void Actions::writeLegend() {
    if (settings_.toolFlags.has(formats::Tool::Admin)) return edit(WriteExerciseLegend(&window_, state_));
    StartProcess(state_, olderLegendCommand(state_));
}

}  // namespace

void runAction(MainWindow& window) {
    Actions(window).run(window.session().state.command.action);
}

void editExercise(MainWindow& window, int exercise) {
    const ProgramState& state = window.session().state;
    if (state.command.action == ActionCode::EditExerciseText) return Actions(window).editExerciseText(exercise);
    window.closeLists();
    Actions(window).edit(exerciseInfoPath(state, exercise));
}

}  // namespace hub
