#pragma once
// The links of the school's teachers with the teachers of the
// administrative import, keeping the imported individual number in the
// link; a link may name no mirror row (0). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseur;
class TXiProfesseurGEP;

struct TypeRelationProfesseurProfesseurGEP {
  uint32_t Ident;
  uint32_t NumeroProfesseur;     // TXiProfesseur, never 0
  uint32_t NumeroProfesseurGEP;  // TXiProfesseurGEP, 0 when no mirror row
  Chaine NumeroIndividuGEP;
};
MK_TYPEINFO_RECORD(TypeRelationProfesseurProfesseurGEP,
                   MK_CHAMP(TypeRelationProfesseurProfesseurGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfesseurProfesseurGEP, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfesseurProfesseurGEP, NumeroProfesseurGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfesseurProfesseurGEP, NumeroIndividuGEP, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRelationProfesseurProfesseurGEP);

class TXiRelationProfesseurProfesseurGEP_Base : public TXiClientServeur<TypeRelationProfesseurProfesseurGEP> {
  MK_CLASSE(TXiRelationProfesseurProfesseurGEP_Base);

 public:
  TXiRelationProfesseurProfesseurGEP_Base(TXiProfesseur* AProfesseurs, TXiProfesseurGEP* AProfesseursGEP);

  // The teacher not null; the mirror row 0 allowed.
  void DeclarerReferences() override;

  TXiProfesseur* FProfesseurs;
  TXiProfesseurGEP* FProfesseursGEP;
  TIndexComparaison<TypeRelationProfesseurProfesseurGEP>* FIndexProfesseurGEP;
  TIndexComparaison<TypeRelationProfesseurProfesseurGEP>* FIndexProfesseurProfesseurGEP;  // unique
};

class TXiRelationProfesseurProfesseurGEP : public TXiRelationProfesseurProfesseurGEP_Base {
  MK_CLASSE(TXiRelationProfesseurProfesseurGEP);

 public:
  TXiRelationProfesseurProfesseurGEP(TXiProfesseur* AProfesseurs, TXiProfesseurGEP* AProfesseursGEP);

  // By imported teacher.
  TypeListeCardinal NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur);
  TypeListeCardinal NumerosRelationsDeProfesseurGEP(uint32_t ANumeroProfesseurGEP);
};
