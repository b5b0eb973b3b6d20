#pragma once
// The links of the school's subjects with the subjects of the administrative
// import (one per base establishment), keeping the imported code and
// registration code in the link; a link may name no mirror row (0).
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMatiere;
class TXiMatiereGEP;

struct TypeRelationMatiereMatiereGEP {
  uint32_t Ident;
  uint32_t NumeroMatiere;     // TXiMatiere, never 0
  uint32_t NumeroMatiereGEP;  // TXiMatiereGEP, 0 when no mirror row
  Chaine CodeMatiereGEP;
  Chaine MatriculeMatiereGEP;
};
MK_TYPEINFO_RECORD(TypeRelationMatiereMatiereGEP, MK_CHAMP(TypeRelationMatiereMatiereGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMatiereGEP, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMatiereGEP, NumeroMatiereGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMatiereGEP, CodeMatiereGEP, &TypeInfo_String),
                   MK_CHAMP(TypeRelationMatiereMatiereGEP, MatriculeMatiereGEP, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRelationMatiereMatiereGEP);

class TXiRelationMatiereMatiereGEP_Base : public TXiClientServeur<TypeRelationMatiereMatiereGEP> {
  MK_CLASSE(TXiRelationMatiereMatiereGEP_Base);

 public:
  TXiRelationMatiereMatiereGEP_Base(TXiMatiere* AMatieres, TXiMatiereGEP* AMatieresGEP);

  // The subject not null; the mirror row 0 allowed.
  void DeclarerReferences() override;

  TXiMatiere* FMatieres;
  TXiMatiereGEP* FMatieresGEP;
  TIndexComparaison<TypeRelationMatiereMatiereGEP>* FIndexMatiereMatiereGEP;  // unique
  TIndexComparaison<TypeRelationMatiereMatiereGEP>* FIndexMatiereGEPMatiere;  // unique
};

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
  MK_CLASSE(TXiRelationMatiereMatiereGEP);

 public:
  TXiRelationMatiereMatiereGEP(TXiMatiere* AMatieres, TXiMatiereGEP* AMatieresGEP);

  // By imported subject.
  TypeListeCardinal NumerosRelationsDeMatiere(uint32_t ANumeroMatiere);
  // By school subject.
  TypeListeCardinal NumerosRelationsDeMatiereGEP(uint32_t ANumeroMatiereGEP);
  // The imported subjects of the subject's links, ascending; 0 for a link
  // without mirror row.
  TypeListeCardinal NumerosMatieresGEPDeMatiere(uint32_t ANumeroMatiere);
  // The first imported subject linked to the subject (ascending) that
  // belongs to the base establishment; 0 when none. Raises
  // EExceptionArticleInexistant when a link names a missing mirror row.
  uint32_t NumeroMatiereGEPDEtablissement(uint32_t ANumeroMatiere, uint32_t ANumeroEtablissementBase);
};
