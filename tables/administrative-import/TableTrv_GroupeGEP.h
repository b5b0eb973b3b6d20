#pragma once
// The mirror of the groups of the administrative import, before they are
// matched with the base's own groups: a name, unique within a base
// establishment, a head count, the contract and whether the import has
// processed the row. A new row belongs to the main base establishment and
// takes the built-in contract. The table restricts no change and has no
// built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiContrat;
class TXiEtablissementBase;

struct TypeGroupeGEP {
  uint32_t Ident;
  Chaine Nom;
  uint32_t Effectif;
  Boolean Traite;
  Chaine ANFF;
  uint32_t NumeroEtablissementBase;  // TXiEtablissementBase, never 0
  uint32_t NumeroContrat;            // TXiContrat, never 0
};
MK_TYPEINFO_RECORD(TypeGroupeGEP, MK_CHAMP(TypeGroupeGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeGroupeGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeGroupeGEP, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeGroupeGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeGroupeGEP, ANFF, &TypeInfo_String),
                   MK_CHAMP(TypeGroupeGEP, NumeroEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeGroupeGEP, NumeroContrat, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeGroupeGEP);

class TXiGroupeGEP_Base : public TXiClientServeur<TypeGroupeGEP> {
  MK_CLASSE(TXiGroupeGEP_Base);

 public:
  TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase);

  void DeclarerReferences() override;

  // The imported group of that base establishment with exactly that name,
  // 0 when none.
  uint32_t GetNumeroGroupeGEP(uint32_t ANumeroEtablissementBase, const Chaine& ANom);
  // The imported groups of the contract, in number order.
  TypeListeCardinal GetGroupesGEPDeContrat(uint32_t ANumeroContrat);

  TXiContrat* FContrats;
  TXiEtablissementBase* FEtablissementsBase;
  TIndexComparaison<TypeGroupeGEP>* FIndexEtablissementBaseNom;  // unique
  TIndexComparaison<TypeGroupeGEP>* FIndexContrat;               // non-unique
};

class TXiGroupeGEP : public TXiGroupeGEP_Base {
  MK_CLASSE(TXiGroupeGEP);

 public:
  TXiGroupeGEP(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase);

  // The main base establishment and the contracts table's built-in contract
  // at this moment (0 while they do not exist); the rest empty, False or 0.
  void InitialiserArticle(TypeGroupeGEP& AArticle) override;
  using TXiGroupeGEP_Base::InitialiserArticle;
};
