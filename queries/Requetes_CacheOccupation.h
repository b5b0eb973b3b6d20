#pragma once
// TRequetesCacheOccupation: holds an occupation cache keyed by resource, a
// list of dictionaries (TDomaineParRessource) from a resource to the weeks
// it is occupied. The cache starts empty and valid; the query object owns
// the dictionaries and frees them with itself. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "tables/common/Type_GenreRessource.h"

class TXiProfesseur;
class TXiClasse;
class TXiPartieDeClasse;
class TXiSalle;
class TXiCours;
class TXiRelationCoursRessource;
class TParametresGrille;
class TRequetesDomaines;
class TRequetesRessource;

// A dictionary from a resource to a week domain (weeks 1 to 52).
class TDomaineParRessource : public TObject {
  MK_CLASSE(TDomaineParRessource);

 public:
  // The resource's domain becomes its domain plus ADomaine, or ADomaine when
  // it has none.
  void Ajouter(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine);
  // Nothing when the resource has no entry; otherwise its domain minus
  // ADomaine, the entry removed when nothing is left.
  void Enlever(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine);
  // False (ADomaine empty) when the resource has no entry.
  bool Chercher(const TypeGenreRessourceEtNumeroPacked& ARessource, TypeDomaine& ADomaine) const;
  int32_t Count() const { return static_cast<int32_t>(FDomaines.size()); }

 private:
  static uint64_t Cle(const TypeGenreRessourceEtNumeroPacked& ARessource);
  std::map<uint64_t, TypeDomaine> FDomaines;
};

// Owned dictionaries.
using TypeCacheOccupation = std::vector<TDomaineParRessource*>;

class TRequetesCacheOccupation : public TRequetesXi {
  MK_CLASSE(TRequetesCacheOccupation);

 public:
  TRequetesCacheOccupation(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiPartieDeClasse* APartiesDeClasse,
                           TXiSalle* ASalles, TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource,
                           TParametresGrille* AParametresGrille, TRequetesDomaines* ARequetesDomaines,
                           TRequetesRessource* ARequetesRessource);
  // Frees each dictionary, then empties the list.
  ~TRequetesCacheOccupation() override;
  TRequetesCacheOccupation(const TRequetesCacheOccupation&) = delete;
  TRequetesCacheOccupation& operator=(const TRequetesCacheOccupation&) = delete;

  // The owned list; the dictionaries put in it are freed with the query.
  TypeCacheOccupation& CacheOccupation() { return FCacheOccupation; }
  bool CacheValide() const { return FCacheValide; }

 private:
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiSalle* FSalles;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TParametresGrille* FParametresGrille;
  TRequetesDomaines* FRequetesDomaines;
  TRequetesRessource* FRequetesRessource;
  TypeCacheOccupation FCacheOccupation;
  bool FCacheValide = true;
};
