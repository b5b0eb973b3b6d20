#pragma once
// Stored form of the punishments given to pupils (PUNITION, file ".PUN").
// The current record is written field by field; the grades product from 11
// to below 12 stored the same fields with the old agent as requester, and
// below 11 an aligned record with single-byte texts, both read only. An old
// agent reaches today's staff through the agents' translator filled while
// the old agents table is read ("AgentVlmEnPersonnel").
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
#include "tables/school-life/TableTrv_Punition.h"

class TNetBase;

// Current record, 63 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetPunition(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentNaturePunition, &TypeInfo_Cardinal, Main)      \
  CHAMP(TDateTime, DateDemande, &TypeInfo_TDateTime, Ecriture)        \
  CHAMP(uint32_t, IdentPersonnelDemandeur, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentProfesseurDemandeur, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)        \
  CHAMP(Chaine, Circonstance, &TypeInfo_String, Copie)                \
  CHAMP(Chaine, CommentaireDemande, &TypeInfo_String, Copie)          \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)             \
  CHAMP(Boolean, LettreEnvoyee, &TypeInfo_Boolean, Ecriture)          \
  CHAMP(Boolean, SMSEnvoye, &TypeInfo_Boolean, Ecriture)              \
  CHAMP(uint32_t, PlaceExclusion, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, DureePunition, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(Boolean, RetenueMultiple, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetPunition, 63);

// Grades product from 11 to below 12: the current layout, the requester
// being an old agent.
#define MK_CHAMPS_TypeNetPunitionVLMAvant12_0_0(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentNaturePunition, &TypeInfo_Cardinal, Main)      \
  CHAMP(TDateTime, DateDemande, &TypeInfo_TDateTime, Main)            \
  CHAMP(uint32_t, IdentAgentDemandeur, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentProfesseurDemandeur, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)        \
  CHAMP(Chaine, Circonstance, &TypeInfo_String, Copie)                \
  CHAMP(Chaine, CommentaireDemande, &TypeInfo_String, Copie)          \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)             \
  CHAMP(Boolean, LettreEnvoyee, &TypeInfo_Boolean, Main)              \
  CHAMP(Boolean, SMSEnvoye, &TypeInfo_Boolean, Main)                  \
  CHAMP(uint32_t, PlaceExclusion, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, DureePunition, &TypeInfo_Cardinal, Main)            \
  CHAMP(Boolean, RetenueMultiple, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetPunitionVLMAvant12_0_0, 63);

// Grades product below 11 (read raw), 576 bytes with the padding of its
// aligned layout.
#define MK_CHAMPS_TypeNetPunitionVLMAvant11_0_0(CHAMP)                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(uint32_t, IdentNaturePunition, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint8_t[4], Bourrage1, &TypeInfo_Octets4, Aucune)                                      \
  CHAMP(TDateTime, DateDemande, &TypeInfo_TDateTime, Main)                                     \
  CHAMP(uint32_t, IdentAgentDemandeur, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentProfesseurDemandeur, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte255Ansi, Circonstance, &TypeInfo_TypeChaineCourte255Ansi, Copie)       \
  CHAMP(TypeChaineCourte255Ansi, CommentaireDemande, &TypeInfo_TypeChaineCourte255Ansi, Copie) \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(Boolean, LettreEnvoyee, &TypeInfo_Boolean, Main)                                       \
  CHAMP(Boolean, SMSEnvoye, &TypeInfo_Boolean, Main)                                           \
  CHAMP(uint8_t[2], Bourrage2, &TypeInfo_Octets2, Aucune)                                      \
  CHAMP(uint32_t, PlaceExclusion, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(uint32_t, DureePunition, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(Boolean, RetenueMultiple, &TypeInfo_Boolean, Main)                                     \
  CHAMP(uint8_t[3], Bourrage3, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPunitionVLMAvant11_0_0, 576);

// References: the pupil and the nature are required; the requesters, the
// file object, the templates and the subject may be 0.
class TNetPunition : public TNetXiTrvType<TypePunition, TypeNetPunition, &TypeInfo_TypeNetPunition> {
  MK_CLASSE(TNetPunition);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPunition& ANet, TypePunition& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePunition& AArticle, TypeNetPunition& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetPunitionVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypePunition, TypeNetPunitionVLMAvant12_0_0, &TypeInfo_TypeNetPunitionVLMAvant12_0_0> {
  MK_CLASSE(TNetPunitionVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPunitionVLMAvant12_0_0& ANet, TypePunition& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetPunitionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypePunition, TypeNetPunitionVLMAvant11_0_0, &TypeInfo_TypeNetPunitionVLMAvant11_0_0> {
  MK_CLASSE(TNetPunitionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPunitionVLMAvant11_0_0& ANet, TypePunition& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurPunition {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the others; the grades product below 11, then
  // below 12, reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
