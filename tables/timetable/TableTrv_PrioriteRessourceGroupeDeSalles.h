#pragma once
// The priority of a resource (teacher, group, class, class part or room, by
// kind) in a group of rooms, the group being a row of the rooms table: one
// row per group and resource. Once a base is read no row may name the empty
// room as its group. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

struct TypePrioriteRessourceGroupeDeSalles {
  uint32_t Ident;
  // A row of the rooms table.
  uint32_t NumeroGroupeDeSalles;
  // In the table of GenreRessource.
  uint32_t NumeroRessource;
  TypeGenreRessource GenreRessource;
  uint32_t PrioriteRessource;
};
MK_TYPEINFO_RECORD(TypePrioriteRessourceGroupeDeSalles,
                   MK_CHAMP(TypePrioriteRessourceGroupeDeSalles, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePrioriteRessourceGroupeDeSalles, NumeroGroupeDeSalles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePrioriteRessourceGroupeDeSalles, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePrioriteRessourceGroupeDeSalles, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypePrioriteRessourceGroupeDeSalles, PrioriteRessource, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypePrioriteRessourceGroupeDeSalles);

class TXiPrioriteRessourceGroupeDeSalles_Base : public TXiClientServeur<TypePrioriteRessourceGroupeDeSalles> {
  MK_CLASSE(TXiPrioriteRessourceGroupeDeSalles_Base);

 public:
  TXiPrioriteRessourceGroupeDeSalles_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse,
                                          TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // NumeroRessource refers, by GenreRessource, to the table the base
  // associates with the value.
  void DeclarerReferences() override;
  // The empty room, as the rooms table holds it when the values are
  // declared, is refused as a group.
  void DeclarerValeursInterdites() override;

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  // GroupeDeSalles, Genre, Ressource: unique.
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* FIndexGroupeRessource;
  // GroupeDeSalles, Genre, PrioriteRessource: non-unique.
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* FIndexGroupePriorite;
  // Genre, Ressource: non-unique.
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* FIndexRessource;
};

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
  MK_CLASSE(TXiPrioriteRessourceGroupeDeSalles);

 public:
  TXiPrioriteRessourceGroupeDeSalles(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse,
                                     TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // Kind Classe, no group, no resource.
  void InitialiserArticle(TypePrioriteRessourceGroupeDeSalles& AArticle) override;
  using TXiPrioriteRessourceGroupeDeSalles_Base::InitialiserArticle;

  // The resource's priority rows in every group.
  TypeListeCardinal NumerosPrioritesDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  // Ordered by kind of resource, priority, number.
  TypeListeCardinal NumerosPrioritesDeGroupeDeSalles(uint32_t AGroupeDeSalles);
};
