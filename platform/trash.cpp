#include "platform/trash.h"

#include <QFile>
#include <QString>

#include "base/path.h"

namespace platform {

bool moveToTrash(const std::string& path) {
    return QFile::moveToTrash(QString::fromStdString(base::resolvePath(path)));
}

}  // namespace platform
