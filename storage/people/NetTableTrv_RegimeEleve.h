#pragma once
// Stored form of the meal and boarding regimes (REGIMEELEVE, file ".RGM").
// The current record is written field by field; the grades product below 12
// and the timetable product below 16 kept older records, read only. A base
// whose table is still empty once read receives the three usual regimes.
// Layouts and examples: storage/people/format-regimes-provenances.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/people/TableTrv_RegimeEleve.h"

class TNetBase;

// Current record, 18 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetRegimeEleve(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                   \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie)                \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)                 \
  CHAMP(TypeRepasEleve, GenreRegime, &TypeInfo_TypeRepasEleve, Copie) \
  CHAMP(Boolean, Internat, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Chaine, CodeSconet, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRegimeEleve, 18);

// Grades product below 11 (read raw), 60 bytes.
#define MK_CHAMPS_TypeNetRegimeEleveVLMAvant11_0_0(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(TypeChaineCourte50Ansi, LibelleLong, &TypeInfo_TypeChaineCourte50Ansi, Copie) \
  CHAMP(TypeRepasEleve, GenreRegime, &TypeInfo_TypeRepasEleve, Copie)                 \
  CHAMP(Boolean, Internat, &TypeInfo_Boolean, Copie)                                  \
  CHAMP(TypeChaineCourte2Ansi, CodeSconet, &TypeInfo_TypeChaineCourte2Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRegimeEleveVLMAvant11_0_0, 60);
// Grades product from 11 to below 12, 114 bytes.
#define MK_CHAMPS_TypeNetRegimeEleveVLMAvant12_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte50, LibelleLong, &TypeInfo_TypeChaineCourte50, Copie) \
  CHAMP(TypeRepasEleve, GenreRegime, &TypeInfo_TypeRepasEleve, Copie)         \
  CHAMP(Boolean, Internat, &TypeInfo_Boolean, Copie)                          \
  CHAMP(TypeChaineCourte2, CodeSconet, &TypeInfo_TypeChaineCourte2, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRegimeEleveVLMAvant12_0_0, 114);
// Timetable product below 16, 114 bytes: no meals nor boarding flag.
#define MK_CHAMPS_TypeNetRegimeQELAvant1600(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Copie)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Copie) \
  CHAMP(TypeChaineCourte2, CodeGEP, &TypeInfo_TypeChaineCourte2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRegimeQELAvant1600, 114);

class TNetRegimeEleve : public TNetXiTrvCopie<TypeRegimeEleve, TypeNetRegimeEleve, &TypeInfo_TypeNetRegimeEleve> {
  MK_CLASSE(TNetRegimeEleve);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

// LibelleCourt is left empty.
class TNetRegimeEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRegimeEleve, TypeNetRegimeEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRegimeEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetRegimeEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRegimeEleveVLMAvant11_0_0& ANet, TypeRegimeEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// LibelleCourt is left empty.
class TNetRegimeEleveVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeRegimeEleve, TypeNetRegimeEleveVLMAvant12_0_0,
                                 &TypeInfo_TypeNetRegimeEleveVLMAvant12_0_0> {
  MK_CLASSE(TNetRegimeEleveVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRegimeEleveVLMAvant12_0_0& ANet, TypeRegimeEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// CodeSconet from CodeGEP; the meals and the boarding flag from the long
// label: "INTERNE" (case ignored) is a boarder with both meals,
// "DEMI-PENSIONNAIRE" has the midday meal, any other label neither.
class TNetRegimeQELAvant1600
    : public TNetXiTrvTypeAncien<TypeRegimeEleve, TypeNetRegimeQELAvant1600, &TypeInfo_TypeNetRegimeQELAvant1600> {
  MK_CLASSE(TNetRegimeQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRegimeQELAvant1600& ANet, TypeRegimeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The three usual regimes ("DEMI-PENSIONNAIRE", "EXTERNE", "INTERNE", as
// translated), created through the regimes' service when the table holds
// no row at all once read; a regime of that label already there is kept.
// Creation failures are swallowed.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxRegimeEleve);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurRegimeEleve {
 public:
  // REGIMEELEVE, stored from 20.0.0.0 in the integrated base and in every
  // version of the other products: the grades product below 11 and below
  // 12, and the timetable product below 16, read their older records.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
