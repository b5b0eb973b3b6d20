#pragma once
// Stored form of the week alternations (ALTERNANCE, in the base's main
// file). The current record is written field by field; bases below 20 kept
// a packed record with a short-string code, and the timetable product below
// 16 one without the origin, which is then recognised from the code and the
// numerator. The built-in alternations (empty, every week, the fortnights)
// are found, or created outside server-copy mode, and recorded by origin in
// the table each time its default rows are handled.
// Layouts and examples: storage/timetable/format-alternances.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/timetable/TableTrv_Alternance.h"

class TNetBase;

// Current record, 22 bytes as stored (the code counts 4).
struct TypeNetAlternance {
  uint32_t Ident;
  TypeOrigineCreationAlternance OrigineCreation;
  Chaine Code;
  uint32_t Numerateur;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
MK_TYPEINFO_RECORD(TypeNetAlternance, MK_CHAMP(TypeNetAlternance, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternance, OrigineCreation, &TypeInfo_TypeOrigineCreationAlternance),
                   MK_CHAMP(TypeNetAlternance, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetAlternance, Numerateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternance, ChoixFrequence, &TypeInfo_TypeChoixFrequencePlace),
                   MK_CHAMP(TypeNetAlternance, DomaineAlternance, &TypeInfo_TypeDomaine));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAlternance) == 22);

#pragma pack(push, 1)
// Every product below 20 (but the timetable product below 16), 26 bytes.
struct TypeNetAlternanceTrvAvant2000 {
  uint32_t Ident;
  TypeOrigineCreationAlternance OrigineCreation;
  TypeChaineCourte3 Code;
  uint32_t Numerateur;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
// Timetable product below 16, 25 bytes: no origin.
struct TypeNetAlternanceQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte3 Code;
  uint32_t Numerateur;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAlternanceTrvAvant2000) == 26 &&
              offsetof(TypeNetAlternanceTrvAvant2000, OrigineCreation) == 4 &&
              offsetof(TypeNetAlternanceTrvAvant2000, Code) == 5 &&
              offsetof(TypeNetAlternanceTrvAvant2000, Numerateur) == 13 &&
              offsetof(TypeNetAlternanceTrvAvant2000, ChoixFrequence) == 17 &&
              offsetof(TypeNetAlternanceTrvAvant2000, DomaineAlternance) == 18);
static_assert(sizeof(TypeNetAlternanceQELAvant1600) == 25 && offsetof(TypeNetAlternanceQELAvant1600, Code) == 4 &&
              offsetof(TypeNetAlternanceQELAvant1600, Numerateur) == 12 &&
              offsetof(TypeNetAlternanceQELAvant1600, ChoixFrequence) == 16 &&
              offsetof(TypeNetAlternanceQELAvant1600, DomaineAlternance) == 17);
MK_TYPEINFO_RECORD(TypeNetAlternanceTrvAvant2000, MK_CHAMP(TypeNetAlternanceTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceTrvAvant2000, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationAlternance),
                   MK_CHAMP(TypeNetAlternanceTrvAvant2000, Code, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetAlternanceTrvAvant2000, Numerateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceTrvAvant2000, ChoixFrequence, &TypeInfo_TypeChoixFrequencePlace),
                   MK_CHAMP(TypeNetAlternanceTrvAvant2000, DomaineAlternance, &TypeInfo_TypeDomaine));
MK_TYPEINFO_RECORD(TypeNetAlternanceQELAvant1600, MK_CHAMP(TypeNetAlternanceQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceQELAvant1600, Code, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetAlternanceQELAvant1600, Numerateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAlternanceQELAvant1600, ChoixFrequence, &TypeInfo_TypeChoixFrequencePlace),
                   MK_CHAMP(TypeNetAlternanceQELAvant1600, DomaineAlternance, &TypeInfo_TypeDomaine));

// An origin byte the enumeration lacks is read as OCA_Utilisateur and
// reported.
class TNetAlternance : public TNetXiTrvType<TypeAlternance, TypeNetAlternance, &TypeInfo_TypeNetAlternance> {
  MK_CLASSE(TNetAlternance);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAlternance& ANet, TypeAlternance& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAlternance& AArticle, TypeNetAlternance& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAlternanceTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeAlternance, TypeNetAlternanceTrvAvant2000,
                                 &TypeInfo_TypeNetAlternanceTrvAvant2000> {
  MK_CLASSE(TNetAlternanceTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAlternanceTrvAvant2000& ANet, TypeAlternance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAlternanceQELAvant1600
    : public TNetXiTrvTypeAncien<TypeAlternance, TypeNetAlternanceQELAvant1600,
                                 &TypeInfo_TypeNetAlternanceQELAvant1600> {
  MK_CLASSE(TNetAlternanceQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAlternanceQELAvant1600& ANet, TypeAlternance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;

  // The origin of an alternation of the timetable product, which stored
  // none: the built-in codes (compared ignoring case, untrimmed: "" is the
  // empty alternation, then "H", "Q", "Q1", "Q2", "T1", "T2", "T3", "T12",
  // "T13", "T23", "S1", "S2"), else a single week w (1 to 52) written "Fw"
  // with numerator 0 or "w" with numerator 1 (case included), else a row of
  // the users' own.
  static TypeOrigineCreationAlternance OrigineDeCode(const Chaine& ACode, uint32_t ANumerateur);
};

// The five built-in alternations, in this order, with N the number of weeks
// of the year and M = (N + 1) div 2:
//   OCA_Vide    ""   numerator 0  every week        no week
//   OCA_Pre_H   "H"  N            every week        weeks 1 to 52
//   OCA_Pre_Q   "Q"  M            both fortnights   weeks 1 to 52
//   OCA_Pre_Q1  "Q1" M            first fortnight   weeks 1 to 52
//   OCA_Pre_Q2  "Q2" M            second fortnight  weeks 1 to 52
// (codes translated). Each is found by its origin, else created through the
// alternations' service outside server-copy mode (a refusal leaves it out);
// its number, even 0, is recorded as the table's built-in one of that origin.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxAlternance);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurAlternance {
 public:
  // ALTERNANCE, in the main file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product and in every version of the
  // others; the timetable product below 16, then any product below 20, read
  // the older records. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
