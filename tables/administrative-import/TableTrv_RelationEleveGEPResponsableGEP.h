#pragma once
// Which imported guardian is responsible for which imported pupil, with the
// kinship link and the legal-guardian value. The record has no ident: the
// table has no ident index. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleveGEP;
class TXiLienParente;
class TXiResponsableGEP;

struct TypeRelationEleveGEPResponsableGEP {
  uint32_t NumeroEleveGEP;        // TXiEleveGEP, 0 allowed
  uint32_t NumeroResponsableGEP;  // TXiResponsableGEP, 0 allowed
  uint32_t NumeroLienParente;     // TXiLienParente, 0 for none
  uint32_t ResponsableLegal;
};
MK_TYPEINFO_RECORD(TypeRelationEleveGEPResponsableGEP,
                   MK_CHAMP(TypeRelationEleveGEPResponsableGEP, NumeroEleveGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveGEPResponsableGEP, NumeroResponsableGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveGEPResponsableGEP, NumeroLienParente, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveGEPResponsableGEP, ResponsableLegal, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationEleveGEPResponsableGEP);

class TXiRelationEleveGEPResponsableGEP_Base : public TXiClientServeur<TypeRelationEleveGEPResponsableGEP> {
  MK_CLASSE(TXiRelationEleveGEPResponsableGEP_Base);

 public:
  TXiRelationEleveGEPResponsableGEP_Base(TXiEleveGEP* AElevesGEP, TXiLienParente* ALiensParente,
                                         TXiResponsableGEP* AResponsablesGEP);

  // Every reference 0 allowed.
  void DeclarerReferences() override;

  TXiEleveGEP* FElevesGEP;
  TXiLienParente* FLiensParente;
  TXiResponsableGEP* FResponsablesGEP;
  TIndexComparaison<TypeRelationEleveGEPResponsableGEP>* FIndexEleveResponsable;  // unique
  TIndexComparaison<TypeRelationEleveGEPResponsableGEP>* FIndexResponsableEleve;
  TIndexComparaison<TypeRelationEleveGEPResponsableGEP>* FIndexLienParente;
};

class TXiRelationEleveGEPResponsableGEP : public TXiRelationEleveGEPResponsableGEP_Base {
  MK_CLASSE(TXiRelationEleveGEPResponsableGEP);

 public:
  TXiRelationEleveGEPResponsableGEP(TXiEleveGEP* AElevesGEP, TXiLienParente* ALiensParente,
                                    TXiResponsableGEP* AResponsablesGEP);

  // By guardian.
  TypeListeCardinal NumerosRelationsDEleveGEP(uint32_t ANumeroEleveGEP);
  // By pupil.
  TypeListeCardinal NumerosRelationsDeResponsableGEP(uint32_t ANumeroResponsableGEP);
  TypeListeCardinal NumerosRelationsDeLienParente(uint32_t ANumeroLienParente);
};
