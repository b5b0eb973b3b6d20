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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/school-life/TableTrv_NaturePunition.h"

class TNetBase;

// Current record, 18 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetNaturePunition(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)      \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)            \
  CHAMP(uint8_t, GenrePunition, &TypeInfo_Byte, Main)        \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetNaturePunition, 18);

// Grades product from 11 to below 20: 115 bytes, the fields one after the
// other.
#define MK_CHAMPS_TypeNetNaturePunitionVLMAvantTarvik(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte50, Libelle, &TypeInfo_TypeChaineCourte50, Main) \
  CHAMP(uint8_t, GenrePunition, &TypeInfo_Byte, Main)                    \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNaturePunitionVLMAvantTarvik, 115);
// Grades product below 11 (read raw), 64 bytes.
#define MK_CHAMPS_TypeNetNaturePunitionVLMAvant11_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                               \
  CHAMP(TypeChaineCourte50Ansi, Libelle, &TypeInfo_TypeChaineCourte50Ansi, Main) \
  CHAMP(uint8_t, GenrePunition, &TypeInfo_Byte, Main)                            \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNaturePunitionVLMAvant11_0_0, 64);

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
