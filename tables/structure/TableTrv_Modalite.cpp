#include "tables/structure/TableTrv_Modalite.h"

#include "tables/common/CleIndex.h"
#include "tables/common/NumerosArticlesReserves.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"

MK_DEFINIR_CLASSE(TXiModalite_Base, TXiClientServeur<TypeModalite>, nullptr)
MK_DEFINIR_CLASSE(TXiModalite, TXiModalite_Base, nullptr)

namespace {
// Slots of the reserved modalities.
constexpr int32_t cSlotModaliteVide = 0;
constexpr int32_t cSlotModaliteCG = 1;
}  // namespace

TXiModalite_Base::TXiModalite_Base(TXiModaliteGEP* AModalitesGEP) : FModalitesGEP(AModalitesGEP) {
  FIndexCode = DeclarerIndex(true, {u"Code"});
  FIndexModaliteGEP = DeclarerIndex(false, {u"NumeroModaliteGEP"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiModalite_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

void TXiModalite_Base::DeclarerReferences() {
  TXiClientServeur<TypeModalite>::DeclarerReferences();
  DeclarerReference(u"NumeroModaliteGEP", FModalitesGEP, true);
}

TXiModalite::TXiModalite(TXiModaliteGEP* AModalitesGEP)
    : TXiModalite_Base(AModalitesGEP), FModalitesReservees(new TNumerosArticlesReserves(this, true, 2)) {}

void TXiModalite::InitialiserArticle(TypeModalite& AArticle) {
  TXiModalite_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCMod_Utilisateur;
  AArticle.NumeroModaliteGEP = 0;
}

bool TXiModalite::EstModifiable(uint32_t ANumero) { return !FModalitesReservees->Est(ANumero); }

bool TXiModalite::EstSupprimable(uint32_t ANumero) { return !FModalitesReservees->Est(ANumero); }

TypeModeIndexation TXiModalite::ModeIndexationOrigineCreation(const TypeModalite& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMod_Vide, OCMod_Pre_CG);
}

uint32_t TXiModalite::NumeroModaliteVide() const { return FModalitesReservees->NumeroDe(cSlotModaliteVide); }

void TXiModalite::SetNumeroModaliteVide(uint32_t ANumero) {
  // A change of the transaction state: a rollback gives back the former one.
  Materialiser();
  FModalitesReservees->SetNumeroDe(cSlotModaliteVide, ANumero);
}

uint32_t TXiModalite::NumeroModaliteCG() const { return FModalitesReservees->NumeroDe(cSlotModaliteCG); }

void TXiModalite::SetNumeroModaliteCG(uint32_t ANumero) {
  Materialiser();
  FModalitesReservees->SetNumeroDe(cSlotModaliteCG, ANumero);
}

uint32_t TXiModalite::NumeroModaliteDeCode(const Chaine& ACode) { return NumeroDeCle(FIndexCode, {ACode}); }

TDynArray<uint32_t> TXiModalite::NumerosModalitesDeModaliteGEP(uint32_t ANumeroModaliteGEP) {
  return TableauNumerosDeCle(FIndexModaliteGEP, {ANumeroModaliteGEP});
}

uint32_t TXiModalite::NumeroModaliteDOrigine(TypeOrigineCreationModalite AOrigine) {
  if (AOrigine == OCMod_Utilisateur) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}
