#include "web/TraitementRequeteEspace.h"

#include "http/BlackListServeurHttp.h"
#include "http/HttpChaine.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/UtilitaireUserAgent.h"
#include "shell/I_GestionParametresENT.h"
#include "shell/OptionsProduits.h"
#include "web/NavigateurCompatibilite.h"
#include "web/PublicationEspaces.h"
#include "web/RessourcesWeb.h"
#include "web/ServicesEchangeWeb.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmUtilitairesRequetesHttp.h"

MK_DEFINIR_CLASSE(TTraitementRequeteEspace, TTraitementRequeteRurovEra, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteEspaceEnt, TTraitementRequeteRurovEra, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteConnexionEnt, TTraitementRequeteRurovEra, nullptr)

namespace {

Chaine ChampEspace(TMkConnexionHttp& AConnexion, const Chaine& ANom) {
  Chaine valeur;
  AConnexion.LireChampFormulaire(ANom, false, valeur);
  return valeur;
}

bool CasActif() {
  const IPtr<IGestionParametresENT> parametres = GestionParametresENT();
  return parametres && parametres->GetActivationCAS();
}

bool AccesDirectAuxEspaces() {
  const IPtr<IGestionParametresENT> parametres = GestionParametresENT();
  return !parametres || parametres->GetAccesDirectAuxEspaces();
}

// The client is one of the CAS relays the blacklist manager authorises.
bool EstProxyCasAutorise(TMkConnexionHttp& AConnexion) {
  TBlackListServeurHttp* blackList = ServicesEchangeWeb().BlackList;
  return blackList && blackList->EstUneAdresseProxyCasAutorisee(TBlackListServeurHttp::ClientDeConnexion(AConnexion));
}

}  // namespace

TTraitementRequeteEspace::TTraitementRequeteEspace(TypeGenreEspace AGenreEspace, int32_t AIndice,
                                                   const Chaine& AParametre)
    : FGenreEspace(AGenreEspace), FIndice(AIndice), FParametre(AParametre) {}

bool TTraitementRequeteEspace::Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) {
  if (!TTraitementRequeteRurovEra::Verifier(AConnexion, AFlag, AReponse) ||
      !VerifierBlacklist(AConnexion, AFlag, AReponse) || !VerifierFichiersModifies(AConnexion, AFlag, AReponse) ||
      !VerifierModeExclusif(AConnexion, AFlag, AReponse) || !VerifierEspacePublie(AConnexion, AFlag, AReponse) ||
      !VerifierNavigateur(AConnexion, AFlag, AReponse) || !VerifierJeton(AConnexion, AFlag, AReponse))
    return false;
  return !GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas || RedirigerVersCas(AConnexion, AFlag, AReponse);
}

bool TTraitementRequeteEspace::VerifierFichiersModifies(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  const auto& etat = ServicesEchangeWeb().EtatFichiersDeclares;
  if (!etat || etat() != 1) return true;
  AReponse.Corps =
      ComposerPageMessage(LoadResString(rsWebSiteIndisponible), LoadResString(rsWebContacterAdministrateur));
  return false;
}

bool TTraitementRequeteEspace::VerifierModeExclusif(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  const auto& exclusif = ServicesEchangeWeb().ModeExclusifWeb;
  if (!exclusif || !exclusif()) return true;
  AReponse.Corps =
      ComposerPageMessage(LoadResString(rsWebSiteIndisponible),
                          LoadResString(rsWebBaseEnMaintenance) + u"<br>" + LoadResString(rsWebRechargerPage));
  return false;
}

bool TTraitementRequeteEspace::VerifierEspacePublie(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  if (!PublicationActive()) {
    AReponse.Corps =
        ComposerPageMessage(LoadResString(rsWebImpossibleAfficherPage), LoadResString(rsWebPageIndisponible));
    return false;
  }
  if (PublicationEspaces::EspacePublie(FGenreEspace)) return true;
  AReponse.Corps = ComposerPageMessage(LoadResString(rsWebImpossibleAfficherPage), LoadResString(rsWebEspaceNonPublie));
  return false;
}

bool TTraitementRequeteEspace::VerifierNavigateur(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
  const Chaine forcer = ChampEspace(AConnexion, u"FD");
  const TypeUserAgent agent = TUtilitaireUserAgent::GetUserAgent(AConnexion.UserAgent);
  if (!PublicationEspaces::ControleNavigateur() || forcer == u"1") return true;
  const uint32_t classe = EstUnEspaceMobile(FGenreEspace) ? Mobile_Commun : Espace_Commun;
  if (THttpNavigateur::GetNiveauCompatibilite(agent, classe) != TypeGenreNiveauCompatibilite::Incompatible) return true;
  AReponse.Corps = THttpNavigateur::ComposeNavigateursCompatibles(agent, FGenreEspace, AConnexion.Chemin);
  AConnexion.SuiviConnexion = u"\"0\", \"\", \"\", \"" + LoadResString(rsWebNavigateurIncompatibleSuivi) + u"\"";
  return false;
}

bool TTraitementRequeteEspace::VerifierJeton(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
  if (ChampEspace(AConnexion, u"jeton").empty() || !CasActif() || AccesDirectAuxEspaces() ||
      EstProxyCasAutorise(AConnexion))
    return true;
  AReponse.Corps =
      ComposerPageMessage(LoadResString(rsWebImpossibleAfficherPage), LoadResString(rsWebPageIndisponible));
  return false;
}

void TTraitementRequeteEspace::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
  const bool avecCas = _THttpChaine::StringToBoolean(ChampEspace(AConnexion, u"mode_CAS")) && CasActif();
  // The CAS manager signs the page on for an authorised CAS relay only.
  const bool authentificationCas = avecCas && EstProxyCasAutorise(AConnexion);
  const uint32_t jeton = _THttpChaine::StringToCardinal(ChampEspace(AConnexion, u"jeton"));
  AReponse.NonCachableEtendu();
  AReponse.Corps = ComposerPageEspace(AConnexion, false, jeton, FGenreEspace, authentificationCas);
}

Chaine TTraitementRequeteEspace::ComposerPageMessage(const Chaine& ATitre, const Chaine& AMessage) {
  Chaine page;
  auto ligne = [&page](const Chaine& ATexte) { page += ATexte + u"\r\n"; };
  ligne(u"<html>");
  ligne(u"<head>");
  ligne(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />");
  ligne(u"<style type=\"text/css\">");
  ligne(
      u".titre {font-family: Arial, Verdana, Geneva, Helvetica, sans-serif; font-size: 16px; font-weight: bold; "
      u"text-transform: none;}");
  ligne(
      u".message {font-family: Arial, Verdana, Geneva, Helvetica, sans-serif; font-size: 13px; "
      u"text-transform: none;}");
  ligne(u"</style>");
  ligne(u"</head>");
  ligne(u"<body bgcolor=\"#FFFFFF\" style=\"border: 0px; margin: 0px;\">");
  ligne(u"<table border=\"0\" cellspacing=\"5\" cellpadding=\"0\">");
  ligne(u"<tr><td class=\"titre\">" + ATitre + u"</td></tr>");
  ligne(u"<tr><td class=\"message\">" + AMessage + u"</td></tr>");
  ligne(u"</table>");
  ligne(u"</body>");
  ligne(u"</html>");
  return page;
}

void TTraitementRequeteEspaceEnt::ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  Chaine page;
  auto ligne = [&page](const Chaine& ATexte) { page += ATexte + u"\r\n"; };
  ligne(u"<html>");
  ligne(u"<head>");
  ligne(u"<script type=\"text/javascript\">var GJeton;</script>");
  ligne(u"</head>");
  ligne(
      u"<body bgcolor=\"#FFFFFF\" onload=\"GJeton = window.name; if (window.name != 'espace') "
      u"{window.name = 'espaceent';}\">");
  ligne(u"</body>");
  ligne(u"</html>");
  AReponse.Corps = page;
}

void TTraitementRequeteConnexionEnt::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                     TReponseHttp& AReponse) {
  static constexpr struct {
    const char16_t* Nom;
    TypeGenreEspace Espace;
  } kEspaces[] = {{u"professeur", Espace_Professeur}, {u"parent", Espace_Parent},
                  {u"eleve", Espace_Eleve},           {u"entreprise", Espace_Entreprise},
                  {u"academie", Espace_Academie},     {u"viescolaire", Espace_Etablissement}};
  const Chaine nom = ChampEspace(AConnexion, u"espace");
  for (const auto& cas : kEspaces) {
    if (nom != cas.Nom) continue;
    TypeGenreEspace espace = cas.Espace;
    if (_THttpChaine::StringToBoolean(ChampEspace(AConnexion, u"mobile")))
      espace = TTypeGenreEspace::EspaceToEspaceMobile(espace);
    AReponse.Corps = ComposerPageEspace(AConnexion, true, 0, espace, false);
    return;
  }
  AReponse.NotFound();
}
