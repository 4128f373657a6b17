#pragma once

/// Saving and restoring the results by the script "VBACK", which has one section for each: its steps, the record of a
/// backup, what the dialog says of them, and the persons that a restore brings back.
#include "main/results/backup_record.h"
#include "main/results/backup_steps.h"
#include "main/results/backup_words.h"
#include "main/results/restored_persons.h"
