#include "web/ParamAuthCas.h"

#include <algorithm>

#include "foundation/EchapperUrl.h"
#include "foundation/UrlDecomposee.h"
#include "foundation/XMLUtils.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Environnement.h"
#include "platform/ErreurSysteme.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "web/NoeudsParametres.h"
#include "web/RessourcesPublication.h"

MK_DEFINIR_CLASSE(Type_ParamAuthCas, TObject, nullptr)

namespace {

constexpr const char16_t* kNomsAttributsParDefaut[cNombreAttributsCas] = {
    u"login", u"categories", u"nom", u"prenom", u"dateNaissance", u"codePostal", u"idViramel"};
constexpr const char16_t* kFiltresParDefaut[cNombreProfilsCas] = {
    u"National_3", u"National_1", u"National_2", u"", u"National_7", u"National_4;National_5;National_6"};

constexpr const char16_t* kBalisesAttributs[cNombreAttributsCas] = {
    u"NomAttributLogin",          u"NomAttributCategories", u"NomAttributNom",       u"NomAttributPrenom",
    u"NomAttributDateNaissance", u"NomAttributCodePostal", u"NomAttributIdProduit"};
constexpr const char16_t* kBalisesFiltres[cNombreProfilsCas] = {
    u"FiltresProfesseurs", u"FiltresEleves",      u"FiltresParents",
    u"FiltresMaitresDeStage", u"FiltresInspecteurs", u"FiltresPersonnels"};
constexpr const char16_t* kModes[] = {u"ChercherParIdentite", u"ChercherParIdProduit", u"DoubleAuth",
                                      u"RefuserAcces"};
constexpr const char16_t* kValeur = u"Valeur";

void RetirerBarreFinale(Chaine& AUrl) {
  if (!AUrl.empty() && AUrl.back() == u'/') AUrl.pop_back();
}

IDOMNode Enfant(const IDOMNode& ANoeud, const Chaine& ANom) { return NoeudsParametres::Noeud(ANoeud, ANom); }

// The record's own text forms: "true" or "false", decimal integers.
bool LireBooleen(const IDOMNode& ANoeud, const Chaine& ANom) {
  Chaine texte;
  return NoeudsParametres::LireTexte(ANoeud, ANom, texte) && SameText(texte, u"true");
}

int32_t LireEntier(const IDOMNode& ANoeud, const Chaine& ANom) {
  return static_cast<int32_t>(NoeudsParametres::LireNombre(ANoeud, ANom, 0));
}

Chaine LireTexte(const IDOMNode& ANoeud, const Chaine& ANom) {
  Chaine texte;
  NoeudsParametres::LireTexte(ANoeud, ANom, texte);
  return texte;
}

void EcrireBooleen(const IDOMNode& ANoeud, const Chaine& ANom, bool AValeur) {
  NoeudsParametres::Ecrire(ANoeud, ANom, AValeur ? u"true" : u"false");
}

}  // namespace

Chaine Type_ParamAuthCas::UrlPubliqueParDefaut() {
  Chaine hote;
  Chaine domaine;
  if (!LireParametresReseau(hote, domaine)) {
    const int32_t code = GetLastError();
    throw Exception(Format(LoadResString(rsPublicationParametresReseauInaccessibles), {code, SysErrorMessage(code)}));
  }
  Chaine url = u"http://" + hote;
  if (!domaine.empty()) url += u"." + domaine;
  return AnsiLowerCase(url);
}

Chaine Type_ParamAuthCas::CalculerUrlClientCas(const TypeParamAuthCas& AParametres) {
  TypeUrlDecomposee url;
  if (!url.TryDecomposer(AParametres.UrlPublique + AParametres.ParamUrlBase)) return Chaine();
  url.Https = AParametres.Https;
  url.PortIp = AParametres.PortIp;
  Chaine resultat;
  if (!url.Recomposer(resultat)) return Chaine();
  return resultat;
}

bool Type_ParamAuthCas::CompleterParametres(TypeParamAuthCas& AParametres, const Chaine& ABaseUrl) {
  if (!AParametres.ParamRenseignes) {
    TypeParamAuthCas defauts;
    defauts.ParamRenseignes = true;
    defauts.Https = true;
    defauts.PortIp = 443;
    defauts.ParamUrlBase = ABaseUrl;
    defauts.UrlPublique = UrlPubliqueParDefaut();
    for (int i = 0; i < cNombreAttributsCas; ++i) defauts.NomsAttributs[i] = kNomsAttributsParDefaut[i];
    for (int i = 0; i < cNombreProfilsCas; ++i) defauts.FiltresCategories[i] = TexteEnFiltre(kFiltresParDefaut[i]);
    defauts.UrlClientCas = CalculerUrlClientCas(defauts);
    AParametres = std::move(defauts);
    return true;
  }
  bool modifie = false;
  // A final "/" would double the one each URL builder adds; dropping it
  // changes nothing an administrator entered.
  RetirerBarreFinale(AParametres.UrlServeurCas);
  RetirerBarreFinale(AParametres.UrlPublique);
  if (AParametres.UrlPublique.empty()) {
    AParametres.UrlPublique = UrlPubliqueParDefaut();
    modifie = true;
  } else {
    TypeUrlDecomposee url;
    Chaine recomposee;
    if (url.TryDecomposer(AParametres.UrlPublique)) {
      url.NomServeur = AnsiLowerCase(url.NomServeur);
      if (url.Recomposer(recomposee) && recomposee != AParametres.UrlPublique) {
        AParametres.UrlPublique = recomposee;
        modifie = true;
      }
    }
  }
  if (AParametres.ParamUrlBase != ABaseUrl) {
    AParametres.ParamUrlBase = ABaseUrl;
    modifie = true;
  }
  if (!AParametres.UrlClientCasExplicite) {
    const Chaine calculee = CalculerUrlClientCas(AParametres);
    if (calculee != AParametres.UrlClientCas) {
      AParametres.UrlClientCas = calculee;
      modifie = true;
    }
  }
  for (int i = 0; i < cNombreAttributsCas; ++i)
    if (AParametres.NomsAttributs[i].empty()) {
      AParametres.NomsAttributs[i] = kNomsAttributsParDefaut[i];
      modifie = true;
    }
  return modifie;
}

void Type_ParamAuthCas::EcrireXml(const TypeParamAuthCas& AParametres, const IDOMNode& ANoeud) {
  NoeudsParametres::EcrireNombre(ANoeud, u"Version", 1);
  EcrireBooleen(ANoeud, u"ParamRenseignes", AParametres.ParamRenseignes);
  EcrireBooleen(ANoeud, u"ActiverAuth", AParametres.ActiverAuth);
  EcrireBooleen(ANoeud, u"LoginDirect", AParametres.LoginDirect);
  NoeudsParametres::Ecrire(ANoeud, u"UrlServeurCas", AParametres.UrlServeurCas);
  EcrireBooleen(ANoeud, u"Https", AParametres.Https);
  NoeudsParametres::EcrireNombre(ANoeud, u"PortIp", AParametres.PortIp);
  NoeudsParametres::Ecrire(ANoeud, u"ParamUrlBase", AParametres.ParamUrlBase);
  NoeudsParametres::Ecrire(ANoeud, u"UrlPublique", AParametres.UrlPublique);
  NoeudsParametres::Ecrire(ANoeud, u"UrlClientCas", AParametres.UrlClientCas);
  EcrireBooleen(ANoeud, u"UrlClientCasExplicite", AParametres.UrlClientCasExplicite);
  NoeudsParametres::Ecrire(ANoeud, u"ModePremiereConnexion", kModes[AParametres.ModePremiereConnexion]);
  EcrireBooleen(ANoeud, u"UtiliserAttributLogin", AParametres.UtiliserAttributLogin);
  for (int i = 0; i < cNombreAttributsCas; ++i) NoeudsParametres::Ecrire(ANoeud, kBalisesAttributs[i], AParametres.NomsAttributs[i]);
  for (int i = 0; i < cNombreProfilsCas; ++i) {
    const IDOMNode liste = NoeudsParametres::Ajouter(ANoeud, kBalisesFiltres[i]);
    for (const Chaine& valeur : AParametres.FiltresCategories[i]) NoeudsParametres::Ecrire(liste, kValeur, valeur);
  }
}

void Type_ParamAuthCas::LireXml(TypeParamAuthCas& AParametres, const IDOMNode& ANoeud) {
  AParametres.ParamRenseignes = LireBooleen(ANoeud, u"ParamRenseignes") && LireEntier(ANoeud, u"Version") == 1;
  AParametres.ActiverAuth = LireBooleen(ANoeud, u"ActiverAuth");
  AParametres.LoginDirect = LireBooleen(ANoeud, u"LoginDirect");
  AParametres.UrlServeurCas = LireTexte(ANoeud, u"UrlServeurCas");
  AParametres.Https = LireBooleen(ANoeud, u"Https");
  // A port outside 0..65535 is no port: it reads as missing.
  const int64_t port = NoeudsParametres::LireNombre(ANoeud, u"PortIp", 0);
  AParametres.PortIp = port >= 0 && port <= 0xFFFF ? static_cast<uint16_t>(port) : 0;
  AParametres.ParamUrlBase = LireTexte(ANoeud, u"ParamUrlBase");
  AParametres.UrlPublique = LireTexte(ANoeud, u"UrlPublique");
  AParametres.UrlClientCas = LireTexte(ANoeud, u"UrlClientCas");
  AParametres.UrlClientCasExplicite = LireBooleen(ANoeud, u"UrlClientCasExplicite");
  const Chaine mode = LireTexte(ANoeud, u"ModePremiereConnexion");
  AParametres.ModePremiereConnexion = mpcChercherParIdentite;
  for (int i = 0; i < 4; ++i)
    if (mode == kModes[i]) AParametres.ModePremiereConnexion = static_cast<TypeModePremiereConnexionCas>(i);
  AParametres.UtiliserAttributLogin = LireBooleen(ANoeud, u"UtiliserAttributLogin");
  for (int i = 0; i < cNombreAttributsCas; ++i) {
    const IDOMNode enfant = Enfant(ANoeud, kBalisesAttributs[i]);
    AParametres.NomsAttributs[i] = enfant ? XMLUtils::TexteDuNoeud(enfant) : Chaine(kNomsAttributsParDefaut[i]);
  }
  for (int i = 0; i < cNombreProfilsCas; ++i) {
    std::vector<Chaine>& filtre = AParametres.FiltresCategories[i];
    filtre.clear();
    const IDOMNode liste = Enfant(ANoeud, kBalisesFiltres[i]);
    if (!liste) continue;
    for (const IDOMNode& valeur : liste.Enfants())
      if (valeur.EstElement() && valeur.NomNoeud() == kValeur) filtre.push_back(XMLUtils::TexteDuNoeud(valeur));
  }
}

Chaine Type_ParamAuthCas::URLAuthentificationCAS(const TypeParamAuthCas& AParametres, const Chaine& AChemin) {
  if (AParametres.UrlServeurCas.empty()) return Chaine();
  return AParametres.UrlServeurCas + u"/login?service=" + Stockage::EncoderUrl(AParametres.UrlClientCas + AChemin);
}

Chaine Type_ParamAuthCas::URLValidationCAS(const TypeParamAuthCas& AParametres, const Chaine& AChemin) {
  if (AParametres.UrlServeurCas.empty()) return Chaine();
  return AParametres.UrlServeurCas + u"/samlValidate?TARGET=" +
         Stockage::EncoderUrl(AParametres.UrlClientCas + AChemin);
}

Chaine Type_ParamAuthCas::URLClientCAS(const TypeParamAuthCas& AParametres) {
  if (AParametres.UrlClientCas.empty()) return Chaine();
  return AParametres.UrlClientCas + u"/**";
}

Chaine Type_ParamAuthCas::URLAccesDirect(const TypeParamAuthCas& AParametres) {
  return AParametres.UrlPublique + u"/?" + u"login" + u"=true";
}

Chaine Type_ParamAuthCas::URLDeconnexionCAS(const TypeParamAuthCas& AParametres) {
  return AParametres.UrlServeurCas + u"/logout";
}

Chaine Type_ParamAuthCas::PrefixeReservation(const TypeParamAuthCas& AParametres) {
  return Format(AParametres.Https ? u"https://+:%0:d%1:s/" : u"http://+:%0:d%1:s/",
                {static_cast<int32_t>(AParametres.PortIp), AParametres.ParamUrlBase});
}

Chaine Type_ParamAuthCas::FiltreEnTexte(const std::vector<Chaine>& AFiltre) {
  Chaine texte;
  for (size_t i = 0; i < AFiltre.size(); ++i) {
    if (i > 0) texte += u';';
    texte += AFiltre[i];
  }
  return texte;
}

std::vector<Chaine> Type_ParamAuthCas::TexteEnFiltre(const Chaine& ATexte) {
  std::vector<Chaine> filtre;
  size_t debut = 0;
  for (;;) {
    const size_t fin = ATexte.find(u';', debut);
    const Chaine valeur = Trim(ChaineVue(ATexte).substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut));
    if (!valeur.empty()) filtre.push_back(valeur);
    if (fin == Chaine::npos) break;
    debut = fin + 1;
  }
  // Code-unit order, case included: the CAS server's values are compared
  // exactly.
  std::sort(filtre.begin(), filtre.end());
  filtre.erase(std::unique(filtre.begin(), filtre.end()), filtre.end());
  return filtre;
}

Chaine Type_ParamAuthCas::LibelleProfil(TypeProfilUtilisateurCas AProfil) {
  static constexpr const TResourceString* kLibelles[cNombreProfilsCas] = {
      &rsPublicationProfilProfesseurs,    &rsPublicationProfilEleves,      &rsPublicationProfilParents,
      &rsPublicationProfilMaitresDeStage, &rsPublicationProfilInspecteurs, &rsPublicationProfilPersonnels};
  return AProfil < cNombreProfilsCas ? LoadResString(*kLibelles[AProfil]) : Chaine();
}

Chaine Type_ParamAuthCas::LibellesProfils(const TypeProfilsUtilisateurCas& AProfils, const Chaine& ASeparateur) {
  Chaine texte;
  for (int i = 0; i < cNombreProfilsCas; ++i) {
    const auto profil = static_cast<TypeProfilUtilisateurCas>(i);
    if (!AProfils.Contient(profil)) continue;
    if (!texte.empty()) texte += ASeparateur;
    texte += LibelleProfil(profil);
  }
  return texte;
}
