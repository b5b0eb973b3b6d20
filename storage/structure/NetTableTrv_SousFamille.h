#pragma once
// Stored form of the sub-families (SOUSFAMILLE, file ".SFM"). The current
// record is written field by field; the timetable product below 20 and the
// grades product below 20 kept records with short strings, read only. A
// sub-family refers to its family (required) by IDENT; its names are not
// made unique. Layouts: storage/structure/format-familles.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_SousFamille.h"

class TNetBase;

// The single-byte short string of capacity 19 (20 bytes).
using TypeNetSousFamilleChaineCourte19Ansi = TypeChaineCourteNAnsi<19>;
static_assert(sizeof(TypeNetSousFamilleChaineCourte19Ansi) == 20);
inline constexpr TChampTypeInfo TypeNetSousFamilleChaineCourte19Ansi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetSousFamilleChaineCourte19Ansi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetSousFamilleChaineCourte19Ansi, FCaracteres, &TypeInfo_CaracteresAnsi19)};
inline constexpr TTypeInfo TypeInfo_TypeNetSousFamilleChaineCourte19Ansi =
    TypeInfoRecord<TypeNetSousFamilleChaineCourte19Ansi>(u"TypeChaineCourte19Ansi",
                                                         TypeNetSousFamilleChaineCourte19Ansi_ChampsTypeInfo);

// Current record, 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSousFamille(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Ecriture)       \
  CHAMP(uint32_t, IdentFamille, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSousFamille, 12);

// Timetable product below 20, 70 bytes.
#define MK_CHAMPS_TypeNetSousFamilleQELAvantTarvik(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(uint32_t, IdentFamille, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSousFamilleQELAvantTarvik, 70);
// Grades product below 20 (from 11), 44 bytes: 2 bytes of padding at the end.
#define MK_CHAMPS_TypeNetSousFamilleVLMAvantTarvik(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentFamille, &TypeInfo_Cardinal, Main)            \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSousFamilleVLMAvantTarvik, 44);
// Grades product below 11 (read raw), 28 bytes.
#define MK_CHAMPS_TypeNetSousFamilleVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentFamille, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeNetSousFamilleChaineCourte19Ansi, Nom, &TypeInfo_TypeNetSousFamilleChaineCourte19Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSousFamilleVLMAvant11_0_0, 28);

class TNetSousFamille : public TNetXiTrvType<TypeSousFamille, TypeNetSousFamille, &TypeInfo_TypeNetSousFamille> {
  MK_CLASSE(TNetSousFamille);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSousFamille& ANet, TypeSousFamille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSousFamille& AArticle, TypeNetSousFamille& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSousFamilleQELAvantTarvik : public TNetXiTrvTypeAncien<TypeSousFamille, TypeNetSousFamilleQELAvantTarvik,
                                                                 &TypeInfo_TypeNetSousFamilleQELAvantTarvik> {
  MK_CLASSE(TNetSousFamilleQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSousFamilleQELAvantTarvik& ANet, TypeSousFamille& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSousFamilleVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeSousFamille, TypeNetSousFamilleVLMAvantTarvik,
                                                                 &TypeInfo_TypeNetSousFamilleVLMAvantTarvik> {
  MK_CLASSE(TNetSousFamilleVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSousFamilleVLMAvantTarvik& ANet, TypeSousFamille& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSousFamilleVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeSousFamille, TypeNetSousFamilleVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetSousFamilleVLMAvant11_0_0> {
  MK_CLASSE(TNetSousFamilleVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSousFamilleVLMAvant11_0_0& ANet, TypeSousFamille& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSousFamille {
 public:
  // SOUSFAMILLE, stored from 20.0.0.0 in the integrated base, from 9.0.0.0
  // in the grades product, in every version of the timetable product (older
  // records below 20).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
