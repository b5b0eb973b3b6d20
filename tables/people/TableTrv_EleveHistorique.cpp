#include "tables/people/TableTrv_EleveHistorique.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiEleveHistorique_Base, TXiClientServeur<TypeEleveHistorique>, nullptr)
MK_DEFINIR_CLASSE(TXiEleveHistorique, TXiEleveHistorique_Base, nullptr)

TXiEleveHistorique_Base::TXiEleveHistorique_Base() {
  FIndexNomPrenomNaissance = DeclarerIndex(true, {u"Nom", u"Prenom", u"DateDeNaissance"});
}

uint32_t TXiEleveHistorique_Base::NumeroEleveHistorique(const Chaine& ANom, const Chaine& APrenom,
                                                        TDateTime ADateDeNaissance) {
  return NumeroDeCle(FIndexNomPrenomNaissance, {ANom, APrenom, ADateDeNaissance});
}

TXiEleveHistorique::TXiEleveHistorique() = default;
