#pragma once
// The pairs of class parts that go together, with whether the link is
// mandatory and whether it was made by hand. The pairs (a, b) and (b, a) are
// distinct rows. Once a base is read no row may name the built-in empty class
// part. No restriction, no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiPartieDeClasse;

struct TypeRelationPartiesDeClasse {
  uint32_t Ident;
  uint32_t NumeroPartie1;
  uint32_t NumeroPartie2;
  Boolean Obligatoire;
  Boolean CreationManuelle;
};
MK_TYPEINFO_RECORD(TypeRelationPartiesDeClasse, MK_CHAMP(TypeRelationPartiesDeClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPartiesDeClasse, NumeroPartie1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPartiesDeClasse, NumeroPartie2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPartiesDeClasse, Obligatoire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPartiesDeClasse, CreationManuelle, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationPartiesDeClasse);

class TXiRelationPartiesDeClasse_Base : public TXiClientServeur<TypeRelationPartiesDeClasse> {
  MK_CLASSE(TXiRelationPartiesDeClasse_Base);

 public:
  explicit TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* APartiesDeClasse);

  void DeclarerReferences() override;
  // The empty class part, as the class-part table holds it when the values
  // are declared (after a base is read), is refused in both fields.
  void DeclarerValeursInterdites() override;

  TXiPartieDeClasse* FPartiesDeClasse;
  TIndexComparaison<TypeRelationPartiesDeClasse>* FIndexPartie1Partie2;  // unique
  TIndexComparaison<TypeRelationPartiesDeClasse>* FIndexPartie2Partie1;  // non-unique
};

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
  MK_CLASSE(TXiRelationPartiesDeClasse);

 public:
  explicit TXiRelationPartiesDeClasse(TXiPartieDeClasse* APartiesDeClasse);

  // The link (APartie1, APartie2), 0 when none.
  uint32_t NumeroRelation(uint32_t APartie1, uint32_t APartie2);
  bool ExisteRelationParties(uint32_t APartie1, uint32_t APartie2);
  // The link (APartie1, APartie2) when it exists, then (APartie2, APartie1).
  TypeListeCardinal NumerosRelationsEntreParties(uint32_t APartie1, uint32_t APartie2);
  // The links in which the part is first, by second part.
  TypeListeCardinal NumerosRelationsDePartie1(uint32_t APartie);
  // The links in which the part is second, by first part.
  TypeListeCardinal NumerosRelationsDePartie2(uint32_t APartie);
  // The first list followed by the second.
  TypeListeCardinal NumerosRelationsDePartie(uint32_t APartie);
  // The second part of each link in which APartie is first, ascending.
  TypeListeCardinal NumerosPartiesAssociees(uint32_t APartie);
};
