#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::RemplirTableauSansPhoto(TCardinalDynArray&) { NonConstruit(u"RemplirTableauSansPhoto"); }
