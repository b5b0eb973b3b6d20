#pragma once
// The business sectors of the companies that host internships, read in name
// order. Names are unique. No reference, no built-in row, no restriction.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeDomaineProfessionnel {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeDomaineProfessionnel, MK_CHAMP(TypeDomaineProfessionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDomaineProfessionnel, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeDomaineProfessionnel);

class TXiDomaineProfessionnel_Base : public TXiClientServeur<TypeDomaineProfessionnel> {
  MK_CLASSE(TXiDomaineProfessionnel_Base);

 public:
  TXiDomaineProfessionnel_Base();

  TIndexComparaison<TypeDomaineProfessionnel>* FIndexLibelle;  // unique
};

class TXiDomaineProfessionnel : public TXiDomaineProfessionnel_Base {
  MK_CLASSE(TXiDomaineProfessionnel);

 public:
  TXiDomaineProfessionnel();
};
