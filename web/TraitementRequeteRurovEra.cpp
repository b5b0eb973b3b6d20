#include "web/TraitementRequeteRurovEra.h"

#include "foundation/DictionnaireExtensions.h"
#include "http/BlackListServeurHttp.h"
#include "http/FiltreFailleXSS.h"
#include "http/HttpChaine.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "platform/Conversions.h"
#include "shell/CustomJournal.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/OptionsProduits.h"
#include "shell/VlmGestionnaireTraductionHttp.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/PageApplicationAbsente.h"
#include "web/PublicationEspaces.h"
#include "web/RessourcesWeb.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionErreur.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/VlmUtilitairesRequetesHttp.h"

MK_DEFINIR_CLASSE(TTraitementRequeteRurovEra, TTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteErreurSurPost, TTraitementRequeteRurovEra, nullptr)

bool TTraitementRequeteRurovEra::VerifierBlacklist(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                   TReponseHttp& AReponse) {
  TBlackListServeurHttp* blackList = ServicesEchangeWeb().BlackList;
  if (!blackList || !blackList->EnBlackList(AConnexion)) return true;
  const bool post = AConnexion.Methode == u"POST";
  TSessionErreur erreur;
  if (blackList->EstUnAccesParProxy(TBlackListServeurHttp::ClientDeConnexion(AConnexion))) {
    AConnexion.SuiviConnexion = u"\"0\", \"\", \"\", \"est un proxy\"";
    AReponse.Corps = post ? erreur.RenvoyerErreur(HttpErreurRequete_AccesProxy)
                          : Chaine(u"Vous accédez au site en utilisant un proxy public interdit par le serveur!");
  } else {
    AConnexion.SuiviConnexion = u"\"0\", \"\", \"\", \"en blacklist\"";
    AReponse.Corps = post ? erreur.RenvoyerErreur(HttpErreurRequete_BlackList)
                          : Chaine(u"Votre adresse IP est provisoirement suspendue!");
  }
  return false;
}

bool TTraitementRequeteRurovEra::PublicationActive() { return PublicationEspaces::PublicationActive(); }

bool TTraitementRequeteRurovEra::ChiffrementCAS(TMkConnexionHttp& AConnexion, bool AAvecCAS, Chaine& AMotDePasse) {
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  return AAvecCAS && services.BlackList &&
         services.BlackList->EstUneAdresseProxyCasAutorisee(TBlackListServeurHttp::ClientDeConnexion(AConnexion)) &&
         services.CleChiffrementCAS && services.CleChiffrementCAS(AMotDePasse);
}

Chaine TTraitementRequeteRurovEra::Champ(TMkConnexionHttp& AConnexion, const Chaine& ANom) {
  Chaine valeur;
  AConnexion.LireChampFormulaire(ANom, false, valeur);
  return valeur;
}

bool TTraitementRequeteRurovEra::JetonDeLaSession(const TMkConnexionHttp& AConnexion, uint32_t ASession) {
  uint32_t session = 0;
  Chaine ordre;
  return Objet_AnalyseRequeteXML::LireJetonPost(AConnexion.CheminDemande, session, ordre) ==
             Objet_AnalyseRequeteXML::TypeJetonPost::Lu &&
         session == ASession;
}

TypeHttpErreurRequete TTraitementRequeteRurovEra::RefuserJetonEtranger(TMkConnexionHttp& AConnexion,
                                                                       TReponseHttp& AReponse) {
  AReponse.Corps = TSessionErreur().RenvoyerErreur(HttpErreurRequete_PageExpiree_2);
  if (TBlackListServeurHttp* blackList = ServicesEchangeWeb().BlackList)
    blackList->AjouterEvenementSurBlackList(AConnexion, E_A_AccesSurPagePriveRefuse);
  return HttpErreurRequete_PageExpiree_2;
}

TClientConnexionHttp::TClientConnexionHttp(TMkConnexionHttp& AConnexion, TBlackListServeurHttp* ABlackList)
    : FClient(TBlackListServeurHttp::ClientDeConnexion(AConnexion)), FBlackList(ABlackList) {}

TClientConnexionHttp::TClientConnexionHttp(const TypeClientBlackList& AClient, TBlackListServeurHttp* ABlackList)
    : FClient(AClient), FBlackList(ABlackList) {}

Chaine TClientConnexionHttp::AdresseIP() { return TBlackListServeurHttp::CleClient(FClient); }

void TClientConnexionHttp::SignalerEvenement(typeEvenementAccesSurSite AEvenement) {
  if (FBlackList) FBlackList->AjouterEvenementSurBlackList(FClient, AEvenement);
}

bool TClientConnexionHttp::AutoriserIdentification(const Chaine& ALogin) {
  return !FBlackList || FBlackList->AutoriserIdentification(FClient, ALogin);
}

void TClientConnexionHttp::SignalerAuthentificationAcceptee(const Chaine& ALogin) {
  if (FBlackList) FBlackList->SignalerAuthentificationAcceptee(FClient, ALogin);
}

void TClientConnexionHttp::SignalerAuthentificationRefusee(const Chaine& ALogin) {
  if (FBlackList) FBlackList->SignalerAuthentificationRefusee(FClient, ALogin);
}

bool TTraitementRequeteErreurSurPost::Verifier(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp&) { return true; }

void TTraitementRequeteErreurSurPost::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                      TReponseHttp& AReponse) {
  AReponse.Corps = TSessionErreur().RenvoyerErreur(HttpErreurRequete_PageExpiree_2);
  Chaine parametresCAS;
  AConnexion.LireChampFormulaire(u"parametresCAS", false, parametresCAS);
  Chaine motDePasse;
  const auto& cleCAS = ServicesEchangeWeb().CleChiffrementCAS;
  if (!parametresCAS.empty() && cleCAS && cleCAS(motDePasse))
    AReponse.Corps = TCryptageInternet::FluxCrypteString(AReponse.Corps, motDePasse);
}

bool TTraitementRequeteRurovEra::RedirigerVersCas(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
  Chaine jeton;
  AConnexion.LireChampFormulaire(u"jeton", false, jeton);
  const auto& redirection = ServicesEchangeWeb().RedirigerVersServeurCas;
  if (!jeton.empty() || !redirection) return true;
  return !redirection(AConnexion, AReponse, LoadResString(rsWebTitrePage));
}

Chaine TTraitementRequeteRurovEra::ComposerPageEspace(TMkConnexionHttp& AConnexion, bool AAvecEnt,
                                                      uint32_t ANumeroJeton, TypeGenreEspace AGenreEspace,
                                                      bool AAvecCas) {
  auto* serveur = dynamic_cast<TServeurHttpViramel*>(AConnexion.Serveur());
  const Chaine numeroEspace = IntToStr(AGenreEspace);
  // The space server's own journal.
  auto noterAcces = [serveur, &numeroEspace]() {
    if (!serveur) return;
    const IPtr<IAdministrationJournal> journal = serveur->ListeJournaux()->GetJournal(u"AccesEspace");
    if (auto* acces = dynamic_cast<TCustomJournal*>(journal.get())) acces->EcrireSiActif(u"Page Espace " + numeroEspace);
  };
  auto* declarations = dynamic_cast<TDeclarationFichiersHttp*>(serveur ? serveur->DeclarationFichiers() : nullptr);
  if (declarations && !declarations->AvecScriptDEspace(AGenreEspace)) {
    noterAcces();
    const Chaine espace = LibelleDEspace(EspaceMobileToEspace(AGenreEspace), true);
    return ComposerPageApplicationAbsente(espace.empty() ? PublicationEspaces::TitrePage() : espace,
                                          LoadResString(rsWebApplicationEspaceAbsente),
                                          LoadResString(rsWebApplicationEspaceDonnees));
  }
  Chaine page;
  auto ligne = [&page](const Chaine& ATexte) { page += ATexte + u"\r\n"; };

  ligne(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
  ligne(u"<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\" xml:lang=\"fr\">");
  ligne(u"<head>");
  ligne(u"<title>" + PublicationEspaces::TitrePage() + u"</title>");
  ligne(u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />");
  ligne(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />");
  ligne(u"<meta http-equiv=\"expires\" content=\"0\" />");
  ligne(u"<meta http-equiv=\"pragma\" content=\"no-cache\" />");
  ligne(u"<meta http-equiv=\"cache-control\" content=\"no-cache\" />");
  ligne(u"<meta name=\"description\" content=\"" + LoadResString(rsWebDescriptionProduit) + u"\" />");
  ligne(u"<meta name=\"keywords\" content=\"" + LoadResString(rsWebMotsClesProduit) + u"\" />");
  ligne(u"<meta name=\"robots\" content=\"index\" />");
  if (EstUnEspaceMobile(AGenreEspace))
    ligne(u"<meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, width=device-width\" />");
  ligne(u"<link rel=\"shortcut icon\" type=\"image/x-icon\" href=\"./images/favicon.ico\" />");
  ligne(u"<link rel=\"apple-touch-icon\" href=\"./apple-touch-icon.png\" />");
  Chaine redimCadres;
  AConnexion.LireChampFormulaire(u"redimcadres", false, redimCadres);
  if (!redimCadres.empty())
    ligne(u"<script type=\"text/javascript\">parent.document.getElementById(\"Cadres\").rows = \"0,*,0\";</script>");
  if (declarations) ligne(declarations->ComposeCssEtScriptDEspace(AGenreEspace, Chaine()));
  const Chaine crc = serveur ? serveur->Traductions()->GetCRC32(AGenreEspace) : Chaine();
  ligne(u"<script type=\"text/javascript\" src=\"E_" + numeroEspace + u"_C_" + crc + u"/traductions.js\"></script>");
  ligne(u"<script type=\"text/javascript\">");
  ligne(u"function afficherErreur(AMessage) {alert(AMessage);}");
  ligne(u"function controlerErreur() {try {Start.apply(this, arguments);} catch (e) {afficherErreur(\"" +
        TGestionnaireTraductionHttp::EchapperTexteScript(LoadResString(rsWebErreurChargementPage)) + u"\");}}");
  if (AGenreEspace == Espace_Commun)
    ligne(u"function ControlerDelimiteurFinUrl(AGenreEspace, AENT) {var LUrl = window.location.href; "
          u"Start(AGenreEspace, AENT);}");
  ligne(u"</script>");
  ligne(u"</head>");

  const Chaine texteSansScript = LoadResString(rsWebJavaScriptNonActive) + u"<br />" +
                                 LoadResString(rsWebReactiverJavaScript);
  const Chaine lienEditeur = u"<a href=\"" + LoadResString(rsWebSiteEditeur) + u"\" style=\"display: none;\">";
  if (AGenreEspace == Espace_Commun) {
    ligne(u"<body class=\"Scroll PageAccueil\" onload=\"ControlerDelimiteurFinUrl(0, false, " +
          _THttpChaine::BooleanToString(AAvecEnt) + u");\">");
    ligne(u"<noscript style=\"position: relative; top: 100px\" class=\"Texte12 Gras Espace\"><div class=\"Texte12 "
          u"Gras Espace\">" + texteSansScript + u"</div></noscript>");
    ligne(u"<div id=\"div\" style=\"height: 100%;\"></div>");
    ligne(lienEditeur + LoadResString(rsWebNomEditeur) + u"</a>");
  } else {
    Chaine doubleAuth;
    AConnexion.LireChampFormulaire(u"doubleauth", false, doubleAuth);
    if (TFiltreFailleXSS::AutoriserAlphaNumerique(doubleAuth) != doubleAuth) doubleAuth.clear();
    ligne(u"<body id=\"id_body\" onload=\"Start(" + numeroEspace + u", " + _THttpChaine::BooleanToString(AAvecEnt) +
          u", " + _THttpChaine::BooleanToString(AAvecCas) + u", 0, " + UIntToStr(ANumeroJeton) + u", '', '" +
          doubleAuth + u"');\" onunload=\"surDechargement();\">");
    ligne(u"<noscript style=\"position: absolute; top: 100px\" class=\"Texte12 Gras Espace\">" + texteSansScript +
          u"</noscript>");
    ligne(u"<div id=\"zone_impression\" class=\"Masquer_Screen FondBlanc\" style=\"width: 100%;\"></div>");
    ligne(u"<div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" style=\"display: none;\">"
          u"<table class=\"Table\"><tr><td></td></tr></table></div>");
    ligne(u"<div id=\"xiti\" style=\"position: absolute; left: 0px; top: 0px; width: 1px; height: 1px;\"></div>");
    ligne(u"<div id=\"div\" class=\"NePasImprimer\" style=\"height: 100%;\"></div>");
    if (GOptionsApplicationServeurHttp.Debug)
      ligne(u"<div id=\"debug\" class=\"Debug\" style=\"display: none;\"></div>");
    ligne(lienEditeur + PublicationEspaces::LigneCopyright() + u"</a>");
  }
  ligne(u"</body>");
  ligne(u"</html>");
  noterAcces();
  return page;
}
