#pragma once
// The papers of a school exam: its subjects, in order, with their paper
// code, coefficient, and whether a paper is optional or left out of the
// computation. Every paper may change or go. Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiExamenScolaire;
class TXiMetaMatiere;

struct TypeRelationExamenScolaireMetaMatiere {
  uint32_t Ident;
  uint32_t NumeroExamenScolaire;
  uint32_t NumeroMetaMatiere;
  uint32_t Ordre;
  Chaine CodeEpreuve;
  uint16_t Coefficient;
  Boolean Facultatif;
  Boolean NonCalculee;
};
MK_TYPEINFO_RECORD(TypeRelationExamenScolaireMetaMatiere,
                   MK_CHAMP(TypeRelationExamenScolaireMetaMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationExamenScolaireMetaMatiere, NumeroExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationExamenScolaireMetaMatiere, NumeroMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationExamenScolaireMetaMatiere, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationExamenScolaireMetaMatiere, CodeEpreuve, &TypeInfo_String),
                   MK_CHAMP(TypeRelationExamenScolaireMetaMatiere, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeRelationExamenScolaireMetaMatiere, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationExamenScolaireMetaMatiere, NonCalculee, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationExamenScolaireMetaMatiere);

class TXiRelationExamenScolaireMetaMatiere_Base : public TXiClientServeur<TypeRelationExamenScolaireMetaMatiere> {
  MK_CLASSE(TXiRelationExamenScolaireMetaMatiere_Base);

 public:
  TXiRelationExamenScolaireMetaMatiere_Base(TXiExamenScolaire* AExamensScolaires, TXiMetaMatiere* AMetaMatieres);

  // Both not null.
  void DeclarerReferences() override;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroExamenScolaire, uint32_t ANumeroMetaMatiere);
  // By Ordre, then number.
  void NumerosRelationsDExamenScolaire(uint32_t ANumeroExamenScolaire, TCardinalDynArray& ANumeros);
  void NumerosRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros);
  // Ascending subject number.
  void NumerosMetaMatieresDExamenScolaire(uint32_t ANumeroExamenScolaire, TCardinalDynArray& ANumeros);
  // Ascending exam number.
  void NumerosExamensScolairesDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros);
  // The paper exists and its subject is the one labelled "HISTOIRE DES
  // ARTS" (case and accents aside); False without such a subject.
  bool EstRelationHistoireDesArts(uint32_t ANumero);

  TXiExamenScolaire* FExamensScolaires;
  TXiMetaMatiere* FMetaMatieres;
  TIndexComparaison<TypeRelationExamenScolaireMetaMatiere>* FIndexExamenMetaMatiere;  // 1, unique
  TIndexComparaison<TypeRelationExamenScolaireMetaMatiere>* FIndexExamenOrdre;
  TIndexComparaison<TypeRelationExamenScolaireMetaMatiere>* FIndexMetaMatiere;
};

class TXiRelationExamenScolaireMetaMatiere : public TXiRelationExamenScolaireMetaMatiere_Base {
  MK_CLASSE(TXiRelationExamenScolaireMetaMatiere);

 public:
  TXiRelationExamenScolaireMetaMatiere(TXiExamenScolaire* AExamensScolaires, TXiMetaMatiere* AMetaMatieres);
};
