// The directories of the enquiries, invented names with invented numbers in alphabetical order, and a spoken request
// for each entry.

#include <algorithm>
#include <set>

#include "base/random.h"
#include "base/text.h"
#include "databuild/generator.h"
#include "databuild/sound.h"

namespace databuild {
namespace {

struct Language {
    std::string code;
    std::string voice;
    std::vector<std::string> surnames;
    std::vector<std::string> firstNames;
    /// The number of an entry from six random digits.
    std::string (*number)(int digits);
};

std::string usNumber(int digits) {
    return base::format("555 %04d", digits % 10000);
}

std::string germanNumber(int digits) {
    return base::format("%02d %02d %02d", digits / 10000 % 100, digits / 100 % 100, digits % 100);
}

const std::vector<Language> languages{
    {"USA",
     "en-us",
     {"Abbott",  "Archer", "Baker",  "Barlow",  "Bennett", "Brooks",   "Carter",  "Chandler", "Cole",    "Crawford",
      "Dalton",  "Dixon",  "Ellis",  "Emerson", "Fisher",  "Fletcher", "Foster",  "Garner",   "Gibson",  "Grant",
      "Hale",    "Harper", "Hayes",  "Holt",    "Hudson",  "Ingram",   "Jarvis",  "Jenkins",  "Keller",  "Kent",
      "Lambert", "Lawson", "Lowell", "Mason",   "Mercer",  "Morgan",   "Nash",    "Norris",   "Oakley",  "Owens",
      "Palmer",  "Parker", "Porter", "Quinn",   "Ramsey",  "Reed",     "Rowland", "Sawyer",   "Shelton", "Spencer",
      "Stanton", "Tanner", "Thorne", "Tucker",  "Vaughn",  "Walker",   "Warren",  "Webster",  "Wheeler", "Young"},
     {"Alice", "Andrew", "Anna",  "Brian",  "Carol",  "Daniel", "David",  "Diane",  "Edward", "Ellen",
      "Frank", "Grace",  "Helen", "Henry",  "Irene",  "James",  "Janet",  "John",   "Karen",  "Laura",
      "Linda", "Louis",  "Mark",  "Martha", "Nancy",  "Oliver", "Paul",   "Peter",  "Rachel", "Robert",
      "Ruth",  "Sarah",  "Simon", "Susan",  "Thomas", "Victor", "Walter", "William"},
     usNumber},
    {"D",
     "de",
     {"Albers",   "Arndt",   "Bach",   "Bauer",  "Beck",    "Berger", "Brandt",  "Busch",   "Dietz",  "Dorn",
      "Eckert",   "Engel",   "Falk",   "Fink",   "Frank",   "Funke",  "Graf",    "Gross",   "Haas",   "Hahn",
      "Hartmann", "Heller",  "Horn",   "Jäger",  "Kaiser",  "Keller", "Klein",   "Koch",    "Krause", "Kuhn",
      "Lang",     "Lehmann", "Lorenz", "Maier",  "Martens", "Moser",  "Neumann", "Nowak",   "Otto",   "Peters",
      "Pohl",     "Rau",     "Reuter", "Ritter", "Roth",    "Sauer",  "Schäfer", "Seidel",  "Sommer", "Stein",
      "Thiel",    "Ulrich",  "Vogel",  "Voigt",  "Wagner",  "Walter", "Weber",   "Winkler", "Wolf",   "Zimmer"},
     {"Anna",  "Bernd",  "Brigitte", "Christa", "Dieter", "Doris",  "Elke",  "Erika",  "Frank",  "Gabriele", "Gerd",
      "Hans",  "Heike",  "Helga",    "Ingrid",  "Jürgen", "Karin",  "Klaus", "Lothar", "Marion", "Monika",   "Norbert",
      "Petra", "Rainer", "Renate",   "Sabine",  "Stefan", "Thomas", "Uwe",   "Ursula", "Walter", "Werner"},
     germanNumber},
};

struct Listed {
    int entries;
    /// In the request, how the enquiry is named.
    std::string_view title;
};

/// Three directories from small to large.
constexpr Listed lists[] = {{40, "small"}, {120, "medium"}, {200, "large"}};

}  // namespace

void generate(Output& output) {
    for (const Language& language : languages) {
        for (size_t list = 0; list < std::size(lists); ++list) {
            base::Random random(static_cast<std::int64_t>(1000 + list * 37 + language.code.size()));
            std::set<std::pair<std::string, std::string>> names;
            while (std::ssize(names) < lists[list].entries) {
                names.insert({random.pick(language.surnames), random.pick(language.firstNames)});
            }
            const std::string folder = base::format("lookup\\%s\\%zu", language.code.c_str(), list + 1);
            // The sound folder of the settings ends with its separator.
            std::vector<std::string> lines{"/p=@ws" + folder + "\\@row.wav," + std::string(lists[list].title)};
            int row = 0;
            for (const auto& [surname, firstName] : names) {
                const std::string name = surname + ", " + firstName;
                lines.push_back(name + "  " + language.number(random.below(1000000)));
                writeSound(output, base::format("wav/%s/%03d.wav", base::replace(folder, "\\", "/").c_str(), ++row),
                           speak(firstName + " " + surname, language.voice, 130));
            }
            output.writeText(base::format("ll/%s/PHONE%zu.LST", language.code.c_str(), list + 1), lines);
        }
    }
}

}  // namespace databuild
