#include "tables/timetable/TableTrv_LibelleCours.h"

MK_DEFINIR_CLASSE(TXiLibelleCours_Base, TXiClientServeur<TypeLibelleCours>, nullptr)
MK_DEFINIR_CLASSE(TXiLibelleCours, TXiLibelleCours_Base, nullptr)

TXiLibelleCours_Base::TXiLibelleCours_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiLibelleCours_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiLibelleCours::TXiLibelleCours() = default;

void TXiLibelleCours::InitialiserArticle(TypeLibelleCours& AArticle) {
  TXiLibelleCours_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCLC_Utilisateur;
}

bool TXiLibelleCours::EstModifiable(uint32_t ANumero) {
  return !EstOrigineCreationDans(*this, ANumero, &TypeLibelleCours::OrigineCreation, OCLC_Pre_General, OCLC_Pre_TP);
}

bool TXiLibelleCours::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeModeIndexation TXiLibelleCours::ModeIndexationOrigineCreation(const TypeLibelleCours& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCLC_Pre_General, OCLC_Pre_TP);
}
