#pragma once
// Stored form of the teaching disciplines (DISCIPLINE, file ".DSP"), each
// optionally tied to a discipline of the administrative import. The current
// record is written field by field; every product below 20 kept the texts in
// wide short strings; the grades product below 12 had no tie to the import
// (wide short strings from 11, single-byte ones below). Old formats are
// read only. Layouts and examples: storage/structure/format-documents-disciplines.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte8.h"
#include "tables/structure/TableTrv_Discipline.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetDiscipline(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                   \
  CHAMP(uint32_t, IdentDisciplineGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetDiscipline, 16);

// Every product below 20, 58 bytes.
#define MK_CHAMPS_TypeNetDisciplineTrvAvant2000(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(TypeChaineCourte8, Nom, &TypeInfo_TypeChaineCourte8, Main) \
  CHAMP(uint32_t, IdentDisciplineGEP, &TypeInfo_Cardinal, Main)    \
  CHAMP(TypeChaineCourte15, Libelle, &TypeInfo_TypeChaineCourte15, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDisciplineTrvAvant2000, 58);
// Grades product from 11 to below 12, 54 bytes.
#define MK_CHAMPS_TypeNetDisciplineVLMAvant12_0_0(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(TypeChaineCourte8, Code, &TypeInfo_TypeChaineCourte8, Main) \
  CHAMP(TypeChaineCourte15, Libelle, &TypeInfo_TypeChaineCourte15, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDisciplineVLMAvant12_0_0, 54);
// Grades product below 11, 32 bytes.
#define MK_CHAMPS_TypeNetDisciplineVLMAvant11_0_0(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(TypeChaineCourte8Ansi, Code, &TypeInfo_TypeChaineCourte8Ansi, Main) \
  CHAMP(TypeChaineCourteNAnsi<18>, Libelle, &TypeInfo_ChaineCourteAnsiStockee18, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDisciplineVLMAvant11_0_0, 32);

// The discipline of the import is an optional reference, both ways.
class TNetDiscipline : public TNetXiTrvType<TypeDiscipline, TypeNetDiscipline, &TypeInfo_TypeNetDiscipline> {
  MK_CLASSE(TNetDiscipline);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDiscipline& ANet, TypeDiscipline& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDiscipline& AArticle, TypeNetDiscipline& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetDisciplineTrvAvant2000 : public TNetXiTrvTypeAncien<TypeDiscipline, TypeNetDisciplineTrvAvant2000,
                                                              &TypeInfo_TypeNetDisciplineTrvAvant2000> {
  MK_CLASSE(TNetDisciplineTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineTrvAvant2000& ANet, TypeDiscipline& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The code becomes the name; the discipline of the import keeps its default.
class TNetDisciplineVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeDiscipline, TypeNetDisciplineVLMAvant12_0_0,
                                                                &TypeInfo_TypeNetDisciplineVLMAvant12_0_0> {
  MK_CLASSE(TNetDisciplineVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineVLMAvant12_0_0& ANet, TypeDiscipline& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The code becomes the name; the discipline of the import keeps its default.
class TNetDisciplineVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeDiscipline, TypeNetDisciplineVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetDisciplineVLMAvant11_0_0> {
  MK_CLASSE(TNetDisciplineVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineVLMAvant11_0_0& ANet, TypeDiscipline& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDiscipline {
 public:
  // Stored from 20.0.0.0 in the integrated base, 9.0.0.0 in the grades
  // product, in every version of the others; the grades product below 11
  // and below 12, and any product below 20, read their older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
