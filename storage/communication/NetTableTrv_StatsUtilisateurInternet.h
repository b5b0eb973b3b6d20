#pragma once
// Stored form of the connections of users to the web spaces
// (STATSUTILISATEURINTERNET, file ".STU"). The space of a row selects the
// table its user refers to (teachers, guardians, pupils, internship
// masters, pedagogical inspectors, staff); the other spaces have no user.
// The grades product kept two older records, read only: below 12 the
// inspectors were old agents, below 11 the guardians were one parents row
// per family. A deletion command converts nothing. No default row.
// Layouts: storage/communication/format-statistiques-internet.md. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"

class TBaseXiTrv;
class TNetBase;

// The connection days of a year: twelve Cardinals, one per month, day n at
// bit n.
using TypeTableauAnnuel = uint32_t[12];
inline constexpr TTypeInfo TypeInfo_TypeTableauAnnuel =
    TypeInfoTableauStatique<uint32_t[12]>(u"TypeTableauAnnuel", &TypeInfo_Cardinal, nullptr);

// Current record, 61 bytes.
#define MK_CHAMPS_TypeNetStatsUtilisateurInternet(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)               \
  CHAMP(uint8_t, Espace, &TypeInfo_Byte, Main) /* TypeGenreEspace */ \
  CHAMP(uint32_t, IdentUtilisateur, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, RangUtilisateur, &TypeInfo_Cardinal, Ecriture)     \
  CHAMP(TypeTableauAnnuel, Connexion, &TypeInfo_TypeTableauAnnuel, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStatsUtilisateurInternet, 61);
// Grades product below 12, the same 61 bytes.
#define MK_CHAMPS_TypeNetStatsUtilisateurInternetVLMAvant12_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint8_t, Espace, &TypeInfo_Byte, Main)                         \
  CHAMP(uint32_t, IdentUtilisateur, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, RangUtilisateur, &TypeInfo_Cardinal, Main)           \
  CHAMP(TypeTableauAnnuel, Connexion, &TypeInfo_TypeTableauAnnuel, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStatsUtilisateurInternetVLMAvant12_0_0, 61);
// Grades product below 11, aligned, 64 bytes.
#define MK_CHAMPS_TypeNetStatsUtilisateurInternetVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint8_t, Espace, &TypeInfo_Byte, Main)                         \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)               \
  CHAMP(uint32_t, IdentUtilisateur, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, RangUtilisateur, &TypeInfo_Cardinal, Main)           \
  CHAMP(TypeTableauAnnuel, Connexion, &TypeInfo_TypeTableauAnnuel, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStatsUtilisateurInternetVLMAvant11_0_0, 64);

namespace NetTableTrv_StatsUtilisateurInternet {
// The table whose rows are the users of space AEspace (its low 7 bits);
// nil for a space without users.
TXiClientServeur_* TableDEspace(TBaseXiTrv* ABase, uint8_t AEspace);
// The guardian of rank ARang among the guardians made from one old parents
// row (ANumeros, ascending): the element at ARang - 1, the first when that
// index is outside; 0 when there is none.
uint32_t NumeroResponsableDeRang(const std::vector<uint32_t>& ANumeros, uint32_t ARang);
}  // namespace NetTableTrv_StatsUtilisateurInternet

// Space, rank and connections copied; the user translated (required) in the
// table of the space.
class TNetStatsUtilisateurInternet
    : public TNetXiTrvType<TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternet,
                           &TypeInfo_TypeNetStatsUtilisateurInternet> {
  MK_CLASSE(TNetStatsUtilisateurInternet);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetStatsUtilisateurInternet& ANet, TypeStatsUtilisateurInternet& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeStatsUtilisateurInternet& AArticle, TypeNetStatsUtilisateurInternet& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// As the current format, except that an inspector is an old agent first
// passed through the translator "AgentVlmEnInspecteurPedagogique", and that
// the establishment's space has no user yet.
class TNetStatsUtilisateurInternetVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternetVLMAvant12_0_0,
                                 &TypeInfo_TypeNetStatsUtilisateurInternetVLMAvant12_0_0> {
  MK_CLASSE(TNetStatsUtilisateurInternetVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStatsUtilisateurInternetVLMAvant12_0_0& ANet,
                          TypeStatsUtilisateurInternet& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Teachers, pupils and internship masters as the current format, inspectors
// as below 12; a parents row stood for a family, whose guardian of the
// stored rank is taken. The other spaces have no user.
class TNetStatsUtilisateurInternetVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternetVLMAvant11_0_0,
                                 &TypeInfo_TypeNetStatsUtilisateurInternetVLMAvant11_0_0> {
  MK_CLASSE(TNetStatsUtilisateurInternetVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStatsUtilisateurInternetVLMAvant11_0_0& ANet,
                          TypeStatsUtilisateurInternet& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;

 protected:
  // The numbers of the guardians made from the old parents row AIdent,
  // ascending. The base object holds no table of old parents rows, so no
  // guardian is known: the rank selection then leaves the user 0, without
  // error, as for a family of which no guardian was made.
  virtual std::vector<uint32_t> NumerosResponsablesDIdent(uint32_t AIdent);
};

class TInstanciateurStatsUtilisateurInternet {
 public:
  // STATSUTILISATEURINTERNET (".STU"), stored from 20.0.0.0 in the
  // integrated base and the timetable product, in every version of the
  // others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
