#include "foundation/UtilitaireDate.h"

#include <cmath>

TDateTime TUtilitaireDate::DateTimeExecution(TDateTime AHeure) { return std::isinf(AHeure) ? Now() : AHeure; }
