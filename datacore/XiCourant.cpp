#include "datacore/XiCourant.h"

#include "datacore/OptionsXi.h"
#include "foundation/InfosChamps.h"

MK_DEFINIR_CLASSE(TGestionCourant_, TObject, nullptr)
MK_DEFINIR_CLASSE(TXiCourant, TXi, nullptr)

namespace {

thread_local int32_t GDernierResultat = 0;

}  // namespace

int32_t DernierResultat() { return GDernierResultat; }

// ---------------------------------------------------------- TGestionCourant_

TGestionCourant_::TGestionCourant_(TXiCourant* AXi, int32_t ASlot) : FXi(AXi), FSlot(ASlot) {}

TGestionCourant_::~TGestionCourant_() = default;

void TGestionCourant_::ViderFenetre() { FXi->DescriptionArticle().Effacer(FPointeurFenetre, true); }

bool TGestionCourant_::AccederNumero(uint32_t ANumero) {
  FNumeroArticleCourant = ANumero;
  const TArticleXi_* article = FXi->GetArticle(ANumero, 0);
  if (article != nullptr) {
    const void* record = FXi->RecordArticle(article);
    // The window holds the searched key until the copy.
    const bool cleDifferente =
        FIndexCourant != nullptr && FIndexCourant->AvecComparaison() && FIndexCourant->Comparer(FPointeurFenetre, record, 0) != 0;
    FXi->SetDernierResultatCurseur(FSlot, cleDifferente ? 2 : 1);
    FXi->DescriptionArticle().Copier(record, FPointeurFenetre);
    return true;
  }
  FNumeroArticleCourant = 0;
  FXi->SetDernierResultatCurseur(FSlot, 0);
  ViderFenetre();
  return false;
}

bool TGestionCourant_::Acceder(uint32_t ANumero) {
  OublierIndex();
  return AccederNumero(ANumero);
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, int32_t ARang) {
  FIndexCourant = AIndex;
  return AccederNumero(AIndex->NumeroDeRang(ARang));
}

bool TGestionCourant_::AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }

bool TGestionCourant_::AccederAuDernier(TIndexXi* AIndex) {
  return AccederParRang(AIndex, static_cast<int32_t>(FXi->NbArticles()));
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex) {
  return AccederParRang(AIndex, AIndex->RangDeNumero(FNumeroArticleCourant) + 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex) {
  const int32_t rang = AIndex->RangDeNumero(FNumeroArticleCourant);
  return AccederParRang(AIndex, rang == 0 ? static_cast<int32_t>(FXi->NbArticles()) : rang - 1);
}

int32_t TGestionCourant_::Chercher(TIndexComparaison_* AIndex) {
  bool trouve;
  const int32_t rang = AIndex->TrouverRang(FPointeurFenetre, 0, trouve);
  AccederParRang(AIndex, rang);
  return rang;
}

bool TGestionCourant_::Restaurer() {
  if (FNbSauvegardes == 0) return false;
  OublierIndex();
  return AccederNumero(FPileSauvegarde[static_cast<size_t>(--FNbSauvegardes)]);
}

bool TGestionCourant_::AnnulerModifications() {
  OublierIndex();
  return AccederNumero(FNumeroArticleCourant);
}

uint32_t TGestionCourant_::CreerEtAcceder() {
  const uint32_t numero = FXi->Creer(FPointeurFenetre);
  if (numero != 0) FNumeroArticleCourant = numero;
  return numero;
}

void TGestionCourant_::Sauver() {
  if (FNbSauvegardes == static_cast<int32_t>(FPileSauvegarde.size()))
    FPileSauvegarde.resize(FPileSauvegarde.empty() ? 10 : static_cast<size_t>(FNbSauvegardes + FNbSauvegardes / 2 + 1));
  FPileSauvegarde[static_cast<size_t>(FNbSauvegardes++)] = FNumeroArticleCourant;
}

bool TGestionCourant_::NonModifie() const {
  if (!OptionsXi().verifximodifie || FNumeroArticleCourant == 0) return true;
  const TArticleXi_* article = FXi->GetArticle(FNumeroArticleCourant, 0);
  if (article == nullptr) return false;
  // Field by field: texts compare by value, padding is left out.
  return FXi->GetInfosChamps()->CompareContenus(FPointeurFenetre, FXi->RecordArticle(article)).empty();
}

// ---------------------------------------------------------------- TXiCourant

TXiCourant::TXiCourant(TClasseArticle AClasseArticle) : TXi(AClasseArticle) {}

TXiCourant::~TXiCourant() {
  for (TGestionCourant_* curseur : FGestionsCourant) delete curseur;
}

TGestionCourant_* TXiCourant::CreerGestionCourant(int32_t) { return nullptr; }

TGestionCourant_* TXiCourant::CurseurDuFil() const {
  const int32_t slot = SlotFil();
  // Only this thread writes its slot's entry; the changes that read it run
  // while no reader does.
  FGestionsCourant[slot] = const_cast<TXiCourant*>(this)->CreerGestionCourant(slot);
  FSlotsAvecCurseur.fetch_or(uint32_t{1} << slot, std::memory_order_relaxed);
  return FGestionsCourant[slot];
}

void TXiCourant::PublierResultat() const { GDernierResultat = DernierResultatXi(); }

void TXiCourant::SetDernierResultatCurseur(int32_t ASlot, int32_t AResultat) {
  SetDernierResultatDuSlot(ASlot, AResultat);
  if (ASlot == SlotFil()) GDernierResultat = AResultat;
}

uint32_t TXiCourant::Creer(void* ARecord) {
  const uint32_t numero = TXi::Creer(ARecord);
  SuivreCreation();
  return numero;
}

uint32_t TXiCourant::CreerSansHooks(void* ARecord) {
  const uint32_t numero = TXi::CreerSansHooks(ARecord);
  SuivreCreation();
  return numero;
}

void TXiCourant::SuivreCreation() {
  if (FGestionsCourant[0] == nullptr) return;
  PourChaqueCurseur([](TGestionCourant_* ACurseur) { ACurseur->OublierIndex(); });
  PublierResultat();
}

bool TXiCourant::Modifier(uint32_t ANumero, void* ARecord) {
  const bool fait = TXi::Modifier(ANumero, ARecord);
  if (FGestionsCourant[0] == nullptr) return fait;
  PourChaqueCurseur([&](TGestionCourant_* ACurseur) {
    if (fait && ANumero == ACurseur->FNumeroArticleCourant && ARecord != ACurseur->FPointeurFenetre)
      DescriptionArticle().Copier(ARecord, ACurseur->FPointeurFenetre);
    ACurseur->OublierIndex();
  });
  PublierResultat();
  return fait;
}

bool TXiCourant::Supprimer(uint32_t ANumero) {
  const bool fait = TXi::Supprimer(ANumero);
  if (FGestionsCourant[0] == nullptr) return fait;
  if (fait)
    PourChaqueCurseur([&](TGestionCourant_* ACurseur) {
      if (ANumero != ACurseur->FNumeroArticleCourant) return;
      ACurseur->ViderFenetre();
      ACurseur->FNumeroArticleCourant = 0;
    });
  PublierResultat();
  return fait;
}

void TXiCourant::Rollback() {
  TXi::Rollback();
  if (FGestionsCourant[0] != nullptr)
    PourChaqueCurseur([](TGestionCourant_* ACurseur) { ACurseur->AnnulerModifications(); });
}

void TXiCourant::Vider() {
  TXi::Vider();
  if (FGestionsCourant[0] != nullptr) PourChaqueCurseur([](TGestionCourant_* ACurseur) { ACurseur->Acceder(0); });
}
