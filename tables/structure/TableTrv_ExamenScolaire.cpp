#include "tables/structure/TableTrv_ExamenScolaire.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiExamenScolaire_Base, TXiClientServeur<TypeExamenScolaire>, nullptr)
MK_DEFINIR_CLASSE(TXiExamenScolaire, TXiExamenScolaire_Base, nullptr)

TXiExamenScolaire_Base::TXiExamenScolaire_Base() = default;

TXiExamenScolaire::TXiExamenScolaire() {
  FIndexAbreviationLibelleLong = DeclarerIndex(true, {u"Abreviation", u"LibelleLong"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiExamenScolaire_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FArticlesProteges = new TArticlesProteges(this);
}

TypeModeIndexation TXiExamenScolaire::ModeIndexationOrigineCreation(const TypeExamenScolaire& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCES_Pre_BrevetSCLV2_LATIN,
                                         OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
}

void TXiExamenScolaire::InitialiserArticle(TypeExamenScolaire& AArticle) {
  TXiExamenScolaire_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCES_Utilisateur;
}

bool TXiExamenScolaire::EstModifiable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

bool TXiExamenScolaire::EstSupprimable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

uint32_t TXiExamenScolaire::NumeroExamenDeOrigine(TypeOrigineCreationExamenScolaire AOrigine) {
  // The origin index holds only the built-in series: any other origin
  // answers 0 without a search.
  if (::ModeIndexationOrigineCreation(AOrigine, OCES_Pre_BrevetSCLV2_LATIN, OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS) ==
      modeNonIndexe)
    return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

uint32_t TXiExamenScolaire::GetExamenSCLV2HistoireDesArts() {
  return NumeroExamenDeOrigine(OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS);
}

uint32_t TXiExamenScolaire::GetExamenSCDPROHistoireDesArts() {
  return NumeroExamenDeOrigine(OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
}
