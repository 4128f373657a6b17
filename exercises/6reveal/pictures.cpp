#include "exercises/6reveal/pictures.h"

#include "base/error.h"
#include "base/path.h"
#include "exercises/6reveal/rules.h"
#include "runtime/run/errors.h"
#include "runtime/run/palette.h"

namespace reveal {

platform::Rect drawPicture(runtime::ExerciseForm& form, const std::string& path, const Parameters& parameters) {
    auto picture = platform::Canvas::load(base::resolvePath(path), form.colour(runtime::Palette::background));
    if (!picture) throw base::Error(base::ErrorCode::InvalidPicture, path);
    const platform::Rect place = onPlayArea(
        form.scale(), fitPicture(form.scale(), picture->size(), parameters.pictureLeft, parameters.pictureTop));
    form.canvas().stretch(*picture, place, {.smooth = true});
    return place;
}

platform::Rect onPlayArea(const runtime::Scale& scale, platform::Rect place) {
    const platform::Rect area = scale.playArea();
    return {place.x + area.x, place.y + area.y, place.width, place.height};
}

std::string soundPath(const runtime::Session& session, const Item& item) {
    return session.file(formats::Path::Sounds, session.settings.languageCode + "\\" + item.sound);
}

void startSound(runtime::Mp3Player& player, const std::string& path) {
    if (!player.openMp3(path)) {
        throw runtime::WordedError("DirectShow_Load_Media error", "", formats::LogLineForm::MonthFirstJoined);
    }
    player.setMp3Volume(100);
    player.setMp3Balance(0);
    player.setMp3Rate(100);
    player.seekMp3(0, 0, 0, 0);
    player.playMp3();
}

}  // namespace reveal
