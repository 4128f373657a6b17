#include "tools/6viewer/viewer.h"

#include "runtime/run/errors.h"
#include "runtime/run/palette.h"

namespace viewer {

void resetColours(runtime::Session& session) {
    const std::string table = session.file(formats::Path::Programs, formats::palette64Name);
    runtime::checkFile(session, table, "module2:readpal64");
    const runtime::Place place(session, "module2:readpal64", table);
    session.palette.readTable(table);
    // The 16-colour screen's usual registers.
    session.palette.useIndexes("0,1,2,3,4,5,20,7,56,57,58,59,60,61,62,63");
}

}  // namespace viewer
