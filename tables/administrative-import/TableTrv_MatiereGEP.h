#pragma once
// The subjects of the administrative import (GEP): registration code, code,
// labels, the import's ETP flag, whether the import has processed the row,
// and the base establishment they belong to. Code and registration code are
// each unique within one base establishment. A new row belongs to the
// principal base establishment. No restriction, no built-in row.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiEtablissementBase;

struct TypeMatiereGEP {
  uint32_t Ident;
  // The subject's registration code in the import.
  Chaine Matricule;
  Chaine Code;
  Chaine Libelle;
  Chaine LibelleLong;
  Boolean ETP;
  // The import has processed the row.
  Boolean Traite;
  uint32_t NumeroEtablissementBase;  // never 0
};
MK_TYPEINFO_RECORD(TypeMatiereGEP, MK_CHAMP(TypeMatiereGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMatiereGEP, Matricule, &TypeInfo_String),
                   MK_CHAMP(TypeMatiereGEP, Code, &TypeInfo_String),
                   MK_CHAMP(TypeMatiereGEP, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMatiereGEP, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeMatiereGEP, ETP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMatiereGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMatiereGEP, NumeroEtablissementBase, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeMatiereGEP);

class TXiMatiereGEP_Base : public TXiClientServeur<TypeMatiereGEP> {
  MK_CLASSE(TXiMatiereGEP_Base);

 public:
  // AEtablissementsBase must not be null: every new row reads the principal
  // base establishment.
  explicit TXiMatiereGEP_Base(TXiEtablissementBase* AEtablissementsBase);

  void DeclarerReferences() override;

  TXiEtablissementBase* FEtablissementsBase;
  TIndexComparaison<TypeMatiereGEP>* FIndexEtablissementCode;       // unique
  TIndexComparaison<TypeMatiereGEP>* FIndexEtablissementMatricule;  // unique
  TIndexComparaison<TypeMatiereGEP>* FIndexLibelleLong;             // non-unique
  TIndexComparaison<TypeMatiereGEP>* FIndexLibelle;                 // non-unique
};

class TXiMatiereGEP : public TXiMatiereGEP_Base {
  MK_CLASSE(TXiMatiereGEP);

 public:
  explicit TXiMatiereGEP(TXiEtablissementBase* AEtablissementsBase);

  // The principal base establishment (0 when there is none).
  void InitialiserArticle(TypeMatiereGEP& AArticle) override;
  using TXiMatiereGEP_Base::InitialiserArticle;

  // The subject of that establishment with that code, 0 when none.
  uint32_t NumeroMatiereGEPDeCode(uint32_t ANumeroEtablissementBase, const Chaine& ACode);
  // The subject of that establishment with that registration code, 0 when none.
  uint32_t NumeroMatiereGEPDeMatricule(uint32_t ANumeroEtablissementBase, const Chaine& AMatricule);
};
