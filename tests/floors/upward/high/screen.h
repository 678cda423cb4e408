// A screen, which may know the rules.
#pragma once

#include "low/rule.h"
