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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/school-life/TableTrv_NatureSanction.h"

class TNetBase;

// Current record, 18 bytes as stored (the text counts 4).
struct TypeNetNatureSanction {
  uint32_t Ident;
  uint8_t OrigineCreation;
  Chaine Libelle;
  uint8_t GenreSanction;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
};
MK_TYPEINFO_RECORD(TypeNetNatureSanction, MK_CHAMP(TypeNetNatureSanction, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNatureSanction, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetNatureSanction, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetNatureSanction, GenreSanction, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetNatureSanction, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNatureSanction, IdentSMSType, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetNatureSanction) == 18);

#pragma pack(push, 1)
// Grades product from 11 to below 20: 115 bytes, the fields one after the
// other.
struct TypeNetNatureSanctionVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte50 Libelle;
  uint8_t GenreSanction;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
};
// Grades product below 11 (read raw), 64 bytes.
struct TypeNetNatureSanctionVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte50Ansi Libelle;
  uint8_t GenreSanction;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetNatureSanctionVLMAvantTarvik) == 115 &&
              offsetof(TypeNetNatureSanctionVLMAvantTarvik, GenreSanction) == 106 &&
              offsetof(TypeNetNatureSanctionVLMAvantTarvik, IdentSMSType) == 111);
static_assert(sizeof(TypeNetNatureSanctionVLMAvant11_0_0) == 64 &&
              offsetof(TypeNetNatureSanctionVLMAvant11_0_0, GenreSanction) == 55 &&
              offsetof(TypeNetNatureSanctionVLMAvant11_0_0, IdentLettreType) == 56 &&
              offsetof(TypeNetNatureSanctionVLMAvant11_0_0, IdentSMSType) == 60);
MK_TYPEINFO_RECORD(TypeNetNatureSanctionVLMAvantTarvik,
                   MK_CHAMP(TypeNetNatureSanctionVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNatureSanctionVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetNatureSanctionVLMAvantTarvik, GenreSanction, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetNatureSanctionVLMAvantTarvik, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNatureSanctionVLMAvantTarvik, IdentSMSType, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetNatureSanctionVLMAvant11_0_0,
                   MK_CHAMP(TypeNetNatureSanctionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNatureSanctionVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetNatureSanctionVLMAvant11_0_0, GenreSanction, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetNatureSanctionVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNatureSanctionVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal));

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
