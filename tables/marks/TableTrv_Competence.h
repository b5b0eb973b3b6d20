#pragma once
// The competences of each element of a competence pillar, in their order
// (unique per element), with their codes and identifiers in the common-base
// reference. The identifier IdCompetence is unique over all rows, the empty
// one included; IdLPC is unique among the rows that have one. A competence
// may be changed or deleted exactly when its element's pillar may. Main
// thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiElementPilierDeCompetence;

struct TypeCompetence {
  uint32_t Ident;
  uint32_t NumeroElementPilierDeCompetence;
  int32_t Ordre;  // within the element
  Chaine CodeReference;
  Chaine Libelle;
  // Identifier in the reference file.
  Chaine IdCompetence;
  // Written by the import of the common-base reference.
  Boolean DepuisXML;
  // External identifier; empty when none.
  Chaine IdLPC;
};
MK_TYPEINFO_RECORD(TypeCompetence, MK_CHAMP(TypeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCompetence, NumeroElementPilierDeCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCompetence, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeCompetence, CodeReference, &TypeInfo_String),
                   MK_CHAMP(TypeCompetence, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeCompetence, IdCompetence, &TypeInfo_String),
                   MK_CHAMP(TypeCompetence, DepuisXML, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCompetence, IdLPC, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeCompetence);

// Equal when every field but DepuisXML is: the import rewrites a competence
// only when it differs.
bool operator==(const TypeCompetence& A, const TypeCompetence& B);
inline bool operator!=(const TypeCompetence& A, const TypeCompetence& B) { return !(A == B); }

class TXiCompetence_Base : public TXiClientServeur<TypeCompetence> {
  MK_CLASSE(TXiCompetence_Base);

 public:
  explicit TXiCompetence_Base(TXiElementPilierDeCompetence* AElements);

  void DeclarerReferences() override;
  // modeUnique for the rows that have an IdLPC.
  virtual TypeModeIndexation ModeIndexationIdLPC(const TypeCompetence& AArticle) = 0;

  // 0 when none.
  uint32_t NumeroCompetenceDElementOrdre(uint32_t ANumeroElement, int32_t AOrdre);
  uint32_t NumeroCompetenceDIdCompetence(const Chaine& AIdCompetence);
  // 0 at once for an empty identifier.
  uint32_t NumeroCompetenceDIdLPC(const Chaine& AIdLPC);
  // The competences of an element by ascending CodeReference.
  TCardinalDynArray NumerosCompetencesParCode(uint32_t ANumeroElement);

  TXiElementPilierDeCompetence* FElements;
  TIndexComparaison<TypeCompetence>* FIndexElementOrdre;  // unique
  TIndexComparaison<TypeCompetence>* FIndexElementCode;   // non-unique
  TIndexComparaison<TypeCompetence>* FIndexIdCompetence;  // unique
  TIndexComparaison<TypeCompetence>* FIndexIdLPC;         // conditional: non-empty IdLPC
};

class TXiCompetence : public TXiCompetence_Base {
  MK_CLASSE(TXiCompetence);

 public:
  explicit TXiCompetence(TXiElementPilierDeCompetence* AElements);

  // Those of the competence's element; False for a number that designates no
  // competence.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationIdLPC(const TypeCompetence& AArticle) override;

  // The competences of an element by ascending Ordre.
  TCardinalDynArray NumerosCompetencesDElement(uint32_t ANumeroElement);
  // Element after element of the pillar at the level, their competences.
  TCardinalDynArray NumerosCompetencesDePilier(uint32_t ANumeroPilier, uint32_t ANumeroPalier);
  // The pillar, the level of the competence's element; 0 when the
  // competence or its element cannot be read.
  uint32_t NumeroPilierDeLaCompetence(uint32_t ANumero);
  uint32_t NumeroPalierDeCompetence(uint32_t ANumero);
};
