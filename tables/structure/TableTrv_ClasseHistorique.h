#pragma once
// The former classes that history rows name: a name, unique in the table
// (without regard to case), and a level. No restriction, no built-in row.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiNiveau;

struct TypeClasseHistorique {
  uint32_t Ident;
  Chaine Nom;
  uint32_t NumeroNiveau;  // TXiNiveau
};
MK_TYPEINFO_RECORD(TypeClasseHistorique, MK_CHAMP(TypeClasseHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasseHistorique, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeClasseHistorique, NumeroNiveau, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeClasseHistorique);

class TXiClasseHistorique_Base : public TXiClientServeur<TypeClasseHistorique> {
  MK_CLASSE(TXiClasseHistorique_Base);

 public:
  explicit TXiClasseHistorique_Base(TXiNiveau* ANiveaux);

  void DeclarerReferences() override;

  // Without ASansAccents, the former class of that name (without regard to
  // case); with it, the first class at or after the name turned into
  // US-ASCII, when its name equals the given one without regard to case and
  // diacritics. 0 when none.
  uint32_t NumeroDeNom(const Chaine& ANom, bool ASansAccents);

  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeClasseHistorique>* FIndexNom;     // unique
  TIndexComparaison<TypeClasseHistorique>* FIndexNiveau;  // non-unique
};

class TXiClasseHistorique : public TXiClasseHistorique_Base {
  MK_CLASSE(TXiClasseHistorique);

 public:
  explicit TXiClasseHistorique(TXiNiveau* ANiveaux);
};
