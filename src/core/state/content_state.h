#pragma once

#include "core/state/game_options.h"
#include "core/state/sound_bank.h"
#include "core/state/text_objects.h"
#include "core/state/vocabulary.h"
