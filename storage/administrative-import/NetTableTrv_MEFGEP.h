#pragma once
// Stored form of the training modules of the administrative file (MEFGEP,
// in the base's main file). The current record is written field by field
// and refers to the statistical module by ident; the records below 20 kept
// short strings, and the timetable product below 16 named the statistical
// module by its code.
// Layouts and examples: storage/structure/format-mef-modalites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"

class TNetBase;

// Current record, 32 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMEFGEP(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, Matricule, &TypeInfo_String, Copie)    \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)         \
  CHAMP(Chaine, Code2, &TypeInfo_String, Copie)        \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)      \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)  \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, IdentMEFStat4, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMEFGEP, 32);

// Every product below 20 (but the timetable one below 16), 158 bytes.
#define MK_CHAMPS_TypeNetMEFGEPTrvAvant2000(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                           \
  CHAMP(TypeChaineCourte11, Matricule, &TypeInfo_TypeChaineCourte11, Main)   \
  CHAMP(TypeChaineCourte6, Code, &TypeInfo_TypeChaineCourte6, Main)          \
  CHAMP(TypeChaineCourte5, Code2, &TypeInfo_TypeChaineCourte5, Main)         \
  CHAMP(TypeChaineCourte6, Libelle, &TypeInfo_TypeChaineCourte6, Main)       \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentMEFStat4, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMEFGEPTrvAvant2000, 158);
// Timetable product below 16, 164 bytes: the statistical module's code.
#define MK_CHAMPS_TypeNetMEFGEPAvant1600(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                           \
  CHAMP(TypeChaineCourte11, Matricule, &TypeInfo_TypeChaineCourte11, Main)   \
  CHAMP(TypeChaineCourte6, Code, &TypeInfo_TypeChaineCourte6, Main)          \
  CHAMP(TypeChaineCourte5, Code2, &TypeInfo_TypeChaineCourte5, Main)         \
  CHAMP(TypeChaineCourte6, Libelle, &TypeInfo_TypeChaineCourte6, Main)       \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                        \
  CHAMP(TypeChaineCourte4, CodeMEFStat4, &TypeInfo_TypeChaineCourte4, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMEFGEPAvant1600, 164);

// The statistical module is an optional reference by ident (0 for none; an
// unknown ident is a conversion error and reads 0).
class TNetMEFGEP : public TNetXiTrvType<TypeMEFGEP, TypeNetMEFGEP, &TypeInfo_TypeNetMEFGEP> {
  MK_CLASSE(TNetMEFGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMEFGEP& ANet, TypeMEFGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMEFGEP& AArticle, TypeNetMEFGEP& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetMEFGEPTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeMEFGEP, TypeNetMEFGEPTrvAvant2000, &TypeInfo_TypeNetMEFGEPTrvAvant2000> {
  MK_CLASSE(TNetMEFGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMEFGEPTrvAvant2000& ANet, TypeMEFGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The statistical module found by its code, 0 when none; a code that no
// module has is reported ("Code MEF Stat4 Inexistant") and the row still
// read.
class TNetMEFGEPQELAvant1600
    : public TNetXiTrvTypeAncien<TypeMEFGEP, TypeNetMEFGEPAvant1600, &TypeInfo_TypeNetMEFGEPAvant1600> {
  MK_CLASSE(TNetMEFGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMEFGEPAvant1600& ANet, TypeMEFGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurMEFGEP {
 public:
  // MEFGEP, in the main file: from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the timetable one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
