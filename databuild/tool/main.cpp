#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "databuild/catalogue_tables.h"
#include "databuild/data_folder.h"
#include "databuild/manifest.h"
#include "databuild/speech_source.h"
#include "databuild/tool/command.h"

namespace databuild {
namespace {

constexpr const char* usage =
    "TREE MANIFEST folder DATA CATALOGUE...\n"
    "   or: TREE MANIFEST speech DATA SOURCE\n"
    "   or: TREE MANIFEST catalogue LIST-OF-LANGUAGE-FILES CATALOGUE...\n"
    "   or: TREE - check CATALOGUE...\n"
    "   or: TREE LIST-OF-MANIFESTS tidy";

std::vector<std::string> readList(const std::string& file) {
    return base::splitLines(base::readFile(file));
}

void runStep(const Arguments& arguments) {
    const std::string &tree = arguments[0], &manifest = arguments[1], &step = arguments[2];
    if (step == "tidy") return tidyContentTree(tree, readList(manifest));
    if (step == "check") return checkExerciseFiles(readCatalogue({arguments.begin() + 3, arguments.end()}), tree);

    const std::string& subject = arguments.at(3);
    const Arguments rest(arguments.begin() + 4, arguments.end());
    Output output;
    if (step == "folder") {
        buildDataFolder(subject, readCatalogue(rest).highestNumber(), output);
    } else if (step == "speech" && rest.size() == 1) {
        buildSpeech(readSource(rest[0]), base::folderOf(installedName(subject, rest[0])), output);
    } else if (step == "catalogue") {
        buildCatalogueTables(readCatalogue(rest), output);
        buildTextFileLists(readList(subject), output);
    } else {
        throw std::runtime_error(usage);
    }
    commit(output, tree, manifest);
}

}  // namespace
}  // namespace databuild

int main(int argc, char** argv) {
    return databuild::runCommand(argc, argv, 3, databuild::usage, databuild::runStep);
}
