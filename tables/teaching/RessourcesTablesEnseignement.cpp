#include "tables/teaching/RessourcesTablesEnseignement.h"
