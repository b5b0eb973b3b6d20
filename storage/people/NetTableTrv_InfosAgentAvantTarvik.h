#pragma once
// The personal details of the agents of old bases (INFOSAGENT, file
// ".IFA"), below 12 only. Each stored row goes to a temporary in-memory
// table, TXiInfosAgentAvantTarvik, never written, that AGENT reads
// afterwards (credentials, mail settings); each row also becomes a
// coordinates row at once, recorded under "InfosAgentEnCoordonnees"
// (old details ident -> ident of the coordinates row).
// Layouts: storage/people/format-agents-anciens.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Ensemble.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Coordonnees.h"

class TNetBase;

// Who may send mail to the agent.
enum class TypeExpediteurMail : uint8_t {
  MAIL_FROM_Etablissement,
  MAIL_FROM_ParentsDEleve,
  MAIL_FROM_Eleve,
  MAIL_FROM_MaitreDeStage,
  MAIL_FROM_Professeur,
};
MK_TYPEINFO_ENUMERATION(TypeExpediteurMail, u"MAIL_FROM_Etablissement", u"MAIL_FROM_ParentsDEleve", u"MAIL_FROM_Eleve",
                        u"MAIL_FROM_MaitreDeStage", u"MAIL_FROM_Professeur");
using TypeEnsembleExpediteurMail = TEnsemble<TypeExpediteurMail, 0, 4>;
MK_TYPEINFO_ENSEMBLE(TypeEnsembleExpediteurMail, &TypeInfo_TypeExpediteurMail);
static_assert(sizeof(TypeEnsembleExpediteurMail) == 1);

// The set of a stored byte: bits 0 to 4.
TypeEnsembleExpediteurMail EnsembleExpediteurMailDeOctet(uint8_t AOctet);

// A row of the temporary table of agents' details.
struct TypeInfosAgentAvantTarvik {
  uint32_t Ident;
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  Chaine Ville;
  uint32_t NumeroPays;  // TXiPays, 0 for none
  Chaine NumTelFixe;
  TypeTelephonePortable NumTelPort;
  Boolean SMSAutorise;
  Chaine Email;
  Boolean EmailAutorise;
  TypeEnsembleExpediteurMail ExpediteursAutorises;
  TypeLoginCrypte Login;
  TypeLoginCrypte LoginCAS;
  TypeMotDePasseCrypte MotDePasseInternet;
  Boolean MasquerMDPInternet;
};
MK_TYPEINFO_RECORD(TypeInfosAgentAvantTarvik, MK_CHAMP(TypeInfosAgentAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, Adresse1, &TypeInfo_String),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, Adresse2, &TypeInfo_String),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, Adresse3, &TypeInfo_String),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, Adresse4, &TypeInfo_String),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, CodePostal, &TypeInfo_String),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, Ville, &TypeInfo_String),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, NumeroPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, NumTelFixe, &TypeInfo_String),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, NumTelPort, &TypeInfo_TypeTelephonePortable),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, Email, &TypeInfo_String),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, EmailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, ExpediteursAutorises, &TypeInfo_TypeEnsembleExpediteurMail),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, Login, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, LoginCAS, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeInfosAgentAvantTarvik, MasquerMDPInternet, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeInfosAgentAvantTarvik);

// The temporary table: its ident index and nothing else, a new row all
// zeros. Made by the instanciator, never written.
class TXiInfosAgentAvantTarvik : public TXiClientServeur<TypeInfosAgentAvantTarvik> {
  MK_CLASSE(TXiInfosAgentAvantTarvik);

 public:
  TXiInfosAgentAvantTarvik() = default;
};

#pragma pack(push, 1)
// Any product below 11, an aligned record of 356 bytes read raw.
struct TypeNetInfosAgentVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte32Ansi Adresse1;
  TypeChaineCourte32Ansi Adresse2;
  TypeChaineCourte32Ansi Adresse3;
  TypeChaineCourte32Ansi Adresse4;
  TypeChaineCourte10Ansi CodePostal;
  TypeChaineCourte32Ansi Ville;
  uint32_t IdentPays;
  TypeChaineCourte20Ansi NumTelFixe;
  TypeNetTelephonePortableVLMAvant11 NumTelPort;
  Boolean SMSAutorise;
  TypeChaineCourte50Ansi Email;
  Boolean EMailAutorise;
  uint8_t ExpediteursAutorises;    // TypeEnsembleExpediteurMail
  uint8_t Login[36];               // TypeLoginCrypteAV11_0_0
  uint8_t MotDePasseInternet[16];  // TypeMotDePasseCrypteAV11_0_0
  Boolean MasquerMDPInternet;
  uint8_t Remplissage[2];
};
// Any product from 11 to below 12, 776 bytes.
struct TypeNetInfosAgentAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte10 CodePostal;
  TypeChaineCourte32 Ville;
  uint32_t IdentPays;
  TypeChaineCourte20 NumTelFixe;
  TypeNetTelephonePortableAvant12 NumTelPort;
  Boolean SMSAutorise;
  TypeChaineCourte60 Email;
  Boolean EMailAutorise;
  uint8_t ExpediteursAutorises;  // TypeEnsembleExpediteurMail
  TypeLoginCrypte Login;
  TypeLoginCrypte LoginCAS;
  TypeMotDePasseCrypte MotDePasseInternet;
  Boolean MasquerMDPInternet;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInfosAgentVLMAvant11_0_0) == 356 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, Adresse2) == 37 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, Adresse3) == 70 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, Adresse4) == 103 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, CodePostal) == 136 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, Ville) == 147 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, IdentPays) == 180 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, NumTelFixe) == 184 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, NumTelPort) == 205 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, SMSAutorise) == 247 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, Email) == 248 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, EMailAutorise) == 299 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, ExpediteursAutorises) == 300 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, Login) == 301 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, MotDePasseInternet) == 337 &&
              offsetof(TypeNetInfosAgentVLMAvant11_0_0, MasquerMDPInternet) == 353);
static_assert(sizeof(TypeNetInfosAgentAvant12_0_0) == 776 && offsetof(TypeNetInfosAgentAvant12_0_0, Adresse2) == 70 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, Adresse4) == 202 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, CodePostal) == 268 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, Ville) == 290 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, IdentPays) == 356 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, NumTelFixe) == 360 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, NumTelPort) == 402 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, SMSAutorise) == 486 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, Email) == 487 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, EMailAutorise) == 609 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, ExpediteursAutorises) == 610 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, Login) == 611 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, LoginCAS) == 679 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, MotDePasseInternet) == 747 &&
              offsetof(TypeNetInfosAgentAvant12_0_0, MasquerMDPInternet) == 775);
MK_TYPEINFO_RECORD(TypeNetInfosAgentVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Adresse1, &TypeInfo_TypeChaineCourte32Ansi),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Adresse2, &TypeInfo_TypeChaineCourte32Ansi),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Adresse3, &TypeInfo_TypeChaineCourte32Ansi),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Adresse4, &TypeInfo_TypeChaineCourte32Ansi),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, CodePostal, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Ville, &TypeInfo_TypeChaineCourte32Ansi),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, NumTelFixe, &TypeInfo_TypeChaineCourte20Ansi),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, NumTelPort, &TypeInfo_TypeNetTelephonePortableVLMAvant11),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Email, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, EMailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, ExpediteursAutorises, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Login, &TypeInfo_TypeLoginCrypteAV11_0_0),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, MotDePasseInternet,
                            &TypeInfo_TypeMotDePasseCrypteAV11_0_0),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, MasquerMDPInternet, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInfosAgentVLMAvant11_0_0, Remplissage, &TypeInfo_Octets2));
MK_TYPEINFO_RECORD(TypeNetInfosAgentAvant12_0_0, MK_CHAMP(TypeNetInfosAgentAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, CodePostal, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, Ville, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, NumTelFixe, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, NumTelPort, &TypeInfo_TypeNetTelephonePortableAvant12),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, Email, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, EMailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, ExpediteursAutorises, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, Login, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, LoginCAS, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeNetInfosAgentAvant12_0_0, MasquerMDPInternet, &TypeInfo_Boolean));

// Below 11: the texts read from the code page, the legacy login and
// password converted, no CAS login; then the coordinates created.
class TNetInfosAgentVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInfosAgentAvantTarvik, TypeNetInfosAgentVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInfosAgentVLMAvant11_0_0> {
  MK_CLASSE(TNetInfosAgentVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosAgentVLMAvant11_0_0& ANet, TypeInfosAgentAvantTarvik& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Below 12: the credentials copied byte for byte; then the coordinates
// created through IServiceCoordonnees (a refusal stops the reading).
class TNetInfosAgentVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeInfosAgentAvantTarvik, TypeNetInfosAgentAvant12_0_0,
                                                                &TypeInfo_TypeNetInfosAgentAvant12_0_0> {
  MK_CLASSE(TNetInfosAgentVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosAgentAvant12_0_0& ANet, TypeInfosAgentAvantTarvik& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInfosAgentAvantTarvik {
 public:
  // Bases of any product below 12 (below 11, below 12), file ".IFA",
  // existing from 9.0.0.0: the temporary table added to the base object,
  // the translators "InfosAgentEnCoordonnees" and
  // "VilleDepartementAvantTarvik" registered unless already there.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
