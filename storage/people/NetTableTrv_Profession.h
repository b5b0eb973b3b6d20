#pragma once
// Stored form of the guardians' professions (PROFESSION, file ".PON"). The
// current record is written field by field; bases below 20 kept short
// strings (the timetable product below 16 named the code CodeGEP), and
// grades bases below 11 an aligned record of single-byte strings read as
// raw bytes. Older forms are read only.
// Layouts: storage/people/format-responsables.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_Profession.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetProfession(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)  \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie) \
  CHAMP(Chaine, CodeSconet, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetProfession, 16);

// Every product below 20, 114 bytes.
#define MK_CHAMPS_TypeNetProfessionTrvAvant2000(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(TypeChaineCourte2, CodeSconet, &TypeInfo_TypeChaineCourte2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfessionTrvAvant2000, 114);
// Timetable product below 16, 114 bytes: the same, the code named CodeGEP.
#define MK_CHAMPS_TypeNetProfessionQELAvant1600(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(TypeChaineCourte2, CodeGEP, &TypeInfo_TypeChaineCourte2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfessionQELAvant1600, 114);
// Grades product below 11 (read raw), 60 bytes, no padding.
#define MK_CHAMPS_TypeNetProfessionVLMAvant11_0_0(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(TypeChaineCourte40Ansi, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi, Copie)  \
  CHAMP(TypeChaineCourte10Ansi, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi, Copie) \
  CHAMP(TypeChaineCourte3Ansi, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfessionVLMAvant11_0_0, 60);

class TNetProfession : public TNetXiTrvCopie<TypeProfession, TypeNetProfession, &TypeInfo_TypeNetProfession> {
  MK_CLASSE(TNetProfession);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetProfessionTrvAvant2000 : public TNetXiTrvTypeAncien<TypeProfession, TypeNetProfessionTrvAvant2000,
                                                              &TypeInfo_TypeNetProfessionTrvAvant2000> {
  MK_CLASSE(TNetProfessionTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfessionTrvAvant2000& ANet, TypeProfession& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetProfessionQELAvant1600 : public TNetXiTrvTypeAncien<TypeProfession, TypeNetProfessionQELAvant1600,
                                                              &TypeInfo_TypeNetProfessionQELAvant1600> {
  MK_CLASSE(TNetProfessionQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfessionQELAvant1600& ANet, TypeProfession& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetProfessionVLMAvant11_0_0 : public TNetXiTrvCopieAncien<TypeProfession, TypeNetProfessionVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetProfessionVLMAvant11_0_0> {
  MK_CLASSE(TNetProfessionVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurProfession {
 public:
  // PROFESSION, stored from 20.0.0.0 in the integrated base, in every
  // version of the timetable product and from 10.0.0.0 in the grades
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
