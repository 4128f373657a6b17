#pragma once

namespace hub {

class MainWindow;

/// Does what the menu item picked last stands for.
void runAction(MainWindow& window);
/// Opens the text file or the description of an exercise in the editor, whichever that item stands for.
void editExercise(MainWindow& window, int exercise);

}  // namespace hub
