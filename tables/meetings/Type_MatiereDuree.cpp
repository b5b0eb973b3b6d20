#include "tables/meetings/Type_MatiereDuree.h"

TListeMatiereDureeParRessource::TListeMatiereDureeParRessource() = default;

TListeMatiereDureeParRessource::~TListeMatiereDureeParRessource() = default;

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(uint32_t Key, uint32_t Key2,
                                                                   const TypeDuree& ADuree) {
  std::unique_ptr<TDicMatiereDuree>& matieres = FListeRessources[Key];
  if (!matieres) matieres = std::make_unique<TDicMatiereDuree>();
  const auto [position, nouvelle] = matieres->try_emplace(Key2, ADuree);
  if (!nouvelle) position->second = position->second + ADuree;
}

void TListeMatiereDureeParRessource::Vider() { FListeRessources.clear(); }

TCardinalDynArray TListeMatiereDureeParRessource::NumerosRessource() const {
  TCardinalDynArray numeros(static_cast<int32_t>(FListeRessources.size()));
  uint32_t* p = numeros.Modifiable();
  for (const auto& [ressource, matieres] : FListeRessources) *p++ = ressource;
  return numeros;
}

const TDicMatiereDuree* TListeMatiereDureeParRessource::MatieresDe(uint32_t ANumeroRessource) const {
  const auto position = FListeRessources.find(ANumeroRessource);
  return position != FListeRessources.end() ? position->second.get() : nullptr;
}

TCardinalDynArray TListeMatiereDureeParRessource::NumerosMatieresDeRessource(uint32_t ANumeroRessource) const {
  const TDicMatiereDuree* matieres = MatieresDe(ANumeroRessource);
  if (matieres == nullptr) return TCardinalDynArray();
  TCardinalDynArray numeros(static_cast<int32_t>(matieres->size()));
  uint32_t* p = numeros.Modifiable();
  for (const auto& [matiere, duree] : *matieres) *p++ = matiere;
  return numeros;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource,
                                                                         uint32_t ANumeroMatiere) const {
  const TDicMatiereDuree* matieres = MatieresDe(ANumeroRessource);
  if (matieres == nullptr) return TypeDuree{};
  const auto position = matieres->find(ANumeroMatiere);
  return position != matieres->end() ? position->second : TypeDuree{};
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessource(uint32_t ANumeroRessource) const {
  TypeDuree total{};
  const TDicMatiereDuree* matieres = MatieresDe(ANumeroRessource);
  if (matieres == nullptr) return total;
  for (const auto& [matiere, duree] : *matieres) total = total + duree;
  return total;
}

uint32_t TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const {
  TypeDuree meilleureDuree{};
  uint32_t meilleureMatiere = 0;
  const TCardinalDynArray matieres = NumerosMatieresDeRessource(ANumeroRessource);
  for (uint32_t matiere : matieres) {
    const TypeDuree duree = DureePourLaRessourceEtLaMatiere(ANumeroRessource, matiere);
    if (duree > meilleureDuree) {
      meilleureDuree = duree;
      meilleureMatiere = matiere;
    }
  }
  return meilleureMatiere;
}
