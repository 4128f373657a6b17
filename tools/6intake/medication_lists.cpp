#include "tools/6intake/medication_lists.h"

#include "base/text.h"
#include "runtime/run/errors.h"

namespace intake {
namespace {

constexpr size_t maxCodes = 30;
constexpr size_t maxEntries = 1000;

}  // namespace

std::vector<std::string> readEntries(base::FieldReader& reader) {
    std::vector<std::string> entries;
    for (std::string entry; (entry = base::trim(reader.text())) != "*";) entries.push_back(entry);
    if (entries.size() > maxEntries) throw base::Error(base::ErrorCode::SubscriptOutOfRange);
    return entries;
}

MedicationLists::MedicationLists(runtime::Session& session, const Questionnaire& questionnaire) : session_(session) {
    for (const Question& question : questionnaire.questions) {
        if (question.type != AnswerType::TextWithList) continue;
        if (codes_.empty()) readCodes();
        entriesFor(question);
    }
}

std::vector<std::string> MedicationLists::entriesFor(const Question& question) const {
    const std::string& spec = question.medFileSpec;
    if (spec.empty()) return question.medications;
    return readMedFile(spec.ends_with('*') ? base::replace(spec, "*", codes_.front()) : spec);
}

std::vector<std::string> MedicationLists::choose(int index) {
    const runtime::Place place(session_, "Intake:Combo1_Click");
    std::vector<std::string> entries = readMedFile("med_" + base::at(codes_, index));
    if (index > 0) {
        std::swap(codes_.front(), codes_[index]);
        gxx_.setCodes(formats::CodeList::MedicationLists, codes_);
        formats::writeGXX(session_.exchangeFile(formats::gxxFileName), gxx_);
    }
    return entries;
}

void MedicationLists::readCodes() {
    const std::string path = session_.exchangeFile(formats::gxxFileName);
    {
        const runtime::Place place(session_, "Intake:readGXX");
        gxx_ = formats::readGXX(path);
    }
    const runtime::Place place(session_, "form1:einlesen", path);
    codes_ = gxx_.codes(formats::CodeList::MedicationLists);
    if (codes_.empty()) throw base::Error(base::ErrorCode::InvalidCall);
    if (codes_.size() > maxCodes) codes_.resize(maxCodes);
}

std::vector<std::string> MedicationLists::readMedFile(const std::string& name) const {
    const std::string path = session_.settings.file(formats::Path::TextBase, name);
    const runtime::Place place(session_, "Intake:ReadMedFile", path);
    auto reader = base::FieldReader::open(path, session_.codePage());
    reader.skipLines(1);
    return readEntries(reader);
}

}  // namespace intake
