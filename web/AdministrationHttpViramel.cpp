#include "web/AdministrationHttpViramel.h"

#include <algorithm>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "http/AiguilleurHttp.h"
#include "http/BlackListServeurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/InvocateurSoapHttp.h"
#include "http/JournauxEvenementsHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/TraitementRequeteConsultationJournalHttp.h"
#include "http/TraitementRequeteWsdl.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/fichiersinternet/TraitementRequeteFichierHttp.h"
#include "link/I_AdministrationAuthentification.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "shell/CmdLine.h"
#include "shell/CustomJournal.h"
#include "shell/GestionnaireJournauxHttp.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/ParametresServeurHttp.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "web/AdminServeurExposerConfigurationServeur.h"
#include "web/AdminServeurExposerSurveillanceServeur.h"
#include "web/AdminServeurHttpGestionCAS.h"
#include "web/AdminServeurHttpGestionSecurite.h"
#include "web/AdminServeurHttpPublicationENT.h"
#include "web/AuthentificationDigest.h"
#include "web/InstallClientRiche.h"
#include "web/JvAdminServeurHttpEtatServeurHttp.h"
#include "web/JvAdminServeurHttpPublication.h"
#include "web/PageApplicationAbsente.h"
#include "web/RessourcesAdminServeurHttp.h"
#include "web/RessourcesWeb.h"
#include "web/ServicesEchangeWeb.h"
#include "web/TypesAdminServeurHttp.h"
#include "web/VlmGestionnaireTraductionAdminServeurHttp.h"

MK_DEFINIR_CLASSE(TTraitementRequeteSoapAdmin, TTraitementRequeteSoap, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteAdministrationServeurHttp, TTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TAdministrationHttpViramel, TMkServeurHttp, nullptr)
MK_DEFINIR_CLASSE(TAdministrationHttpViramelServeurHttp, TAdministrationHttpViramel, nullptr)

namespace {

// The description of the console's ports, written from the registry (the
// ports are registered when the console starts): without "port", a WSDL
// that imports one document per port ("?port=" and the port's interface
// name) and whose service names every port; each port's document has the
// port's namespace as its own, so that the ports' messages never meet.
// Every address leads back to the host the client used.
class TTraitementRequeteWsdlAdminServeurHttp : public TTraitementRequeteWsdl {
 public:
  explicit TTraitementRequeteWsdlAdminServeurHttp(const TRegistreSoap& ARegistre) : FRegistre(ARegistre) {}

  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override {
    Chaine port;
    AConnexion.LireChampFormulaire(u"port", false, port);
    const auto interfaces = FRegistre.Interfaces();
    if (port.empty()) {
      // Each port's binding is in its own document; the service here names
      // them all.
      FReponse =
          u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
          u"<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
          u"xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" name=\"" +
          Chaine(cServiceAdminServeurHttp) + u"\" targetNamespace=\"urn:" + cServiceAdminServeurHttp + u"\"";
      for (size_t i = 0; i < interfaces.size(); ++i)
        FReponse += u" xmlns:p" + IntToStr(static_cast<int32_t>(i + 1)) + u"=\"" + interfaces[i].second + u"\"";
      FReponse += u">\r\n";
      for (const auto& [interface, espace] : interfaces)
        FReponse += u"  <import namespace=\"" + espace + u"\" location=\"http://{RequestHost}/" + cCheminWsdl +
                    u"?port=" + interface.Nom + u"\"/>\r\n";
      FReponse += u"  <service name=\"" + Chaine(cServiceAdminServeurHttp) + u"\">\r\n";
      for (size_t i = 0; i < interfaces.size(); ++i) {
        const Chaine nom = interfaces[i].first.Nom;
        FReponse += u"    <port name=\"" + nom + u"Port\" binding=\"p" + IntToStr(static_cast<int32_t>(i + 1)) + u":" +
                    nom + u"binding\">\r\n      <soap:address location=\"http://{RequestHost}/\"/>\r\n    </port>\r\n";
      }
      FReponse += u"  </service>\r\n</definitions>\r\n";
    } else {
      const auto interface = std::find_if(interfaces.begin(), interfaces.end(),
                                          [&port](const auto& AInterface) { return AInterface.first.Nom == port; });
      if (interface == interfaces.end()) {
        AReponse.NotFound();
        AFlag = hgWillSendMySelf;
        return;
      }
      FReponse =
          FRegistre.Wsdl(interface->first, cServiceAdminServeurHttp, u"http://{RequestHost}/", interface->second);
    }
    TTraitementRequeteWsdl::ComposerReponse(AConnexion, AFlag, AReponse);
  }

  static constexpr const char16_t* cServiceAdminServeurHttp = u"JvSvcAdminServeurHttp";
  static constexpr const char16_t* cCheminWsdl = u"AdminServeurHttp.wsdl";

 private:
  const TRegistreSoap& FRegistre;
};

}  // namespace

// ------------------------------------------------------------- the page

TTraitementRequeteAdministrationServeurHttp::TTraitementRequeteAdministrationServeurHttp(
    TypeGenreEspace AGenreEspace, TDeclarationFichiersHttp* ADeclarationFichiers,
    TGestionnaireTraductionHttp* ATraductions)
    : FGenreEspace(AGenreEspace), FDeclarationFichiers(ADeclarationFichiers), FTraductions(ATraductions) {}

void TTraitementRequeteAdministrationServeurHttp::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                                  TReponseHttp& AReponse) {
  Chaine profil;
  AConnexion.LireChampFormulaire(u"profil", false, profil);
  // The block puts the profile into its script as it is: what a request
  // gives may only be a string there.
  if (!profil.empty()) profil = u"\"" + TGestionnaireTraductionHttp::EchapperTexteScript(profil) + u"\"";
  AFlag = hgWillSendMySelf;
  if (FDeclarationFichiers != nullptr && !FDeclarationFichiers->AvecScriptDEspace(FGenreEspace)) {
    AReponse.Corps = ComposerPageApplicationAbsente(LoadResString(rsConsoleTitrePage),
                                                    LoadResString(rsWebApplicationConsoleAbsente),
                                                    LoadResString(rsWebApplicationConsoleServices));
    return;
  }
  Chaine page;
  auto ligne = [&page](const Chaine& ATexte) { page += ATexte + u"\r\n"; };
  ligne(
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
  ligne(u"<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">");
  ligne(u"<head>");
  ligne(u"<title>" + LoadResString(rsConsoleTitrePage) + u"</title>");
  ligne(u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />");
  ligne(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />");
  if (FDeclarationFichiers != nullptr) ligne(FDeclarationFichiers->ComposeCssEtScriptDEspace(FGenreEspace, profil));
  const Chaine crc = FTraductions != nullptr ? FTraductions->GetCRC32(FGenreEspace) : Chaine();
  ligne(u"<script type=\"text/javascript\" src=\"E_" + IntToStr(FGenreEspace) + u"_C_" + crc +
        u"/traductions.js\"></script>");
  ligne(u"</head>");
  ligne(u"<body style=\"overflow: hidden;\" onload=\"new Main().start();\">");
  ligne(
      u"<div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" style=\"display: none;\">"
      u"<table class=\"Table\"><tr><td></td></tr></table></div>");
  ligne(u"<div id=\"div\" style=\"height: 100%;\"></div>");
  ligne(u"</body>");
  ligne(u"</html>");
  AReponse.Corps = page;
}

// ---------------------------------------------------- the generic server

bool CompteAdministrateurBaseUtilisateurs(Chaine& ALogin, Chaine& AMotDePasse) {
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  TypeUtilisateur administrateur{};
  if (utilisateurs == nullptr || utilisateurs->GetNumeroSuperviseur() == 0 ||
      !utilisateurs->TryLireArticle(utilisateurs->GetNumeroSuperviseur(), administrateur))
    return false;
  ALogin = administrateur.LoginUtilisateur.GetLogin();
  AMotDePasse = administrateur.MotDePasse.GetMotDePasse();
  return true;
}

TAdministrationHttpViramel::TAdministrationHttpViramel(const TypeContexteAdministrationHttpViramel& AContexte)
    : FContexte(AContexte), FRegistreSoap(std::make_unique<TRegistreSoap>()) {
  if (FContexte.Repertoire.empty()) FContexte.Repertoire = DisqueVolumeInformations::RepertoireApplication();
  if (FContexte.Repertoire.back() != u'/' && FContexte.Repertoire.back() != u'\\') FContexte.Repertoire += u'/';
  Adresse = cAdresseParDefaut;
  CompteAdministrateur = CompteAdministrateurBaseUtilisateurs;
  FInvocateurSoap = std::make_unique<TInvocateurSoapHttp>(*FRegistreSoap);
}

TAdministrationHttpViramel::~TAdministrationHttpViramel() {
  GestionnaireJournaux()->Vider();
  if (FContexte.FournisseursStatistiques && FJournalEvenements)
    FContexte.FournisseursStatistiques->Retirer(IPtr<IFournisseurLogStatistiques>(FJournalEvenements.get()));
  // The router frees the default handlers still set when it goes: the SOAP
  // handler is the server's own.
  Aiguilleur()->DefinirTraitementParDefaut(GRH_Post, nullptr);
  FTraitementSoap.reset();
  FListeJournaux.reset();
  FJournalEvenements.reset();
  FJournalTraces.reset();
  FJournalTracesICS.reset();
  // Those the end of the program has already freed are left alone.
  for (auto journal = FJournauxPropres.rbegin(); journal != FJournauxPropres.rend(); ++journal)
    if (TCustomJournal::EstEnregistre(*journal)) delete *journal;
  GestionnaireCompresseurs()->Vider();
  FCompresseur.reset();
  FInvocateurSoap.reset();
}

Chaine TAdministrationHttpViramel::CheminJournal(ChaineVue ARelatif) const {
  return FContexte.Repertoire + Chaine(ARelatif);
}

bool TAdministrationHttpViramel::Authentifier(TMkConnexionHttp& AConnexion) {
  // The console's password is scored as the spaces' logins are: a client
  // that keeps answering wrong is refused, before any check, for the
  // quarantine.
  TBlackListServeurHttp* blacklist = ServicesEchangeWeb().BlackList;
  if (blacklist && blacklist->EnBlackList(AConnexion)) {
    RefuserRequete(AConnexion, &TReponseHttp::Forbidden);
    return false;
  }
  Chaine login;
  Chaine motDePasse;
  const IPtr<IAdministrationAuthentification> authentification = GetExtensionTypee<IAdministrationAuthentification>();
  if (!authentification || !authentification->MotDePasseAdministrateurValide() || !CompteAdministrateur ||
      !CompteAdministrateur(login, motDePasse) || login.empty()) {
    if (!FSansCompteSignale) TCustomJournal::EcrireDansJournal(u"Application", LoadResString(rsConsoleSansCompte));
    FSansCompteSignale = true;
    RefuserRequete(AConnexion, &TReponseHttp::Forbidden);
    return false;
  }
  FSansCompteSignale = false;
  // A new login makes the challenges sent for the former one void.
  if (!FDigest || FDigest->Identifiant() != login) {
    FDigest = std::make_unique<TAuthentificationDigest>(login, cRealm, u"/");
    // The account is the users base's, whose passwords count whatever the
    // case the administrator types them in.
    FDigest->SetCasseIgnoree(true);
  }
  bool perime = false;
  if (!Trim(AConnexion.Authorization).empty()) {
    const TypeVerdictAuthentification verdict =
        FDigest->Verifier(AConnexion.Authorization, AConnexion.Methode, motDePasse);
    switch (verdict) {
      case VerdictAccepte:
        if (blacklist) blacklist->AjouterEvenementSurBlackList(AConnexion, E_A_AuthentificationAccepte);
        return true;
      case VerdictChallengePerime: perime = true; break;
      default: {
        const Chaine client = TBlackListServeurHttp::CleClient(TBlackListServeurHttp::ClientDeConnexion(AConnexion));
        FJournalRefus.Refus(verdict, client, login);
        // A wrong password or account is a guess; the other refusals are
        // answers to challenges the server no longer holds.
        if (blacklist && (verdict == VerdictReponseFausse || verdict == VerdictIdentifiantInconnu)) {
          blacklist->AjouterEvenementSurBlackList(AConnexion, E_A_AuthentificationRefuse);
          // The address was not in quarantine, or this request would not
          // have been checked: refused from now on, it has just entered it.
          if (blacklist->EnBlackList(AConnexion))
            FJournalRefus.Quarantaine(client, TBlackListServeurHttp::DureeEnMinutes(blacklist->FDureeQuarantaineIPSuspecte));
        }
        RefuserRequete(AConnexion, &TReponseHttp::Forbidden);
        return false;
      }
    }
  }
  std::unique_ptr<TReponseHttp> reponse = CreerReponse(AConnexion);
  reponse->Unauthorized(FDigest->NouveauChallenge(perime));
  RefuserRequete(AConnexion, std::move(reponse));
  return false;
}

void TAdministrationHttpViramel::SurGetDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  AFlag = hgWillSendMySelf;
  if (Authentifier(AConnexion)) TMkServeurHttp::SurGetDocument(AConnexion, AFlag);
}

void TAdministrationHttpViramel::SurHeadDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  AFlag = hgWillSendMySelf;
  if (Authentifier(AConnexion)) TMkServeurHttp::SurHeadDocument(AConnexion, AFlag);
}

void TAdministrationHttpViramel::SurPostDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) {
  AFlag = hgWillSendMySelf;
  if (Authentifier(AConnexion)) TMkServeurHttp::SurPostDocument(AConnexion, AFlag);
}

void TAdministrationHttpViramel::Initialiser() {
  InitialiserJournaux();
  InitialiserAiguillages();
  InitialiserCompresseurs();
}

void TAdministrationHttpViramel::InitialiserJournaux() {
  TLogHttpCommunStats* evenements = CreerJournalEvenements();
  FJournauxPropres.push_back(evenements);
  FJournalEvenements = IPtr<TLogHttpCommunStats>(evenements);
  TTraceHttpCommun* traces = CreerJournalTraces();
  FJournauxPropres.push_back(traces);
  FJournalTraces = IPtr<TTraceHttpCommun>(traces);
  TTraceHttpICS* tracesICS = CreerJournalTracesICS();
  FJournauxPropres.push_back(tracesICS);
  FJournalTracesICS = IPtr<TTraceHttpICS>(tracesICS);

  FJournalEvenements->SetActif(false);
  if (FContexte.FournisseursStatistiques)
    FContexte.FournisseursStatistiques->Ajouter(IPtr<IFournisseurLogStatistiques>(FJournalEvenements.get()));
  GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(FJournalEvenements.get()));
  GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(FJournalTraces.get()));
  GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(FJournalTracesICS.get()));

  FListeJournaux = std::make_unique<TListeJournauxHttp>(FContexte.Persistance);
  FListeJournaux->AjouterJournal(IPtr<IAdministrationJournal>(FJournalEvenements.get()), Chaine());
  FListeJournaux->AjouterJournal(IPtr<IAdministrationJournal>(FJournalTraces.get()), Chaine());
  FListeJournaux->AjouterJournal(IPtr<IAdministrationJournal>(FJournalTracesICS.get()), u"TRACES_ICS");
}

void TAdministrationHttpViramel::InitialiserAiguillages() {
  FTraitementSoap = std::make_unique<TTraitementRequeteSoapAdmin>(FInvocateurSoap.get());
  FTraitementJournaux = new TTraitementRequeteConsultationJournalHttp(FListeJournaux.get(), FContexte.Repertoire);
  FTraitementJournaux->DefinirIpsAutorisees(u"127.0.0.1");
  FTraitementJournaux->Inscrire(*Aiguilleur(), u"log.html");
  // The router frees the default handlers still set when it goes.
  if (FContexte.DeclarationFichiers)
    Aiguilleur()->DefinirTraitementParDefaut(GRH_Get,
                                             new TTraitementRequeteFichierHttpPublie(FContexte.DeclarationFichiers));
}

void TAdministrationHttpViramel::InitialiserCompresseurs() {
  FCompresseur = IPtr<ICompresseurHttp>(new TZCompresseurHttp);
  GestionnaireCompresseurs()->AjouterCompresseur(FCompresseur);
  GestionnaireCompresseurs()->FActif = true;
}

void TAdministrationHttpViramel::Configurer(bool AStyleDocument, const Chaine& APortParDefaut) {
  FStyleDocument = AStyleDocument;
  Chaine port;
  Port = TCmdLine::ValeurParam(u"Port", port) && !port.empty() ? port : APortParDefaut;
  if (const auto parametres = GetExtensionTypee<IGestionParametresServiceWebAdmin>()) {
    FAdministrable = parametres->GetAdministrable();
    if (!parametres->GetPortTCP().empty()) Port = parametres->GetPortTCP();
    Adresse = parametres->GetAdresse();
  }
}

void TAdministrationHttpViramel::Demarrer() {
  if (!FAdministrable) return;
  if (!FPortsRecenses) {
    TOptionsInvocationSoap options;
    if (FStyleDocument) options.Style = TStyleSoap::Document;
    RecenserPorts(options);
    FPortsRecenses = true;
  }
  Aiguilleur()->DefinirTraitementParDefaut(GRH_Post, FTraitementSoap.get());
  try {
    TMkServeurHttp::Demarrer();
  } catch (...) {
    Aiguilleur()->DefinirTraitementParDefaut(GRH_Post, nullptr);
    throw;
  }
}

void TAdministrationHttpViramel::Arreter() {
  Aiguilleur()->DefinirTraitementParDefaut(GRH_Post, nullptr);
  TMkServeurHttp::Arreter();
}

// ------------------------------------------------------ this program's console

TAdministrationHttpViramelServeurHttp::TAdministrationHttpViramelServeurHttp(
    const TypeContexteAdministrationHttpViramel& AContexte)
    : TAdministrationHttpViramel(AContexte),
      FTraductions(std::make_unique<TVlmGestionnaireTraductionAdminServeurHttp>()) {
  Initialiser();
}

TAdministrationHttpViramelServeurHttp::~TAdministrationHttpViramelServeurHttp() = default;

TLogHttpCommunStats* TAdministrationHttpViramelServeurHttp::CreerJournalEvenements() {
  return new TLogHttpCommunStats(u"Console_Evenements", true, 5,
                                 CheminJournal(u"Journaux/ServeurHttp/Console/Evenements/.log"), u"EvenementsConsole");
}

TTraceHttpCommun* TAdministrationHttpViramelServeurHttp::CreerJournalTraces() {
  return new TTraceHttpCommun(u"Console_Traces", Chaine(), true, 5,
                              CheminJournal(u"Journaux/ServeurHttp/Console/Traces/.txt"));
}

TTraceHttpICS* TAdministrationHttpViramelServeurHttp::CreerJournalTracesICS() {
  return new TTraceHttpICS(u"Console_TracesICS", Chaine(), true, 5,
                           CheminJournal(u"Journaux/ServeurHttp/Console/TracesICS/.txt"));
}

void TAdministrationHttpViramelServeurHttp::InitialiserAiguillages() {
  TAdministrationHttpViramel::InitialiserAiguillages();
  TAiguilleurHttp* aiguilleur = Aiguilleur();
  aiguilleur->AjouterLienUrl(GRH_Get, TTraitementRequeteWsdlAdminServeurHttp::cCheminWsdl,
                             new TTraitementRequeteWsdlAdminServeurHttp(*FRegistreSoap));
  aiguilleur->AjouterLienUrl(GRH_Get, u"administration.serveurhttp.html",
                             new TTraitementRequeteAdministrationServeurHttp(
                                 Administration_ServeurHttp, FContexte.DeclarationFichiers, FTraductions.get()));
  AjouterFiltreInstallClientRiche(aiguilleur);
  aiguilleur->AjouterFiltre(new TFiltreRequeteFichierTraduction,
                            new TTraitementRequeteFichierTraduction(FTraductions.get()));
}

void TAdministrationHttpViramelServeurHttp::RecenserPorts(const TOptionsInvocationSoap& AOptions) {
  RecenserPortsAdminServeurHttp(*FRegistreSoap, AOptions);
}

void RecenserPortsAdminServeurHttp(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions) {
  ARegistre.EnregistrerType(&TypeInfo_TArrayOfStringSvcW, cEspaceNomsTypesAdminServeurHttp);
  EnregistrerPortEtatServeurHttp(ARegistre, AOptions);
  EnregistrerPortPublicationServeur(ARegistre, AOptions);
  EnregistrerPortPublicationENT(ARegistre, AOptions);
  EnregistrerPortGestionCAS(ARegistre, AOptions);
  EnregistrerPortGestionSecurite(ARegistre, AOptions);
  EnregistrerPortConfigurationServeur(ARegistre, AOptions);
  EnregistrerPortSurveillanceServeur(ARegistre, AOptions);
}
