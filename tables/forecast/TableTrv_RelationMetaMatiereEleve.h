#pragma once
// For a pupil and a meta-subject, the subject through which the pupil
// follows it (0 for none): one row per meta-subject, subject and pupil.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiMatiere;
class TXiMetaMatiere;

struct TypeRelationMetaMatiereEleve {
  uint32_t Ident;
  uint32_t NumeroMetaMatiere;
  uint32_t NumeroEleve;
  uint32_t NumeroMatiere;  // 0 for none
};
MK_TYPEINFO_RECORD(TypeRelationMetaMatiereEleve, MK_CHAMP(TypeRelationMetaMatiereEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMetaMatiereEleve, NumeroMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMetaMatiereEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMetaMatiereEleve, NumeroMatiere, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationMetaMatiereEleve);

class TXiRelationMetaMatiereEleve_Base : public TXiClientServeur<TypeRelationMetaMatiereEleve> {
  MK_CLASSE(TXiRelationMetaMatiereEleve_Base);

 public:
  TXiRelationMetaMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres);

  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiMatiere* FMatieres;
  TXiMetaMatiere* FMetaMatieres;
  // MetaMatiere, Matiere, Eleve: unique.
  TIndexComparaison<TypeRelationMetaMatiereEleve>* FIndexMetaMatiereMatiereEleve;
  TIndexComparaison<TypeRelationMetaMatiereEleve>* FIndexEleve;    // non-unique
  TIndexComparaison<TypeRelationMetaMatiereEleve>* FIndexMatiere;  // non-unique
};

class TXiRelationMetaMatiereEleve : public TXiRelationMetaMatiereEleve_Base {
  MK_CLASSE(TXiRelationMetaMatiereEleve);

 public:
  TXiRelationMetaMatiereEleve(TXiEleve* AEleves, TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres);

  // Ordered by subject, then pupil.
  TypeListeCardinal NumerosRelationsDeMetaMatiere(uint32_t AMetaMatiere);
  TypeListeCardinal NumerosRelationsDEleve(uint32_t AEleve);
  TypeListeCardinal NumerosRelationsDeMatiere(uint32_t AMatiere);
  // Ordered by subject.
  TypeListeCardinal NumerosRelationsDeMetaMatiereEtDEleve(uint32_t AMetaMatiere, uint32_t AEleve);
};
