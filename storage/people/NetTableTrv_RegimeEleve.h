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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/people/TableTrv_RegimeEleve.h"

class TNetBase;

// Current record, 18 bytes as stored (each text counts 4).
struct TypeNetRegimeEleve {
  uint32_t Ident;
  Chaine LibelleCourt;
  Chaine LibelleLong;
  TypeRepasEleve GenreRegime;
  Boolean Internat;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeNetRegimeEleve, MK_CHAMP(TypeNetRegimeEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRegimeEleve, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetRegimeEleve, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetRegimeEleve, GenreRegime, &TypeInfo_TypeRepasEleve),
                   MK_CHAMP(TypeNetRegimeEleve, Internat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRegimeEleve, CodeSconet, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRegimeEleve) == 18);

#pragma pack(push, 1)
// Grades product below 11 (read raw), 60 bytes.
struct TypeNetRegimeEleveVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte50Ansi LibelleLong;
  TypeRepasEleve GenreRegime;
  Boolean Internat;
  TypeChaineCourte2Ansi CodeSconet;
};
// Grades product from 11 to below 12, 114 bytes.
struct TypeNetRegimeEleveVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte50 LibelleLong;
  TypeRepasEleve GenreRegime;
  Boolean Internat;
  TypeChaineCourte2 CodeSconet;
};
// Timetable product below 16, 114 bytes: no meals nor boarding flag.
struct TypeNetRegimeQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeGEP;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRegimeEleveVLMAvant11_0_0) == 60 &&
              offsetof(TypeNetRegimeEleveVLMAvant11_0_0, GenreRegime) == 55 &&
              offsetof(TypeNetRegimeEleveVLMAvant11_0_0, CodeSconet) == 57);
static_assert(sizeof(TypeNetRegimeEleveVLMAvant12_0_0) == 114 &&
              offsetof(TypeNetRegimeEleveVLMAvant12_0_0, GenreRegime) == 106 &&
              offsetof(TypeNetRegimeEleveVLMAvant12_0_0, CodeSconet) == 108);
static_assert(sizeof(TypeNetRegimeQELAvant1600) == 114 && offsetof(TypeNetRegimeQELAvant1600, LibelleCourt) == 86 &&
              offsetof(TypeNetRegimeQELAvant1600, CodeGEP) == 108);
MK_TYPEINFO_RECORD(TypeNetRegimeEleveVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant11_0_0, LibelleLong, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant11_0_0, GenreRegime, &TypeInfo_TypeRepasEleve),
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant11_0_0, Internat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant11_0_0, CodeSconet, &TypeInfo_TypeChaineCourte2Ansi));
MK_TYPEINFO_RECORD(TypeNetRegimeEleveVLMAvant12_0_0,
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant12_0_0, LibelleLong, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant12_0_0, GenreRegime, &TypeInfo_TypeRepasEleve),
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant12_0_0, Internat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRegimeEleveVLMAvant12_0_0, CodeSconet, &TypeInfo_TypeChaineCourte2));
MK_TYPEINFO_RECORD(TypeNetRegimeQELAvant1600, MK_CHAMP(TypeNetRegimeQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRegimeQELAvant1600, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetRegimeQELAvant1600, LibelleCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetRegimeQELAvant1600, CodeGEP, &TypeInfo_TypeChaineCourte2));

class TNetRegimeEleve
    : public TNetXiTrvType<TypeRegimeEleve, TypeNetRegimeEleve, &TypeInfo_TypeNetRegimeEleve> {
  MK_CLASSE(TNetRegimeEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRegimeEleve& ANet, TypeRegimeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRegimeEleve& AArticle, TypeNetRegimeEleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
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
