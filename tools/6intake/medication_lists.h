#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "formats/gxx.h"
#include "tools/6intake/questionnaire.h"

namespace intake {

/// The trimmed fields up to the field "*".
std::vector<std::string> readEntries(base::FieldReader& reader);

/// The lists of medicines to pick from, one for each code of "GXX". The list chosen last comes first.
class MedicationLists {
public:
    /// Reads all that the questionnaire needs, so that a missing file is noticed before anything has been typed.
    MedicationLists(runtime::Session& session, const Questionnaire& questionnaire);

    const std::vector<std::string>& codes() const { return codes_; }
    /// The list with which a question starts.
    std::vector<std::string> entriesFor(const Question& question) const;
    /// Makes a code the first, also for later runs, and returns its list.
    std::vector<std::string> choose(int index);

private:
    void readCodes();
    std::vector<std::string> readMedFile(const std::string& name) const;

    runtime::Session& session_;
    formats::Gxx gxx_;
    std::vector<std::string> codes_;
};

}  // namespace intake
