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
#include "storage/common/ChampsStockes.h"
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
#define MK_CHAMPS_TypeInfosAgentAvantTarvik(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                    \
  CHAMP(Chaine, Adresse1, &TypeInfo_String, Main)                                                     \
  CHAMP(Chaine, Adresse2, &TypeInfo_String, Main)                                                     \
  CHAMP(Chaine, Adresse3, &TypeInfo_String, Main)                                                     \
  CHAMP(Chaine, Adresse4, &TypeInfo_String, Main)                                                     \
  CHAMP(Chaine, CodePostal, &TypeInfo_String, Main)                                                   \
  CHAMP(Chaine, Ville, &TypeInfo_String, Main)                                                        \
  CHAMP(uint32_t, NumeroPays, &TypeInfo_Cardinal, Main) /* TXiPays, 0 for none */                     \
  CHAMP(Chaine, NumTelFixe, &TypeInfo_String, Main)                                                   \
  CHAMP(TypeTelephonePortable, NumTelPort, &TypeInfo_TypeTelephonePortable, Main)                     \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                \
  CHAMP(Chaine, Email, &TypeInfo_String, Main)                                                        \
  CHAMP(Boolean, EmailAutorise, &TypeInfo_Boolean, Main)                                              \
  CHAMP(TypeEnsembleExpediteurMail, ExpediteursAutorises, &TypeInfo_TypeEnsembleExpediteurMail, Main) \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                                      \
  CHAMP(TypeLoginCrypte, LoginCAS, &TypeInfo_TypeLoginCrypte, Main)                                   \
  CHAMP(TypeMotDePasseCrypte, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypte, Main)               \
  CHAMP(Boolean, MasquerMDPInternet, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeInfosAgentAvantTarvik, 216);
MK_DECLARER_ARTICLE(TypeInfosAgentAvantTarvik);

// The temporary table: its ident index and nothing else, a new row all
// zeros. Made by the instanciator, never written.
class TXiInfosAgentAvantTarvik : public TXiClientServeur<TypeInfosAgentAvantTarvik> {
  MK_CLASSE(TXiInfosAgentAvantTarvik);

 public:
  TXiInfosAgentAvantTarvik() = default;
};

// Any product below 11, an aligned record of 356 bytes read raw.
#define MK_CHAMPS_TypeNetInfosAgentVLMAvant11_0_0(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                         \
  CHAMP(TypeChaineCourte32Ansi, Adresse1, &TypeInfo_TypeChaineCourte32Ansi, Copie)                          \
  CHAMP(TypeChaineCourte32Ansi, Adresse2, &TypeInfo_TypeChaineCourte32Ansi, Copie)                          \
  CHAMP(TypeChaineCourte32Ansi, Adresse3, &TypeInfo_TypeChaineCourte32Ansi, Copie)                          \
  CHAMP(TypeChaineCourte32Ansi, Adresse4, &TypeInfo_TypeChaineCourte32Ansi, Copie)                          \
  CHAMP(TypeChaineCourte10Ansi, CodePostal, &TypeInfo_TypeChaineCourte10Ansi, Copie)                        \
  CHAMP(TypeChaineCourte32Ansi, Ville, &TypeInfo_TypeChaineCourte32Ansi, Copie)                             \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(TypeChaineCourte20Ansi, NumTelFixe, &TypeInfo_TypeChaineCourte20Ansi, Copie)                        \
  CHAMP(TypeNetTelephonePortableVLMAvant11, NumTelPort, &TypeInfo_TypeNetTelephonePortableVLMAvant11, Main) \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Copie)                                                     \
  CHAMP(TypeChaineCourte50Ansi, Email, &TypeInfo_TypeChaineCourte50Ansi, Copie)                             \
  CHAMP(Boolean, EMailAutorise, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(uint8_t, ExpediteursAutorises, &TypeInfo_Byte, Main)         /* TypeEnsembleExpediteurMail */       \
  CHAMP(uint8_t[36], Login, &TypeInfo_TypeLoginCrypteAV11_0_0, Main) /* TypeLoginCrypteAV11_0_0 */          \
  CHAMP(uint8_t[16], MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypteAV11_0_0,                            \
        Main) /* TypeMotDePasseCrypteAV11_0_0 */                                                            \
  CHAMP(Boolean, MasquerMDPInternet, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(uint8_t[2], Remplissage, &TypeInfo_Octets2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosAgentVLMAvant11_0_0, 356);
// Any product from 11 to below 12, 776 bytes.
#define MK_CHAMPS_TypeNetInfosAgentAvant12_0_0(CHAMP)                                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                   \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)                             \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)                             \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)                             \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)                             \
  CHAMP(TypeChaineCourte10, CodePostal, &TypeInfo_TypeChaineCourte10, Main)                           \
  CHAMP(TypeChaineCourte32, Ville, &TypeInfo_TypeChaineCourte32, Main)                                \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                                \
  CHAMP(TypeChaineCourte20, NumTelFixe, &TypeInfo_TypeChaineCourte20, Main)                           \
  CHAMP(TypeNetTelephonePortableAvant12, NumTelPort, &TypeInfo_TypeNetTelephonePortableAvant12, Main) \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(TypeChaineCourte60, Email, &TypeInfo_TypeChaineCourte60, Main)                                \
  CHAMP(Boolean, EMailAutorise, &TypeInfo_Boolean, Main)                                              \
  CHAMP(uint8_t, ExpediteursAutorises, &TypeInfo_Byte, Main) /* TypeEnsembleExpediteurMail */         \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Copie)                                     \
  CHAMP(TypeLoginCrypte, LoginCAS, &TypeInfo_TypeLoginCrypte, Copie)                                  \
  CHAMP(TypeMotDePasseCrypte, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypte, Copie)              \
  CHAMP(Boolean, MasquerMDPInternet, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosAgentAvant12_0_0, 776);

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
