#include "runtime/run/item_log.h"

#include "base/code_page.h"
#include "base/file.h"
#include "runtime/run/exercise_file.h"

namespace runtime {

ItemLog::ItemLog(const Session& session, std::string_view readPlace, FirstFile first)
    : session_(session), readPlace_(readPlace) {
    // The name switches as the log opens, so the one before the first is the other.
    if (first == FirstFile::XX) name_ = "X";
    if (session.has(formats::RunMode::OfferRepeat)) openItemLog();
}

void ItemLog::openItemLog() {
    name_ = name_ == "X" ? "XX" : "X";
    taskCount_ = 0;
    base::writeFile(session_.exchangeFile(name_), "");
}

void ItemLog::addTask(const std::vector<int>& items) {
    if (!session_.has(formats::RunMode::OfferRepeat)) return;
    std::string lines;
    for (const int item : items) lines += std::to_string(item) + "\r\n";
    base::appendFile(session_.exchangeFile(name_), lines);
    ++taskCount_;
}

void ItemLog::addRecord(const std::vector<std::string>& lines) {
    if (!session_.has(formats::RunMode::OfferRepeat)) return;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    base::appendFile(session_.exchangeFile(name_), base::encode(text, session_.codePage()));
    ++taskCount_;
}

void ItemLog::startRepeat() {
    earlier_ = openTextFile(session_, session_.exchangeFile(name_), readPlace_);
    openItemLog();
}

std::optional<std::vector<int>> ItemLog::nextTask(int itemCount) {
    std::vector<int> items;
    while (std::ssize(items) < itemCount) {
        if (earlier_.atEnd()) return std::nullopt;
        items.push_back(earlier_.integer());
    }
    return items;
}

}  // namespace runtime
