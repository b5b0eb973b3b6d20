#include "tables/structure/TableTrv_Niveau.h"

#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiNiveau_Base, TXiClientServeur<TypeNiveau>, nullptr)
MK_DEFINIR_CLASSE(TXiNiveau, TXiNiveau_Base, nullptr)

namespace {

using enum TypeOrigineCreationNiveau;

// Built-in levels first, by origin (6EME to TERMINALE), then the levels of
// users by label, ignoring case; the index orders ties by number.
int32_t ComparerOrdreAffichage(const void*, const void* ARecord1, const void* ARecord2, int32_t) {
  const auto& a = *static_cast<const TypeNiveau*>(ARecord1);
  const auto& b = *static_cast<const TypeNiveau*>(ARecord2);
  const bool aUtilisateur = a.OrigineCreation == OCN_Utilisateur;
  const bool bUtilisateur = b.OrigineCreation == OCN_Utilisateur;
  if (aUtilisateur != bUtilisateur) return aUtilisateur ? 1 : -1;
  if (a.OrigineCreation != b.OrigineCreation) return a.OrigineCreation < b.OrigineCreation ? -1 : 1;
  const int comparaison = AnsiCompareText(a.Libelle, b.Libelle);
  return comparaison < 0 ? -1 : (comparaison > 0 ? 1 : 0);
}

}  // namespace

TXiNiveau_Base::TXiNiveau_Base() = default;

TXiNiveau::TXiNiveau() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiNiveau_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FNumerosNiveauxPredefinis = new TNumerosArticlesReserves(this, true, cNbNiveauxPredefinis);
  // No key fields: the order is not a key that finders or references could use.
  FIndexOrdreAffichage = TIndexComparaison_::CreateAvecFonction(this, nullptr, DeclarationIndex(false), nullptr,
                                                                &ComparerOrdreAffichage, nullptr, {});
}

bool TXiNiveau::EstModifiable(uint32_t ANumero) { return EstSupprimable(ANumero); }

bool TXiNiveau::EstSupprimable(uint32_t ANumero) {
  return ArticleExiste(ANumero) &&
         !EstOrigineCreationDans(*this, ANumero, &TypeNiveau::OrigineCreation, OCN_Pre_6EME, OCN_Pre_TERMINALE);
}

void TXiNiveau::InitialiserArticle(TypeNiveau& AArticle) {
  TXiNiveau_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCN_Utilisateur;
  AArticle.OptionsDemandeFamille = {ODF_AvecSpecialite, ODF_AvecOptions, ODF_AvecCommentaireFamille};
  AArticle.OptionsDecisionOrientation = {ODO_AvecSpecialite, ODO_AvecOptions, ODO_AvecEtablissementDAcceuil,
                                         ODO_AvecCommentaireConseil};
}

TypeModeIndexation TXiNiveau::ModeIndexationOrigineCreation(const TypeNiveau& AArticle) {
  return ::ModeIndexationOrigineCreation(static_cast<uint8_t>(AArticle.OrigineCreation),
                                         static_cast<uint8_t>(OCN_Pre_6EME), static_cast<uint8_t>(OCN_Pre_TERMINALE));
}

uint32_t TXiNiveau::NumeroNiveauDeLibelle(const Chaine& ALibelle) { return NumeroDeCle(FIndexLibelle, {ALibelle}); }

uint32_t TXiNiveau::GetNiveauSansLibelle() { return NumeroNiveauDeLibelle(Chaine()); }

uint32_t TXiNiveau::NumeroNiveauDeLibelleNonVide(const Chaine& ALibelle) {
  return ALibelle.empty() ? 0 : NumeroNiveauDeLibelle(ALibelle);
}

uint32_t TXiNiveau::NumeroNiveauDeOrigine(TypeOrigineCreationNiveau AOrigine) {
  if (AOrigine < OCN_Pre_6EME || AOrigine > OCN_Pre_TERMINALE) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

uint32_t TXiNiveau::GetNiveau6EME() { return NumeroNiveauDeOrigine(OCN_Pre_6EME); }
uint32_t TXiNiveau::GetNiveau5EME() { return NumeroNiveauDeOrigine(OCN_Pre_5EME); }
uint32_t TXiNiveau::GetNiveau4EME() { return NumeroNiveauDeOrigine(OCN_Pre_4EME); }
uint32_t TXiNiveau::GetNiveau3EME() { return NumeroNiveauDeOrigine(OCN_Pre_3EME); }
uint32_t TXiNiveau::GetNiveau2ND() { return NumeroNiveauDeOrigine(OCN_Pre_2ND); }
uint32_t TXiNiveau::GetNiveau1ERE() { return NumeroNiveauDeOrigine(OCN_Pre_1ERE); }
uint32_t TXiNiveau::GetNiveauTERMINALE() { return NumeroNiveauDeOrigine(OCN_Pre_TERMINALE); }

bool TXiNiveau::EstNiveauCollege(uint32_t ANumero) {
  if (ANumero == 0 || !ArticleExiste(ANumero)) return false;
  return ANumero == GetNiveau6EME() || ANumero == GetNiveau5EME() || ANumero == GetNiveau4EME() ||
         ANumero == GetNiveau3EME();
}

bool TXiNiveau::EstNiveauLycee(uint32_t ANumero) {
  if (ANumero == 0 || !ArticleExiste(ANumero)) return false;
  return ANumero == GetNiveau2ND() || ANumero == GetNiveau1ERE() || ANumero == GetNiveauTERMINALE();
}

uint8_t TXiNiveau::RangNiveauPredefini(uint32_t ANumero) const {
  // 0 names no level: it must not match the positions not registered yet.
  if (ANumero == 0) return 0;
  for (int32_t position = 1; position <= cNbNiveauxPredefinis; ++position)
    if (FNumerosNiveauxPredefinis->NumeroDe(position - 1) == ANumero) return static_cast<uint8_t>(position);
  return 0;
}

void TXiNiveau::SetNumeroNiveauPredefini(int32_t APosition, uint32_t ANumero) {
  if (APosition < 1 || APosition > cNbNiveauxPredefinis)
    throw ERangeError(Format(LoadResString(rsIndiceListeHorsLimites), {APosition}));
  FNumerosNiveauxPredefinis->SetNumeroDe(APosition - 1, ANumero);
}

uint32_t TXiNiveau::NumeroNiveauDeCode(const Chaine& ACode) const {
  if (ACode.empty()) return 0;
  int32_t position = 0;
  switch (ACode[0]) {
    case u'6':
      position = 1;
      break;
    case u'5':
      position = 2;
      break;
    case u'4':
      position = 3;
      break;
    case u'3':
      position = 4;
      break;
    case u'2':
      position = 5;
      break;
    case u'1':
      position = 6;
      break;
    case u'T':
    case u't':
      position = 7;
      break;
    default:
      if (UpperCase(Copy(ACode, 1, 3)) == u"SEC") position = 5;
      break;
  }
  return position == 0 ? 0 : FNumerosNiveauxPredefinis->NumeroDe(position - 1);
}

void TXiNiveau::GetLibelleNiveau(uint32_t ANumero, bool AAvecRang, Chaine& ALibelle) {
  ALibelle.clear();
  if (ArticleExiste(ANumero)) ALibelle = static_cast<const TypeNiveau*>(RecordDeNumero(ANumero))->Libelle;
  if (!AAvecRang) return;
  const uint8_t rang = RangNiveauPredefini(ANumero);
  if (rang > 0) ALibelle += u" (" + IntToStr(rang) + u")";
}
