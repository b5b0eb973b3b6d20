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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/timetable/TableTrv_Alternance.h"

class TNetBase;

// Current record, 22 bytes as stored (the code counts 4).
#define MK_CHAMPS_TypeNetAlternance(CHAMP)                                                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                        \
  CHAMP(TypeOrigineCreationAlternance, OrigineCreation, &TypeInfo_TypeOrigineCreationAlternance, Ecriture) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                                                             \
  CHAMP(uint32_t, Numerateur, &TypeInfo_Cardinal, Copie)                                                   \
  CHAMP(TypeChoixFrequencePlace, ChoixFrequence, &TypeInfo_TypeChoixFrequencePlace, Copie)                 \
  CHAMP(TypeDomaine, DomaineAlternance, &TypeInfo_TypeDomaine, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAlternance, 22);

// Every product below 20 (but the timetable product below 16), 26 bytes.
#define MK_CHAMPS_TypeNetAlternanceTrvAvant2000(CHAMP)                                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                    \
  CHAMP(TypeOrigineCreationAlternance, OrigineCreation, &TypeInfo_TypeOrigineCreationAlternance, Main) \
  CHAMP(TypeChaineCourte3, Code, &TypeInfo_TypeChaineCourte3, Main)                                    \
  CHAMP(uint32_t, Numerateur, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(TypeChoixFrequencePlace, ChoixFrequence, &TypeInfo_TypeChoixFrequencePlace, Copie)             \
  CHAMP(TypeDomaine, DomaineAlternance, &TypeInfo_TypeDomaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAlternanceTrvAvant2000, 26);
// Timetable product below 16, 25 bytes: no origin.
#define MK_CHAMPS_TypeNetAlternanceQELAvant1600(CHAMP)                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                        \
  CHAMP(TypeChaineCourte3, Code, &TypeInfo_TypeChaineCourte3, Copie)                       \
  CHAMP(uint32_t, Numerateur, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(TypeChoixFrequencePlace, ChoixFrequence, &TypeInfo_TypeChoixFrequencePlace, Copie) \
  CHAMP(TypeDomaine, DomaineAlternance, &TypeInfo_TypeDomaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAlternanceQELAvant1600, 25);

// An origin byte the enumeration lacks is read as OCA_Utilisateur and
// reported.
class TNetAlternance : public TNetXiTrvCopie<TypeAlternance, TypeNetAlternance, &TypeInfo_TypeNetAlternance> {
  MK_CLASSE(TNetAlternance);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetAlternance& ANet, TypeAlternance& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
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
