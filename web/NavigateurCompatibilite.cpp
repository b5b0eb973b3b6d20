#include "web/NavigateurCompatibilite.h"

#include <algorithm>
#include <tuple>

#include "http/FiltreFailleXSS.h"
#include "http/HttpChaine.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/ParametresFormat.h"
#include "foundation/JeuxCouleurs.h"
#include "web/PublicationEspaces.h"
#include "web/RessourcesWeb.h"
#include "web/VlmUtilitairesRequetesHttp.h"

MK_DEFINIR_CLASSE(THttpNavigateur, TClasseFinalisable, nullptr)

namespace {

TXiNavigateurCompatibilite* gTable = nullptr;

auto CleNavigateur(const TypeNavigateurCompatibilite& ALigne) {
  return std::make_tuple(ALigne.GenreEspace, ALigne.NomSysteme, ALigne.NomNavigateur, ALigne.NiveauCompatibilite);
}

// Download pages of the listed browsers.
constexpr const char16_t* cUrlExplorer = u"https://www.microsoft.com/";
constexpr const char16_t* cUrlFirefox = u"https://www.mozilla.org/firefox/";
constexpr const char16_t* cUrlChrome = u"https://www.google.com/chrome/";
constexpr const char16_t* cUrlCamino = u"https://caminobrowser.org/";
constexpr const char16_t* cUrlSafari = u"https://support.apple.com/downloads/safari";
constexpr const char16_t* cUrlOperaMobile = u"https://www.opera.com/mobile";

constexpr uint32_t cClasseBureau = Espace_Commun;
constexpr uint32_t cClasseMobile = Mobile_Commun;

// Every line of the pages ends with CR LF.
void LignePage(Chaine& APage, const Chaine& ALigne) { APage += ALigne + u"\r\n"; }

}  // namespace

void TXiNavigateurCompatibilite::Ajouter(const TypeNavigateurCompatibilite& ANavigateur) {
  const auto position =
      std::upper_bound(FLignes.begin(), FLignes.end(), ANavigateur,
                       [](const auto& A1, const auto& A2) { return CleNavigateur(A1) < CleNavigateur(A2); });
  FLignes.insert(position, ANavigateur);
}

const TypeNavigateurCompatibilite* TXiNavigateurCompatibilite::Chercher(uint32_t AGenreEspace,
                                                                        TypeGenreNomSysteme ASysteme,
                                                                        TypeGenreNomNavigateur ANavigateur,
                                                                        TypeGenreNiveauCompatibilite ANiveau) const {
  const auto cle = std::make_tuple(AGenreEspace, ASysteme, ANavigateur, ANiveau);
  const auto position = std::lower_bound(FLignes.begin(), FLignes.end(), cle, [](const auto& ALigne, const auto& ACle) {
    return CleNavigateur(ALigne) < ACle;
  });
  return position != FLignes.end() && CleNavigateur(*position) == cle ? &*position : nullptr;
}

const TXiNavigateurCompatibilite& THttpNavigateur::Table() {
  if (!gTable) {
    gTable = new TXiNavigateurCompatibilite;
    EnregistrerFinalisation<THttpNavigateur>();
    InitialisationNavigateurCompatibilite();
  }
  return *gTable;
}

void THttpNavigateur::Finaliser() {
  TXiNavigateurCompatibilite* table = gTable;
  gTable = nullptr;
  delete table;
}

void THttpNavigateur::AjouterNavigateurCompatibilite(uint32_t AGenreEspace, TypeGenreNomSysteme ASysteme,
                                                     bool AAfficherSurPage, const Chaine& ACommentaire,
                                                     const Chaine& AUrl, double AVersion,
                                                     TypeGenreNiveauCompatibilite ANiveau,
                                                     TypeGenreNomNavigateur ANavigateur) {
  Table();
  TypeNavigateurCompatibilite ligne;
  ligne.GenreEspace = AGenreEspace;
  ligne.NomSysteme = ASysteme;
  ligne.NomNavigateur = ANavigateur;
  ligne.NiveauCompatibilite = ANiveau;
  ligne.Version = AVersion;
  ligne.Url = AUrl;
  ligne.Commentaire = ACommentaire;
  ligne.AfficherSurPage = AAfficherSurPage;
  gTable->Ajouter(ligne);
}

void THttpNavigateur::InitialisationNavigateurCompatibilite() {
  // The table's creation fills it.
  if (!gTable) {
    Table();
    return;
  }
  if (!gTable->Lignes().empty()) return;
  using S = TypeGenreNomSysteme;
  using N = TypeGenreNomNavigateur;
  constexpr auto C = TypeGenreNiveauCompatibilite::Compatible;
  const struct {
    uint32_t Classe;
    S Systeme;
    N Navigateur;
    double Version;
    bool Liste;
    const char16_t* Url;
    const TResourceString* Commentaire;
  } kLignes[] = {
      {cClasseBureau, S::Windows, N::Explorer, 7, true, cUrlExplorer, nullptr},
      {cClasseBureau, S::Windows, N::Firefox, 3, true, cUrlFirefox, nullptr},
      {cClasseBureau, S::Windows, N::Chrome, 1, true, cUrlChrome, nullptr},
      {cClasseBureau, S::Windows, N::Safari, 3.2, true, u"", nullptr},
      {cClasseBureau, S::Mac, N::Firefox, 3, true, cUrlFirefox, nullptr},
      {cClasseBureau, S::Mac, N::Camino, 2, true, cUrlCamino, &rsWebNavigateurCaminoMacOS},
      {cClasseBureau, S::Mac, N::Safari, 3.2, true, cUrlSafari, nullptr},
      {cClasseBureau, S::Mac, N::Chrome, 5, true, cUrlChrome, nullptr},
      {cClasseBureau, S::Linux, N::Firefox, 3, true, cUrlFirefox, nullptr},
      {cClasseBureau, S::Linux, N::Iceweasel, 3, false, u"", nullptr},
      {cClasseBureau, S::Linux, N::Chrome, 5, true, cUrlChrome, nullptr},
      {cClasseBureau, S::Android, N::Safari, 3.1, true, u"", nullptr},
      {cClasseMobile, S::Windows, N::Explorer, 7, true, cUrlExplorer, nullptr},
      {cClasseMobile, S::Windows, N::Firefox, 3, true, cUrlFirefox, nullptr},
      {cClasseMobile, S::Windows, N::Chrome, 3, true, cUrlChrome, nullptr},
      {cClasseMobile, S::Windows, N::Safari, 3.2, true, u"", nullptr},
      {cClasseMobile, S::Windows, N::Opera, 9.51, true, cUrlOperaMobile, nullptr},
      {cClasseMobile, S::Mac, N::Safari, 3.1, true, cUrlSafari, nullptr},
      {cClasseMobile, S::Android, N::Safari, 3.1, true, u"", nullptr},
  };
  for (const auto& l : kLignes)
    AjouterNavigateurCompatibilite(l.Classe, l.Systeme, l.Liste,
                                   l.Commentaire ? LoadResString(*l.Commentaire) : Chaine(), l.Url, l.Version, C,
                                   l.Navigateur);
}

TypeGenreNiveauCompatibilite THttpNavigateur::GetNiveauCompatibilite(const TypeUserAgent& AUserAgent,
                                                                     uint32_t AGenreEspace) {
  const TXiNavigateurCompatibilite& table = Table();
  auto version = [&](TypeGenreNiveauCompatibilite ANiveau) {
    const TypeNavigateurCompatibilite* ligne =
        table.Chercher(AGenreEspace, AUserAgent.NomSysteme, AUserAgent.NomNavigateur, ANiveau);
    return ligne ? ligne->Version : 0.0;
  };
  const double partiel = version(TypeGenreNiveauCompatibilite::CompatiblePartiellement);
  const double complet = version(TypeGenreNiveauCompatibilite::Compatible);
  const double v = AUserAgent.VersionNavigateur;
  using G = TypeGenreNiveauCompatibilite;
  if (partiel == 0 && complet == 0) return G::Incompatible;
  if (partiel == 0) return v >= complet ? G::Compatible : G::Incompatible;
  if (complet == 0) return v >= partiel ? G::CompatiblePartiellement : G::Incompatible;
  if (v < partiel) return G::Incompatible;
  return v < complet ? G::CompatiblePartiellement : G::Compatible;
}

Chaine THttpNavigateur::ComposeLigneNavigateurCompatible(uint32_t AGenreEspace, TypeGenreNomSysteme ASysteme,
                                                         const Chaine& ATitre, TypeGenreNiveauCompatibilite ANiveau) {
  Chaine liste;
  for (const TypeNavigateurCompatibilite& ligne : Table().Lignes()) {
    if (ligne.GenreEspace != AGenreEspace || ligne.NomSysteme != ASysteme || ligne.NiveauCompatibilite != ANiveau ||
        !ligne.AfficherSurPage)
      continue;
    const Chaine nom = TUtilitaireUserAgent::GetNomNavigateur(ligne.NomNavigateur);
    liste += u"&nbsp;-&nbsp;";
    liste += ligne.Url.empty()
                 ? nom
                 : u"<a href=\"" + TFiltreFailleXSS::HTMLEncode(ligne.Url) + u"\" target=\"_blank\">" + nom + u"</a>";
    liste += u" " + LoadResString(rsWebNavigateurVersion) + u" " + FloatToStr(ligne.Version, FormatSettings()) + u" " +
             LoadResString(rsWebNavigateurEtSuivantes);
    if (!ligne.Commentaire.empty()) liste += u" (" + ligne.Commentaire + u")";
    liste += u"<BR>";
  }
  if (liste.empty()) return Chaine();
  Chaine page;
  LignePage(page, u"<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
  LignePage(page, u"<tr><td class=\"Texte12 Gras\">" + ATitre + u"</td></tr>");
  LignePage(page, u"<tr><td class=\"Texte12\">" + liste + u"</td></tr>");
  LignePage(page, u"</table>");
  return page;
}

Chaine THttpNavigateur::ComposeNavigateursCompatibles(const TypeUserAgent& AUserAgent, TypeGenreEspace AGenreEspace,
                                                      const Chaine& ACheminRequete) {
  const bool mobile = EstUnEspaceMobile(AGenreEspace);
  const bool commun = AGenreEspace == Espace_Commun;
  // The lightest shade of the theme's set behind the message, its dark one
  // (CouleurFoncee) for the text.
  Chaine fond = u"white";
  Chaine texte = u"black";
  if (!commun) {
    const TJeuxCouleurs& jeu = JeuxCouleurs::JeuDeTheme(PublicationEspaces::ThemeDEspace(AGenreEspace));
    fond = _THttpChaine::TColorToString(jeu.CouleurLight);
    texte = _THttpChaine::TColorToString(jeu.CouleurFoncee);
  }

  // A mobile space is named as its desktop counterpart: the labels exist
  // for the desktop kinds only.
  const TypeGenreEspace espaceBureau = EspaceMobileToEspace(AGenreEspace);
  const Chaine titreEspace = LibelleDEspace(espaceBureau, true);
  const Chaine etablissement = TFiltreFailleXSS::HTMLEncode(PublicationEspaces::NomEtablissement());
  const Chaine liste = ComposeLigneNavigateurCompatible(AGenreEspace, AUserAgent.NomSysteme, Chaine(),
                                                        TypeGenreNiveauCompatibilite::Compatible);

  Chaine page;
  LignePage(page, u"<html>");
  LignePage(page, u"<head>");
  LignePage(page, u"<title>" + PublicationEspaces::TitrePage() + u"</title>");
  LignePage(page, u"<meta name=\"description\" content=\"" + LoadResString(rsWebDescriptionProduit) + u"\" />");
  LignePage(page, u"<meta name=\"keywords\" content=\"" + LoadResString(rsWebMotsClesProduit) + u"\" />");
  if (mobile)
    LignePage(page, u"<meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, width=device-width\" />");
  LignePage(page, u"<style type=\"text/css\">");
  LignePage(page, u"a, a:link, a:visited, a:hover {color: black;}");
  LignePage(page,
            u".Texte20, .Texte13, .Texte12, .Titre {font-family: Arial,Verdana; text-transform: none; "
            u"font-weight: normal;}");
  LignePage(page, u".Texte20, .Texte13, .Texte12 {color: " + texte + u";}");
  LignePage(page, u".Texte20 {font-size: 20px;}");
  LignePage(page, u".Texte13 {font-size: 13px;}");
  LignePage(page, u".Texte12 {font-size: 12px;}");
  LignePage(page, u".Gras {font-weight: bold;}");
  LignePage(page, u"</style>");
  LignePage(page, u"</head>");
  LignePage(page, u"<body style=\"margin: 0px; background-color: white;\">");
  LignePage(page, u"<table width=\"100%\" height=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
  if (!mobile) {
    LignePage(page,
              u"<tr><td height=\"80px\"><table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"10\"><tr>");
    LignePage(page, u"<td class=\"Texte20 Gras\" align=\"left\">" + titreEspace + u"</td>");
    LignePage(page, u"<td class=\"Texte20\" align=\"right\">" + etablissement + u"</td>");
    LignePage(page, u"</tr></table></td></tr>");
  }
  LignePage(page, u"<tr><td valign=\"top\" style=\"padding: 20px; background-color: " + fond + u";\">");
  if (!mobile)
    LignePage(page, u"<div class=\"Texte12\" style=\"padding-bottom: 20px;\">" +
                        LoadResString(rsWebDescriptionProduit) + u"</div>");
  LignePage(page, u"<div class=\"Texte13 Gras\">");
  if (!liste.empty()) {
    LignePage(page, u"      " + LoadResString(rsWebNavigateurIncompatibleListe1));
    LignePage(page, u"<br>");
    LignePage(page, u"      " + LoadResString(rsWebNavigateurIncompatibleListe2));
    LignePage(page, liste);
  } else {
    LignePage(page, u"      " + LoadResString(rsWebNavigateurIncompatible));
  }
  if (!mobile && ACheminRequete != u"/" && !ACheminRequete.empty() &&
      GetNiveauCompatibilite(AUserAgent, cClasseMobile) != TypeGenreNiveauCompatibilite::Incompatible &&
      EstUnEspaceMobile(EspaceToEspaceMobileComplet(AGenreEspace)) &&
      PublicationEspaces::EspacePublie(EspaceToEspaceMobileComplet(AGenreEspace))) {
    const Chaine cheminMobile = StringReplace(ACheminRequete, u"/", u"/mobile.", true, false);
    LignePage(page, LoadResString(rsWebNavigateurCompatibleMobile) + u" <a href=\"" +
                        TFiltreFailleXSS::HTMLEncode(cheminMobile) + u"\" target=\"_blank\">" +
                        LoadResString(rsWebSiteMobile) + u"</a>.<br>");
  }
  if (PublicationEspaces::EspacePublie(AGenreEspace)) {
    // The common space has no page name: its page is the site's root.
    Chaine nomPage = PublicationEspaces::NomPageEspace(AGenreEspace);
    if (nomPage.empty()) nomPage = u"./";
    const Chaine texteLien =
        espaceBureau == Espace_Commun ? LoadResString(rsWebPageAccueil) : u"l'" + titreEspace;
    LignePage(page, u"<br>" + LoadResString(rsWebAccederToutDeMeme) + u"&nbsp;<a href=\"" +
                        TFiltreFailleXSS::HTMLEncode(nomPage) + u"?FD=1\">" + texteLien + u"</a><br><br>");
  }
  LignePage(page, u"</div>");
  LignePage(page, u"</td></tr>");
  if (!mobile)
    LignePage(page, u"<tr><td height=\"30px\" align=\"center\" class=\"Texte12\"><a href=\"" +
                        LoadResString(rsWebSiteEditeur) + u"\" target=\"_blank\">" +
                        PublicationEspaces::LigneCopyright() + u"</a></td></tr>");
  LignePage(page, u"</table>");
  LignePage(page, u"</body>");
  LignePage(page, u"</html>");
  return page;
}
