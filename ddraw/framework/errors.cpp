#include "ddraw/framework/errors.h"

#include "formats/error_log.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/pointer.h"
#include "runtime/session.h"

namespace ddraw {
namespace {

using platform::MessageIcon;

std::string messageFor(const base::Error& error, const ErrorReport& report) {
    if (error.code() == base::ErrorCode::InputPastEnd) {
        return report.endOfFilePrefix + ":input past end\n" + error.detail();
    }
    return error.systemError() != 0 ? formats::couldNotOpenMessage(error) : error.what();
}

void reportFatal(const ErrorReport& report, const std::string& message, const std::string& title = {},
                 MessageIcon icon = MessageIcon::None) {
    platform::confinePointer({});
    platform::setPointerVisible(true);
    // The log comes first, so that it is there even if the program is ended while the box is open.
    LogError(report, message);
    platform::messageBox(message, title, icon);
}

}  // namespace

FatalError badFile(const std::string& path, const std::string& fault) {
    return FatalError("File " + path + " is faulty (" + fault + ")");
}

void ErrorReport::logWith(const formats::VvorSettings& settings) {
    exchangeFolder = settings.path(formats::Path::Exchange);
    codePage = settings.codePage();
}

void LogError(const ErrorReport& report, const std::string& message) {
    if (!report.exchangeFolder) return;
    const auto now = runtime::currentDateTime();
    try {
        formats::appendLogLine(*report.exchangeFolder, logLine(formats::LogLineForm::DayFirst, now, message),
                               report.codePage);
    } catch (const base::Error& error) {
        platform::messageBox(formats::logFailureMessage(error));
    }
}

int runReportingErrors(ErrorReport report, const std::function<void(ErrorReport&)>& body) {
    return platform::runProgram([&] {
        try {
            return body(report);
        } catch (const FatalError& error) {
            reportFatal(report, error.what(), error.title);
        } catch (const DisplayFailure& failure) {
            reportFatal(report, failure.what(), report.caption, MessageIcon::Error);
            platform::messageBox("DirectDraw init failed. Program will now exit. ", report.caption, MessageIcon::Error);
        } catch (const base::Error& error) {
            reportFatal(report, messageFor(error, report));
        } catch (const std::exception& error) {
            reportFatal(report, error.what());
        }
        platform::endProgram(1);
    });
}

void createFile(const std::function<void()>& write) {
    try {
        write();
    } catch (const base::Error& error) {
        throw FatalError(formats::couldNotCreateMessage(error));
    }
}

}  // namespace ddraw
