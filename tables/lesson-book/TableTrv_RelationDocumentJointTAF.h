#pragma once
// The teachers' documents attached to the lesson-book elements (course
// contents and homework): a document is attached at most once to an
// element. No restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/lesson-book/Type_GenreElementCDT.h"

class TXiContenuDeCours;
class TXiDocumentJoint;
class TXiTravailAFaire;

struct TypeRelationDocumentJointTAF {
  uint32_t Ident;
  uint32_t NumeroDocumentJoint;
  TypeGenreElementCDT GenreElementCDT;
  uint32_t NumeroElementCDT;
};
MK_TYPEINFO_RECORD(TypeRelationDocumentJointTAF, MK_CHAMP(TypeRelationDocumentJointTAF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDocumentJointTAF, NumeroDocumentJoint, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDocumentJointTAF, GenreElementCDT, &TypeInfo_TypeGenreElementCDT),
                   MK_CHAMP(TypeRelationDocumentJointTAF, NumeroElementCDT, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationDocumentJointTAF);

class TXiRelationDocumentJointTAF_Base : public TXiClientServeur<TypeRelationDocumentJointTAF> {
  MK_CLASSE(TXiRelationDocumentJointTAF_Base);

 public:
  TXiRelationDocumentJointTAF_Base(TXiContenuDeCours* AContenus, TXiDocumentJoint* ADocuments,
                                   TXiTravailAFaire* ATravaux);

  void DeclarerReferences() override;

  TXiContenuDeCours* FContenus;
  TXiDocumentJoint* FDocuments;
  TXiTravailAFaire* FTravaux;
  TIndexComparaison<TypeRelationDocumentJointTAF>* FIndexDocumentElement;  // unique
  TIndexComparaison<TypeRelationDocumentJointTAF>* FIndexElement;
};

class TXiRelationDocumentJointTAF : public TXiRelationDocumentJointTAF_Base {
  MK_CLASSE(TXiRelationDocumentJointTAF);

 public:
  TXiRelationDocumentJointTAF(TXiContenuDeCours* AContenus, TXiDocumentJoint* ADocuments, TXiTravailAFaire* ATravaux);

  // The links of an element, by number.
  TCardinalDynArray NumerosRelationsDElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
  TCardinalDynArray NumerosRelationsDeTravail(uint32_t ANumeroTravail);
  TCardinalDynArray NumerosRelationsDeContenu(uint32_t ANumeroContenu);
  // The links of a document, by kind then element number.
  TCardinalDynArray NumerosRelationsDeDocument(uint32_t ANumeroDocumentJoint);
  // The documents of an element, in the order of its links, each once.
  TCardinalDynArray NumerosDocumentsDElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
  TCardinalDynArray NumerosDocumentsDeTravail(uint32_t ANumeroTravail);
  TCardinalDynArray NumerosDocumentsDeContenu(uint32_t ANumeroContenu);
};
