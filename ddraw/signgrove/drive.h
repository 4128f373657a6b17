#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/random.h"

namespace signgrove {

/// Sign codes are the cells of the sign sheet, from 1: two about passing, two about the main road, three speed limits
/// and the sign that ends them.
inline constexpr int firstMainRoadSign = 3;
inline constexpr int firstSpeedSign = 5;
inline constexpr int endSign = 8;
using SignPool = std::array<int, 43>;

/// The cells of the vehicle sheet, from 0: a car in four colours, then the truck.
inline constexpr int carColours = 4;
inline constexpr int truckPicture = carColours;

/// In the order of the question file, which is also the order in which they are asked.
enum class Question { Passing, MainRoad, SpeedLimit, VehicleCount, VehicleKinds, CarColour };
inline constexpr int questionCount = 6;
inline constexpr int questionsPerDrive = 4;

struct DriveSettings {
    int minSigns = 0;
    int maxSigns = 0;
    int maxVehicles = 0;
    /// In some countries the end sign leaves a ban on passing in force.
    bool endSignEndsAll = true;
    SignPool pool{};

    bool withinLimits() const;
    /// Whether the pool can always offer a sign that differs from the one before.
    bool poolVaries() const;
};

/// A sign or a vehicle, and the distance at which it comes into view.
struct Encounter {
    int position = 0;
    int picture = 0;  ///< its cell on the sheet, from 0
};

/// Everything about one drive that is settled before it starts.
struct Drive {
    std::vector<Encounter> signs;
    std::vector<Encounter> vehicles;
    int endDistance = 0;
    /// By question, the number of the right option, from 1; 0 for a question that is not asked.
    std::array<int, questionCount> answerKey{};

    int& key(Question question) { return answerKey[static_cast<int>(question)]; }
    int key(Question question) const { return answerKey[static_cast<int>(question)]; }
};

Drive MakeSignSequence(const DriveSettings& settings, base::Random& random);

inline constexpr int signSize = 84;
inline constexpr int poleHeight = 60;
inline constexpr int vehicleSize = 72;
inline constexpr int dashPeriod = 120;

/// What is in view during a drive, in design pixels.
class Road {
public:
    struct Sprite {
        int picture = 0;
        double x = 0;
        double y = 0;
    };

    /// `speed` is the distance per frame.
    Road(Drive drive, double speed);

    /// False when the drive is over.
    bool FrameStep();

    const Drive& drive() const { return drive_; }
    double dashOffset() const;
    const std::optional<Sprite>& sign() const { return sign_; }
    const std::optional<Sprite>& vehicle() const { return vehicle_; }

private:
    Drive drive_;
    double speed_;
    double distance_ = 0;
    std::optional<Sprite> sign_;
    std::optional<Sprite> vehicle_;
};

}  // namespace signgrove
