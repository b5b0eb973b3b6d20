#include "tables/reference/tests/TableTrv_QualiteEssai.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"

MK_DEFINIR_CLASSE(TXiQualiteEssai_Base, TXiClientServeur<TypeQualiteEssai>, nullptr)
MK_DEFINIR_CLASSE(TXiQualiteEssai, TXiQualiteEssai_Base, nullptr)

TXiQualiteEssai_Base::TXiQualiteEssai_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiQualiteEssai_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiQualiteEssai::TXiQualiteEssai() : FArticlesProteges(new TArticlesProteges(this)) {}

TypeModeIndexation TXiQualiteEssai::ModeIndexationOrigineCreation(const TypeQualiteEssai& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCQE_Pre_Monsieur, OCQE_Pre_Docteur);
}

void TXiQualiteEssai::InitialiserArticle(TypeQualiteEssai& AArticle) {
  TXiQualiteEssai_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCQE_Utilisateur;
  AArticle.Couleur = 0xC0C0C0;
}

bool TXiQualiteEssai::EstModifiable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

bool TXiQualiteEssai::EstSupprimable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

uint32_t TXiQualiteEssai::NumeroQualiteDeLibelleExact(const Chaine& ALibelle) {
  return NumeroDeCle(FIndexLibelle, {ALibelle});
}

uint32_t TXiQualiteEssai::NumeroQualiteDeLibelle(const Chaine& ALibelle, bool ASansAccents) {
  if (!ASansAccents) return NumeroQualiteDeLibelleExact(ALibelle);
  return NumeroSansAccents(FIndexLibelle, {ALibelle}, true);
}

uint32_t TXiQualiteEssai::GetQualite(TypeOrigineCreationQualiteEssai AOrigine) {
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

bool TXiQualiteEssai::EstQualitePredefinie(uint32_t ANumero) const {
  return EstOrigineCreationDans(*this, ANumero, &TypeQualiteEssai::OrigineCreation, OCQE_Pre_Monsieur,
                                OCQE_Pre_Docteur);
}
