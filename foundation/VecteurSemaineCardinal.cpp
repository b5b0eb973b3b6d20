#include "foundation/VecteurSemaineCardinal.h"

#include <algorithm>

#include "platform/TableauDynamique.h"

MK_DEFINIR_CLASSE(TVecteurSemaineCardinal, TObject, nullptr)

namespace {

constexpr uint32_t kPremiereSemaine = 1;
constexpr uint32_t kDerniereSemaine = 52;

uint32_t Appliquer(TVecteurSemaineCardinal::TypeOperation AOperation, uint32_t AValeur, uint32_t AOperande) {
  switch (AOperation) {
    case TVecteurSemaineCardinal::opAjouter:
      return AValeur + AOperande;
    case TVecteurSemaineCardinal::opSoustraire:
      return AValeur - AOperande;
    case TVecteurSemaineCardinal::opMultiplier:
      return AValeur * AOperande;
    case TVecteurSemaineCardinal::opMin:
      return std::min(AValeur, AOperande);
    case TVecteurSemaineCardinal::opMax:
      return std::max(AValeur, AOperande);
  }
  return AValeur;
}

// A filter with no member at all among 0 to 55 (the set's whole range).
bool FiltreVide(const TypeDomaine& AFiltre) { return (AFiltre.Image() & 0x00FFFFFFFFFFFFFFull) == 0; }

void VerifierSemaine(uint32_t ASemaine) {
  if (ASemaine < kPremiereSemaine || ASemaine > kDerniereSemaine) LeverErreurVerificationEtendue();
}

}  // namespace

TVecteurSemaineCardinal::TVecteurSemaineCardinal() = default;

void TVecteurSemaineCardinal::Vider() { FTab.fill(0); }

uint32_t TVecteurSemaineCardinal::Valeur(uint32_t ASemaine) const {
  VerifierSemaine(ASemaine);
  return FTab[ASemaine - 1];
}

void TVecteurSemaineCardinal::OpererVecteur(TypeOperation AOperation, const TTableauSemaines& AValeurs,
                                            uint32_t AIndiceDebut, const TypeDomaine& AFiltreIndices,
                                            uint32_t ANombre) {
  const uint64_t fin = std::min<uint64_t>(uint64_t(AIndiceDebut) + ANombre, kDerniereSemaine);
  for (uint64_t semaine = std::max(AIndiceDebut, kPremiereSemaine); semaine <= fin; ++semaine)
    if (AFiltreIndices.Contient(uint32_t(semaine)))
      FTab[semaine - 1] = Appliquer(AOperation, FTab[semaine - 1], AValeurs[semaine - 1]);
}

void TVecteurSemaineCardinal::OpererScalaire(TypeOperation AOperation, uint32_t AValeur,
                                             const TypeDomaine& AFiltreIndices, uint32_t AIndiceDebut) {
  if (FiltreVide(AFiltreIndices)) return;
  for (uint32_t semaine = std::max(AIndiceDebut, kPremiereSemaine); semaine <= kDerniereSemaine; ++semaine)
    if (AFiltreIndices.Contient(semaine)) FTab[semaine - 1] = Appliquer(AOperation, FTab[semaine - 1], AValeur);
}

void TVecteurSemaineCardinal::OpererScalaire(TypeOperation AOperation, uint32_t AValeur,
                                             const TypeDomaine& AFiltreIndices) {
  OpererScalaire(AOperation, AValeur, AFiltreIndices, kPremiereSemaine);
}

void TVecteurSemaineCardinal::Ajouter(const TVecteurSemaineCardinal& ASource) { Ajouter(ASource, DomaineComplet); }

void TVecteurSemaineCardinal::Ajouter(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices) {
  OpererVecteur(opAjouter, ASource.FTab, kPremiereSemaine, AIndices, kDerniereSemaine - kPremiereSemaine);
}

void TVecteurSemaineCardinal::Soustraire(const TVecteurSemaineCardinal& ASource) {
  Soustraire(ASource, DomaineComplet);
}

void TVecteurSemaineCardinal::Soustraire(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices) {
  OpererVecteur(opSoustraire, ASource.FTab, kPremiereSemaine, AIndices, kDerniereSemaine - kPremiereSemaine);
}

void TVecteurSemaineCardinal::Multiplier(uint32_t AVal) { OpererScalaire(opMultiplier, AVal, DomaineComplet); }

void TVecteurSemaineCardinal::GarderMin(const TVecteurSemaineCardinal& ASource) {
  GarderMin(ASource, DomaineComplet);
}

void TVecteurSemaineCardinal::GarderMin(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices) {
  OpererVecteur(opMin, ASource.FTab, kPremiereSemaine, AIndices, kDerniereSemaine - kPremiereSemaine);
}

void TVecteurSemaineCardinal::GarderMin(uint32_t AVal) { GarderMin(AVal, DomaineComplet); }

void TVecteurSemaineCardinal::GarderMin(uint32_t AVal, const TypeDomaine& AIndices) {
  OpererScalaire(opMin, AVal, AIndices);
}

void TVecteurSemaineCardinal::GarderMax(const TVecteurSemaineCardinal& ASource) {
  GarderMax(ASource, DomaineComplet);
}

void TVecteurSemaineCardinal::GarderMax(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices) {
  OpererVecteur(opMax, ASource.FTab, kPremiereSemaine, AIndices, kDerniereSemaine - kPremiereSemaine);
}

void TVecteurSemaineCardinal::GarderMax(uint32_t AVal) { GarderMax(AVal, DomaineComplet); }

void TVecteurSemaineCardinal::GarderMax(uint32_t AVal, const TypeDomaine& AIndices) {
  OpererScalaire(opMax, AVal, AIndices);
}

void TVecteurSemaineCardinal::Incrementer(const TypeDomaine& AIndices, uint32_t AValeur) {
  OpererScalaire(opAjouter, AValeur, AIndices);
}

void TVecteurSemaineCardinal::Incrementer(uint32_t AIndice, uint32_t AValeur) {
  VerifierSemaine(AIndice);
  FTab[AIndice - 1] += AValeur;
}

void TVecteurSemaineCardinal::Decrementer(const TypeDomaine& AIndices, uint32_t AValeur) {
  OpererScalaire(opSoustraire, AValeur, AIndices);
}

void TVecteurSemaineCardinal::Decrementer(uint32_t AIndice, uint32_t AValeur) {
  VerifierSemaine(AIndice);
  FTab[AIndice - 1] -= AValeur;
}

bool TVecteurSemaineCardinal::ValeurHomogene(const TypeDomaine& AIndices, uint32_t& AValeur) const {
  AValeur = 0;
  if (FiltreVide(AIndices)) return true;
  bool trouve = false;
  for (uint32_t semaine = kPremiereSemaine; semaine <= kDerniereSemaine; ++semaine) {
    if (!AIndices.Contient(semaine)) continue;
    if (!trouve) {
      AValeur = FTab[semaine - 1];
      trouve = true;
    } else if (FTab[semaine - 1] != AValeur) {
      return false;
    }
  }
  return trouve;
}

namespace {

template <class F>
TypeDomaine SemainesOu(F ACondition) {
  TypeDomaine resultat;
  for (uint32_t semaine = kPremiereSemaine; semaine <= kDerniereSemaine; ++semaine)
    if (ACondition(semaine - 1)) resultat.Inclure(uint8_t(semaine));
  return resultat;
}

}  // namespace

TypeDomaine TVecteurSemaineCardinal::OuEstPlusGrand(uint32_t ASeuil) const {
  return SemainesOu([&](uint32_t i) { return FTab[i] > ASeuil; });
}

TypeDomaine TVecteurSemaineCardinal::OuEstPlusPetit(uint32_t ASeuil) const {
  return SemainesOu([&](uint32_t i) { return FTab[i] < ASeuil; });
}

TypeDomaine TVecteurSemaineCardinal::OuEstEgal(uint32_t AValeur) const {
  return SemainesOu([&](uint32_t i) { return FTab[i] == AValeur; });
}

TypeDomaine TVecteurSemaineCardinal::OuEstPlusGrand(const TVecteurSemaineCardinal& ASeuils) const {
  return SemainesOu([&](uint32_t i) { return FTab[i] > ASeuils.FTab[i]; });
}

TypeDomaine TVecteurSemaineCardinal::OuEstPlusPetit(const TVecteurSemaineCardinal& ASeuils) const {
  return SemainesOu([&](uint32_t i) { return FTab[i] < ASeuils.FTab[i]; });
}
