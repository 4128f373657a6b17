#include "databuild/generator.h"
#include "databuild/manifest.h"
#include "databuild/tool/command.h"

int main(int argc, char** argv) {
    using namespace databuild;
    return runCommand(argc, argv, 3, "TREE MANIFEST SOURCE-FOLDER", [](const Arguments& arguments) {
        Output output(arguments[0], arguments[2]);
        generate(output);
        commit(output, arguments[0], arguments[1]);
    });
}
