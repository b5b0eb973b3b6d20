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

// The grades product below 11, an aligned record of 804 bytes read raw.
struct TypeNetInfosProfesseurVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t Bidon;  // not used
  uint8_t Login[36];
  uint8_t MotDePasseInternet[16];
  Boolean MasquerMDPInternet;
  TypeChaineCourteNAnsi<32> Adresse1;
  TypeChaineCourteNAnsi<32> Adresse2;
  TypeChaineCourteNAnsi<32> Adresse3;
  TypeChaineCourteNAnsi<32> Adresse4;
  TypeChaineCourteNAnsi<10> CodePostal;
  TypeChaineCourteNAnsi<31> Ville;
  uint32_t NumeroPays;  // not used
  TypeChaineCourte20Ansi NumTelFixe;
  TypeNetTelephonePortableVLMAvant11 NumTelPort;
  Boolean SMSAutorise;
  TypeChaineCourteNAnsi<16> NUMEN;
  TypeChaineCourte255Ansi ParametresInternet;
  uint8_t LoginENT[36];
  TypeTableauEMailsProfesseurAvant11_0_0 EMails;
  Boolean ConsultationCDTAutorisee;
  TypeChaineCourte30Ansi CodeProfesseur;
  uint8_t Bourrage[3];
};
// The grades product from 11 to below 12, 1736 bytes.
struct TypeNetInfosProfesseurAvant12_0_0 {
  uint32_t Ident;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasseInternet;
  Boolean MasquerMDPInternet;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte10 CodePostal;
  TypeChaineCourte32 Ville;
  uint32_t NumeroPays;  // not used
  TypeChaineCourte20 NumTelFixe;
  TypeNetTelephonePortableAvant12 NumTelPort;
  Boolean SMSAutorise;
  TypeChaineCourte16 NUMEN;
  TypeChaineCourte255 ParametresInternet;
  TypeLoginCrypte LoginENT;
  TypeLoginCrypte LoginCAS;  // not used
  TypeTableauEMailsProfesseurAvant12 EMails;
  Boolean ConsultationCDTAutorisee;
  TypeChaineCourte30 CodeProfesseur;
  TDateTime DateDerniereModificationMotDePasse;
  TDateTime DateDerniereTentativeAuthentification;
  uint16_t TentativeConnexionCompteAvecEchec[11];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEMailProfesseurAvant11_0_0) == 52 && sizeof(TypeNetEMailProfesseurAvant12) == 123);
static_assert(sizeof(TypeNetInfosProfesseurVLMAvant11_0_0) == 804 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, Login) == 8 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, MotDePasseInternet) == 44 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, MasquerMDPInternet) == 60 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, Adresse1) == 61 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, Adresse4) == 160 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, CodePostal) == 193 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, Ville) == 204 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, NumeroPays) == 236 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, NumTelFixe) == 240 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, NumTelPort) == 261 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, SMSAutorise) == 303 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, NUMEN) == 304 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, ParametresInternet) == 321 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, LoginENT) == 577 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, EMails) == 613 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, ConsultationCDTAutorisee) == 769 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, CodeProfesseur) == 770 &&
              offsetof(TypeNetInfosProfesseurVLMAvant11_0_0, Bourrage) == 801);
static_assert(sizeof(TypeNetInfosProfesseurAvant12_0_0) == 1736 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, Login) == 4 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, MotDePasseInternet) == 72 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, MasquerMDPInternet) == 100 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, Adresse1) == 101 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, Adresse2) == 167 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, Adresse3) == 233 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, Adresse4) == 299 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, CodePostal) == 365 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, Ville) == 387 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, NumeroPays) == 453 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, NumTelFixe) == 457 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, NumTelPort) == 499 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, SMSAutorise) == 583 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, NUMEN) == 584 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, ParametresInternet) == 618 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, LoginENT) == 1130 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, LoginCAS) == 1198 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, EMails) == 1266 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, ConsultationCDTAutorisee) == 1635 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, CodeProfesseur) == 1636 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, DateDerniereModificationMotDePasse) == 1698 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, DateDerniereTentativeAuthentification) == 1706 &&
              offsetof(TypeNetInfosProfesseurAvant12_0_0, TentativeConnexionCompteAvecEchec) == 1714);
inline constexpr TTypeInfo TypeInfo_TypeTableauEMailsProfesseurAvant11_0_0 =
    TypeInfoTableauStatique<TypeTableauEMailsProfesseurAvant11_0_0>(
        u"TypeTableauEMailsProfesseurAvant11_0_0", &TypeInfo_TypeNetEMailProfesseurAvant11_0_0, nullptr);
inline constexpr TTypeInfo TypeInfo_TypeTableauEMailsProfesseurAvant12 =
    TypeInfoTableauStatique<TypeTableauEMailsProfesseurAvant12>(u"TypeTableauEMailsProfesseurAvant12",
                                                                &TypeInfo_TypeNetEMailProfesseurAvant12, nullptr);
MK_TYPEINFO_RECORD(
    TypeNetInfosProfesseurVLMAvant11_0_0, MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Bidon, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Login, &TypeInfo_TypeLoginCrypteAV11_0_0),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypteAV11_0_0),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, MasquerMDPInternet, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Adresse1, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Adresse2, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Adresse3, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Adresse4, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, CodePostal, &TypeInfo_ChaineCourteAnsiStockee10),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Ville, &TypeInfo_ChaineCourteAnsiStockee31),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, NumeroPays, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, NumTelFixe, &TypeInfo_TypeChaineCourte20Ansi),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, NumTelPort, &TypeInfo_TypeNetTelephonePortableVLMAvant11),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, SMSAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, NUMEN, &TypeInfo_ChaineCourteAnsiStockee16),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, ParametresInternet, &TypeInfo_TypeChaineCourte255Ansi),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, LoginENT, &TypeInfo_TypeLoginCrypteAV11_0_0),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, EMails, &TypeInfo_TypeTableauEMailsProfesseurAvant11_0_0),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, ConsultationCDTAutorisee, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, CodeProfesseur, &TypeInfo_TypeChaineCourte30Ansi),
    MK_CHAMP(TypeNetInfosProfesseurVLMAvant11_0_0, Bourrage, &TypeInfo_Octets3));
MK_TYPEINFO_RECORD(
    TypeNetInfosProfesseurAvant12_0_0, MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, Login, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypte),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, MasquerMDPInternet, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, Adresse1, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, Adresse2, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, Adresse3, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, Adresse4, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, CodePostal, &TypeInfo_TypeChaineCourte10),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, Ville, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, NumeroPays, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, NumTelFixe, &TypeInfo_TypeChaineCourte20),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, NumTelPort, &TypeInfo_TypeNetTelephonePortableAvant12),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, SMSAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, NUMEN, &TypeInfo_TypeChaineCourte16),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, ParametresInternet, &TypeInfo_TypeChaineCourte255),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, LoginENT, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, LoginCAS, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, EMails, &TypeInfo_TypeTableauEMailsProfesseurAvant12),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, ConsultationCDTAutorisee, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, CodeProfesseur, &TypeInfo_TypeChaineCourte30),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, DateDerniereModificationMotDePasse, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetInfosProfesseurAvant12_0_0, TentativeConnexionCompteAvecEchec, &TypeInfo_NetInfosProfesseurMots11));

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
