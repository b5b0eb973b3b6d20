#include "tables/people/TableTrv_Statut.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiStatut_Base, TXiClientServeur<TypeStatut>, nullptr)
MK_DEFINIR_CLASSE(TXiStatut, TXiStatut_Base, nullptr)

TXiStatut_Base::TXiStatut_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiStatut_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexOrigineCreationLibelle = DeclarerIndex(false, {u"!OrigineCreation", u"Libelle"});
  FIndexOrigineCreationStatut = DeclarerIndex(false, {u"!OrigineCreation", u"Statut"});
}

TXiStatut::TXiStatut() = default;

TypeModeIndexation TXiStatut::ModeIndexationOrigineCreation(const TypeStatut& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCST_Pre_Provisoire, OCST_Pre_Definitif);
}

void TXiStatut::InitialiserArticle(TypeStatut& AArticle) {
  TXiStatut_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCST_Utilisateur;
  AArticle.Statut = STP_Definitif;
}

bool TXiStatut::EstModifiable(uint32_t ANumero) {
  // A number that designates no row is left to the caller's own checks.
  return !EstOrigineCreationDans(*this, ANumero, &TypeStatut::OrigineCreation, OCST_Pre_Provisoire, OCST_Pre_Definitif);
}

bool TXiStatut::EstSupprimable(uint32_t ANumero) {
  return !EstOrigineCreationDans(*this, ANumero, &TypeStatut::OrigineCreation, OCST_Pre_Provisoire, OCST_Pre_Definitif);
}

uint32_t TXiStatut::NumeroStatutDOrigine(TypeOrigineCreationStatutProfesseur AOrigine) {
  TypeStatut cle{};
  cle.OrigineCreation = AOrigine;
  // Only the built-in origins are in the index: any other would find nothing
  // anyway, and must not be looked up as a key.
  if (ModeIndexationOrigineCreation(cle) == modeNonIndexe) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

uint32_t TXiStatut::GetStatutDefinitif() { return NumeroStatutDOrigine(OCST_Pre_Definitif); }
