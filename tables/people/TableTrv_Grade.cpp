#include "tables/people/TableTrv_Grade.h"

MK_DEFINIR_CLASSE(TXiGrade_Base, TXiClientServeur<TypeGrade>, nullptr)
MK_DEFINIR_CLASSE(TXiGrade, TXiGrade_Base, nullptr)

TXiGrade_Base::TXiGrade_Base() = default;

TXiGrade::TXiGrade() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiGrade_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

bool TXiGrade::EstModifiable(uint32_t ANumero) { return !EstGradePredefini(ANumero); }

bool TXiGrade::EstSupprimable(uint32_t ANumero) { return !EstGradePredefini(ANumero); }

void TXiGrade::InitialiserArticle(TypeGrade& AArticle) {
  TXiGrade_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCG_Utilisateur;
}

TypeModeIndexation TXiGrade::ModeIndexationOrigineCreation(const TypeGrade& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCG_Pre_PEGC, OCG_Pre_AE);
}

bool TXiGrade::EstGradePredefini(uint32_t ANumero) const {
  return EstOrigineCreationDans(*this, ANumero, &TypeGrade::OrigineCreation, OCG_Pre_PEGC, OCG_Pre_AE);
}
