#include "engine/ZebloEngine.h"
