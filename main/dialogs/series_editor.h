#pragma once

#include <optional>
#include <string>

#include "main/series/series_draft.h"

class QBoxLayout;
class QTreeWidget;
class QWidget;

/// The dialogs that the lists of series open.
namespace hub {

/// True when the series was saved.
bool editSeries(QWidget* parent, ProgramState& state, char keyCharacter);
void showSeries(QWidget* parent, ProgramState& state, const std::string& path);
/// Asks for an exercise, a repeat block, an add-on or a break, and gives it as a line of a series file.
std::optional<std::string> buildSeriesEntry(QWidget* parent, ProgramState& state, const std::string& title,
                                            bool fixedParameters);

/// A list whose rows are divided into columns by tabs.
QTreeWidget* addColumnList(QBoxLayout* layout, int columns);
void insertColumnRow(QTreeWidget* list, int position, const std::string& text);

}  // namespace hub
