#pragma once
// Stored form of the subjects of the administrative import (MATIEREGEP, in
// the base's main file), each belonging to a base establishment, which is
// required. The current record is written field by field; bases below 20
// kept the texts in short strings, read only; the timetable product below
// 16 also numbered its establishments differently, its idents being
// translated through "SuppressionEtablissementQELAvantTarvik". Layouts and
// examples: storage/structure/format-matieres.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

class TNetBase;

// Current record, 26 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMatiereGEP(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)   \
  CHAMP(Chaine, Matricule, &TypeInfo_String, Copie)   \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)        \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)     \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie) \
  CHAMP(Boolean, ETP, &TypeInfo_Boolean, Copie)       \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)    \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMatiereGEP, 26);

// Every product below 20, 172 bytes.
#define MK_CHAMPS_TypeNetMatiereGEPTrvAvant20_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TypeChaineCourte6, Matricule, &TypeInfo_TypeChaineCourte6, Main)     \
  CHAMP(TypeChaineCourte6, Code, &TypeInfo_TypeChaineCourte6, Main)          \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)     \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(Boolean, ETP, &TypeInfo_Boolean, Copie)                              \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)                           \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMatiereGEPTrvAvant20_0_0, 172);
// The timetable product below 16 kept the same layout.
using TypeNetMatiereGEPQELAvant1600 = TypeNetMatiereGEPTrvAvant20_0_0;

// The base establishment is required both ways.
class TNetMatiereGEP : public TNetXiTrvType<TypeMatiereGEP, TypeNetMatiereGEP, &TypeInfo_TypeNetMatiereGEP> {
  MK_CLASSE(TNetMatiereGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMatiereGEP& ANet, TypeMatiereGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMatiereGEP& AArticle, TypeNetMatiereGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetMatiereGEPTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeMatiereGEP, TypeNetMatiereGEPTrvAvant20_0_0,
                                 &TypeInfo_TypeNetMatiereGEPTrvAvant20_0_0> {
  MK_CLASSE(TNetMatiereGEPTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMatiereGEPTrvAvant20_0_0& ANet, TypeMatiereGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;

 protected:
  // The stored establishment ident as the current base knows it.
  virtual uint32_t IdentEtablissementActuel(uint32_t AIdentStocke);
};

// The establishment ident goes through the translator
// "SuppressionEtablissementQELAvantTarvik" first: an ident it does not know
// (or a missing translator) becomes 0, reported as a missing establishment.
class TNetMatiereGEPQELAvant1600 : public TNetMatiereGEPTrvAvant20_0_0 {
  MK_CLASSE(TNetMatiereGEPQELAvant1600);

 public:
  using TNetMatiereGEPTrvAvant20_0_0::TNetMatiereGEPTrvAvant20_0_0;

 protected:
  uint32_t IdentEtablissementActuel(uint32_t AIdentStocke) override;
};

class TInstanciateurMatiereGEP {
 public:
  // MATIEREGEP, in the main file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product and in every version of the
  // timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
