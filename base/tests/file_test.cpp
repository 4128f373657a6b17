#include "base/file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>

#include "base/field_reader.h"
#include "base/field_writer.h"
#include "base/path.h"
#include "base/text.h"
#include "testing/error_of.h"
#include "testing/held_file.h"
#include "testing/processes.h"
#include "testing/scratch_folder.h"

namespace base {
namespace {

using test::errorOf;
using testing::ElementsAre;

TEST(Path, ResolvesAnySpelling) {
    const test::ScratchFolder folder;
    for (const char* name : {"ll/D/Übung", "6lore", "both", "Sp"}) folder.write(name, "");
    // As the host names them: a suite path would take the namesake that is there.
    for (const char* name : {"BOTH", "Sp "}) std::ofstream(folder / name).flush();
    const std::pair<const char*, const char*> cases[]{{"LL\\d\\üBUNG  ", "ll/D/Übung"},
                                                      {"ll\\\\d\\", "ll/D/"},
                                                      {"Ll\\New\\x.Dat", "ll/New/x.Dat"},
                                                      {"6LORE.EXE", "6lore"},
                                                      {"NONE.EXE", "NONE.EXE"},
                                                      {"6LORE.", "6lore"},
                                                      {"both", "both"},
                                                      {"Both", "BOTH"},
                                                      {"Sp ", "Sp "},
                                                      {"Sp  ", "Sp"},
                                                      {"SP ", "Sp"},
                                                      {"LL\\..\\6Lore", "ll/../6lore"}};
    for (const auto& [given, expected] : cases) EXPECT_EQ(resolvePath(folder / given), folder / expected);
}

TEST(Path, ListsByWildcard) {
    const test::ScratchFolder folder;
    for (const char* name : {"b.VEC", "A.vec", "plain", "sub/c.vec", ".hidden"}) folder.write(name, "");
    EXPECT_THAT(listFiles(folder / "", "*.*"), ElementsAre("A.vec", "b.VEC", "plain"));
    EXPECT_THAT(listFiles(folder / "", "?.vec"), ElementsAre("A.vec", "b.VEC"));
    EXPECT_THAT(listFiles(folder / "", "*."), ElementsAre("plain"));
    EXPECT_THAT(listFiles(folder / "", "*", HiddenNames::Listed), ElementsAre(".hidden", "A.vec", "b.VEC", "plain"));
    EXPECT_THAT(listFolders(folder / ""), ElementsAre("sub"));
    EXPECT_THAT(listFiles(folder / "missing"), ElementsAre());
}

TEST(Path, PlainNamesCannotLeaveTheirFolder) {
    for (const char* name : {"", ".", "..", ".. ", "a/b", "a\\b", "C:x", "a*", "a\nb"}) {
        EXPECT_FALSE(isPlainName(name)) << name;
    }
    EXPECT_TRUE(isPlainName("ÄB-7&#.DAT"));
}

TEST(File, WritingReplacesTheNamesake) {
    const test::ScratchFolder folder;
    folder.write("r.dat", "a longer old text");
    writeLines(folder / "R.DAT", {"ä", ""}, CodePage::Oem850);
    appendFile(folder / "R.Dat", "end\x1Ajunk");
    EXPECT_THAT(listFiles(folder / ""), ElementsAre("r.dat"));
    EXPECT_EQ(folder.read("r.dat"), "\x84\r\n\r\nend\x1Ajunk");
    EXPECT_THAT(readLines(folder / "r.dat", CodePage::Oem850), ElementsAre("ä", "", "end"));
}

TEST(File, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const test::ScratchFolder folder;
    folder.write("VVOR", "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{4, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const auto error = errorOf([&] { writeFile(folder / "VVOR", "does not fit"); });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_TRUE(error);
    EXPECT_EQ(folder.read("VVOR"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(File, AProgramThatKeepsItsFilesPrivateMakesThemForItsOwnerOnly) {
    const mode_t before = ::umask(0);
    ::umask(before);
    keepFilesPrivate();
    const test::ScratchFolder folder;
    createFolder(folder / "results/VV/JM1");
    writeFile(folder / "results/VV/JM1/1", "");
    appendFile(folder / "errwin.dat", "");
    copyFile(folder / "errwin.dat", folder / "copy");
    ::umask(before);
    using std::filesystem::perms;
    for (const char* name : {"results", "results/VV/JM1"}) {
        EXPECT_EQ(std::filesystem::status(folder / name).permissions(), perms::owner_all) << name;
    }
    for (const char* name : {"results/VV/JM1/1", "errwin.dat", "copy"}) {
        EXPECT_EQ(std::filesystem::status(folder / name).permissions(), perms::owner_read | perms::owner_write) << name;
    }
}

TEST(File, AFaultThatATestSetsFailsTheChangesItNamesAsTheSystemWould) {
    const test::ScratchFolder folder;
    folder.write("kept", "old");
    std::vector<FileChange> asked;
    setFileFault([&](FileChange change, const std::string& path, std::int64_t& room) {
        asked.push_back(change);
        if (change == FileChange::Write && room > 3) {
            room = 3;
            return ENOSPC;
        }
        return path.ends_with("locked") ? EPERM : 0;
    });
    EXPECT_EQ(errorOf([&] { File(folder / "full", File::Mode::Create).write(0, "abcdef"); }), ErrorCode::DiskFull);
    EXPECT_EQ(folder.read("full"), "abc") << "what fitted stays, as on a full disk";
    EXPECT_EQ(errorOf([&] { writeFile(folder / "kept", "new text"); }), ErrorCode::DiskFull);
    EXPECT_EQ(errorOf([&] { appendFile(folder / "locked", ""); }), ErrorCode::PermissionDenied);
    EXPECT_EQ(errorOf([&] { renameFile(folder / "full", folder / "locked"); }), ErrorCode::PermissionDenied);
    EXPECT_FALSE(removeFile(folder / "missing"));
    EXPECT_TRUE(removeFile(folder / "full"));
    EXPECT_EQ(readFile(folder / "kept"), "old") << "reading is never asked about";
    setFileFault({});
    EXPECT_THAT(asked, ElementsAre(FileChange::Open, FileChange::Write, FileChange::Open, FileChange::Write,
                                   FileChange::Open, FileChange::Rename, FileChange::Remove));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(File, AFileThatAnotherProgramHoldsIsNotAppendedToButAnErrorLineIs) {
    const test::ScratchFolder folder;
    folder.write("R.REP", "old");
    for (const test::Hold hold : {test::Hold::WholeFile, test::Hold::Records, test::Hold::FirstRecord}) {
        SCOPED_TRACE(test::nameOf(hold));
        const std::string before = folder.read("R.REP");
        {
            test::HeldFile held(folder / "R.REP", hold);
            EXPECT_FALSE(File(folder / "R.REP", File::Mode::Update).tryLock());
            try {
                appendFile(folder / "R.REP", "lost");
                ADD_FAILURE() << "appended under the other program's lock";
            } catch (const Error& error) {
                EXPECT_EQ(error.systemError(), EBUSY);
                EXPECT_EQ(error.detail(), folder / "R.REP");
            }
            EXPECT_EQ(folder.read("R.REP"), before);
            appendFile(folder / "R.REP", "+log", WhenHeld::Append);
        }
        // Once it is let go, the file is ours; and what we held for an append we let go at once, or the next hold
        // could not be taken.
        EXPECT_TRUE(File(folder / "R.REP", File::Mode::Update).tryLock());
        appendFile(folder / "R.REP", "+new");
    }
    EXPECT_EQ(folder.read("R.REP"), "old+log+new+log+new+log+new");
}

TEST(File, AStartRemovesTheTemporaryFilesOfProgramsThatHaveEndedAndKeepsThoseOfRunningOnes) {
    const test::ScratchFolder folder;
    const test::RunningProcess running;
    const std::string ended = std::to_string(test::endedProcess());
    const std::string live = std::to_string(running.pid());
    const std::string own = std::to_string(::getpid());
    // A kill between making the temporary file and renaming it leaves it, empty or whole.
    setFileFault([](FileChange change, const std::string&, std::int64_t&) -> int {
        if (change == FileChange::Rename) throw std::runtime_error("killed");
        return 0;
    });
    EXPECT_THROW(writeFile(folder / "results.waiting", "records"), std::runtime_error);
    setFileFault({});
    EXPECT_EQ(folder.read(".results.waiting." + own), "records");
    EXPECT_EQ(pathOfTemporary(folder / (".results.waiting." + own)), folder / "results.waiting");
    EXPECT_EQ(temporaryPath(folder / "JM1-20250203-140509.pdf"), folder / (".JM1-20250203-140509.pdf." + own));

    const std::vector<std::string> gone{".R.DAT." + ended, ".JM1-20250203-140509.pdf." + ended};
    const std::vector<std::string> kept{
        ".R.DAT." + live, "R.DAT." + ended, ".R.DAT.x" + ended, "." + ended, "..7", ".bashrc", "R.DAT", ".a.b.c"};
    for (const std::string& name : gone) folder.write(name, "");
    for (const std::string& name : kept) folder.write(name, "");
    createFolder(folder / (".folder." + ended));
    EXPECT_EQ(removeLeftTemporaries(folder.path().string(), ".pdf"), 1);
    EXPECT_TRUE(fileExists(folder / gone[0]));
    EXPECT_EQ(removeLeftTemporaries(folder.path().string()), 2);
    for (const std::string& name : gone) EXPECT_FALSE(fileExists(folder / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fileExists(folder / name)) << name;
    EXPECT_FALSE(fileExists(folder / (".results.waiting." + own)));
    EXPECT_TRUE(folderExists(folder / (".folder." + ended)));
    EXPECT_EQ(removeLeftTemporaries(folder / "missing"), 0);
}

TEST(File, EveryNameThatTheDriveTakesIsWrittenWholeThoughItsTemporaryNameIsLonger) {
    const test::ScratchFolder folder;
    const std::string own = '.' + std::to_string(::getpid());
    // The temporary name is a dot and the process number longer than the file's own; a letter of two bytes at the cut.
    for (const std::string& name :
         {std::string(255, 'n'), std::string(251, 'n') + ".lst",
          std::string(239, 'n') + "\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4.txt", std::string(236, 'n') + ".pdf"}) {
        writeFile(folder / name, "records");
        EXPECT_EQ(folder.read(name), "records") << name.size();
        const std::string temporary = fileNameOf(temporaryPath(folder / name));
        EXPECT_LE(temporary.size(), 255u) << name.size();
        const size_t dot = name.find('.');
        EXPECT_TRUE(temporary.starts_with('.') &&
                    temporary.ends_with((dot > name.size() ? "" : name.substr(dot)) + own))
            << temporary;
        EXPECT_EQ(codePoints(temporary).find(0xFFFD), std::u32string::npos) << "no letter is cut in half";
        removeFile(folder / name);
    }
    EXPECT_THAT(listFiles(folder.path().string() + "/", "*", HiddenNames::Listed), testing::IsEmpty());
    // A name that the drive refuses is refused, and leaves nothing.
    EXPECT_EQ(errorOf([&] { writeFile(folder / std::string(256, 'n'), "x"); }), ErrorCode::BadFileName);
    EXPECT_THAT(listFiles(folder.path().string() + "/", "*", HiddenNames::Listed), testing::IsEmpty());
    // Short names keep their form, which the clean-up at a start looks for.
    EXPECT_EQ(temporaryPath(folder / "R.DAT"), folder / (".R.DAT" + own));
}

TEST(File, AShortenedNameKeepsItsEndingAndWholeLetters) {
    const struct {
        std::string name;
        std::size_t bytes;
        std::string shortened;
    } cases[]{
        {"report.pdf", 10, "report.pdf"},
        {"report.pdf", 9, "repor.pdf"},
        {"\u00c4rger.txt", 6, "\u00c4.txt"},
        {"\u00c4rger.txt", 5, ".txt"},
        {"ab\u20ac.txt", 7, "ab.txt"},
        {"ab\u20ac.txt", 9, "ab\u20ac.txt"},
        {"long" + std::string(20, 'e') + "." + std::string(20, 'x'), 10, "longeeeeee"},
        {"no-ending", 4, "no-e"},
        {".pdf", 3, ".pd"},
    };
    for (const auto& each : cases) EXPECT_EQ(shortenedName(each.name, each.bytes), each.shortened) << each.name;
}

TEST(File, AWriteThroughASymbolicLinkChangesTheFileThatItNamesAndKeepsTheLink) {
    const test::ScratchFolder folder;
    folder.write("real/text.txt", "old");
    std::filesystem::create_symlink("real/text.txt", folder / "link.txt");
    std::filesystem::create_symlink(folder / "link.txt", folder / "second.txt");
    std::filesystem::create_symlink("real/new.txt", folder / "dangling.txt");
    for (const char* link : {"link.txt", "SECOND.TXT"}) {
        writeFile(folder / link, link);
        EXPECT_EQ(folder.read("real/text.txt"), link);
    }
    writeFile(folder / "dangling.txt", "new");
    EXPECT_EQ(folder.read("real/new.txt"), "new");
    for (const char* link : {"link.txt", "second.txt", "dangling.txt"})
        EXPECT_TRUE(std::filesystem::is_symlink(folder / link)) << link;
    EXPECT_THAT(listFiles(folder / "real", "*", HiddenNames::Listed), ElementsAre("new.txt", "text.txt"));
}

// A writer that changes the new file where it lies names it and changes it beside the file that it replaces, behind
// any link; what the change throws leaves the file as it was and no temporary file.
TEST(File, AChangedReplacementThroughASymbolicLinkChangesTheFileThatItNamesAndKeepsTheLink) {
    const test::ScratchFolder folder;
    folder.write("real/table.dbf", "old");
    folder.write("tsym/keep", "");
    std::filesystem::create_symlink("../real/table.dbf", folder / "tsym/link.dbf");
    std::vector<std::string> temporaries;
    const Replacement appending{.temporaryPath = [](const std::string& file) { return file + ".copy"; },
                                .change =
                                    [&](const std::string& temporary) {
                                        temporaries.push_back(temporary);
                                        appendFile(temporary, "+changed");
                                    }};
    writeFile(folder / "tsym/LINK.DBF", "new", appending);
    EXPECT_EQ(folder.read("real/table.dbf"), "new+changed");
    ASSERT_EQ(temporaries.size(), 1u);
    const std::filesystem::path temporary = temporaries[0];
    EXPECT_EQ(temporary.filename(), "table.dbf.copy");
    EXPECT_TRUE(std::filesystem::equivalent(temporary.parent_path(), folder / "real")) << temporary;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "tsym/link.dbf"));

    struct Unreadable {};
    const Replacement failing{.change = [](const std::string&) { throw Unreadable{}; }};
    EXPECT_THROW(writeFile(folder / "tsym/link.dbf", "lost", failing), Unreadable);
    const Replacement refused{
        .change = [](const std::string& temporary) { File(temporary + "/x", File::Mode::Create); }};
    EXPECT_EQ(errorOf([&] { writeFile(folder / "tsym/link.dbf", "lost", refused); }), ErrorCode::PathNotFound);
    EXPECT_EQ(folder.read("real/table.dbf"), "new+changed");
    EXPECT_THAT(listFiles(folder / "real", "*", HiddenNames::Listed), ElementsAre("table.dbf"));
    EXPECT_THAT(listFiles(folder / "tsym", "*", HiddenNames::Listed), ElementsAre("keep", "link.dbf"));
}

/// Names of the form "same.txt", "same-2.txt", ... in the folder.
NewNames numbered(const std::string& folder, std::string stem = "same") {
    return [folder, stem](int number) {
        return joinPath(folder, stem + (number == 1 ? std::string() : '-' + std::to_string(number)) + ".txt");
    };
}

/// The system error of the base::Error that `action` throws; 0 if it throws none.
int systemErrorOf(const auto& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.systemError();
    }
    return 0;
}

TEST(File, ANewFileTakesTheFirstNameThatNothingHasAndReplacesNothing) {
    const test::ScratchFolder folder;
    folder.write("same.txt", "first");
    createFolder(folder / "same-2.txt");
    std::filesystem::create_symlink(folder / "nowhere", folder / "same-3.txt");
    // A name of another letter case is the same name to the suite.
    folder.write("SAME-4.TXT", "fourth");
    const NewFile made = writeNewFile(numbered(folder.path()), "fifth");
    EXPECT_EQ(made.path, folder / "same-5.txt");
    EXPECT_EQ(made.number, 5);
    EXPECT_EQ(folder.read("same-5.txt"), "fifth");
    EXPECT_EQ(folder.read("same.txt"), "first");
    EXPECT_EQ(folder.read("SAME-4.TXT"), "fourth");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "same-3.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));

    // One name only, and it is taken: nothing changes, and nothing is left beside it.
    EXPECT_EQ(systemErrorOf([&] { writeNewFile(folder / "same.txt", "other"); }), EEXIST);
    EXPECT_EQ(systemErrorOf([&] { renameToNewName(folder / "same-5.txt", folder / "Same.txt"); }), EEXIST);
    EXPECT_EQ(folder.read("same.txt"), "first");
    EXPECT_EQ(folder.read("same-5.txt"), "fifth");
    const NewFile moved = renameToNewName(folder / "same-5.txt", numbered(folder.path()));
    EXPECT_EQ(moved.path, folder / "same-6.txt");
    EXPECT_EQ(folder.read("same-6.txt"), "fifth");
    EXPECT_THAT(listFiles(folder / "", "*", HiddenNames::Listed), ElementsAre("SAME-4.TXT", "same-6.txt", "same.txt"));
    EXPECT_EQ(errorOf([&] { renameToNewName(folder / "gone.txt", numbered(folder.path(), "other")); }),
              ErrorCode::FileNotFound);
    EXPECT_EQ(errorOf([&] { writeNewFile(folder / "no/x.txt", ""); }), ErrorCode::PathNotFound);
    EXPECT_EQ(errorOf([&] { writeNewFile(folder / std::string(256, 'n'), "x"); }), ErrorCode::BadFileName);
    EXPECT_THAT(listFiles(folder / "", "*", HiddenNames::Listed), ElementsAre("SAME-4.TXT", "same-6.txt", "same.txt"));

    // Written only where there is none; a link that leads nowhere is written through, and stays a link.
    EXPECT_FALSE(writeFileWhereNone(folder / "same.txt", "other"));
    EXPECT_FALSE(writeFileWhereNone(folder / "same-2.txt", "other"));
    EXPECT_TRUE(writeFileWhereNone(folder / "same-3.txt", "through"));
    EXPECT_TRUE(writeFileWhereNone(folder / "new.txt", "new"));
    EXPECT_EQ(folder.read("same.txt"), "first");
    EXPECT_EQ(folder.read("nowhere"), "through");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "same-3.txt"));
    EXPECT_EQ(folder.read("new.txt"), "new");
    removeFile(folder / "new.txt");
    removeFile(folder / "nowhere");

    // A disk that is full, and a kill before the name is given: as with every other write.
    setFileFault([](FileChange change, const std::string&, std::int64_t& room) {
        room = 2;
        return change == FileChange::Write ? ENOSPC : 0;
    });
    EXPECT_EQ(systemErrorOf([&] { writeNewFile(numbered(folder.path(), "full"), "records"); }), ENOSPC);
    setFileFault([](FileChange change, const std::string&, std::int64_t&) -> int {
        if (change == FileChange::Rename) throw std::runtime_error("killed");
        return 0;
    });
    EXPECT_THROW(writeNewFile(numbered(folder.path(), "killed"), "records"), std::runtime_error);
    setFileFault({});
    EXPECT_EQ(folder.read(".killed.txt." + std::to_string(::getpid())), "records");
    EXPECT_FALSE(fileExists(folder / "full.txt"));
    EXPECT_FALSE(fileExists(folder / (".full.txt." + std::to_string(::getpid()))));
}

// Two programs that make a file of one name in the same moment, again and again: each keeps its own.
TEST(File, TwoWritersThatMakeAFileOfOneNameAtOnceKeepBoth) {
    const test::ScratchFolder folder;
    constexpr int rounds = 200;
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string place = folder / std::to_string(round);
        createFolder(place);
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        pid_t writers[2];
        for (int writer = 0; writer < 2; ++writer) {
            writers[writer] = ::fork();
            if (writers[writer] == 0) {
                ::close(start[1]);
                // The end of the pipe, when its other end is closed.
                char go;
                if (::read(start[0], &go, 1) != 0) ::_exit(2);
                try {
                    writeNewFile(numbered(place), "writer " + std::to_string(writer));
                } catch (const Error&) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
        }
        ::close(start[0]);
        // Both wait on the pipe, and its close lets them go at once.
        ::close(start[1]);
        for (const pid_t writer : writers) {
            int status = 0;
            ::waitpid(writer, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << round;
        }
        std::vector<std::string> texts;
        for (const std::string& name : listFiles(place, "*", HiddenNames::Listed))
            texts.push_back(readFile(joinPath(place, name)));
        std::ranges::sort(texts);
        if (texts != std::vector<std::string>{"writer 0", "writer 1"}) ++lost;
    }
    EXPECT_EQ(lost, 0) << "of " << rounds << " rounds";
}

TEST(File, ErrorsSayWhatIsMissing) {
    const test::ScratchFolder folder;
    EXPECT_EQ(errorOf([&] { readFile(folder / "x"); }), ErrorCode::FileNotFound);
    EXPECT_EQ(errorOf([&] { writeFile(folder / "no\\x", ""); }), ErrorCode::PathNotFound);
    EXPECT_EQ(errorOf([&] { readFile(folder / ""); }), ErrorCode::PathAccess);
    EXPECT_FALSE(removeFile(folder / "x"));
}

TEST(Fields, MixFieldsAndLines) {
    FieldReader reader(fieldLine(" a,b ", -0.5, 3) + "\r\n  two words ,, 7 2.5\r\n\nrest, of \"it\"\nlast");
    EXPECT_EQ(reader.text(), " a,b ");
    EXPECT_EQ(reader.number(), -0.5);
    EXPECT_EQ(reader.integer(), 3);
    EXPECT_EQ(reader.text(), "two words");
    EXPECT_EQ(reader.number(), 0);
    EXPECT_EQ(reader.integer(), 7);
    EXPECT_EQ(reader.integer(), 2);
    EXPECT_EQ(reader.text(), "");
    EXPECT_EQ(reader.text(), "rest");
    EXPECT_EQ(reader.line(), " of \"it\"");
    EXPECT_EQ(reader.text(), "last");
    EXPECT_EQ(errorOf([&] { reader.text(); }), ErrorCode::InputPastEnd);
}

// The search for a line's or a field's end goes a piece of the text at a time: ends on either side of a piece's edge,
// a bare CR, and a stop that comes only much later.
TEST(Fields, LongLinesEndWhereTheirStopIs) {
    for (const std::size_t length : {255u, 256u, 257u, 600u}) {
        SCOPED_TRACE(length);
        const std::string longText(length, 'x');
        FieldReader reader(longText + "\r" + longText + "\n" + longText + "," + longText + "\r\nend");
        EXPECT_EQ(reader.line(), longText);
        EXPECT_EQ(reader.line(), longText);
        EXPECT_EQ(reader.text(), longText);
        EXPECT_EQ(reader.text(), longText);
        EXPECT_EQ(reader.line(), "end");
        EXPECT_TRUE(reader.atEnd());
    }
}

TEST(Fields, AnUnclosedQuoteEndsWithItsLine) {
    FieldReader reader("\"open, still\r\nnext\r\n");
    EXPECT_EQ(reader.text(), "open, still");
    EXPECT_EQ(reader.line(), "next");
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace base
