// What a screen file includes: forms, controls, the grid, key codes.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/host.h"
#include "platform/ui/keys.h"
