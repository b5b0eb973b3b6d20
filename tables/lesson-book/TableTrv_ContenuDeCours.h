#pragma once
// The course contents of the lesson book, each of a category or none. A
// content reaches its entry through the element relations. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCategorieCahierDeTexte;

struct TypeContenuDeCours {
  uint32_t Ident;
  uint32_t NumeroCategorie;  // TXiCategorieCahierDeTexte, 0 = none
  Chaine Titre;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeContenuDeCours, MK_CHAMP(TypeContenuDeCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContenuDeCours, NumeroCategorie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContenuDeCours, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeContenuDeCours, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeContenuDeCours);

class TXiContenuDeCours_Base : public TXiClientServeur<TypeContenuDeCours> {
  MK_CLASSE(TXiContenuDeCours_Base);

 public:
  explicit TXiContenuDeCours_Base(TXiCategorieCahierDeTexte* ACategories);

  // The category, 0 allowed.
  void DeclarerReferences() override;

  // The category's contents, in number order.
  TypeListeCardinal NumerosContenusDeCategorie(uint32_t ANumeroCategorie);

  TXiCategorieCahierDeTexte* FCategories;
  TIndexComparaison<TypeContenuDeCours>* FIndexCategorie;  // non-unique
};

class TXiContenuDeCours : public TXiContenuDeCours_Base {
  MK_CLASSE(TXiContenuDeCours);

 public:
  explicit TXiContenuDeCours(TXiCategorieCahierDeTexte* ACategories);
};
