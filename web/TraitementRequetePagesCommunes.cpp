#include "web/TraitementRequetePagesCommunes.h"

#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/UtilitaireUserAgent.h"
#include "web/NavigateurCompatibilite.h"
#include "web/PublicationEspaces.h"
#include "web/RessourcesWeb.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmUtilitairesRequetesHttp.h"

MK_DEFINIR_CLASSE(TTraitementRequetePageCommune, TTraitementRequeteEspace, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequetePageCommuneMobile, TTraitementRequeteEspace, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequetePageMobile, TTraitementRequeteRurovEra, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequetePageMicrosoft, TTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteNavigateurIncompatible, TTraitementRequeteHttp, nullptr)

TTraitementRequetePageCommune::TTraitementRequetePageCommune(TypeGenreEspace AGenreEspace, const Chaine& AParametre)
    : TTraitementRequeteEspace(AGenreEspace, 0, AParametre) {}

void TTraitementRequetePageCommune::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                    TReponseHttp& AReponse) {
  const int32_t nombre = PublicationEspaces::NombreEspacesPublies();
  if (nombre == 0) {
    AReponse.Corps =
        ComposerPageMessage(LoadResString(rsWebImpossibleAfficherPage), LoadResString(rsWebPageIndisponible));
  } else if (nombre == 1) {
    const Chaine page = PublicationEspaces::NomPageEspace(PublicationEspaces::EspaceUniquePublie());
    AReponse.Corps = u"<html>\r\n<body onload=\"window.location = window.location + '" + page +
                     u"';\">\r\n </body>\r\n"
                     u"</html>\r\n";
  } else {
    TTraitementRequeteEspace::ComposerReponse(AConnexion, AFlag, AReponse);
  }
}

TTraitementRequetePageCommuneMobile::TTraitementRequetePageCommuneMobile(TypeGenreEspace AGenreEspace,
                                                                         const Chaine& AParametre)
    : TTraitementRequeteEspace(AGenreEspace, 0, AParametre) {}

void TTraitementRequetePageCommuneMobile::ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  AReponse.Corps =
      ComposerPageMessage(LoadResString(rsWebImpossibleAfficherPage), LoadResString(rsWebPageIndisponible));
}

TTraitementRequetePageMobile::TTraitementRequetePageMobile(TypeGenreEspace AGenreEspace) : FGenreEspace(AGenreEspace) {}

void TTraitementRequetePageMobile::ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  // Only the teachers', parents' and pupils' spaces have a mobile page.
  const TypeGenreEspace mobile = TTypeGenreEspace::EspaceToEspaceMobile(FGenreEspace);
  const Chaine page = EstUnEspaceMobile(mobile) ? PublicationEspaces::NomPageEspace(mobile) : Chaine();
  AReponse.Corps =
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
      u"<html><body style=\"margin: 5px;\" onload=\"ActualiserUrl();\">"
      u"<div style=\"position: relative; left: 40px; background-image: url(images/TelephonePortable.png); "
      u"background-repeat: no-repeat; width: 280px; height: 489px; padding-top: 44px; padding-left: 29px;\">"
      u"<iframe src=\"" +
      page +
      u"\" style=\"border: none;\" width=\"217\" height=\"346\" scrolling=\"auto\" "
      u"frameborder=\"0\" name=\"EcranPortable\"></iframe></div>"
      u"<div style=\"font-family: Verdana; font-size: 10px; font-weight: bold; border: 1px solid #C3BA67; "
      u"padding: 5px;\">" +
      LoadResString(rsWebAccesEspaceMobile1) + u"<br />" + LoadResString(rsWebAccesEspaceMobile2) +
      u"<p></p><a id=\"url\" href=\"" + page +
      u"\"></a></div>"
      u"</body><script type=\"text/javascript\">function ActualiserUrl() {var LLien = "
      u"document.getElementById(\"url\"); "
      u"LLien.innerHTML = LLien.href;}</script></html>";
}

void TTraitementRequetePageMicrosoft::ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  AReponse.Corps =
      u"<form id=\"000\" target=\"iframe_upload_fichier_111\" action=\"uploadfichier\" method=\"post\" "
      u"enctype=\"multipart/form-data\">"
      u"<iframe id=\"iframe_upload_fichier_222\" name=\"iframe_upload_fichier_333\" width=\"0\" height=\"0\" "
      u"style=\"border: 0px;\" onload=\"toto.SurEvenementOnLoad(111)\"></iframe>"
      u"<input type=\"file\" id=\"fichier111\" name=\"fichier\" size=\"45\" onChange=\"OnChange (VariableOnChange)\" />"
      u"<input type=\"submit\" name=\"ok\" value=\"Connexion\" alt=\"Envoyer\" class=\"form-button\" />"
      u"<input type=\"hidden\" id=\"000111\" name=\"NumeroDeSession\" value=\"\" />"
      u"<input type=\"hidden\" id=\"333111\" name=\"NumeroOrdreCommunication\" value=\"\" />"
      u"</form>";
}

void TTraitementRequeteNavigateurIncompatible::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                               TReponseHttp& AReponse) {
  AReponse.Corps = THttpNavigateur::ComposeNavigateursCompatibles(
      TUtilitaireUserAgent::GetUserAgent(AConnexion.UserAgent), Espace_Commun, Chaine());
}
