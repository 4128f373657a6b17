#include "ddraw/signgrove/drive.h"

#include <gmock/gmock.h>

#include <set>

namespace signgrove {
namespace {

using enum Question;

/// What a watchful person sees pass, and the answers that follow from it.
struct Witness {
    Witness(const Drive& drive, bool endSignEndsAll) {
        Road road(drive, 9);
        double signY = 999;
        double vehicleY = 999;
        const auto isNew = [](const std::optional<Road::Sprite>& sprite, double& lastY) {
            return sprite && sprite->y < std::exchange(lastY, sprite->y);
        };
        while (road.FrameStep()) {
            if (isNew(road.sign(), signY)) noteSign(road.sign()->picture + 1, endSignEndsAll);
            if (isNew(road.vehicle(), vehicleY)) noteVehicle(road.vehicle()->picture);
        }
        EXPECT_FALSE(road.sign() || road.vehicle());
        truth.key(VehicleCount) = std::min(cars + trucks, 3) + 1;
        if (cars <= 1 && trucks <= 1) truth.key(VehicleKinds) = 1 + cars + 2 * trucks;
        if (cars != 1) truth.key(CarColour) = 0;
    }

    void noteSign(int code, bool endSignEndsAll) {
        signs.push_back(code);
        if (code <= 2) truth.key(Passing) = code;
        if (code == 3 || code == 4) truth.key(MainRoad) = code - 2;
        if (code >= 5) truth.key(SpeedLimit) = code - 4;
        if (code == 8 && endSignEndsAll) truth.key(Passing) = 2;
    }

    void noteVehicle(int picture) {
        ++(picture == 4 ? trucks : cars);
        if (picture != 4) truth.key(CarColour) = picture + 1;
    }

    Drive truth;
    std::vector<int> signs;
    int cars = 0;
    int trucks = 0;
};

TEST(Drive, EveryDriveAsksFourQuestionsWhoseAnswersCouldBeSeen) {
    for (const bool endSignEndsAll : {true, false}) {
        // Up to five vehicles are asked for, although a short drive has room for only three.
        DriveSettings settings{.minSigns = 3, .maxSigns = 6, .maxVehicles = 5, .endSignEndsAll = endSignEndsAll};
        for (size_t i = 0; i < settings.pool.size(); ++i) settings.pool[i] = 1 + i * 3 % 8;
        const size_t leading = endSignEndsAll ? 2 : 3;
        base::Random random(1);
        std::set<size_t> lengths;
        std::set<std::pair<int, int>> answers;
        for (int i = 0; i < 1500; ++i) {
            const Drive drive = MakeSignSequence(settings, random);
            const Witness witness(drive, endSignEndsAll);
            ASSERT_EQ(std::ranges::count(drive.answerKey, 0), 2);
            for (int question = 0; question < questionCount; ++question) {
                if (question >= 3 && drive.answerKey[question] == 0) continue;
                ASSERT_EQ(drive.answerKey[question], witness.truth.answerKey[question]) << "drive " << i;
                answers.emplace(question, drive.answerKey[question]);
            }
            lengths.insert(witness.signs.size());
            if (witness.signs.size() > leading) {
                EXPECT_NE(witness.signs[leading], witness.signs[leading - 1]);
            }
        }
        EXPECT_THAT(lengths, testing::ElementsAre(3, 4, 5, 6));
        EXPECT_EQ(answers.size(), 2U + 2 + 4 * 4);
    }
}

TEST(Road, ShowsAVehicleThatStartsTogetherWithASign) {
    const Witness witness({.signs = {{1, 6}}, .vehicles = {{1, 2}}, .endDistance = 700}, true);
    EXPECT_THAT(witness.signs, testing::ElementsAre(7));
    EXPECT_EQ(witness.truth.key(CarColour), 3);
}

}  // namespace
}  // namespace signgrove
