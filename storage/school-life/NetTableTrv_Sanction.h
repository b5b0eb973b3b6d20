#pragma once
// Stored form of the disciplinary sanctions of pupils (SANCTION, file
// ".SAN"). The current record is written field by field; the grades product
// below 20 kept the comment in a wide short string (below 12 with an old
// agent instead of the staff member, below 11 in an aligned record with a
// single-byte comment), read only. While such an old base is read, a
// sanction whose pupil went to the pupils' history is dropped silently and
// noted in the pupils' separation converter, so that the incident-file
// elements that point to it are dropped in turn.
// Layouts and examples: storage/school-life/format-punitions-sanctions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Sanction.h"

class TNetBase;

// Current record, 64 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSanction(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(TDateTime, DateDemande, &TypeInfo_TDateTime, Ecriture)   \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentNatureSanction, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main)      \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Ecriture)     \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Ecriture)       \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)            \
  CHAMP(float, Duree, &TypeInfo_Single, Ecriture)                \
  CHAMP(uint8_t, GenreDuree, &TypeInfo_Byte, Main)               \
  CHAMP(uint8_t, DemiJourneeDebut, &TypeInfo_Byte, Main)         \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)        \
  CHAMP(Boolean, LettreEnvoyee, &TypeInfo_Boolean, Ecriture)     \
  CHAMP(Boolean, SMSEnvoye, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetSanction, 64);

// Grades product from 12 to below 20, 572 bytes.
#define MK_CHAMPS_TypeNetSanctionVLMAvantTarvik(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TDateTime, DateDemande, &TypeInfo_TDateTime, Main)                     \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentNatureSanction, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main)                    \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)                       \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)                         \
  CHAMP(TypeChaineCourte255, Commentaire, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(float, Duree, &TypeInfo_Single, Main)                                  \
  CHAMP(uint8_t, GenreDuree, &TypeInfo_Byte, Main)                             \
  CHAMP(uint8_t, DemiJourneeDebut, &TypeInfo_Byte, Main)                       \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                      \
  CHAMP(Boolean, LettreEnvoyee, &TypeInfo_Boolean, Main)                       \
  CHAMP(Boolean, SMSEnvoye, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSanctionVLMAvantTarvik, 572);
// Grades product from 11 to below 12, 576 bytes: an unused leading word and
// the old agent.
#define MK_CHAMPS_TypeNetSanctionVLMAvant12_0_0(CHAMP)                         \
  CHAMP(int32_t, Bidon, &TypeInfo_Integer, Main)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TDateTime, DateDemande, &TypeInfo_TDateTime, Main)                     \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentNatureSanction, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentAgent, &TypeInfo_Cardinal, Main)                        \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)                       \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)                         \
  CHAMP(TypeChaineCourte255, Commentaire, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(float, Duree, &TypeInfo_Single, Main)                                  \
  CHAMP(uint8_t, GenreDuree, &TypeInfo_Byte, Main)                             \
  CHAMP(uint8_t, DemiJourneeDebut, &TypeInfo_Byte, Main)                       \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                      \
  CHAMP(Boolean, LettreEnvoyee, &TypeInfo_Boolean, Main)                       \
  CHAMP(Boolean, SMSEnvoye, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSanctionVLMAvant12_0_0, 576);
// Grades product below 11 (read raw), 328 bytes with the padding of its
// aligned layout.
#define MK_CHAMPS_TypeNetSanctionVLMAvant11_0_0(CHAMP)                                  \
  CHAMP(int32_t, Bidon, &TypeInfo_Integer, Main)                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(TDateTime, DateDemande, &TypeInfo_TDateTime, Main)                              \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentNatureSanction, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentAgent, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)                                \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)                                  \
  CHAMP(TypeChaineCourte255Ansi, Commentaire, &TypeInfo_TypeChaineCourte255Ansi, Copie) \
  CHAMP(float, Duree, &TypeInfo_Single, Main)                                           \
  CHAMP(uint8_t, GenreDuree, &TypeInfo_Byte, Main)                                      \
  CHAMP(uint8_t, DemiJourneeDebut, &TypeInfo_Byte, Main)                                \
  CHAMP(uint8_t[2], Bourrage1, &TypeInfo_Octets2, Aucune)                               \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                               \
  CHAMP(Boolean, LettreEnvoyee, &TypeInfo_Boolean, Main)                                \
  CHAMP(Boolean, SMSEnvoye, &TypeInfo_Boolean, Main)                                    \
  CHAMP(uint8_t[6], Bourrage2, &TypeInfo_Octets6, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSanctionVLMAvant11_0_0, 328);

// References: the pupil, the file object and the nature are required; the
// staff member and the templates may be 0. An unknown duration kind or
// half-day is reported and read as the first value.
class TNetSanction : public TNetXiTrvType<TypeSanction, TypeNetSanction, &TypeInfo_TypeNetSanction> {
  MK_CLASSE(TNetSanction);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSanction& ANet, TypeSanction& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSanction& AArticle, TypeNetSanction& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The old forms: as the current one, then a sanction left without a pupil
// either is dropped silently (its pupil went to history) or is handed on
// without any conversion error.
class TNetSanctionVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSanction, TypeNetSanctionVLMAvantTarvik, &TypeInfo_TypeNetSanctionVLMAvantTarvik> {
  MK_CLASSE(TNetSanctionVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSanctionVLMAvantTarvik& ANet, TypeSanction& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetSanctionVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeSanction, TypeNetSanctionVLMAvant12_0_0, &TypeInfo_TypeNetSanctionVLMAvant12_0_0> {
  MK_CLASSE(TNetSanctionVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSanctionVLMAvant12_0_0& ANet, TypeSanction& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetSanctionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSanction, TypeNetSanctionVLMAvant11_0_0, &TypeInfo_TypeNetSanctionVLMAvant11_0_0> {
  MK_CLASSE(TNetSanctionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSanctionVLMAvant11_0_0& ANet, TypeSanction& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurSanction {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the others; the grades product below 11, below 12
  // and below 20 reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
