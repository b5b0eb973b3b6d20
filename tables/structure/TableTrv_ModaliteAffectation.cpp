#include "tables/structure/TableTrv_ModaliteAffectation.h"

MK_DEFINIR_CLASSE(TXiModaliteAffectation_Base, TXiClientServeur<TypeModaliteAffectation>, nullptr)
MK_DEFINIR_CLASSE(TXiModaliteAffectation, TXiModaliteAffectation_Base, nullptr)

TXiModaliteAffectation_Base::TXiModaliteAffectation_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiModaliteAffectation_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiModaliteAffectation::TXiModaliteAffectation() = default;

TypeModeIndexation TXiModaliteAffectation::ModeIndexationOrigineCreation(const TypeModaliteAffectation& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement);
}

void TXiModaliteAffectation::InitialiserArticle(TypeModaliteAffectation& AArticle) {
  TXiModaliteAffectation_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCMA_Utilisateur;
}

bool TXiModaliteAffectation::EstModifiable(uint32_t ANumero) { return !EstPredefinie(ANumero); }

bool TXiModaliteAffectation::EstSupprimable(uint32_t ANumero) { return !EstPredefinie(ANumero); }

bool TXiModaliteAffectation::EstPredefinie(uint32_t ANumero) const {
  return EstOrigineCreationDans(*this, ANumero, &TypeModaliteAffectation::OrigineCreation, OCMA_Pre_PosteDefinitif,
                                OCMA_Pre_Remplacement);
}
