#pragma once
// Stored form of the pairings of timetable-product labels with rows of the
// grades product (CORRESPONDANCE, file ".COR"). The current record is
// written field by field; grades bases below 20 kept short strings, those
// below 11 an aligned record of length-prefixed strings read as raw bytes.
// IdentVLM is a grades-product number, copied as it is.
// Layout: storage/people/format-personnes-comptes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_Correspondance.h"

class TNetBase;

// Current record, 17 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetCorrespondance(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(uint32_t, IdentVLM, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle1QeL, &TypeInfo_String, Copie)  \
  CHAMP(Chaine, Libelle2QeL, &TypeInfo_String, Copie)  \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Ecriture) /* TypeCorrespondanceRessourceQeL */
MK_ENREGISTREMENT_STOCKE(TypeNetCorrespondance, 17);

// Grades product from 11 to below 20, 113 bytes.
#define MK_CHAMPS_TypeNetCorrespondanceVLMAvantTarvik(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(uint32_t, IdentVLM, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(TypeChaineCourte25, Libelle1QeL, &TypeInfo_TypeChaineCourte25, Main) \
  CHAMP(TypeChaineCourte25, Libelle2QeL, &TypeInfo_TypeChaineCourte25, Main) \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCorrespondanceVLMAvantTarvik, 113);
// Grades product below 11 (read raw), 64 bytes.
#define MK_CHAMPS_TypeNetCorrespondanceVLMAvant11_0_0(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                         \
  CHAMP(uint32_t, IdentVLM, &TypeInfo_Cardinal, Copie)                                      \
  CHAMP(TypeChaineCourteNAnsi<25>, Libelle1QeL, &TypeInfo_ChaineCourteAnsiStockee25, Copie) \
  CHAMP(TypeChaineCourteNAnsi<25>, Libelle2QeL, &TypeInfo_ChaineCourteAnsiStockee25, Copie) \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)                                               \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCorrespondanceVLMAvant11_0_0, 64);

// The genre byte is checked while reading: an unknown value reads as the
// first genre and is reported.
class TNetCorrespondance
    : public TNetXiTrvCopie<TypeCorrespondance, TypeNetCorrespondance, &TypeInfo_TypeNetCorrespondance> {
  MK_CLASSE(TNetCorrespondance);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetCorrespondance& ANet, TypeCorrespondance& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetCorrespondanceVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeCorrespondance, TypeNetCorrespondanceVLMAvantTarvik,
                                 &TypeInfo_TypeNetCorrespondanceVLMAvantTarvik> {
  MK_CLASSE(TNetCorrespondanceVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCorrespondanceVLMAvantTarvik& ANet, TypeCorrespondance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetCorrespondanceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCorrespondance, TypeNetCorrespondanceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetCorrespondanceVLMAvant11_0_0> {
  MK_CLASSE(TNetCorrespondanceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCorrespondanceVLMAvant11_0_0& ANet, TypeCorrespondance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCorrespondance {
 public:
  // CORRESPONDANCE, stored from 20.0.0.0 in the integrated base and the
  // timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
