#pragma once
// Stored form of the natures of sanctions (NATURESANCTION, file ".NAS").
// The current record is written field by field with the origin of the
// built-in natures; the grades product below 20 stored a wide short-string
// label (below 11 a single-byte one) and no origin, which is then derived
// from the label. The six built-in natures are put in place each time the
// table has been read.
// Layouts and examples: storage/school-life/format-punitions-sanctions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/school-life/TableTrv_NatureSanction.h"

class TNetBase;

// Current record, 18 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetNatureSanction(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)      \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)            \
  CHAMP(uint8_t, GenreSanction, &TypeInfo_Byte, Main)        \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetNatureSanction, 18);

// Grades product from 11 to below 20: 115 bytes, the fields one after the
// other.
#define MK_CHAMPS_TypeNetNatureSanctionVLMAvantTarvik(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte50, Libelle, &TypeInfo_TypeChaineCourte50, Main) \
  CHAMP(uint8_t, GenreSanction, &TypeInfo_Byte, Main)                    \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNatureSanctionVLMAvantTarvik, 115);
// Grades product below 11 (read raw), 64 bytes.
#define MK_CHAMPS_TypeNetNatureSanctionVLMAvant11_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                               \
  CHAMP(TypeChaineCourte50Ansi, Libelle, &TypeInfo_TypeChaineCourte50Ansi, Main) \
  CHAMP(uint8_t, GenreSanction, &TypeInfo_Byte, Main)                            \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNatureSanctionVLMAvant11_0_0, 64);

// References: the two templates, not required. An unknown origin or kind
// is reported and read as the first value.
class TNetNatureSanction
    : public TNetXiTrvType<TypeNatureSanction, TypeNetNatureSanction, &TypeInfo_TypeNetNatureSanction> {
  MK_CLASSE(TNetNatureSanction);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNatureSanction& ANet, TypeNatureSanction& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNatureSanction& AArticle, TypeNetNatureSanction& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetNatureSanctionVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeNatureSanction, TypeNetNatureSanctionVLMAvantTarvik,
                                 &TypeInfo_TypeNetNatureSanctionVLMAvantTarvik> {
  MK_CLASSE(TNetNatureSanctionVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNatureSanctionVLMAvantTarvik& ANet, TypeNatureSanction& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetNatureSanctionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeNatureSanction, TypeNetNatureSanctionVLMAvant11_0_0,
                                 &TypeInfo_TypeNetNatureSanctionVLMAvant11_0_0> {
  MK_CLASSE(TNetNatureSanctionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNatureSanctionVLMAvant11_0_0& ANet, TypeNatureSanction& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The six built-in natures (warning, reprimand, temporary and final
// exclusion, exclusion from boarding and from half-board, labels as
// translated), each time the table has been read: a row holding the
// origin is left as it is; else a row of that label is given the origin in
// the in-memory table; else the nature is created through the natures'
// service and given the origin. Nothing is created or changed while the
// base received from the main server is read. Failures are swallowed per
// nature.
class TGestionnaireArticlesInitiauxNatureSanction : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxNatureSanction);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurNatureSanction {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the others; the grades product below 11, then
  // below 20, reads its older records. Declares the default-row manager
  // whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
