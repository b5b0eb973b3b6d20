#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::ModifierRegimeEleve(uint32_t, uint32_t, bool) { NonConstruit(u"ModifierRegimeEleve"); }

IPtr<IResultat> TServiceEleve::ModifierRegimeTableau(TOpenArray<uint32_t>, uint32_t, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierRegimeTableau");
}

void TServiceEleve::ModifierRegimeHebdomadaire(uint32_t, TypeRepasEleve, bool) {
  NonConstruit(u"ModifierRegimeHebdomadaire");
}

void TServiceEleve::ModifierRegimeQuotidien(uint32_t, TypeRepasEleve, uint32_t, bool) {
  NonConstruit(u"ModifierRegimeQuotidien");
}

IPtr<IResultat> TServiceEleve::ModifierRegimeQuotidienTableau(TOpenArray<uint32_t>, TypeRepasEleve, uint32_t, bool,
                                                              TypeOptionOperationTableau) {
  NonConstruit(u"ModifierRegimeQuotidienTableau");
}

IPtr<IResultat> TServiceEleve::ModifierRepasMidiTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierRepasMidiTableau");
}

IPtr<IResultat> TServiceEleve::ModifierRepasSoirTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierRepasSoirTableau");
}
