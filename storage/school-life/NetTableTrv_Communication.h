#pragma once
// Stored form of the communications with the families of pupils
// (COMMUNICATION, file ".CMO"). The current record is written field by
// field; the grades product below 20 kept the texts in wide short strings
// (below 12 with an old agent instead of the staff member, below 11 in an
// aligned record with single-byte texts), read only. While such an old base
// is read, a communication whose pupil went to the pupils' history is
// dropped silently and noted in the pupils' separation converter.
// Layouts and examples: storage/forecast/format-conseils-avis-communications.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Communication.h"

class TNetBase;

// Current record, 41 bytes as stored (each text counts 4).
struct TypeNetCommunication {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime Date;
  uint32_t IdentMedia;
  uint32_t IdentPersonnel;
  uint32_t IdentLettreEnvoyee;
  uint32_t IdentSMSType;
  Chaine Interlocuteur;
  Chaine Commentaire;
  Boolean PublicationWeb;
};
MK_TYPEINFO_RECORD(TypeNetCommunication, MK_CHAMP(TypeNetCommunication, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunication, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunication, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetCommunication, IdentMedia, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunication, IdentPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunication, IdentLettreEnvoyee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunication, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunication, Interlocuteur, &TypeInfo_String),
                   MK_CHAMP(TypeNetCommunication, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetCommunication, PublicationWeb, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetCommunication) == 41);

#pragma pack(push, 1)
// Grades product from 12 to below 20, 297 bytes.
struct TypeNetCommunicationVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime Date;
  uint32_t IdentMedia;
  uint32_t IdentPersonnel;
  uint32_t IdentLettreEnvoyee;
  uint32_t IdentSMSType;
  TypeChaineCourte80 Interlocuteur;
  TypeChaineCourte50 Commentaire;
  Boolean PublicationWeb;
};
// Grades product from 11 to below 12, 297 bytes: the old agent.
struct TypeNetCommunicationVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime Date;
  uint32_t IdentMedia;
  uint32_t IdentAgent;
  uint32_t IdentLettreEnvoyee;
  uint32_t IdentSMSType;
  TypeChaineCourte80 Interlocuteur;
  TypeChaineCourte50 Commentaire;
  Boolean PublicationWeb;
};
// Grades product below 11 (read raw), 168 bytes: the action stands for the
// medium and the letter sent for today's letter.
struct TypeNetCommunicationVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime Date;
  uint32_t IdentAction;
  uint32_t IdentAgent;
  uint32_t IdentCourrierEnvoye;
  uint32_t IdentSMSType;
  TypeChaineCourte80Ansi Interlocuteur;
  TypeChaineCourte50Ansi Commentaire;
  Boolean PublicationWeb;
  uint8_t Bourrage[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCommunicationVLMAvantTarvik) == 297 &&
              offsetof(TypeNetCommunicationVLMAvantTarvik, Interlocuteur) == 32 &&
              offsetof(TypeNetCommunicationVLMAvantTarvik, Commentaire) == 194 &&
              offsetof(TypeNetCommunicationVLMAvantTarvik, PublicationWeb) == 296);
static_assert(sizeof(TypeNetCommunicationVLMAvant12_0_0) == 297 &&
              offsetof(TypeNetCommunicationVLMAvant12_0_0, IdentAgent) == 20 &&
              offsetof(TypeNetCommunicationVLMAvant12_0_0, Commentaire) == 194);
static_assert(sizeof(TypeNetCommunicationVLMAvant11_0_0) == 168 &&
              offsetof(TypeNetCommunicationVLMAvant11_0_0, Interlocuteur) == 32 &&
              offsetof(TypeNetCommunicationVLMAvant11_0_0, Commentaire) == 113 &&
              offsetof(TypeNetCommunicationVLMAvant11_0_0, PublicationWeb) == 164);
MK_TYPEINFO_RECORD(TypeNetCommunicationVLMAvantTarvik,
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, IdentMedia, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, IdentPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, IdentLettreEnvoyee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, Interlocuteur, &TypeInfo_TypeChaineCourte80),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, Commentaire, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetCommunicationVLMAvantTarvik, PublicationWeb, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetCommunicationVLMAvant12_0_0,
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, IdentMedia, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, IdentAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, IdentLettreEnvoyee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, Interlocuteur, &TypeInfo_TypeChaineCourte80),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, Commentaire, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetCommunicationVLMAvant12_0_0, PublicationWeb, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetCommunicationVLMAvant11_0_0,
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, IdentAction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, IdentAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, IdentCourrierEnvoye, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, Interlocuteur, &TypeInfo_TypeChaineCourte80Ansi),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, PublicationWeb, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetCommunicationVLMAvant11_0_0, Bourrage, &TypeInfo_Octets3));

// References: the pupil is required; the medium, staff member, letter sent
// and SMS template may be 0.
class TNetCommunication
    : public TNetXiTrvType<TypeCommunication, TypeNetCommunication, &TypeInfo_TypeNetCommunication> {
  MK_CLASSE(TNetCommunication);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCommunication& ANet, TypeCommunication& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCommunication& AArticle, TypeNetCommunication& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The old forms: as the current one, then a communication left without a
// pupil either is dropped silently (its pupil went to history) or is kept
// without any conversion error.
class TNetCommunicationVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeCommunication, TypeNetCommunicationVLMAvantTarvik,
                                 &TypeInfo_TypeNetCommunicationVLMAvantTarvik> {
  MK_CLASSE(TNetCommunicationVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCommunicationVLMAvantTarvik& ANet, TypeCommunication& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetCommunicationVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeCommunication, TypeNetCommunicationVLMAvant12_0_0,
                                 &TypeInfo_TypeNetCommunicationVLMAvant12_0_0> {
  MK_CLASSE(TNetCommunicationVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCommunicationVLMAvant12_0_0& ANet, TypeCommunication& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetCommunicationVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCommunication, TypeNetCommunicationVLMAvant11_0_0,
                                 &TypeInfo_TypeNetCommunicationVLMAvant11_0_0> {
  MK_CLASSE(TNetCommunicationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCommunicationVLMAvant11_0_0& ANet, TypeCommunication& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCommunication {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the others; the grades product below 11, below 12
  // and below 20 reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
