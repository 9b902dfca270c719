/*
 * Turns the JSON of the data files, reached through a FieldReader, into typed records; faults go
 * to the problems list the reader was made with.
 */
#pragma once

#include "content/game_record.h"
#include "content/json_fields.h"
#include "content/level_map.h"
#include "content/tables.h"
#include "core/state/settings.h"

namespace content {

WalkRecord readWalkRecord(const FieldReader& fields);
Instructions readInstructions(const FieldReader& fields);
MapPicture readMapPicture(const FieldReader& fields);
GameRecord readGameRecord(const FieldReader& fields);

// These three fill one Vocabulary between them, each from its own file, so it is ready only after
// all have run.
void readVocabularyLists(const FieldReader& fields, core::Vocabulary& vocabulary);
void readPlacements(const FieldReader& fields, core::Vocabulary& vocabulary);
void readEquationLists(const FieldReader& fields, core::Vocabulary& vocabulary);
SoundCatalogue readSoundCatalogue(const FieldReader& fields);
core::OneBasedList<std::vector<engine::Point>> readMatchingLayouts(const FieldReader& fields);
core::SettingsRecord readSettingsRecord(const FieldReader& fields);

}  // namespace content
