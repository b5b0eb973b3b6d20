#pragma once
// Stored form of the reasons for which a pupil leaves the school
// (MOTIFDESORTIE, file ".MSE"). The current record is written field by
// field; bases below 20 kept short strings, and grades bases below 11 an
// aligned record of single-byte strings read as raw bytes. Older forms are
// read only. Layouts: storage/school-life/format-motifs.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_MotifDeSortie.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMotifDeSortie(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)  \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie) \
  CHAMP(Chaine, CodeSconet, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetMotifDeSortie, 16);

// Every product below 20, 114 bytes.
#define MK_CHAMPS_TypeNetMotifDeSortieTrvAvant20_0_0(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(TypeChaineCourte2, CodeSconet, &TypeInfo_TypeChaineCourte2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifDeSortieTrvAvant20_0_0, 114);
// Grades product below 11 (read raw), 60 bytes, no padding.
#define MK_CHAMPS_TypeNetMotifDeSortieVLMAvant11_0_0(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(TypeChaineCourte40Ansi, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi, Copie)  \
  CHAMP(TypeChaineCourte10Ansi, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi, Copie) \
  CHAMP(TypeChaineCourte3Ansi, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifDeSortieVLMAvant11_0_0, 60);

class TNetMotifDeSortie
    : public TNetXiTrvCopie<TypeMotifDeSortie, TypeNetMotifDeSortie, &TypeInfo_TypeNetMotifDeSortie> {
  MK_CLASSE(TNetMotifDeSortie);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetMotifDeSortieTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeMotifDeSortie, TypeNetMotifDeSortieTrvAvant20_0_0,
                                 &TypeInfo_TypeNetMotifDeSortieTrvAvant20_0_0> {
  MK_CLASSE(TNetMotifDeSortieTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifDeSortieTrvAvant20_0_0& ANet, TypeMotifDeSortie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMotifDeSortieVLMAvant11_0_0
    : public TNetXiTrvCopieAncien<TypeMotifDeSortie, TypeNetMotifDeSortieVLMAvant11_0_0,
                                  &TypeInfo_TypeNetMotifDeSortieVLMAvant11_0_0> {
  MK_CLASSE(TNetMotifDeSortieVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurMotifDeSortie {
 public:
  // MOTIFDESORTIE, stored from 20.0.0.0 in the integrated base, from
  // 10.0.0.0 in the grades product and in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
