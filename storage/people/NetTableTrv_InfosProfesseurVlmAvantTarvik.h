#pragma once
// The teacher details of the grades product's bases below 12
// (INFOSPROFESSEUR, file ".IFP"): credentials, contact details and web
// settings that today's base keeps in the teacher's own row. The table
// exists only in such bases: its rows go to a temporary in-memory table,
// never written, which the older forms of the teachers look up by ident.
// Reading a row creates the teacher's credentials and contact details
// through the base's services. Layouts: storage/structure/format-etablissements-anciens.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "storage/common/ChampsStockes.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Professeur.h"

class TNetBase;

// The temporary row.
#define MK_CHAMPS_TypeInfosProfesseurVlmAvantTarvik(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(uint32_t, NumeroAuthentifiant, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, NumeroAuthentifiantENT, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, NumeroAuthentifiantCAS, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, NumeroCoordonnees, &TypeInfo_Cardinal, Main)                       \
  CHAMP(Chaine, NUMEN, &TypeInfo_String, Main)                                       \
  CHAMP(Chaine, ParametresInternet, &TypeInfo_String, Main)                          \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Main)                \
  CHAMP(Boolean, DestinataireInfosParents, &TypeInfo_Boolean, Main)                  \
  CHAMP(Boolean, ConsultationCDTAutorisee, &TypeInfo_Boolean, Main)                  \
  CHAMP(Chaine, CodeProfesseur, &TypeInfo_String, Main)                              \
  CHAMP(TDateTime, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime, Main) \
  CHAMP(TypeTableauTentativeConnexionCompte, TentativeConnexionCompteAvecEchec,      \
        &TypeInfo_TypeTableauTentativeConnexionCompte, Main)
MK_ENREGISTREMENT_STOCKE(TypeInfosProfesseurVlmAvantTarvik, 65);
MK_DECLARER_ARTICLE(TypeInfosProfesseurVlmAvantTarvik);

// The temporary table: its ident index only.
class TXiInfosProfesseurVlmAvantTarvik : public TXiClientServeur<TypeInfosProfesseurVlmAvantTarvik> {
  MK_CLASSE(TXiInfosProfesseurVlmAvantTarvik);

 public:
  TXiInfosProfesseurVlmAvantTarvik() = default;

  // All zeros but the last failed attempt, now (local time).
  void InitialiserArticle(TypeInfosProfesseurVlmAvantTarvik& AArticle) override;
  using TXiClientServeur<TypeInfosProfesseurVlmAvantTarvik>::InitialiserArticle;
};

// Who may send mail to the teacher, as the old e-mail entries keep it.
enum class TypeExpediteurMailInfosProfesseurVlmAvantTarvik : uint8_t {
  MAIL_FROM_Etablissement,
  MAIL_FROM_ParentsDEleve,
  MAIL_FROM_Eleve,
  MAIL_FROM_MaitreDeStage,
  MAIL_FROM_Professeur,
};
using TypeExpediteursMailInfosProfesseurVlmAvantTarvik =
    TEnsemble<TypeExpediteurMailInfosProfesseurVlmAvantTarvik, 0, 4>;
static_assert(sizeof(TypeExpediteursMailInfosProfesseurVlmAvantTarvik) == 1);

inline constexpr TTypeInfo TypeInfo_NetInfosProfesseurMots11 =
    TypeInfoTableauStatique<uint16_t[11]>(u"array[0..10] of Word", &TypeInfo_Word, nullptr);

#pragma pack(push, 1)
// One e-mail entry below 11, 52 bytes.
#define MK_CHAMPS_TypeNetEMailProfesseurAvant11_0_0(CHAMP)                     \
  CHAMP(TypeChaineCourte50Ansi, EMail, &TypeInfo_TypeChaineCourte50Ansi, Main) \
  CHAMP(uint8_t, ExpediteursAutorises, &TypeInfo_Byte, Main) /* TypeExpediteursMailInfosProfesseurVlmAvantTarvik */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEMailProfesseurAvant11_0_0, 52);
using TypeTableauEMailsProfesseurAvant11_0_0 = TypeNetEMailProfesseurAvant11_0_0[3];
// One e-mail entry from 11 to below 12, 123 bytes.
#define MK_CHAMPS_TypeNetEMailProfesseurAvant12(CHAMP)                 \
  CHAMP(TypeChaineCourte60, EMail, &TypeInfo_TypeChaineCourte60, Main) \
  CHAMP(uint8_t, ExpediteursAutorises, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEMailProfesseurAvant12, 123);
using TypeTableauEMailsProfesseurAvant12 = TypeNetEMailProfesseurAvant12[3];

inline constexpr TTypeInfo TypeInfo_TypeTableauEMailsProfesseurAvant11_0_0 =
    TypeInfoTableauStatique<TypeTableauEMailsProfesseurAvant11_0_0>(
        u"TypeTableauEMailsProfesseurAvant11_0_0", &TypeInfo_TypeNetEMailProfesseurAvant11_0_0, nullptr);
inline constexpr TTypeInfo TypeInfo_TypeTableauEMailsProfesseurAvant12 =
    TypeInfoTableauStatique<TypeTableauEMailsProfesseurAvant12>(u"TypeTableauEMailsProfesseurAvant12",
                                                                &TypeInfo_TypeNetEMailProfesseurAvant12, nullptr);

// The grades product below 11, an aligned record of 804 bytes read raw.
#define MK_CHAMPS_TypeNetInfosProfesseurVLMAvant11_0_0(CHAMP)                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                              \
  CHAMP(uint32_t, Bidon, &TypeInfo_Cardinal, Aucune)                                                            \
  CHAMP(uint8_t[36], Login, &TypeInfo_TypeLoginCrypteAV11_0_0, Main)                                            \
  CHAMP(uint8_t[16], MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypteAV11_0_0, Main)                          \
  CHAMP(Boolean, MasquerMDPInternet, &TypeInfo_Boolean, Main)                                                   \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse1, &TypeInfo_ChaineCourteAnsiStockee32, Main)                         \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse2, &TypeInfo_ChaineCourteAnsiStockee32, Main)                         \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse3, &TypeInfo_ChaineCourteAnsiStockee32, Main)                         \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse4, &TypeInfo_ChaineCourteAnsiStockee32, Main)                         \
  CHAMP(TypeChaineCourteNAnsi<10>, CodePostal, &TypeInfo_ChaineCourteAnsiStockee10, Main)                       \
  CHAMP(TypeChaineCourteNAnsi<31>, Ville, &TypeInfo_ChaineCourteAnsiStockee31, Main)                            \
  CHAMP(uint32_t, NumeroPays, &TypeInfo_Cardinal, Aucune)                                                       \
  CHAMP(TypeChaineCourte20Ansi, NumTelFixe, &TypeInfo_TypeChaineCourte20Ansi, Main)                             \
  CHAMP(TypeNetTelephonePortableVLMAvant11, NumTelPort, &TypeInfo_TypeNetTelephonePortableVLMAvant11, Main)     \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                          \
  CHAMP(TypeChaineCourteNAnsi<16>, NUMEN, &TypeInfo_ChaineCourteAnsiStockee16, Main)                            \
  CHAMP(TypeChaineCourte255Ansi, ParametresInternet, &TypeInfo_TypeChaineCourte255Ansi, Main)                   \
  CHAMP(uint8_t[36], LoginENT, &TypeInfo_TypeLoginCrypteAV11_0_0, Main)                                         \
  CHAMP(TypeTableauEMailsProfesseurAvant11_0_0, EMails, &TypeInfo_TypeTableauEMailsProfesseurAvant11_0_0, Main) \
  CHAMP(Boolean, ConsultationCDTAutorisee, &TypeInfo_Boolean, Main)                                             \
  CHAMP(TypeChaineCourte30Ansi, CodeProfesseur, &TypeInfo_TypeChaineCourte30Ansi, Main)                         \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosProfesseurVLMAvant11_0_0, 804);
// The grades product from 11 to below 12, 1736 bytes.
#define MK_CHAMPS_TypeNetInfosProfesseurAvant12_0_0(CHAMP)                                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                                        \
  CHAMP(TypeMotDePasseCrypte, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypte, Main)                 \
  CHAMP(Boolean, MasquerMDPInternet, &TypeInfo_Boolean, Main)                                           \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)                               \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)                               \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)                               \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)                               \
  CHAMP(TypeChaineCourte10, CodePostal, &TypeInfo_TypeChaineCourte10, Main)                             \
  CHAMP(TypeChaineCourte32, Ville, &TypeInfo_TypeChaineCourte32, Main)                                  \
  CHAMP(uint32_t, NumeroPays, &TypeInfo_Cardinal, Aucune)                                               \
  CHAMP(TypeChaineCourte20, NumTelFixe, &TypeInfo_TypeChaineCourte20, Main)                             \
  CHAMP(TypeNetTelephonePortableAvant12, NumTelPort, &TypeInfo_TypeNetTelephonePortableAvant12, Main)   \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(TypeChaineCourte16, NUMEN, &TypeInfo_TypeChaineCourte16, Main)                                  \
  CHAMP(TypeChaineCourte255, ParametresInternet, &TypeInfo_TypeChaineCourte255, Main)                   \
  CHAMP(TypeLoginCrypte, LoginENT, &TypeInfo_TypeLoginCrypte, Main)                                     \
  CHAMP(TypeLoginCrypte, LoginCAS, &TypeInfo_TypeLoginCrypte, Aucune)                                   \
  CHAMP(TypeTableauEMailsProfesseurAvant12, EMails, &TypeInfo_TypeTableauEMailsProfesseurAvant12, Main) \
  CHAMP(Boolean, ConsultationCDTAutorisee, &TypeInfo_Boolean, Main)                                     \
  CHAMP(TypeChaineCourte30, CodeProfesseur, &TypeInfo_TypeChaineCourte30, Main)                         \
  CHAMP(TDateTime, DateDerniereModificationMotDePasse, &TypeInfo_TDateTime, Main)                       \
  CHAMP(TDateTime, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime, Main)                    \
  CHAMP(uint16_t[11], TentativeConnexionCompteAvecEchec, &TypeInfo_NetInfosProfesseurMots11, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosProfesseurAvant12_0_0, 1736);
#pragma pack(pop)

// Both formats copy the settings into the temporary row and create the
// teacher's credentials (own and ENT) and, when the record holds any, the
// contact details, through the base's services. A refused login is
// replaced by a provisional "1RAZ..." one and the creation retried; a
// credential still refused after 101 retries, or contact details that
// cannot be created, leave 0 in the row and are reported under "Pb
// conversion base"; the row is inserted all the same. A text longer than
// its capacity refuses the record.
class TNetInfosProfesseurVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInfosProfesseurVlmAvantTarvik, TypeNetInfosProfesseurVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInfosProfesseurVLMAvant11_0_0> {
  MK_CLASSE(TNetInfosProfesseurVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosProfesseurVLMAvant11_0_0& ANet, TypeInfosProfesseurVlmAvantTarvik& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetInfosProfesseurVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeInfosProfesseurVlmAvantTarvik, TypeNetInfosProfesseurAvant12_0_0,
                                 &TypeInfo_TypeNetInfosProfesseurAvant12_0_0> {
  MK_CLASSE(TNetInfosProfesseurVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosProfesseurAvant12_0_0& ANet, TypeInfosProfesseurVlmAvantTarvik& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInfosProfesseurVlmAvantTarvik {
 public:
  // INFOSPROFESSEUR, file ".IFP", only in the grades product below 12: the
  // temporary table is added to the base object first, and the towns'
  // converter "VilleDepartementAvantTarvik" registered when absent. Nothing
  // in any other base (the timetable product's table of the same name is
  // mapped elsewhere).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
