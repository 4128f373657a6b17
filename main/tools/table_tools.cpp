#include "main/tools/table_tools.h"

#include <array>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/result_file.h"
#include "main/person/person.h"
#include "main/reports/report_target.h"
#include "main/results/kept_results.h"
#include "main/runner/processes.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "main/state/tables.h"
#include "main/tools/own_tools.h"

namespace hub {

namespace {

/// Removes the file, or says which file could not be removed and why: false then.
bool removedOrTold(ProgramState& state, const std::string& file) {
    try {
        base::removeFile(file);
        return true;
    } catch (const base::Error& error) {
        const std::string path = base::resolvePath(file);
        reportError(state, germanOrEnglish(state, "Die Datei\n" + path + "\nließ sich nicht entfernen: ",
                                           "The file\n" + path + "\ncould not be removed: ") +
                               formats::fileFailureCause(error, state.settings.languageCode == "D"));
        return false;
    }
}

using formats::Path;
using formats::Tool;
using ToolParameters = std::array<std::string, 11>;

enum class ParameterRecord { Charter = 1, Browser = 2, Porter = 3 };

constexpr int parameterWidth = 99;
const std::string charterFailure = "MAIN:Charter could not start";

std::string flagText(bool set) {
    return set ? "1" : "0";
}

/// For the parameters that the tools read in the ANSI code page, although the table is stored in the OEM one.
std::string asAnsi(const ProgramState& state, const std::string& text) {
    return base::decode(base::encode(text, base::ansiPage(state.codePage())), state.codePage());
}

/// Most tools take the same three switches as their third to fifth parameter.
ToolParameters withToolFlags(const ProgramState& state, ToolParameters parameters) {
    parameters[2] = flagText(state.settings.generalFlags.has(formats::General::ToolOption));
    parameters[3] = flagText(state.mousePresent);
    parameters[4] = flagText(state.settings.outputFlags.has(formats::Output::ReportFormFeed));
    return parameters;
}

bool WriteToolParameters(ProgramState& state, ParameterRecord number, const ToolParameters& parameters) {
    const std::string path = state.settings.exchangeFile("_.DBF");
    auto table = OpenDbfTable(state, path, formats::DbfTable::Access::Write);
    if (!table) return false;
    std::string record = " ";
    for (const std::string& parameter : parameters) record += formats::DbfCharField(parameter, parameterWidth);
    try {
        const int wanted = static_cast<int>(number);
        if (wanted == table->recordCount() + 1 || table->recordCount() == 0) {
            table->append(record, currentTime());
        } else {
            table->replace(wanted <= table->recordCount() ? wanted : 1, record, currentTime());
        }
        return true;
    } catch (const formats::DbfError& error) {
        const bool wrongLength = error.kind() == formats::DbfError::Kind::RecordLength;
        wrongLength ? reportError(state, "MAIN:error recordlength:" + path) : reportTableError(state, error);
        return false;
    }
}

bool handOver(ProgramState& state, ParameterRecord number, const ToolParameters& parameters,
              const std::string& failure) {
    const bool written = WriteToolParameters(state, number, parameters);
    if (!written) showMessage(state, failure);
    return written;
}

std::string languageSwitch(const ProgramState& state) {
    return state.settings.languageCode == "D" ? "-Lvfp6rdeu.dll" : "-Lvfp6renu.dll";
}

std::string exchangeFolder(const ProgramState& state) {
    return base::withoutSeparator(state.settings.path(Path::Exchange));
}

/// The older version of every tool takes only its mode and the exchange folder.
Command toolCommand(const ProgramState& state, Tool tool, const std::string& name, const std::string& mode,
                    std::vector<std::string> currentArguments) {
    if (!state.settings.toolFlags.has(tool)) currentArguments = {mode, state.settings.path(Path::Exchange)};
    return suiteCommand(state, toolProgram(state, tool, name), std::move(currentArguments));
}

Command viewerCommand(const ProgramState& state, Tool tool, const std::string& name) {
    return toolCommand(state, tool, name, "//", {"//", exchangeFolder(state), languageSwitch(state)});
}

void runPorterIn(ProgramState& state, const std::string& mode, const ToolParameters& parameters,
                 const std::string& failure) {
    if (!handOver(state, ParameterRecord::Porter, parameters, failure)) return;
    RunProcessAndWait(state, toolCommand(state, Tool::Porter, "PORTER", mode,
                                         {languageSwitch(state), mode, exchangeFolder(state),
                                          state.settings.languageCode, state.command.itemText()}));
}

ToolParameters chooserParameters(const ProgramState& state) {
    const formats::VvorSettings& settings = state.settings;
    return withToolFlags(
        state, {settings.path(Path::Programs), settings.path(Path::Exchange), "", "", "", settings.languageCode,
                settings.path(Path::AlternativesPattern), settings.path(Path::Series), settings.path(Path::Tables),
                settings.file(Path::Results, formats::reportsFolderName(settings.path(Path::Results)) + "\\")});
}

void runChooserIn(ProgramState& state, const std::string& mode) {
    RunProcessAndWait(state,
                      toolCommand(state, Tool::Chooser, "CHOOSER", mode,
                                  {languageSwitch(state), mode, exchangeFolder(state), state.command.itemText()}));
}

}  // namespace

std::optional<Command> RunBrowser(ProgramState& state, const BrowserRequest& request) {
    WriteVvor(state);
    const formats::VvorSettings& settings = state.settings;
    const ToolParameters parameters = withToolFlags(
        state, {asAnsi(state, request.table), std::to_string(request.firstRecord), "", "", "", settings.languageCode,
                flagText(request.readOnly), flagText(request.resultView), settings.path(Path::Tables),
                settings.path(Path::Results), settings.path(Path::NormsTable)});
    if (!handOver(state, ParameterRecord::Browser, parameters, "MAIN:Browser could not start")) return std::nullopt;
    return viewerCommand(state, Tool::Browser, "BROWSER");
}

void runCharter(ProgramState& state) {
    WriteVvor(state);
    const formats::VvorSettings& settings = state.settings;
    const ToolParameters parameters = withToolFlags(
        state, {settings.file(Path::Results, "GW"), DataFilePath(state, Path::Tables, settings.path(Path::NormsTable)),
                "", "", "", settings.languageCode, settings.reportsFolder(), settings.path(Path::Tables),
                flagText(settings.outputFlags.has(formats::Output::ToolOption))});
    if (handOver(state, ParameterRecord::Charter, parameters, charterFailure)) {
        RunProcessAndWait(state, viewerCommand(state, Tool::Charter, "CHARTER"));
    }
}

void RunPorter(ProgramState& state, const std::string& mode, const std::string& personFile, const std::string& oldCode,
               const std::string& newCode, const std::string& folder) {
    const PersonFile file = readPersonFile(state, base::folderOf(personFile), base::upper(base::fileNameOf(personFile)),
                                           mode == "I" ? PersonFileUse::Import : PersonFileUse::Export);
    if (file.damaged) return;
    const std::optional<formats::PersonData>& person = file.person;
    if (!person) return reportError(state, "MAIN:file open error: \r\n" + personFile + "\r\n");
    const formats::VvorSettings& settings = state.settings;
    constexpr size_t recordNumberValue = 6;
    runPorterIn(
        state, mode,
        {settings.path(Path::Results), settings.path(Path::Tables), folder, std::to_string(settings.outputFlags.word()),
         person->name, std::to_string(person->age()), std::to_string(person->sex()),
         std::to_string(person->values[recordNumberValue]), asAnsi(state, oldCode), asAnsi(state, newCode)},
        charterFailure);
}

void deleteResultData(ProgramState& state) {
    runPorterIn(state, "K", {state.settings.path(Path::Results), state.settings.path(Path::Tables)},
                "MAIN:Delete Data failed");
}

void compileResultData(ProgramState& state) {
    runPorterIn(state, "Z",
                withToolFlags(state, {asAnsi(state, state.settings.sourceFolder), state.settings.path(Path::Tables)}),
                "MAIN:Compile Data could not start");
}

void runIndications(ProgramState& state) {
    if (handOver(state, ParameterRecord::Charter, chooserParameters(state),
                 "MAIN:Indications could not start:ParamDBF")) {
        runChooserIn(state, "I");
    }
}

bool writeIndicationText(ProgramState& state, const std::string& outputFile) {
    const bool current = state.settings.toolFlags.has(Tool::Chooser);
    ToolParameters parameters = chooserParameters(state);
    if (current) {
        // The helper would write to whatever path the window page makes of this one, and the file would not be found.
        if (!isStorablePath(state, outputFile, base::ansiPage(state.codePage()), formats::PathSpelling::Host))
            return false;
        parameters[3] = asAnsi(state, outputFile);
    }
    if (!handOver(state, ParameterRecord::Charter, parameters, "MAIN:Indications could not start: ParamDBF"))
        return false;
    const std::string mark = state.settings.exchangeFile(formats::resultFileName);
    // The program answers in the result file, which must not go while it holds the only copy of a run not yet stored.
    if (current && !storeUnstoredRun(state)) return false;
    // An earlier answer that stayed would be taken for this one's.
    if (current && !removedOrTold(state, mark)) return false;
    runChooserIn(state, "T");
    if (!current || !formats::IsRdatOk(mark)) return false;
    // The text is written even where its answer has to stay.
    removedOrTold(state, mark);
    return true;
}

}  // namespace hub
