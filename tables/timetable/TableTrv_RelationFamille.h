#pragma once
// The memberships of elements in the users' sub-families: an element (by
// its kind and its number in the table of that kind), the sub-family and,
// beside it, its family. The table does not check that the sub-family
// belongs to the family nor that the family applies to the kind: the
// service that creates a link does. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_GenreFamille.h"

class TXiClasse;
class TXiCours;
class TXiEleve;
class TXiFamille;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSalle;
class TXiSousFamille;

struct TypeRelationFamille {
  uint32_t Ident;
  uint32_t NumeroElement;  // in the table of GenreFamilleElement
  uint32_t NumeroFamille;
  uint32_t NumeroSousFamille;
  TypeGenreFamille GenreFamilleElement;
};
MK_TYPEINFO_RECORD(TypeRelationFamille, MK_CHAMP(TypeRelationFamille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationFamille, NumeroElement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationFamille, NumeroFamille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationFamille, NumeroSousFamille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationFamille, GenreFamilleElement, &TypeInfo_TypeGenreFamille));
MK_DECLARER_ARTICLE(TypeRelationFamille);

class TXiRelationFamille_Base : public TXiClientServeur<TypeRelationFamille> {
  MK_CLASSE(TXiRelationFamille_Base);

 public:
  // The element tables are those the base associates with the kinds; they
  // are kept for the base's creation order.
  TXiRelationFamille_Base(TXiClasse* AClasses, TXiCours* ACours, TXiEleve* AEleves, TXiFamille* AFamilles,
                          TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                          TXiSousFamille* ASousFamilles);

  // Family and sub-family not null; the element by its kind, not null (a
  // kind without a table, FAM_Aucun, leaves it unchecked).
  void DeclarerReferences() override;

  // The element's links, by family; empty when none.
  void NumerosRelationsDElement(uint32_t ANumeroElement, TypeGenreFamille AGenre, TCardinalDynArray& ANumeros);
  void NumerosRelationsDeFamille(uint32_t ANumeroFamille, TCardinalDynArray& ANumeros);
  // By element, then kind.
  void NumerosRelationsDeSousFamille(uint32_t ANumeroSousFamille, TCardinalDynArray& ANumeros);

  TXiClasse* FClasses;
  TXiCours* FCours;
  TXiEleve* FEleves;
  TXiFamille* FFamilles;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TXiSousFamille* FSousFamilles;
  TIndexComparaison<TypeRelationFamille>* FIndexSousFamilleElementGenre;  // unique
  TIndexComparaison<TypeRelationFamille>* FIndexElementGenreFamille;
  TIndexComparaison<TypeRelationFamille>* FIndexElementGenre;
  TIndexComparaison<TypeRelationFamille>* FIndexFamille;
};

class TXiRelationFamille : public TXiRelationFamille_Base {
  MK_CLASSE(TXiRelationFamille);

 public:
  TXiRelationFamille(TXiClasse* AClasses, TXiCours* ACours, TXiEleve* AEleves, TXiFamille* AFamilles,
                     TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                     TXiSousFamille* ASousFamilles);
};
