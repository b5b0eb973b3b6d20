#pragma once
// The teachers who have left, kept so that the evaluations of former years
// and the results attributed to them still have an owner. A surname and
// first name pair is unique. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiCivilite;

struct TypeProfesseurHistorique {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  uint32_t NumeroCivilite;  // TXiCivilite; 0 when none
};
MK_TYPEINFO_RECORD(TypeProfesseurHistorique, MK_CHAMP(TypeProfesseurHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurHistorique, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseurHistorique, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseurHistorique, NumeroCivilite, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeProfesseurHistorique);

class TXiProfesseurHistorique_Base : public TXiClientServeur<TypeProfesseurHistorique> {
  MK_CLASSE(TXiProfesseurHistorique_Base);

 public:
  explicit TXiProfesseurHistorique_Base(TXiCivilite* ACivilites);

  void DeclarerReferences() override;

  // Exact search in the (Nom, Prenom) index; 0 when none.
  uint32_t NumeroProfesseurHistorique(const Chaine& ANom, const Chaine& APrenom);
  // Without ASansAccents, NumeroProfesseurHistorique. With it, the names
  // are reduced to ASCII, and only the first row at or after the reduced
  // pair is examined: its number when its names equal the given ones
  // without regard to case and accents, 0 otherwise.
  uint32_t ChercherProfesseurHistorique(const Chaine& ANom, const Chaine& APrenom, bool ASansAccents);
  // Without AInsensible, the exact search. With it, the first row in name
  // order whose names equal the given ones without regard to case and
  // accents, wherever it sorts (the teachers' service merges that one's
  // history back); 0 when none.
  uint32_t NumeroProfesseurHistorique(const Chaine& ANom, const Chaine& APrenom, bool AInsensible);

  TXiCivilite* FCivilites;
  TIndexComparaison<TypeProfesseurHistorique>* FIndexNomPrenom;  // unique
  TIndexComparaison<TypeProfesseurHistorique>* FIndexCivilite;
};

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
  MK_CLASSE(TXiProfesseurHistorique);

 public:
  explicit TXiProfesseurHistorique(TXiCivilite* ACivilites);
};
