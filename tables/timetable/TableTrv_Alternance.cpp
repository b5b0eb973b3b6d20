#include "tables/timetable/TableTrv_Alternance.h"

#include "tables/common/CleIndex.h"
#include "tables/common/NumerosArticlesReserves.h"

MK_DEFINIR_CLASSE(TXiAlternance_Base, TXiClientServeur<TypeAlternance>, nullptr)
MK_DEFINIR_CLASSE(TXiAlternance, TXiAlternance_Base, nullptr)

TXiAlternance_Base::TXiAlternance_Base() {
  FIndexCode = DeclarerIndex(true, {u"Code"});
  FIndexNumerateurCode = DeclarerIndex(false, {u"Numerateur", u"Code"});
  FIndexDomaineCode = DeclarerIndex(false, {u"DomaineAlternance", u"Code"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiAlternance_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

// The predefined numbers follow the table's transactions: a rollback gives
// back those of the beginning of the transaction.
TXiAlternance::TXiAlternance()
    : FAlternancesPredefinies(new TNumerosArticlesReserves(this, true, cNbOriginesCreationAlternance)) {}

void TXiAlternance::InitialiserArticle(TypeAlternance& AArticle) {
  TXiAlternance_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCA_Utilisateur;
  AArticle.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
  AArticle.DomaineAlternance = DomaineVide;
}

bool TXiAlternance::EstModifiable(uint32_t ANumero) { return !FAlternancesPredefinies->Est(ANumero); }

bool TXiAlternance::EstSupprimable(uint32_t ANumero) { return !FAlternancesPredefinies->Est(ANumero); }

TypeModeIndexation TXiAlternance::ModeIndexationOrigineCreation(const TypeAlternance& AArticle) {
  // Example weekly alternations may be made several times.
  if (AArticle.OrigineCreation == OCA_Expl_Hebdo) return modeNonUnique;
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCA_Vide, OCA_PreSiSem_S2);
}

uint32_t TXiAlternance::NumeroAlternanceDeCode(const Chaine& ACode) { return NumeroDeCle(FIndexCode, {ACode}); }

bool TXiAlternance::TryNumeroAlternanceDeCode(const Chaine& ACode, uint32_t& ANumero) {
  ANumero = NumeroAlternanceDeCode(ACode);
  return ArticleExiste(ANumero);
}

uint32_t TXiAlternance::NumeroAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine) {
  // User rows are not in the index.
  if (AOrigine == OCA_Utilisateur) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

bool TXiAlternance::TryNumeroAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero) {
  ANumero = NumeroAlternanceDOrigine(AOrigine);
  return ArticleExiste(ANumero);
}

void TXiAlternance::SetNumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero) {
  // A transaction opens lazily, at its first change: the number is one, so
  // that a rollback gives back the former one.
  Materialiser();
  FAlternancesPredefinies->SetNumeroDe(AOrigine, ANumero);
}

uint32_t TXiAlternance::NumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine) const {
  return FAlternancesPredefinies->NumeroDe(AOrigine);
}

bool TXiAlternance::EstAlternancePredefinie(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && FAlternancesPredefinies->Est(ANumero);
}
