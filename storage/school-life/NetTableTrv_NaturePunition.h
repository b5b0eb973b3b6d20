#pragma once
// Stored form of the natures of punishments (NATUREPUNITION, file ".NAP").
// The current record is written field by field with the origin of the
// built-in natures; the grades product below 20 stored a wide short-string
// label (below 11 a single-byte one) and no origin, which is then derived
// from the label. The four built-in natures are put in place each time the
// table has been read.
// Layouts and examples: storage/school-life/format-punitions-sanctions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/school-life/TableTrv_NaturePunition.h"

class TNetBase;

// Current record, 18 bytes as stored (the text counts 4).
struct TypeNetNaturePunition {
  uint32_t Ident;
  uint8_t OrigineCreation;
  Chaine Libelle;
  uint8_t GenrePunition;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
};
MK_TYPEINFO_RECORD(TypeNetNaturePunition, MK_CHAMP(TypeNetNaturePunition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNaturePunition, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetNaturePunition, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetNaturePunition, GenrePunition, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetNaturePunition, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNaturePunition, IdentSMSType, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetNaturePunition) == 18);

#pragma pack(push, 1)
// Grades product from 11 to below 20: 115 bytes, the fields one after the
// other.
struct TypeNetNaturePunitionVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte50 Libelle;
  uint8_t GenrePunition;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
};
// Grades product below 11 (read raw), 64 bytes.
struct TypeNetNaturePunitionVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte50Ansi Libelle;
  uint8_t GenrePunition;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetNaturePunitionVLMAvantTarvik) == 115 &&
              offsetof(TypeNetNaturePunitionVLMAvantTarvik, GenrePunition) == 106 &&
              offsetof(TypeNetNaturePunitionVLMAvantTarvik, IdentSMSType) == 111);
static_assert(sizeof(TypeNetNaturePunitionVLMAvant11_0_0) == 64 &&
              offsetof(TypeNetNaturePunitionVLMAvant11_0_0, GenrePunition) == 55 &&
              offsetof(TypeNetNaturePunitionVLMAvant11_0_0, IdentLettreType) == 56 &&
              offsetof(TypeNetNaturePunitionVLMAvant11_0_0, IdentSMSType) == 60);
MK_TYPEINFO_RECORD(TypeNetNaturePunitionVLMAvantTarvik,
                   MK_CHAMP(TypeNetNaturePunitionVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNaturePunitionVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetNaturePunitionVLMAvantTarvik, GenrePunition, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetNaturePunitionVLMAvantTarvik, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNaturePunitionVLMAvantTarvik, IdentSMSType, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetNaturePunitionVLMAvant11_0_0,
                   MK_CHAMP(TypeNetNaturePunitionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNaturePunitionVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetNaturePunitionVLMAvant11_0_0, GenrePunition, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetNaturePunitionVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNaturePunitionVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal));

// References: the two templates, not required. An unknown origin or kind
// is reported and read as the first value.
class TNetNaturePunition
    : public TNetXiTrvType<TypeNaturePunition, TypeNetNaturePunition, &TypeInfo_TypeNetNaturePunition> {
  MK_CLASSE(TNetNaturePunition);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNaturePunition& ANet, TypeNaturePunition& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNaturePunition& AArticle, TypeNetNaturePunition& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetNaturePunitionVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeNaturePunition, TypeNetNaturePunitionVLMAvantTarvik,
                                 &TypeInfo_TypeNetNaturePunitionVLMAvantTarvik> {
  MK_CLASSE(TNetNaturePunitionVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNaturePunitionVLMAvantTarvik& ANet, TypeNaturePunition& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetNaturePunitionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeNaturePunition, TypeNetNaturePunitionVLMAvant11_0_0,
                                 &TypeInfo_TypeNetNaturePunitionVLMAvant11_0_0> {
  MK_CLASSE(TNetNaturePunitionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNaturePunitionVLMAvant11_0_0& ANet, TypeNaturePunition& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The four built-in natures (course exclusion, detention, community work,
// extra homework, labels as translated), each time the table has been
// read: a row holding the origin is left as it is; else a row of that label
// is given the origin in the in-memory table; else the nature is created
// through the natures' service and given the origin. Nothing is created or
// changed while the base received from the main server is read. Failures
// are swallowed per nature.
class TGestionnaireArticlesInitiauxNaturePunition : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxNaturePunition);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurNaturePunition {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the others; the grades product below 11, then
  // below 20, reads its older records. Declares the default-row manager
  // whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
