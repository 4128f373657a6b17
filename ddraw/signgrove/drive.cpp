#include "ddraw/signgrove/drive.h"

#include <algorithm>
#include <cmath>

#include "ddraw/framework/random.h"
#include "ddraw/framework/viewport.h"

namespace signgrove {
namespace {

using ddraw::RandomFraction;
using ddraw::randomInt;

/// More than a sign needs to cross the screen, so that only one is in view at a time.
constexpr int spacing = 630;
constexpr int passingAllowed = 2;
enum CountOption { NoVehicle = 1, MoreThanTwo = 4 };
enum KindsOption { NoKind = 1, OnlyCar, OnlyTruck, CarAndTruck };

int eitherSignFrom(int first, base::Random& random) {
    return RandomFraction(random) < 0.5 ? first : first + 1;
}

/// The first signs of a drive, chosen so that each sign question has an answer.
std::vector<int> leadingSigns(bool endSignEndsAll, base::Random& random) {
    if (endSignEndsAll) {
        const bool endSignFirst = RandomFraction(random) < 0.5;
        const int mainRoad = eitherSignFrom(firstMainRoadSign, random);
        return endSignFirst ? std::vector{endSign, mainRoad} : std::vector{mainRoad, endSign};
    }
    const int endSignPlace = RandomFraction(random) < 0.33 ? 0 : RandomFraction(random) < 0.66 ? 1 : 2;
    const int first = randomInt(random, firstSpeedSign - 1);
    std::vector codes{first, eitherSignFrom(first >= firstMainRoadSign ? 1 : firstMainRoadSign, random)};
    codes.insert(codes.begin() + endSignPlace, endSign);
    return codes;
}

/// Goes on with a stretch of the pool, which begins with another sign than the last leading one.
void addPoolSigns(std::vector<int>& codes, size_t count, const SignPool& pool, base::Random& random) {
    if (codes.size() >= count) return;
    // The pool follows two leading signs; a third one takes the place of its first code.
    const size_t leading = codes.size();
    std::vector<int> ring = codes;
    ring.insert(ring.end(), pool.begin() + static_cast<int>(leading) - 2, pool.end());
    size_t next = 0;
    do {
        next = randomInt(random, static_cast<int>(pool.size()));
    } while (ring[next] == codes.back());
    while (codes.size() < count) {
        codes.push_back(ring[next]);
        if (++next == ring.size()) next = leading;
    }
}

void noteSign(Drive& drive, int code, bool endSignEndsAll) {
    if (code >= firstSpeedSign) {
        drive.key(Question::SpeedLimit) = code - firstSpeedSign + 1;
    } else if (code >= firstMainRoadSign) {
        drive.key(Question::MainRoad) = code - firstMainRoadSign + 1;
    } else {
        drive.key(Question::Passing) = code;
    }
    if (code == endSign && endSignEndsAll) drive.key(Question::Passing) = passingAllowed;
}

void addSigns(Drive& drive, const DriveSettings& settings, base::Random& random) {
    const int count = randomInt(random, settings.maxSigns - settings.minSigns + 1) + settings.minSigns - 1;
    std::vector<int> codes = leadingSigns(settings.endSignEndsAll, random);
    drive.signs.push_back({.position = randomInt(random, 200)});
    while (std::ssize(drive.signs) < count) {
        drive.signs.push_back({.position = drive.signs.back().position + spacing + randomInt(random, 300)});
    }
    addPoolSigns(codes, count, settings.pool, random);
    for (int i = 0; i < count; ++i) {
        drive.signs[i].picture = codes[i] - 1;
        noteSign(drive, codes[i], settings.endSignEndsAll);
    }
}

void addVehicles(Drive& drive, int maxVehicles, base::Random& random) {
    const int slots = drive.signs.back().position / spacing + 1;
    const int count = std::min(randomInt(random, maxVehicles + 1) - 1, slots);
    std::vector<bool> isCar;
    while (std::ssize(isCar) < count) isCar.push_back(randomInt(random, 2) == 1);
    const int carPicture = randomInt(random, carColours) - 1;

    std::vector<int> positions;
    while (std::ssize(positions) < count) {
        const int position = (randomInt(random, slots) - 1) * spacing + 1;
        if (std::ranges::count(positions, position) == 0) positions.push_back(position);
    }
    std::ranges::sort(positions);
    for (int i = 0; i < count; ++i) drive.vehicles.push_back({positions[i], isCar[i] ? carPicture : truckPicture});
}

/// Picks one of the vehicle questions that have a clear answer for this drive.
void chooseVehicleQuestion(Drive& drive, base::Random& random) {
    const auto isCar = [](const Encounter& vehicle) { return vehicle.picture != truckPicture; };
    const int count = static_cast<int>(drive.vehicles.size());
    const int cars = static_cast<int>(std::ranges::count_if(drive.vehicles, isCar));
    const int trucks = count - cars;

    Question question = Question::VehicleCount;
    if (count > 2) {
        if (cars == 1 && RandomFraction(random) > 0.5) question = Question::CarColour;
    } else if (cars == 1) {
        constexpr std::array choices{Question::VehicleCount, Question::VehicleKinds, Question::CarColour};
        question = choices[randomInt(random, choices.size()) - 1];
    } else if (cars == 0 && trucks <= 1 && RandomFraction(random) > 0.5) {
        question = Question::VehicleKinds;
    }

    if (question == Question::VehicleCount) {
        drive.key(question) = std::min<int>(NoVehicle + count, MoreThanTwo);
    } else if (question == Question::VehicleKinds) {
        drive.key(question) = cars > 0 ? (trucks > 0 ? CarAndTruck : OnlyCar) : (trucks > 0 ? OnlyTruck : NoKind);
    } else {
        drive.key(question) = std::ranges::find_if(drive.vehicles, isCar)->picture + 1;
    }
}

/// The encounter that lies behind `from` and not behind `to`.
const Encounter* reached(const std::vector<Encounter>& encounters, int from, int to) {
    const auto found =
        std::ranges::find_if(encounters, [&](const Encounter& e) { return e.position > from && e.position <= to; });
    return found == encounters.end() ? nullptr : &*found;
}

/// Moves down the screen and, in perspective, `drift` as far sideways.
void move(std::optional<Road::Sprite>& sprite, double step, double drift) {
    if (!sprite) return;
    sprite->y += step;
    sprite->x += step * drift;
    if (sprite->y >= ddraw::designHeight) sprite.reset();
}

}  // namespace

bool DriveSettings::withinLimits() const {
    return minSigns >= 1 && minSigns <= maxSigns && maxSigns <= 50 && maxVehicles >= 0 && maxVehicles <= 45;
}

bool DriveSettings::poolVaries() const {
    // A stretch never begins with the last code.
    return std::any_of(pool.begin(), pool.end() - 1, [&](int code) { return code != pool.front(); });
}

Drive MakeSignSequence(const DriveSettings& settings, base::Random& random) {
    Drive drive;
    addSigns(drive, settings, random);
    addVehicles(drive, settings.maxVehicles, random);
    chooseVehicleQuestion(drive, random);
    drive.endDistance = drive.signs.back().position + 680 + static_cast<int>(RandomFraction(random) * 200);
    return drive;
}

Road::Road(Drive drive, double speed) : drive_(std::move(drive)), speed_(speed) {}

bool Road::FrameStep() {
    const int before = static_cast<int>(distance_);
    distance_ += speed_;
    if (distance_ >= drive_.endDistance) return false;

    const int after = static_cast<int>(distance_);
    move(sign_, speed_, 1.0 / 6);
    if (const Encounter* sign = reached(drive_.signs, before, after)) {
        sign_ = {sign->picture, 336, -signSize - poleHeight};
    }
    if (const Encounter* vehicle = reached(drive_.vehicles, before, after)) {
        vehicle_ = {vehicle->picture, 168, -vehicleSize};
    }
    move(vehicle_, 2 * speed_, -1.0 / 8);
    return true;
}

double Road::dashOffset() const {
    return std::fmod(distance_, dashPeriod);
}

}  // namespace signgrove
