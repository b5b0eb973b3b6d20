#pragma once
// The meta-subjects of a level, in an order of the level's own, each shown or
// hidden. One row per meta-subject and level. No restriction. Main thread
// only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMetaMatiere;
class TXiNiveau;

struct TypeRelationNiveauMetaMatiere {
  uint32_t Ident;
  uint32_t NumeroNiveau;       // required
  uint32_t NumeroMetaMatiere;  // required
  uint32_t Ordre;              // rank in the level's list
  Boolean EstAffiche;
};
MK_TYPEINFO_RECORD(TypeRelationNiveauMetaMatiere, MK_CHAMP(TypeRelationNiveauMetaMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationNiveauMetaMatiere, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationNiveauMetaMatiere, NumeroMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationNiveauMetaMatiere, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationNiveauMetaMatiere, EstAffiche, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationNiveauMetaMatiere);

class TXiRelationNiveauMetaMatiere_Base : public TXiClientServeur<TypeRelationNiveauMetaMatiere> {
  MK_CLASSE(TXiRelationNiveauMetaMatiere_Base);

 public:
  TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux);

  void DeclarerReferences() override;

  // The link of the pair; 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau);

  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* FIndexMetaMatiereNiveau;       // unique
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* FIndexNiveauAfficheOrdre;      // non-unique, shown first
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* FIndexNiveauOrdreIdent;        // non-unique
};

class TXiRelationNiveauMetaMatiere : public TXiRelationNiveauMetaMatiere_Base {
  MK_CLASSE(TXiRelationNiveauMetaMatiere);

 public:
  TXiRelationNiveauMetaMatiere(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux);

  // Shown, rank 0.
  void InitialiserArticle(TypeRelationNiveauMetaMatiere& AArticle) override;
  using TXiRelationNiveauMetaMatiere_Base::InitialiserArticle;

  TypeListeCardinal NumerosRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere);
  // Shown and hidden links, by rank, then by ident.
  TypeListeCardinal NumerosRelationsDeNiveau(uint32_t ANumeroNiveau);
};
