#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::Supprimer(uint32_t, bool, bool) { NonConstruit(u"Supprimer"); }

IPtr<IResultat> TServiceEleve::SupprimerTableau(TOpenArray<uint32_t>, bool, bool, TypeOptionOperationTableau) {
  NonConstruit(u"SupprimerTableau");
}

IPtr<IResultat> TServiceEleve::SupprimerTous(bool, bool, bool, TypeOptionOperationTableau) {
  NonConstruit(u"SupprimerTous");
}
