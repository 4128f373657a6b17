#pragma once

#include <string>

#include "exercises/6reveal/parameters.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/mp3_player.h"

namespace reveal {

/// Loads a picture file with the platform's loader and draws it where fitPicture places it. Returns that place.
platform::Rect drawPicture(runtime::ExerciseForm& form, const std::string& path, const Parameters& parameters);

/// A place that fitPicture gives, on the play area where that is smaller than the screen.
platform::Rect onPlayArea(const runtime::Scale& scale, platform::Rect place);

/// The sound of an item: in the sound folder, under the language.
std::string soundPath(const runtime::Session& session, const Item& item);

/// Opens and starts a sound at full volume, or ends the run with the player's message.
void startSound(runtime::Mp3Player& player, const std::string& path);

}  // namespace reveal
