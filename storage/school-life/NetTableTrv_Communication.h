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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Communication.h"

class TNetBase;

// Current record, 41 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetCommunication(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)         \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Ecriture)         \
  CHAMP(uint32_t, IdentMedia, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentLettreEnvoyee, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)       \
  CHAMP(Chaine, Interlocuteur, &TypeInfo_String, Ecriture)      \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Ecriture)        \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetCommunication, 41);

// Grades product from 12 to below 20, 297 bytes.
#define MK_CHAMPS_TypeNetCommunicationVLMAvantTarvik(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                        \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                            \
  CHAMP(uint32_t, IdentMedia, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentLettreEnvoyee, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                      \
  CHAMP(TypeChaineCourte80, Interlocuteur, &TypeInfo_TypeChaineCourte80, Main) \
  CHAMP(TypeChaineCourte50, Commentaire, &TypeInfo_TypeChaineCourte50, Main)   \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCommunicationVLMAvantTarvik, 297);
// Grades product from 11 to below 12, 297 bytes: the old agent.
#define MK_CHAMPS_TypeNetCommunicationVLMAvant12_0_0(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                        \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                            \
  CHAMP(uint32_t, IdentMedia, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentAgent, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentLettreEnvoyee, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                      \
  CHAMP(TypeChaineCourte80, Interlocuteur, &TypeInfo_TypeChaineCourte80, Main) \
  CHAMP(TypeChaineCourte50, Commentaire, &TypeInfo_TypeChaineCourte50, Main)   \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCommunicationVLMAvant12_0_0, 297);
// Grades product below 11 (read raw), 168 bytes: the action stands for the
// medium and the letter sent for today's letter.
#define MK_CHAMPS_TypeNetCommunicationVLMAvant11_0_0(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                                    \
  CHAMP(uint32_t, IdentAction, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentAgent, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentCourrierEnvoye, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                              \
  CHAMP(TypeChaineCourte80Ansi, Interlocuteur, &TypeInfo_TypeChaineCourte80Ansi, Main) \
  CHAMP(TypeChaineCourte50Ansi, Commentaire, &TypeInfo_TypeChaineCourte50Ansi, Main)   \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Main)                              \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCommunicationVLMAvant11_0_0, 168);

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
