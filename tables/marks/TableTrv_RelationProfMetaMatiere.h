#pragma once
// A teacher's running sums per meta-subject and level: the averages, upper and
// lower gaps of their assessments, each multiplied by its coefficient, and the
// sum of those coefficients, in the long mark form. One row per meta-subject,
// level and teacher. No restriction. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Note.h"

class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;

struct TypeRelationProfMetaMatiere {
  uint32_t Ident;
  uint32_t NumeroProfesseur;   // required
  uint32_t NumeroMetaMatiere;  // required
  uint32_t NumeroNiveau;       // required
  TypeLongNote Moyennes;
  TypeLongNote EcartsSup;
  TypeLongNote EcartsInf;
  TypeLongNote Coefficients;
};
MK_TYPEINFO_RECORD(TypeRelationProfMetaMatiere, MK_CHAMP(TypeRelationProfMetaMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMetaMatiere, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMetaMatiere, NumeroMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMetaMatiere, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMetaMatiere, Moyennes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMetaMatiere, EcartsSup, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMetaMatiere, EcartsInf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMetaMatiere, Coefficients, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationProfMetaMatiere);

class TXiRelationProfMetaMatiere_Base : public TXiClientServeur<TypeRelationProfMetaMatiere> {
  MK_CLASSE(TXiRelationProfMetaMatiere_Base);

 public:
  TXiRelationProfMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiProfesseur* AProfesseurs, TXiNiveau* ANiveaux);

  void DeclarerReferences() override;

  TXiMetaMatiere* FMetaMatieres;
  TXiProfesseur* FProfesseurs;
  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeRelationProfMetaMatiere>* FIndexMetaMatiereNiveauProfesseur;  // unique
  TIndexComparaison<TypeRelationProfMetaMatiere>* FIndexMetaMatiereProfesseurNiveau;  // non-unique
  TIndexComparaison<TypeRelationProfMetaMatiere>* FIndexNiveauProfesseurMetaMatiere;  // non-unique
  TIndexComparaison<TypeRelationProfMetaMatiere>* FIndexProfesseurMetaMatiere;        // non-unique
};

class TXiRelationProfMetaMatiere : public TXiRelationProfMetaMatiere_Base {
  MK_CLASSE(TXiRelationProfMetaMatiere);

 public:
  TXiRelationProfMetaMatiere(TXiMetaMatiere* AMetaMatieres, TXiProfesseur* AProfesseurs, TXiNiveau* ANiveaux);

  // The row of the triple; 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau, uint32_t ANumeroProfesseur);
  TypeListeCardinal NumerosRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere);
  TypeListeCardinal NumerosRelationsDeNiveau(uint32_t ANumeroNiveau);
  TypeListeCardinal NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur);
};
