#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::TtSurChangementAnneeScolaire(uint32_t, bool, bool, bool, bool, bool, TDateTime, TDateTime) {
  NonConstruit(u"TtSurChangementAnneeScolaire");
}

IPtr<IResultat> TServiceEleve::TtTableauSurChangementAnneeScolaire(TOpenArray<uint32_t>, bool, bool, bool, bool, bool,
                                                                   TDateTime, TDateTime, TypeOptionOperationTableau) {
  NonConstruit(u"TtTableauSurChangementAnneeScolaire");
}

void TServiceEleve::TtSurSortieEtablissement(uint32_t, TDateTime, bool) { NonConstruit(u"TtSurSortieEtablissement"); }

void TServiceEleve::ModifierDateSortieEtablissement(uint32_t, TDateTime, bool) {
  NonConstruit(u"ModifierDateSortieEtablissement");
}

IPtr<IResultat> TServiceEleve::ModifierDateSortieEtablissementTableau(TOpenArray<uint32_t>, TDateTime, bool,
                                                                      TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateSortieEtablissementTableau");
}
