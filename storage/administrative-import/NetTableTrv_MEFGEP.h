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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"

class TNetBase;

// Current record, 32 bytes as stored (each text counts 4).
struct TypeNetMEFGEP {
  uint32_t Ident;
  Chaine Matricule;
  Chaine Code;
  Chaine Code2;
  Chaine Libelle;
  Chaine LibelleLong;
  uint32_t Effectif;
  uint32_t IdentMEFStat4;
};
MK_TYPEINFO_RECORD(TypeNetMEFGEP, MK_CHAMP(TypeNetMEFGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFGEP, Matricule, &TypeInfo_String),
                   MK_CHAMP(TypeNetMEFGEP, Code, &TypeInfo_String), MK_CHAMP(TypeNetMEFGEP, Code2, &TypeInfo_String),
                   MK_CHAMP(TypeNetMEFGEP, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMEFGEP, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetMEFGEP, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFGEP, IdentMEFStat4, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMEFGEP) == 32);

#pragma pack(push, 1)
// Every product below 20 (but the timetable one below 16), 158 bytes.
struct TypeNetMEFGEPTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte11 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte5 Code2;
  TypeChaineCourte6 Libelle;
  TypeChaineCourte40 LibelleLong;
  uint32_t Effectif;
  uint32_t IdentMEFStat4;
};
// Timetable product below 16, 164 bytes: the statistical module's code.
struct TypeNetMEFGEPAvant1600 {
  uint32_t Ident;
  TypeChaineCourte11 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte5 Code2;
  TypeChaineCourte6 Libelle;
  TypeChaineCourte40 LibelleLong;
  uint32_t Effectif;
  TypeChaineCourte4 CodeMEFStat4;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMEFGEPTrvAvant2000) == 158 && offsetof(TypeNetMEFGEPTrvAvant2000, Effectif) == 150 &&
              offsetof(TypeNetMEFGEPTrvAvant2000, IdentMEFStat4) == 154);
static_assert(sizeof(TypeNetMEFGEPAvant1600) == 164 && offsetof(TypeNetMEFGEPAvant1600, CodeMEFStat4) == 154);
MK_TYPEINFO_RECORD(TypeNetMEFGEPTrvAvant2000, MK_CHAMP(TypeNetMEFGEPTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFGEPTrvAvant2000, Matricule, &TypeInfo_TypeChaineCourte11),
                   MK_CHAMP(TypeNetMEFGEPTrvAvant2000, Code, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMEFGEPTrvAvant2000, Code2, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetMEFGEPTrvAvant2000, Libelle, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMEFGEPTrvAvant2000, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMEFGEPTrvAvant2000, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFGEPTrvAvant2000, IdentMEFStat4, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetMEFGEPAvant1600, MK_CHAMP(TypeNetMEFGEPAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFGEPAvant1600, Matricule, &TypeInfo_TypeChaineCourte11),
                   MK_CHAMP(TypeNetMEFGEPAvant1600, Code, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMEFGEPAvant1600, Code2, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetMEFGEPAvant1600, Libelle, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMEFGEPAvant1600, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMEFGEPAvant1600, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFGEPAvant1600, CodeMEFStat4, &TypeInfo_TypeChaineCourte4));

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
