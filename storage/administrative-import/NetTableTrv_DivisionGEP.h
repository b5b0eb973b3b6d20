#pragma once
// Stored form of the divisions (classes and class parts) of the
// administrative import (DIVISIONGEP, in the base's main file): the head
// teacher of the import (optional), the base establishment (required) and
// the contract, optional on reading but required on writing, so that a
// division without a contract is written with ident 0 and reported. The
// current record is written field by field; every product below 20 kept
// the texts in wide short strings (66 packed bytes), and the timetable
// product below 16 numbered its establishments differently, its idents
// being translated through "SuppressionEtablissementQELAvantTarvik". Old
// formats are read only. Layouts and examples:
// storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"

class TNetBase;

// Current record, 30 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetDivisionGEP(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                       \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie)              \
  CHAMP(Boolean, Partie, &TypeInfo_Boolean, Copie)                  \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Chaine, ANFF, &TypeInfo_String, Copie)                      \
  CHAMP(uint32_t, IdentEtablissementBase, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentContrat, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetDivisionGEP, 30);

// Every product below 20, 66 bytes.
#define MK_CHAMPS_TypeNetDivisionGEPTrvAvant2000(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                \
  CHAMP(Boolean, Partie, &TypeInfo_Boolean, Main)                    \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)      \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)                    \
  CHAMP(TypeChaineCourte4, ANFF, &TypeInfo_TypeChaineCourte4, Main)  \
  CHAMP(uint32_t, IdentEtablissementBase, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentContrat, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDivisionGEPTrvAvant2000, 66);
// Timetable product below 16: the same layout, the establishment ident
// named IdentEtablissement.
#define MK_CHAMPS_TypeNetDivisionGEPQELAvant1600(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                \
  CHAMP(Boolean, Partie, &TypeInfo_Boolean, Main)                    \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)      \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)                    \
  CHAMP(TypeChaineCourte4, ANFF, &TypeInfo_TypeChaineCourte4, Main)  \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentContrat, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDivisionGEPQELAvant1600, 66);

class TNetDivisionGEP : public TNetXiTrvType<TypeDivisionGEP, TypeNetDivisionGEP, &TypeInfo_TypeNetDivisionGEP> {
  MK_CLASSE(TNetDivisionGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDivisionGEP& ANet, TypeDivisionGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDivisionGEP& AArticle, TypeNetDivisionGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetDivisionGEPTrvAvant2000 : public TNetXiTrvTypeAncien<TypeDivisionGEP, TypeNetDivisionGEPTrvAvant2000,
                                                               &TypeInfo_TypeNetDivisionGEPTrvAvant2000> {
  MK_CLASSE(TNetDivisionGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDivisionGEPTrvAvant2000& ANet, TypeDivisionGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The establishment ident goes through the translator
// "SuppressionEtablissementQELAvantTarvik" first: an ident it does not know
// (or a missing translator) becomes 0, reported as a missing establishment.
class TNetDivisionGEPQELAvant1600 : public TNetXiTrvTypeAncien<TypeDivisionGEP, TypeNetDivisionGEPQELAvant1600,
                                                               &TypeInfo_TypeNetDivisionGEPQELAvant1600> {
  MK_CLASSE(TNetDivisionGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDivisionGEPQELAvant1600& ANet, TypeDivisionGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDivisionGEP {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the others; the
  // timetable product below 16, and any product below 20, read their older
  // records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
