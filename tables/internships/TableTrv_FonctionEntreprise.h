#pragma once
// The job titles of the people who work in the companies (persons in charge,
// internship masters), read in name order. Titles are unique. No reference,
// no built-in row, no restriction.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeFonctionEntreprise {
  uint32_t Ident;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeFonctionEntreprise, MK_CHAMP(TypeFonctionEntreprise, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFonctionEntreprise, Nom, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeFonctionEntreprise);

class TXiFonctionEntreprise_Base : public TXiClientServeur<TypeFonctionEntreprise> {
  MK_CLASSE(TXiFonctionEntreprise_Base);

 public:
  TXiFonctionEntreprise_Base();

  TIndexComparaison<TypeFonctionEntreprise>* FIndexNom;  // unique
};

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {
  MK_CLASSE(TXiFonctionEntreprise);

 public:
  TXiFonctionEntreprise();
};
