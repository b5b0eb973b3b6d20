#pragma once
// Stored form of the disciplines of the administrative import
// (DISCIPLINEGEP, in the base's main file). The current record is written
// field by field; every product below 20 kept the texts in wide short
// strings, and the timetable product below 16 added a processed flag that
// is no longer read. Old formats are read only. Layouts and examples:
// storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"

class TNetBase;

// Current record, 12 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetDisciplineGEP(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetDisciplineGEP, 12);

// Every product below 20, 38 bytes.
#define MK_CHAMPS_TypeNetDisciplineGEPTrvAvant2000(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                 \
  CHAMP(TypeChaineCourte5, Nom, &TypeInfo_TypeChaineCourte5, Main) \
  CHAMP(TypeChaineCourte10, Libelle, &TypeInfo_TypeChaineCourte10, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDisciplineGEPTrvAvant2000, 38);
// Timetable product below 16, 39 bytes.
#define MK_CHAMPS_TypeNetDisciplineGEPQELAvant1600(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte5, Nom, &TypeInfo_TypeChaineCourte5, Main)       \
  CHAMP(TypeChaineCourte10, Libelle, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDisciplineGEPQELAvant1600, 39);

class TNetDisciplineGEP
    : public TNetXiTrvCopie<TypeDisciplineGEP, TypeNetDisciplineGEP, &TypeInfo_TypeNetDisciplineGEP> {
  MK_CLASSE(TNetDisciplineGEP);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetDisciplineGEPTrvAvant2000 : public TNetXiTrvTypeAncien<TypeDisciplineGEP, TypeNetDisciplineGEPTrvAvant2000,
                                                                 &TypeInfo_TypeNetDisciplineGEPTrvAvant2000> {
  MK_CLASSE(TNetDisciplineGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineGEPTrvAvant2000& ANet, TypeDisciplineGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetDisciplineGEPQELAvant1600 : public TNetXiTrvTypeAncien<TypeDisciplineGEP, TypeNetDisciplineGEPQELAvant1600,
                                                                 &TypeInfo_TypeNetDisciplineGEPQELAvant1600> {
  MK_CLASSE(TNetDisciplineGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineGEPQELAvant1600& ANet, TypeDisciplineGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDisciplineGEP {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the others; the
  // timetable product below 16, and any product below 20, read their older
  // records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
