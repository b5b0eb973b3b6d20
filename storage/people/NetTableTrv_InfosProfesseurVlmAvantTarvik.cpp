#include "storage/people/NetTableTrv_InfosProfesseurVlmAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "foundation/Codage.h"
#include "foundation/Erreur.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"

MK_DEFINIR_CLASSE(TXiInfosProfesseurVlmAvantTarvik, TXiClientServeur<TypeInfosProfesseurVlmAvantTarvik>, nullptr)
MK_DEFINIR_CLASSE(TNetInfosProfesseurVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInfosProfesseurVLMAvant12_0_0, TNetXiTrv, nullptr)

void TXiInfosProfesseurVlmAvantTarvik::InitialiserArticle(TypeInfosProfesseurVlmAvantTarvik& AArticle) {
  TXiClientServeur<TypeInfosProfesseurVlmAvantTarvik>::InitialiserArticle(AArticle);
  AArticle.DateDerniereTentativeAuthentification = Now();
}

namespace {

constexpr char16_t kNetTableTrvInfosProfesseurVilles[] = u"VilleDepartementAvantTarvik";
// A refused login is replaced this many times before the credential is
// given up.
constexpr int kNetTableTrvInfosProfesseurEssaisLogin = 101;

// What both stored forms hold, once read into plain values.
struct TNetTableTrvInfosProfesseurAncien {
  uint32_t Ident = 0;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP = false;
  TDateTime DateModifMDP = 0;
  TypeLoginCrypte LoginENT;
  Chaine Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville;
  Chaine TelephoneFixe, IndicatifPortable, NumeroPortable;
  bool SMSAutorise = false;
  Chaine NUMEN, ParametresInternet, EMail, CodeProfesseur;
  TypeExpediteursMailInfosProfesseurVlmAvantTarvik Expediteurs;
  bool ConsultationCDTAutorisee = false;
};

TypeExpediteursMailInfosProfesseurVlmAvantTarvik NetTableTrvInfosProfesseurExpediteurs(uint8_t AOctet) {
  TypeExpediteursMailInfosProfesseurVlmAvantTarvik expediteurs;
  for (int e = 0; e <= 4; ++e)
    if ((AOctet >> e) & 1) expediteurs.Inclure(static_cast<TypeExpediteurMailInfosProfesseurVlmAvantTarvik>(e));
  return expediteurs;
}

void NetTableTrvInfosProfesseurErreur(IPtr<IResultat>& AErreur, const TResourceString& ADetail) {
  IPtr<IErreur> erreur(new TErreur(LoadResString(ADetail)));
  erreur->AjouterDansErreur(AErreur, LoadResString(rsStockageInfosProfesseurPbConversionBase));
}

// A credential of the teacher through the credentials' service. A refused
// creation is tried again with a provisional login, "1RAZ" then random
// capitals and digits (one for the own login, twelve for the ENT one);
// 0 once the retries are spent or without the service.
uint32_t NetTableTrvInfosProfesseurAuthentifiant(TBaseXiTrv* ABase, TypeGenreAuthentifiant AGenre,
                                                 const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                                 bool AMasquerMDP, TDateTime ADateModifMDP) {
  TXiAuthentifiant* authentifiants = ABase->XiAuthentifiant();
  if (authentifiants == nullptr) return 0;
  TypeAuthentifiant authentifiant;
  authentifiants->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_PersonnelProfs;
  authentifiant.Login = ALogin;
  authentifiant.MotDePasse = AMotDePasse;
  authentifiant.MasquerMDP = AMasquerMDP;
  if (ADateModifMDP != 0) authentifiant.DateModifMDP = ADateModifMDP;
  IPtr<IServiceAuthentifiant> service;
  try {
    ServiceTrv_Authentifiant::ServiceAuthentifiant(ABase->Services(), service);
  } catch (const Exception&) {
    // Reported by the caller as a credential not created.
    return 0;
  }
  const int32_t longueur = AGenre == GAut_ENT ? 16 : 5;
  for (int echecs = 0;; ++echecs) {
    uint32_t numero = 0;
    try {
      service->Creer(authentifiant, numero);
    } catch (const Exception&) {
      // Refused (mostly a login already taken): retried below.
      numero = 0;
    }
    if (numero != 0) return numero;
    if (echecs >= kNetTableTrvInfosProfesseurEssaisLogin) return 0;
    const Chaine aleatoire = TCustomCodage::GetRandomString(longueur, true, true, false);
    authentifiant.Login.SetLogin(u"1RAZ" + aleatoire.substr(0, static_cast<size_t>(longueur - 4)));
  }
}

bool NetTableTrvInfosProfesseurAvecCoordonnees(const TNetTableTrvInfosProfesseurAncien& AAncien) {
  return !AAncien.Adresse1.empty() || !AAncien.Adresse2.empty() || !AAncien.Adresse3.empty() ||
         !AAncien.Adresse4.empty() || !AAncien.CodePostal.empty() || !AAncien.Ville.empty() || !AAncien.EMail.empty() ||
         !AAncien.TelephoneFixe.empty() || !AAncien.NumeroPortable.empty() || AAncien.SMSAutorise ||
         !AAncien.Expediteurs.EstVide();
}

// The teacher's contact row through the contact service; 0 when it cannot
// be created.
uint32_t NetTableTrvInfosProfesseurCoordonnees(TNetXi* ANetXi, TBaseXiTrv* ABase,
                                               const TNetTableTrvInfosProfesseurAncien& AAncien) {
  uint32_t ville = 0;
  uint32_t departement = 0;
  if (ConvertisseursNetXiTrv::Dictionnaire(ANetXi) != nullptr) {
    // Registered with the table: its absence is a broken set of
    // instanciators, not bad data.
    auto* villes = dynamic_cast<TConvertisseurVilleDepartement*>(
        ConvertisseursNetXiTrv::Convertisseur(ANetXi, kNetTableTrvInfosProfesseurVilles));
    if (villes == nullptr) throw EListError(LoadResString(rsElementIntrouvable));
    villes->ConvertirDepuisLibelles(Chaine(), AAncien.Ville, departement, ville);
  }
  try {
    TypeCoordonnees coordonnees;
    ABase->XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = AAncien.Adresse1;
    coordonnees.Adresse2 = AAncien.Adresse2;
    coordonnees.Adresse3 = AAncien.Adresse3;
    coordonnees.Adresse4 = AAncien.Adresse4;
    coordonnees.CodePostal = AAncien.CodePostal;
    coordonnees.NumeroVille = ville;
    coordonnees.NumeroDepartement = departement;
    coordonnees.Email = AAncien.EMail;
    coordonnees.TelephoneFixe = AAncien.TelephoneFixe;
    if (!Trim(AAncien.IndicatifPortable).empty()) coordonnees.TelephonePortable.Indicatif = AAncien.IndicatifPortable;
    coordonnees.TelephonePortable.Numero = AAncien.NumeroPortable;
    coordonnees.SMSAutorise = AAncien.SMSAutorise;
    coordonnees.EmailAutorise = !AAncien.Expediteurs.EstVide();
    IPtr<IServiceCoordonnees> service;
    ServiceTrv_Coordonnees::ServiceCoordonnees(ABase->Services(), service);
    uint32_t numero = 0;
    service->CreerSurModele(coordonnees, numero);
    return numero;
  } catch (const Exception&) {
    // Reported by the caller as contact details not created.
    return 0;
  }
}

void NetTableTrvInfosProfesseurConvertir(TNetXiTrv* ANetXi, const TNetTableTrvInfosProfesseurAncien& AAncien,
                                         TypeInfosProfesseurVlmAvantTarvik& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AAncien.Ident;
  AArticle.NUMEN = AAncien.NUMEN;
  AArticle.ParametresInternet = AAncien.ParametresInternet;
  AArticle.ConsultationCDTAutorisee = AAncien.ConsultationCDTAutorisee;
  AArticle.CodeProfesseur = AAncien.CodeProfesseur;
  AArticle.DestinataireInfosGenerales =
      AAncien.Expediteurs.Contient(TypeExpediteurMailInfosProfesseurVlmAvantTarvik::MAIL_FROM_Etablissement);
  AArticle.DestinataireInfosParents =
      AAncien.Expediteurs.Contient(TypeExpediteurMailInfosProfesseurVlmAvantTarvik::MAIL_FROM_ParentsDEleve);

  AArticle.NumeroAuthentifiant = NetTableTrvInfosProfesseurAuthentifiant(
      base, GAut_Tarvik, AAncien.Login, AAncien.MotDePasse, AAncien.MasquerMDP, AAncien.DateModifMDP);
  // A field of zeros is no password once unscrambled: the empty one is
  // stored through the field.
  TypeMotDePasseCrypte sansMotDePasse;
  sansMotDePasse.SetMotDePasse(u"");
  AArticle.NumeroAuthentifiantENT =
      NetTableTrvInfosProfesseurAuthentifiant(base, GAut_ENT, AAncien.LoginENT, sansMotDePasse, false, 0);
  const bool avecCoordonnees = NetTableTrvInfosProfesseurAvecCoordonnees(AAncien);
  if (avecCoordonnees) AArticle.NumeroCoordonnees = NetTableTrvInfosProfesseurCoordonnees(ANetXi, base, AAncien);

  // The row is inserted all the same, with 0 in what failed.
  if (AArticle.NumeroAuthentifiant == 0)
    NetTableTrvInfosProfesseurErreur(AErreur, rsStockageInfosProfesseurAuthentifiantPasCree);
  if (AArticle.NumeroAuthentifiantENT == 0)
    NetTableTrvInfosProfesseurErreur(AErreur, rsStockageInfosProfesseurAuthentifiantENTPasCree);
  if (avecCoordonnees && AArticle.NumeroCoordonnees == 0)
    NetTableTrvInfosProfesseurErreur(AErreur, rsStockageInfosProfesseurCoordonneesPasCree);
}

}  // namespace

void TNetInfosProfesseurVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInfosProfesseurVLMAvant11_0_0& ANet,
                                                           TypeInfosProfesseurVlmAvantTarvik& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TNetTableTrvInfosProfesseurAncien ancien;
  ancien.Ident = ANet.Ident;
  ancien.Login.DepuisAncienFormat({ANet.Login, static_cast<int32_t>(sizeof(ANet.Login))});
  ancien.MotDePasse.DepuisAncienFormat({ANet.MotDePasseInternet, static_cast<int32_t>(sizeof(ANet.MotDePasseInternet))},
                                       false);
  ancien.MasquerMDP = ANet.MasquerMDPInternet;
  ancien.LoginENT.DepuisAncienFormat({ANet.LoginENT, static_cast<int32_t>(sizeof(ANet.LoginENT))});
  ancien.Adresse1 = ANet.Adresse1.EnChaine();
  ancien.Adresse2 = ANet.Adresse2.EnChaine();
  ancien.Adresse3 = ANet.Adresse3.EnChaine();
  ancien.Adresse4 = ANet.Adresse4.EnChaine();
  ancien.CodePostal = ANet.CodePostal.EnChaine();
  ancien.Ville = ANet.Ville.EnChaine();
  ancien.TelephoneFixe = ANet.NumTelFixe.EnChaine();
  ancien.IndicatifPortable = ANet.NumTelPort.Indicatif.EnChaine();
  ancien.NumeroPortable = ANet.NumTelPort.Numero.EnChaine();
  ancien.SMSAutorise = ANet.SMSAutorise;
  ancien.NUMEN = ANet.NUMEN.EnChaine();
  ancien.ParametresInternet = ANet.ParametresInternet.EnChaine();
  // Only the first e-mail entry is kept.
  ancien.EMail = ANet.EMails[0].EMail.EnChaine();
  ancien.Expediteurs = NetTableTrvInfosProfesseurExpediteurs(ANet.EMails[0].ExpediteursAutorises);
  ancien.ConsultationCDTAutorisee = ANet.ConsultationCDTAutorisee;
  ancien.CodeProfesseur = ANet.CodeProfesseur.EnChaine();
  NetTableTrvInfosProfesseurConvertir(this, ancien, AArticle, AErreur);
}

void TNetInfosProfesseurVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetInfosProfesseurAvant12_0_0& ANet,
                                                           TypeInfosProfesseurVlmAvantTarvik& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  using Net = TypeNetInfosProfesseurAvant12_0_0;
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  const auto courte32 = [octets](size_t AOffset) {
    return LireNonAligne<TypeChaineCourte32>(octets + AOffset).EnChaine();
  };
  TNetTableTrvInfosProfesseurAncien ancien;
  ancien.Ident = ANet.Ident;
  ancien.Login = ANet.Login;
  ancien.MotDePasse = ANet.MotDePasseInternet;
  ancien.MasquerMDP = ANet.MasquerMDPInternet;
  ancien.DateModifMDP = LireNonAligne<TDateTime>(octets + offsetof(Net, DateDerniereModificationMotDePasse));
  ancien.LoginENT = ANet.LoginENT;
  ancien.Adresse1 = courte32(offsetof(Net, Adresse1));
  ancien.Adresse2 = courte32(offsetof(Net, Adresse2));
  ancien.Adresse3 = courte32(offsetof(Net, Adresse3));
  ancien.Adresse4 = courte32(offsetof(Net, Adresse4));
  ancien.CodePostal = LireNonAligne<TypeChaineCourte10>(octets + offsetof(Net, CodePostal)).EnChaine();
  ancien.Ville = courte32(offsetof(Net, Ville));
  ancien.TelephoneFixe = LireNonAligne<TypeChaineCourte20>(octets + offsetof(Net, NumTelFixe)).EnChaine();
  const auto portable = LireNonAligne<TypeNetTelephonePortableAvant12>(octets + offsetof(Net, NumTelPort));
  ancien.IndicatifPortable = portable.Indicatif.EnChaine();
  ancien.NumeroPortable = portable.Numero.EnChaine();
  ancien.SMSAutorise = ANet.SMSAutorise;
  ancien.NUMEN = LireNonAligne<TypeChaineCourte16>(octets + offsetof(Net, NUMEN)).EnChaine();
  ancien.ParametresInternet = LireNonAligne<TypeChaineCourte255>(octets + offsetof(Net, ParametresInternet)).EnChaine();
  // Only the first e-mail entry is kept.
  const auto email = LireNonAligne<TypeNetEMailProfesseurAvant12>(octets + offsetof(Net, EMails));
  ancien.EMail = email.EMail.EnChaine();
  ancien.Expediteurs = NetTableTrvInfosProfesseurExpediteurs(email.ExpediteursAutorises);
  ancien.ConsultationCDTAutorisee = ANet.ConsultationCDTAutorisee;
  ancien.CodeProfesseur = LireNonAligne<TypeChaineCourte30>(octets + offsetof(Net, CodeProfesseur)).EnChaine();
  NetTableTrvInfosProfesseurConvertir(this, ancien, AArticle, AErreur);
  AArticle.DateDerniereTentativeAuthentification =
      LireNonAligne<TDateTime>(octets + offsetof(Net, DateDerniereTentativeAuthentification));
  for (size_t i = 0; i < AArticle.TentativeConnexionCompteAvecEchec.size(); ++i)
    AArticle.TentativeConnexionCompteAvecEchec[i] =
        LireNonAligne<uint16_t>(octets + offsetof(Net, TentativeConnexionCompteAvecEchec) + 2 * i);
}

TNetXi* TInstanciateurInfosProfesseurVlmAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInfosProfesseurVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetInfosProfesseurVLMAvant12_0_0>())});
  if (classe == nullptr) return nullptr;
  TableTemporaire(ANetBase, TXiInfosProfesseurVlmAvantTarvik::StaticClass(),
                  []() -> TXiClientServeur_* { return new TXiInfosProfesseurVlmAvantTarvik(); });
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiInfosProfesseurVlmAvantTarvik::StaticClass(), u"INFOSPROFESSEUR",
                              u".IFP", VersionExistence(ANetBase, {}, {}, {}));
  if (netXi != nullptr && ConvertisseursNetXiTrv::Convertisseur(netXi, kNetTableTrvInfosProfesseurVilles) == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, kNetTableTrvInfosProfesseurVilles,
                                               new TConvertisseurVilleDepartement(BaseXiTrv(ANetBase)));
  return netXi;
}
