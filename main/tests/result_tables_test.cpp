#include "main/results/result_tables.h"

#include <map>

#include "base/path.h"
#include "main/results/history_writer.h"
#include "main/results/kept_results.h"
#include "main/tests/training.h"
#include "testing/damage.h"

namespace hub {
namespace {

using formats::Output;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Fields = std::map<std::string, std::string>;

class ResultTables : public Training {
protected:
    ResultTables() {
        assumeFinishedRun();
        state.exerciseNames[1] = "Apples and pears";
    }

    /// The last record, as a reader that shares no code with ours understands it.
    Fields lastRecord(const std::string& table) const {
        const char* script =
            "import sys, dbfread\n"
            "record = list(dbfread.DBF(sys.argv[1], encoding='cp850'))[-1]\n"
            "open(sys.argv[2], 'w', encoding='cp850').writelines(f'{k}={v}\\n' for k, v in record.items())";
        const platform::Command reader{
            "/usr/bin/python3", {"-c", script, installation.path("results/" + table), installation.path("fields")}};
        EXPECT_EQ(platform::Process(reader).wait(), 0);
        Fields fields;
        for (const std::string& line : installation.readLines("fields")) {
            fields[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        }
        return fields;
    }

    /// The records that wait in a file for a table, each behind the day of its run.
    std::vector<std::string> waiting(const std::string& file, const std::string& table) const {
        std::vector<std::string> records;
        for (const std::string& line : base::splitLines(installation.readBytes(file))) {
            if (line.starts_with(table + ' ')) records.push_back(line.substr(table.size() + 1));
        }
        return records;
    }

    void expectLast(const std::string& table, const std::string& expected) const {
        Fields fields = lastRecord(table);
        for (const std::string& pair : base::split(expected, '|')) {
            const std::string name = pair.substr(0, pair.find('='));
            EXPECT_EQ(name + '=' + fields[name], pair);
        }
    }
};

TEST_F(ResultTables, AForeignReaderFindsEveryValueInItsField) {
    settings.outputTag = "t";
    state.texts.MenuTexts[1] = "5.1";
    WriteGwRecord(state);
    WriteEwRecord(state);
    WriteSwRecord(state, formats::SwEntry::make("2", "Y", 12, {2031, 2, 3, 0, 4, 1}));
    EXPECT_THAT(messages, IsEmpty());

    const std::string common =
        "NAME=Jörg Müller|AGE=61|SEX=1|P7=7777|EXERCISE=Apples and p|ALTERN=Hard|ENO=104|DATE=2031-02-03|MODE=77|"
        "TAG=t|VERSION=5.1|";
    expectLast("GW.DBF", common +
                             "P3=3|P5=5|P6=6|P9=9|P8=8|PTEXT=none|TIME=00:05:09|OFFERED=17|USED=0|FEEDBACK=4|"
                             "MEASURE=28|GW=12.5|GW1=10.0|GW2=15.0|TS=4.25|TK=-999.0|NR=5|NF=1|NF1=0|ADAP=-999|HELP=2|"
                             "VI1=-99999|VI2=11|VI4=27|VR1=-99999.0|VR2=3.5|APL=6|ALTNO=4|VARIANT=B|RUNFLAGS=37");
    expectLast("EW.DBF", common +
                             "TASKS=6|ALTNO=4|VARIANT=B|LISTFLAGS=43|HELPS=-h--h-|LEVELS=|V1=1|T1=1.5|X1=0|V4=0|"
                             "V6=999999|T6=9999.99|V7=0|T40=0.0");
    expectLast("SW.DBF", common + "TIME=00:04:01|ANSWER=Y|NUMBER=12|EVENT=" + state.texts.EventTexts[2]);
    EXPECT_EQ(installation.readBytes("results/GW.DBF").substr(1, 3), "\x1F\x02\x02");  // the day the run began
    EXPECT_EQ(state.run.lists.values.back(), 999999);
}

TEST_F(ResultTables, ValuesThatAreTooWideDoNotCostTheRecord) {
    state.run.general.score = 12345.5;
    state.run.general.real3 = -1e15;
    state.run.general.rightCount = 12345;
    for (const auto& [letter, stored] : {std::pair{"", ""}, {"Äb", "Ä"}}) {
        state.run.general.variantLetter = letter;
        WriteGwRecord(state);
        expectLast("GW.DBF", std::string("GW=12345.5|VR3=-9999999999|NR=-1|PTEXT=none|VARIANT=") + stored);
    }
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(ResultTables, FlagsSayHowTheRunCameAbout) {
    settings.outputFlags = {Output::CodeInsteadOfName};
    settings.runModeFlags = {formats::RunMode::HalfFewerTasks};
    state.person.values[3] = 1;
    WriteGwRecord(state);
    expectLast("GW.DBF", "NAME=JM1|RUNFLAGS=" + std::to_string(32 + 128 + 2048));

    state.series = {.active = true, .origin = SeriesOrigin::OpenFile, .savedSettings = RunSettings{}};
    WriteGwRecord(state);
    WriteEwRecord(state);
    expectLast("GW.DBF", "RUNFLAGS=" + std::to_string(2 + 32 + 128 + 256 + 512));
    expectLast("EW.DBF", "NAME=JM1|LISTFLAGS=" + std::to_string(11 + 32 + 128 + 256 + 512));
}

TEST_F(ResultTables, ADemonstrationClearsTheModeOfLaterEvents) {
    WriteSwRecord(state, formats::SwEntry::make("3", "-", 0, {}));
    WriteSwRecord(state, formats::SwEntry::make("9", "-", 0, {}));
    expectLast("SW.DBF", "MODE=0|EVENT=");
}

TEST_F(ResultTables, ARecordThatATableRefusesWaitsBesideItUntilTheTableTakesItAgain) {
    WriteGwRecord(state);
    const std::string table = installation.readBytes("results/GW.DBF");
    installation.writeBytes("results/GW.DBF", table.substr(0, table.size() - 50));
    WriteGwRecord(state);
    state.run.general.score = 7;
    WriteGwRecord(state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), table.substr(0, table.size() - 50)) << "left as it is";
    EXPECT_THAT(waiting("results/results.waiting", "GW.DBF"),
                ElementsAre(StartsWith("20310202 Jörg Müller"), StartsWith("20310202 Jörg Müller")));
    const std::string path = settings.file(formats::Path::Results, "GW.DBF");
    const std::string shown = "MAIN:DBF-File is shorter than its header says:" + path;
    const std::string kept = base::resolvePath(settings.file(formats::Path::Results, "results.waiting"));
    ASSERT_THAT(messages, ElementsAre(AllOf(HasSubstr("It is not lost: it waits in\n" + kept + "\n"), EndsWith(shown))))
        << "once a run";
    EXPECT_THAT(installation.errorLog(), Contains(AllOf(HasSubstr(",MAIN:DBF-File is shorter than its header says:"),
                                                        EndsWith("GW.DBF ENO0104"))));

    messages.clear();
    storeWaitingResults(state);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("Results still wait in")));
    installation.writeBytes("results/GW.DBF", table);
    loadInstallation(state);
    EXPECT_FALSE(installation.has("results/results.waiting"));
    expectLast("GW.DBF", "NAME=Jörg Müller|GW=7.0");
    EXPECT_EQ(formats::DbfTable(installation.path("results/GW.DBF"), state.codePage()).recordCount(), 3);
}

// The count of a table that cannot be as long as it says: one beyond any file, or one that counts the end mark.
class CountedBeyondTheRecords : public ResultTables, public testing::WithParamInterface<bool> {};

TEST_P(CountedBeyondTheRecords, KeepTheRunWaitingAsACutTableDoes) {
    WriteGwRecord(state);
    std::string table = installation.readBytes("results/GW.DBF");
    if (GetParam()) {
        table = test::damageTable(table, test::TableDamage::CountsOneMore);
    } else {
        table.replace(4, 4, "\xff\xff\xff\x7f");
    }
    installation.writeBytes("results/GW.DBF", table);
    WriteGwRecord(state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), table) << "left as it is";
    EXPECT_THAT(waiting("results/results.waiting", "GW.DBF"), ElementsAre(StartsWith("20310202 Jörg Müller")));
    const std::string path = settings.file(formats::Path::Results, "GW.DBF");
    EXPECT_THAT(messages, ElementsAre(EndsWith("MAIN:DBF-File is shorter than its header says:" + path)));
}

INSTANTIATE_TEST_SUITE_P(BeyondAnyFileOrCountingTheEndMark, CountedBeyondTheRecords, testing::Bool());

TEST_F(ResultTables, AMissingTableIsMadeAnewFromItsDefinition) {
    settings.languageCode = "D";
    installation.remove("results/EW.DBF");
    WriteEwRecord(state);
    EXPECT_THAT(messages, ElementsAre(StartsWith("Die Tabelle\n" +
                                                 base::resolvePath(settings.file(formats::Path::Results, "EW.DBF")) +
                                                 "\nfehlte und wurde nach ihrer Vorlage neu angelegt.")));
    EXPECT_EQ(formats::DbfTable(installation.path("results/EW.DBF"), state.codePage()).recordCount(), 1);

    messages.clear();
    installation.remove("results/SW.DBF");
    installation.remove("dbf/sw.ler");
    WriteSwRecord(state, formats::SwEntry::make("2", "Y", 12, {2031, 2, 3, 0, 4, 1}));
    EXPECT_THAT(messages, ElementsAre(StartsWith("Das Ergebnis konnte nicht in die Tabelle")));
    EXPECT_THAT(waiting("results/results.waiting", "SW.DBF"), ElementsAre(StartsWith("20310202 Jörg Müller")));
}

TEST_F(ResultTables, ValueHistoryGrowsByOneLineForEachRun) {
    AppendValueHistoryLine(state, HistoryScope::Shared);
    state.run.general.score = -999;
    state.run.general.stateWord2.set(formats::RunState::Adaptive);
    AppendValueHistoryLine(state, HistoryScope::Shared);
    AppendValueHistoryLine(state, HistoryScope::Personal);
    const std::string adaptive = "-999.0000,03.02.2031,00:05:09,-104\r\n";
    EXPECT_EQ(installation.readBytes("results/v/1"), "  12.5000,03.02.2031,00:05:09,104\r\n" + adaptive);
    EXPECT_EQ(installation.readBytes("results/VV/JM1/1"), adaptive);

    // A file in the way of the person's folder: the line waits, and follows the next run's line into the file.
    state.person.code = "FILE";
    installation.writeBytes("results/VV/FILE", "in the way");
    AppendValueHistoryLine(state, HistoryScope::Personal);
    const std::string file = base::resolvePath(valueHistoryFile(state, HistoryScope::Personal));
    EXPECT_THAT(
        messages,
        ElementsAre(StartsWith("MAIN:file open error: " + state.settings.file(formats::Path::Results, "VV\\FILE\\")),
                    "The value of this run could not be added to the value history\n" + file +
                        "\nIt is not lost: it waits in\n" + installation.path("results/REPORTS.waiting") +
                        "\nand goes into its file at the next start, once the file can be written again."));
    EXPECT_THAT(installation.errorLog(), Contains(HasSubstr("MAIN:file open error: ")));

    messages.clear();
    installation.remove("results/VV/FILE");
    state.run.general.score = 3;
    AppendValueHistoryLine(state, HistoryScope::Personal);
    EXPECT_EQ(installation.readBytes("results/VV/FILE/1"), adaptive + "   3.0000,03.02.2031,00:05:09,-104\r\n");
    EXPECT_THAT(messages, ElementsAre("Values of earlier runs that could not be added to the value history then are "
                                      "now in their files:\n" +
                                      file));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
}

}  // namespace
}  // namespace hub
