#include "tools/6intake/questionnaire.h"
#include "formats/vvor.h"
#include "fuzz/fuzz.h"
#include "runtime/run/profile.h"
#include "runtime/run/session.h"
#include "tools/6intake/interview.h"
#include "tools/6intake/medication_lists.h"

// A questionnaire of the person entry, read as the program starts on it.
void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    static constexpr runtime::Profile profile{.logId = "6intake"};
    runtime::Session session(profile, {});
    session.settings = formats::ReadVvor(".", formats::VvorExtent::ForExercises);
    putFile(session.textFile("FUZZ"), bytes);
    try {
        const intake::Questionnaire questionnaire = intake::readQuestionnaire(session, "FUZZ");
        intake::MedicationLists lists(session, questionnaire);
        // Answers from the input's own bytes, until the questions are through or refuse too often.
        intake::Interview interview(questionnaire, intake::Arguments::parse("-2. INTAKE P.DAT"), "codes");
        for (size_t step = 0; step < 200 && !interview.finished(); ++step) {
            const int row = static_cast<unsigned char>(bytes[step % bytes.size()]) % 5;
            if (interview.answer({.row = row, .text = std::to_string(row * 7)}) && interview.canGoBack()) {
                interview.goBack();
            }
        }
    } catch (const std::runtime_error&) {
        // The program's own refusal of a file that breaks its rules, which it reports; a logic_error is a fault.
    }
}
