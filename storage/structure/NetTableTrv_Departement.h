#pragma once
// Stored form of the departments (DEPARTEMENT, file ".DEP"). The current
// record is written field by field. Every product below 20 kept the texts
// in wide short strings; the grades product below 12 called the code its
// number and did not normalise it (wide short strings from 11, single-byte
// ones below), so its codes go through TXiDepartement::FormaterCode. Old
// formats are read only. Layouts and examples:
// storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/structure/TableTrv_Departement.h"

class TNetBase;

// Current record, 12 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetDepartement(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)      \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetDepartement, 12);

// Every product below 20, 74 bytes.
#define MK_CHAMPS_TypeNetDepartementTrvAvant2000(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(TypeChaineCourte3, Code, &TypeInfo_TypeChaineCourte3, Main) \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDepartementTrvAvant2000, 74);
// Grades product from 11 to below 12, 72 bytes.
#define MK_CHAMPS_TypeNetDepartementVLMAvantTarvik(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                   \
  CHAMP(TypeChaineCourte2, Numero, &TypeInfo_TypeChaineCourte2, Main) \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDepartementVLMAvantTarvik, 72);
// Grades product below 11, 40 bytes.
#define MK_CHAMPS_TypeNetDepartementVLMAvant11_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte2Ansi, Numero, &TypeInfo_TypeChaineCourte2Ansi, Main) \
  CHAMP(TypeChaineCourte32Ansi, Libelle, &TypeInfo_TypeChaineCourte32Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDepartementVLMAvant11_0_0, 40);

class TNetDepartement : public TNetXiTrvCopie<TypeDepartement, TypeNetDepartement, &TypeInfo_TypeNetDepartement> {
  MK_CLASSE(TNetDepartement);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

// The stored code is kept as it is.
class TNetDepartementTrvAvant2000 : public TNetXiTrvTypeAncien<TypeDepartement, TypeNetDepartementTrvAvant2000,
                                                               &TypeInfo_TypeNetDepartementTrvAvant2000> {
  MK_CLASSE(TNetDepartementTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDepartementTrvAvant2000& ANet, TypeDepartement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetDepartementVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeDepartement, TypeNetDepartementVLMAvantTarvik,
                                                                 &TypeInfo_TypeNetDepartementVLMAvantTarvik> {
  MK_CLASSE(TNetDepartementVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDepartementVLMAvantTarvik& ANet, TypeDepartement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetDepartementVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeDepartement, TypeNetDepartementVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetDepartementVLMAvant11_0_0> {
  MK_CLASSE(TNetDepartementVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDepartementVLMAvant11_0_0& ANet, TypeDepartement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDepartement {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, in every version of the others; the grades product below 11
  // and below 12, and any product below 20, read their older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
