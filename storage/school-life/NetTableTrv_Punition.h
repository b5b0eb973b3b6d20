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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Punition.h"

class TNetBase;

// Current record, 63 bytes as stored (each text counts 4).
struct TypeNetPunition {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentNaturePunition;
  TDateTime DateDemande;
  uint32_t IdentPersonnelDemandeur;
  uint32_t IdentProfesseurDemandeur;
  uint32_t IdentObjetDossier;
  Chaine Circonstance;
  Chaine CommentaireDemande;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
  uint32_t PlaceExclusion;
  uint32_t IdentMatiere;
  uint32_t DureePunition;
  Boolean RetenueMultiple;
};
MK_TYPEINFO_RECORD(TypeNetPunition, MK_CHAMP(TypeNetPunition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, IdentNaturePunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPunition, IdentPersonnelDemandeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, IdentProfesseurDemandeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, Circonstance, &TypeInfo_String),
                   MK_CHAMP(TypeNetPunition, CommentaireDemande, &TypeInfo_String),
                   MK_CHAMP(TypeNetPunition, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPunition, SMSEnvoye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPunition, PlaceExclusion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, DureePunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunition, RetenueMultiple, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPunition) == 63);

// Grades product from 11 to below 12: the current layout, the requester
// being an old agent.
struct TypeNetPunitionVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentNaturePunition;
  TDateTime DateDemande;
  uint32_t IdentAgentDemandeur;
  uint32_t IdentProfesseurDemandeur;
  uint32_t IdentObjetDossier;
  Chaine Circonstance;
  Chaine CommentaireDemande;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
  uint32_t PlaceExclusion;
  uint32_t IdentMatiere;
  uint32_t DureePunition;
  Boolean RetenueMultiple;
};
MK_TYPEINFO_RECORD(TypeNetPunitionVLMAvant12_0_0, MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, IdentNaturePunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, IdentAgentDemandeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, IdentProfesseurDemandeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, Circonstance, &TypeInfo_String),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, CommentaireDemande, &TypeInfo_String),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, SMSEnvoye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, PlaceExclusion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, DureePunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant12_0_0, RetenueMultiple, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPunitionVLMAvant12_0_0) == 63);

#pragma pack(push, 1)
// Grades product below 11 (read raw), 576 bytes with the padding of its
// aligned layout.
struct TypeNetPunitionVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentNaturePunition;
  uint8_t Bourrage1[4];
  TDateTime DateDemande;
  uint32_t IdentAgentDemandeur;
  uint32_t IdentProfesseurDemandeur;
  uint32_t IdentObjetDossier;
  TypeChaineCourte255Ansi Circonstance;
  TypeChaineCourte255Ansi CommentaireDemande;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
  uint8_t Bourrage2[2];
  uint32_t PlaceExclusion;
  uint32_t IdentMatiere;
  uint32_t DureePunition;
  Boolean RetenueMultiple;
  uint8_t Bourrage3[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPunitionVLMAvant11_0_0) == 576 &&
              offsetof(TypeNetPunitionVLMAvant11_0_0, DateDemande) == 16 &&
              offsetof(TypeNetPunitionVLMAvant11_0_0, IdentAgentDemandeur) == 24 &&
              offsetof(TypeNetPunitionVLMAvant11_0_0, Circonstance) == 36 &&
              offsetof(TypeNetPunitionVLMAvant11_0_0, CommentaireDemande) == 292 &&
              offsetof(TypeNetPunitionVLMAvant11_0_0, IdentLettreType) == 548 &&
              offsetof(TypeNetPunitionVLMAvant11_0_0, LettreEnvoyee) == 556 &&
              offsetof(TypeNetPunitionVLMAvant11_0_0, PlaceExclusion) == 560 &&
              offsetof(TypeNetPunitionVLMAvant11_0_0, RetenueMultiple) == 572);
MK_TYPEINFO_RECORD(TypeNetPunitionVLMAvant11_0_0, MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, IdentNaturePunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, IdentAgentDemandeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, IdentProfesseurDemandeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, Circonstance, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, CommentaireDemande, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, SMSEnvoye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, PlaceExclusion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, DureePunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, RetenueMultiple, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPunitionVLMAvant11_0_0, Bourrage3, &TypeInfo_Octets3));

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
