#pragma once
// Stored form of the grading periods (PERIODENOTATION, file ".PER"). The
// current record is written field by field; the grades product below 20
// kept a short-string label and no origin nor abbreviation (single-byte
// label and a shared trimester/semester byte below 11); the timetable
// product below 20 kept only the ident and the label. Old origins come from
// the label. The default-row manager guarantees the six predefined periods
// and gives a new base three working periods.
// Layouts and examples: storage/structure/format-periodes-maquettes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

class TNetBase;
struct TResourceString;

// The place of a period in the year, 3 bytes: marking kind, trimester,
// semester (each checked against its enumeration when read).
#define MK_CHAMPS_TypeNetPeriodeDeNotation(CHAMP)             \
  CHAMP(uint8_t, GenreNotation, &TypeInfo_Byte, Main)         \
  CHAMP(uint8_t, NotationTrimestrielle, &TypeInfo_Byte, Main) \
  CHAMP(uint8_t, NotationSemestrielle, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPeriodeDeNotation, 3);
// The grades product below 11: the kind, then one byte that is the
// trimester of a quarterly period or the semester of a half-yearly one.
#define MK_CHAMPS_TypeNetPeriodeNotationVLMAvant11(CHAMP) \
  CHAMP(uint8_t, GenreNotation, &TypeInfo_Byte, Main)     \
  CHAMP(uint8_t, Notation, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPeriodeNotationVLMAvant11, 2);
static_assert(sizeof(TypeNetPeriodeDeNotation) == 3 && sizeof(TypeNetPeriodeNotationVLMAvant11) == 2);

// Current record, 33 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetPeriodeNotation(CHAMP)                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)                                           \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                 \
  CHAMP(Chaine, Abreviation, &TypeInfo_String, Copie)                                             \
  CHAMP(TypeNetPeriodeDeNotation, InfosPeriodeNotation, &TypeInfo_TypeNetPeriodeDeNotation, Main) \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Copie)                                            \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie)                                         \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPeriodeNotation, 33);

// Grades product below 11: an aligned record of 48 bytes read raw.
#define MK_CHAMPS_TypeNetPeriodeVLMAvant11_0_0(CHAMP)                                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                               \
  CHAMP(TypeChaineCourte20Ansi, Libelle, &TypeInfo_TypeChaineCourte20Ansi, Main)                                  \
  CHAMP(TypeNetPeriodeNotationVLMAvant11, InfosPeriodeNotation, &TypeInfo_TypeNetPeriodeNotationVLMAvant11, Main) \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Copie)                                                            \
  CHAMP(uint8_t[4], Bourrage, &TypeInfo_Octets4, Aucune)                                                          \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)                                                          \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPeriodeVLMAvant11_0_0, 48);
// Grades product below 20, 66 bytes.
#define MK_CHAMPS_TypeNetPeriodeNotationVLMAvantTarvik(CHAMP)                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main)                          \
  CHAMP(TypeNetPeriodeDeNotation, InfosPeriodeNotation, &TypeInfo_TypeNetPeriodeDeNotation, Main) \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Copie)                                            \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)                                          \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPeriodeNotationVLMAvantTarvik, 66);
// Timetable product below 20, 46 bytes.
#define MK_CHAMPS_TypeNetPeriodeNotationQELAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPeriodeNotationQELAvantTarvik, 46);

namespace NetTableTrv_PeriodeNotation {
// The origin of a period of an older grades-product record: "Trimestre 1"
// ... "Annuelle", "Bac blanc", "Brevet blanc", "Hors période" (case ignored
// in the user's locale), any other label a user's period.
TypeOrigineCreationPeriodeNotation OrigineDeLibelleVLM(const Chaine& ALibelle);
// The same for the timetable product: "T1 trimestre 1" ... "S2 semestre 2"
// and "CC contrôle continu" only.
TypeOrigineCreationPeriodeNotation OrigineDeLibelleQEL(const Chaine& ALibelle);

// The six predefined periods, in the order of TypeGenrePeriodeNotation (their
// origin is their rank + 1): label, abbreviation and place in the year.
struct TypePeriodePredefinie {
  const TResourceString* Libelle;
  const TResourceString* Abreviation;
  TypePeriodeDeNotation Infos;
};
const TypePeriodePredefinie (&PeriodesPredefinies())[6];
}  // namespace NetTableTrv_PeriodeNotation

// Every field both ways; an origin or a place byte beyond its enumeration
// is reported and read as 0.
class TNetPeriodeNotation
    : public TNetXiTrvType<TypePeriodeNotation, TypeNetPeriodeNotation, &TypeInfo_TypeNetPeriodeNotation> {
  MK_CLASSE(TNetPeriodeNotation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPeriodeNotation& ANet, TypePeriodeNotation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypePeriodeNotation& AArticle, TypeNetPeriodeNotation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The shared byte goes to both the trimester and the semester.
class TNetPeriodeVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypePeriodeNotation, TypeNetPeriodeVLMAvant11_0_0,
                                 &TypeInfo_TypeNetPeriodeVLMAvant11_0_0> {
  MK_CLASSE(TNetPeriodeVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPeriodeVLMAvant11_0_0& ANet, TypePeriodeNotation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetPeriodeNotationVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypePeriodeNotation, TypeNetPeriodeNotationVLMAvantTarvik,
                                 &TypeInfo_TypeNetPeriodeNotationVLMAvantTarvik> {
  MK_CLASSE(TNetPeriodeNotationVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPeriodeNotationVLMAvantTarvik& ANet, TypePeriodeNotation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Ident and label; every other field keeps the value of a new row. Before
// its rows are read, the report cards' default rows are ensured (the
// periods of such a base refer to them).
class TNetPeriodeNotationQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypePeriodeNotation, TypeNetPeriodeNotationQELAvantTarvik,
                                 &TypeInfo_TypeNetPeriodeNotationQELAvantTarvik> {
  MK_CLASSE(TNetPeriodeNotationQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPeriodeNotationQELAvantTarvik& ANet, TypePeriodeNotation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
};

// The six predefined periods, in origin order: found by origin, else a
// period of the (translated) label is given the origin, else one is created
// through the period service; each is then registered with the table as
// protected, as a main period and at its place (0 when missing). When the
// base is older than 20, a predefined period found by origin gets its
// current label and abbreviation back, a user's period bearing that label
// being renamed first ("<label> old<n>", n from 0 to 99). A new base also
// receives three working periods. While the server's copy is read nothing
// is created or changed. Failures leave the period out.
class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxPeriodeNotation);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;

  bool FBaseAncienne = false;

 private:
  uint32_t AssurerPeriode(bool AServeur, TypeOrigineCreationPeriodeNotation AOrigine, const Chaine& ALibelle,
                          const Chaine& AAbreviation, const TypePeriodeDeNotation& AInfos, Boolean AModifiable);
};

class TInstanciateurPeriodeNotation {
 public:
  // PERIODENOTATION, file ".PER", stored from 20.0.0.0 in the integrated
  // base and in every version of the other two products. Declares the
  // default-row manager (older-base flag below 20) whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
