#include "queries/Requetes_CacheOccupation.h"

MK_DEFINIR_CLASSE(TDomaineParRessource, TObject, nullptr)
MK_DEFINIR_CLASSE(TRequetesCacheOccupation, TRequetesXi, nullptr)

uint64_t TDomaineParRessource::Cle(const TypeGenreRessourceEtNumeroPacked& ARessource) {
  const uint32_t numero = ARessource.Numero;
  return (uint64_t(static_cast<uint8_t>(ARessource.Genre)) << 32) | numero;
}

void TDomaineParRessource::Ajouter(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine) {
  const auto [entree, creee] = FDomaines.try_emplace(Cle(ARessource), ADomaine * DomaineComplet);
  if (!creee) entree->second = entree->second + ADomaine;
}

void TDomaineParRessource::Enlever(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine) {
  const auto entree = FDomaines.find(Cle(ARessource));
  if (entree == FDomaines.end()) return;
  entree->second = entree->second - ADomaine;
  if (entree->second == DomaineVide) FDomaines.erase(entree);
}

bool TDomaineParRessource::Chercher(const TypeGenreRessourceEtNumeroPacked& ARessource, TypeDomaine& ADomaine) const {
  const auto entree = FDomaines.find(Cle(ARessource));
  ADomaine = entree != FDomaines.end() ? entree->second : DomaineVide;
  return entree != FDomaines.end();
}

TRequetesCacheOccupation::TRequetesCacheOccupation(
    TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
    TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource, TParametresGrille* AParametresGrille,
    TRequetesDomaines* ARequetesDomaines, TRequetesRessource* ARequetesRessource)
    : FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FPartiesDeClasse(APartiesDeClasse),
      FSalles(ASalles),
      FCours(ACours),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FParametresGrille(AParametresGrille),
      FRequetesDomaines(ARequetesDomaines),
      FRequetesRessource(ARequetesRessource) {}

TRequetesCacheOccupation::~TRequetesCacheOccupation() {
  for (TDomaineParRessource* domaines : FCacheOccupation) delete domaines;
  FCacheOccupation.clear();
}
