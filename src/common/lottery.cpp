#include "common/lottery.h"
