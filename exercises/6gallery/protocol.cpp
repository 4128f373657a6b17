#include "exercises/6gallery/protocol.h"

#include "base/field_writer.h"
#include "base/file.h"
#include "base/path.h"
#include "exercises/6gallery/score.h"
#include "formats/variant_file.h"
#include "runtime/run/errors.h"
#include "runtime/run/person.h"

namespace gallery {
namespace {

std::vector<std::string> protocolLines(const runtime::Session& session, const formats::PersonData& person,
                                       const Material& material, const Archive& archive,
                                       const runtime::StartChoice& choice) {
    const std::string rule(64, '-');
    std::vector<std::string> lines{
        rule,
        runtime::personLine(person),
        base::format("ExerciseNo    %d, Alternative %d, Variant %s", session.commandLine.exerciseNumber,
                     session.commandLine.alternativeNumber, formats::variantLetter(choice.variant).c_str()),
        base::format("Total tasks   %d", material.taskCount()),
        base::format("Type of task  %d", modeWord(material.parameters)),
        "List of Items " + material.list.path,
        ""};
    for (int taskNo = 1; taskNo <= material.taskCount(); ++taskNo) {
        lines.push_back(
            base::fieldLine(material.itemOfTask(taskNo).number, archive.nameOf(material.indexOfTask(taskNo)),
                            archive.recalledNames()[taskNo - 1], static_cast<int>(archive.verdicts()[taskNo - 1])));
    }
    lines.insert(lines.end(), {"", "Legenda:ItemNo, Name when named, Name remembered, Correct(1=yes)", rule});
    return lines;
}

}  // namespace

void writeProtocol(runtime::Session& session, const Material& material, const Archive& archive,
                   const runtime::StartChoice& choice) {
    const base::Flags<OrderFlag> flags = material.parameters.orderFlags;
    if (!flags.hasAny({OrderFlag::WriteProtocol, OrderFlag::AppendToProtocol})) return;
    if (!base::fileExists(session.exchangeFile(formats::personFileName))) return;

    const runtime::Place place(session, "module1:writeArchiveLog");
    try {
        const formats::PersonData person = runtime::readPerson(session);
        const std::string path = runtime::fnpersonalpfad(session, person) + "ARC.DAT";
        const std::string block = base::encode(
            base::joinLines(protocolLines(session, person, material, archive, choice)), session.codePage());
        flags.has(OrderFlag::AppendToProtocol) ? base::appendFile(path, block) : base::writeFile(path, block);
    } catch (const base::Error& error) {
        runtime::reportError(session, error);
    }
}

}  // namespace gallery
