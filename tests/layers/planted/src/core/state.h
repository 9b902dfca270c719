#pragma once
#include <SDL.h>
#include "menus/title.h"
