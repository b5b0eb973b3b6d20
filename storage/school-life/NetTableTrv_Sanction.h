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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Sanction.h"

class TNetBase;

// Current record, 64 bytes as stored (the text counts 4).
struct TypeNetSanction {
  uint32_t Ident;
  TDateTime DateDemande;
  uint32_t IdentObjetDossier;
  uint32_t IdentNatureSanction;
  uint32_t IdentEleve;
  uint32_t IdentPersonnel;
  TDateTime DateDebut;
  TDateTime DateFin;
  Chaine Commentaire;
  float Duree;
  uint8_t GenreDuree;
  uint8_t DemiJourneeDebut;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
};
MK_TYPEINFO_RECORD(TypeNetSanction, MK_CHAMP(TypeNetSanction, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanction, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanction, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanction, IdentNatureSanction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanction, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanction, IdentPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanction, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanction, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanction, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetSanction, Duree, &TypeInfo_Single),
                   MK_CHAMP(TypeNetSanction, GenreDuree, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSanction, DemiJourneeDebut, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSanction, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanction, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanction, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSanction, SMSEnvoye, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSanction) == 64);

#pragma pack(push, 1)
// Grades product from 12 to below 20, 572 bytes.
struct TypeNetSanctionVLMAvantTarvik {
  uint32_t Ident;
  TDateTime DateDemande;
  uint32_t IdentObjetDossier;
  uint32_t IdentNatureSanction;
  uint32_t IdentEleve;
  uint32_t IdentPersonnel;
  TDateTime DateDebut;
  TDateTime DateFin;
  TypeChaineCourte255 Commentaire;
  float Duree;
  uint8_t GenreDuree;
  uint8_t DemiJourneeDebut;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
};
// Grades product from 11 to below 12, 576 bytes: an unused leading word and
// the old agent.
struct TypeNetSanctionVLMAvant12_0_0 {
  int32_t Bidon;
  uint32_t Ident;
  TDateTime DateDemande;
  uint32_t IdentObjetDossier;
  uint32_t IdentNatureSanction;
  uint32_t IdentEleve;
  uint32_t IdentAgent;
  TDateTime DateDebut;
  TDateTime DateFin;
  TypeChaineCourte255 Commentaire;
  float Duree;
  uint8_t GenreDuree;
  uint8_t DemiJourneeDebut;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
};
// Grades product below 11 (read raw), 328 bytes with the padding of its
// aligned layout.
struct TypeNetSanctionVLMAvant11_0_0 {
  int32_t Bidon;
  uint32_t Ident;
  TDateTime DateDemande;
  uint32_t IdentObjetDossier;
  uint32_t IdentNatureSanction;
  uint32_t IdentEleve;
  uint32_t IdentAgent;
  TDateTime DateDebut;
  TDateTime DateFin;
  TypeChaineCourte255Ansi Commentaire;
  float Duree;
  uint8_t GenreDuree;
  uint8_t DemiJourneeDebut;
  uint8_t Bourrage1[2];
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
  uint8_t Bourrage2[6];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSanctionVLMAvantTarvik) == 572 &&
              offsetof(TypeNetSanctionVLMAvantTarvik, Commentaire) == 44 &&
              offsetof(TypeNetSanctionVLMAvantTarvik, Duree) == 556 &&
              offsetof(TypeNetSanctionVLMAvantTarvik, IdentLettreType) == 562 &&
              offsetof(TypeNetSanctionVLMAvantTarvik, LettreEnvoyee) == 570);
static_assert(sizeof(TypeNetSanctionVLMAvant12_0_0) == 576 &&
              offsetof(TypeNetSanctionVLMAvant12_0_0, IdentAgent) == 28 &&
              offsetof(TypeNetSanctionVLMAvant12_0_0, Commentaire) == 48 &&
              offsetof(TypeNetSanctionVLMAvant12_0_0, Duree) == 560 &&
              offsetof(TypeNetSanctionVLMAvant12_0_0, IdentLettreType) == 566 &&
              offsetof(TypeNetSanctionVLMAvant12_0_0, SMSEnvoye) == 575);
static_assert(sizeof(TypeNetSanctionVLMAvant11_0_0) == 328 &&
              offsetof(TypeNetSanctionVLMAvant11_0_0, Commentaire) == 48 &&
              offsetof(TypeNetSanctionVLMAvant11_0_0, Duree) == 304 &&
              offsetof(TypeNetSanctionVLMAvant11_0_0, DemiJourneeDebut) == 309 &&
              offsetof(TypeNetSanctionVLMAvant11_0_0, IdentLettreType) == 312 &&
              offsetof(TypeNetSanctionVLMAvant11_0_0, SMSEnvoye) == 321);
MK_TYPEINFO_RECORD(TypeNetSanctionVLMAvantTarvik, MK_CHAMP(TypeNetSanctionVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, IdentNatureSanction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, IdentPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, Commentaire, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, Duree, &TypeInfo_Single),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, GenreDuree, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, DemiJourneeDebut, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSanctionVLMAvantTarvik, SMSEnvoye, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetSanctionVLMAvant12_0_0, MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, Bidon, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, IdentNatureSanction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, IdentAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, Commentaire, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, Duree, &TypeInfo_Single),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, GenreDuree, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, DemiJourneeDebut, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSanctionVLMAvant12_0_0, SMSEnvoye, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetSanctionVLMAvant11_0_0, MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, Bidon, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, IdentNatureSanction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, IdentAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, Duree, &TypeInfo_Single),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, GenreDuree, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, DemiJourneeDebut, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, SMSEnvoye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSanctionVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets6));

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
