#pragma once
// The timetable optimiser's layout preference for one resource (teacher,
// group, class, class part or room, by kind) and the number of gaps it
// allows in the resource's days: at most one row per resource. Main thread
// only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/Type_PrefOptimAmenagement.h"

class TXiClasse;
class TXiProfesseur;

// The gaps a new preference row allows.
inline constexpr int32_t cNbTrousPrefsOptimParDefaut = 2;

struct TypePrefsOptim {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  // In the table of GenreRessource.
  uint32_t NumeroRessource;
  TypePrefAmenagementOptim Preference;
  int32_t NbTrous;
};
MK_TYPEINFO_RECORD(TypePrefsOptim, MK_CHAMP(TypePrefsOptim, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePrefsOptim, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypePrefsOptim, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePrefsOptim, Preference, &TypeInfo_TypePrefAmenagementOptim),
                   MK_CHAMP(TypePrefsOptim, NbTrous, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypePrefsOptim);

class TXiPrefsOptim_Base : public TXiClientServeur<TypePrefsOptim> {
  MK_CLASSE(TXiPrefsOptim_Base);

 public:
  TXiPrefsOptim_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);

  // NumeroRessource refers, by GenreRessource, to the table the base
  // associates with the value.
  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypePrefsOptim>* FIndexRessource;  // Genre, Ressource: unique
};

class TXiPrefsOptim : public TXiPrefsOptim_Base {
  MK_CLASSE(TXiPrefsOptim);

 public:
  TXiPrefsOptim(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);

  // No preference, two gaps.
  void InitialiserArticle(TypePrefsOptim& AArticle) override;
  using TXiPrefsOptim_Base::InitialiserArticle;

  // The preference row of the resource: none or one.
  TypeListeCardinal NumerosPrefsOptimDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
};
