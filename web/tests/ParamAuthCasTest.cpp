#include "web/ParamAuthCas.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Environnement.h"
#include "platform/Chaines.h"

namespace ParamAuthCasTest {

namespace {

const Chaine kBase = u"/viramel.net/cas";

// A record filled once, then given fixed addresses.
TypeParamAuthCas Renseignes() {
  TypeParamAuthCas p;
  Type_ParamAuthCas::CompleterParametres(p, kBase);
  p.UrlServeurCas = u"https://cas.ent.fr/cas";
  p.UrlPublique = u"http://web.lycee.fr";
  Type_ParamAuthCas::CompleterParametres(p, kBase);
  return p;
}

}  // namespace

TEST(ParamAuthCas, ValeursParDefaut) {
  TypeParamAuthCas p;
  EXPECT_TRUE(Type_ParamAuthCas::CompleterParametres(p, kBase));
  EXPECT_TRUE(p.ParamRenseignes);
  EXPECT_FALSE(p.ActiverAuth);
  EXPECT_FALSE(p.LoginDirect);
  EXPECT_EQ(p.UrlServeurCas, u"");
  EXPECT_TRUE(p.Https);
  EXPECT_EQ(p.PortIp, 443);
  EXPECT_EQ(p.ParamUrlBase, kBase);
  Chaine hote, domaine;
  ASSERT_TRUE(LireParametresReseau(hote, domaine));
  const Chaine attendue = AnsiLowerCase(u"http://" + hote + (domaine.empty() ? Chaine() : u"." + domaine));
  EXPECT_EQ(p.UrlPublique, attendue);
  EXPECT_EQ(p.UrlClientCas, u"https://" + attendue.substr(7) + kBase);
  EXPECT_FALSE(p.UrlClientCasExplicite);
  EXPECT_EQ(p.ModePremiereConnexion, mpcChercherParIdentite);
  const Chaine noms[] = {u"login", u"categories", u"nom", u"prenom", u"dateNaissance", u"codePostal", u"idViramel"};
  for (int i = 0; i < cNombreAttributsCas; ++i) EXPECT_EQ(p.NomsAttributs[i], noms[i]) << i;
  const std::vector<Chaine> filtres[] = {{u"National_3"}, {u"National_1"}, {u"National_2"}, {},
                                         {u"National_7"}, {u"National_4", u"National_5", u"National_6"}};
  for (int i = 0; i < cNombreProfilsCas; ++i) EXPECT_EQ(p.FiltresCategories[i], filtres[i]) << i;
  // Complete already: nothing more to change.
  EXPECT_FALSE(Type_ParamAuthCas::CompleterParametres(p, kBase));
}

TEST(ParamAuthCas, Normalisation) {
  struct Cas {
    const char* Nom;
    std::function<void(TypeParamAuthCas&)> Modifier;
    bool Change;
    std::function<void(const TypeParamAuthCas&)> Verifier;
  };
  const Cas cas[] = {
      {"barre finale du serveur CAS retiree sans le dire",
       [](TypeParamAuthCas& p) { p.UrlServeurCas = u"https://cas.ent.fr/cas/"; }, false,
       [](const TypeParamAuthCas& p) { EXPECT_EQ(p.UrlServeurCas, u"https://cas.ent.fr/cas"); }},
      {"barre finale de l'adresse publique retiree sans le dire",
       [](TypeParamAuthCas& p) { p.UrlPublique = u"http://web.lycee.fr/"; }, false,
       [](const TypeParamAuthCas& p) { EXPECT_EQ(p.UrlPublique, u"http://web.lycee.fr"); }},
      {"nom d'hote en majuscules abaisse",
       [](TypeParamAuthCas& p) { p.UrlPublique = u"http://Web.LYCEE.fr:8080/Espaces"; }, true,
       [](const TypeParamAuthCas& p) {
         EXPECT_EQ(p.UrlPublique, u"http://web.lycee.fr:8080/Espaces");
         EXPECT_EQ(p.UrlClientCas, u"https://web.lycee.fr/Espaces/viramel.net/cas");
       }},
      {"adresse publique videe remise par defaut", [](TypeParamAuthCas& p) { p.UrlPublique.clear(); }, true,
       [](const TypeParamAuthCas& p) { EXPECT_EQ(p.UrlPublique, Type_ParamAuthCas::UrlPubliqueParDefaut()); }},
      {"nouveau port du rappel", [](TypeParamAuthCas& p) { p.PortIp = 8443; }, true,
       [](const TypeParamAuthCas& p) { EXPECT_EQ(p.UrlClientCas, u"https://web.lycee.fr:8443/viramel.net/cas"); }},
      {"rappel en clair",
       [](TypeParamAuthCas& p) {
         p.Https = false;
         p.PortIp = 80;
       },
       true, [](const TypeParamAuthCas& p) { EXPECT_EQ(p.UrlClientCas, u"http://web.lycee.fr/viramel.net/cas"); }},
      {"adresse du rappel saisie a la main gardee",
       [](TypeParamAuthCas& p) {
         p.UrlClientCasExplicite = true;
         p.UrlClientCas = u"https://proxy.lycee.fr/cas";
         p.PortIp = 8443;
       },
       false, [](const TypeParamAuthCas& p) { EXPECT_EQ(p.UrlClientCas, u"https://proxy.lycee.fr/cas"); }},
      {"chemin de base impose", [](TypeParamAuthCas& p) { p.ParamUrlBase = u"/autre"; }, true,
       [](const TypeParamAuthCas& p) { EXPECT_EQ(p.ParamUrlBase, kBase); }},
      {"nom d'attribut vide remis par defaut", [](TypeParamAuthCas& p) { p.NomsAttributs[aucCodePostal].clear(); },
       true, [](const TypeParamAuthCas& p) { EXPECT_EQ(p.NomsAttributs[aucCodePostal], u"codePostal"); }},
      {"adresse publique illisible laissee",
       [](TypeParamAuthCas& p) {
         p.UrlPublique = u"ftp://Web.lycee.fr";
         p.UrlClientCasExplicite = true;
       },
       false, [](const TypeParamAuthCas& p) { EXPECT_EQ(p.UrlPublique, u"ftp://Web.lycee.fr"); }},
  };
  for (const Cas& c : cas) {
    TypeParamAuthCas p = Renseignes();
    ASSERT_EQ(p.UrlClientCas, u"https://web.lycee.fr/viramel.net/cas");
    c.Modifier(p);
    EXPECT_EQ(Type_ParamAuthCas::CompleterParametres(p, kBase), c.Change) << c.Nom;
    c.Verifier(p);
  }
  // Without a usable public address, no callback address.
  TypeParamAuthCas p = Renseignes();
  p.UrlPublique = u"pas une adresse";
  EXPECT_TRUE(Type_ParamAuthCas::CompleterParametres(p, kBase));
  EXPECT_EQ(p.UrlClientCas, u"");
}

TEST(ParamAuthCas, AdressesDuFlux) {
  TypeParamAuthCas p = Renseignes();
  EXPECT_EQ(Type_ParamAuthCas::URLAuthentificationCAS(p, u"/Espace élève/professeur.html"),
            u"https://cas.ent.fr/cas/login?service="
            u"https://web.lycee.fr/viramel.net/cas/Espace+%C3%A9l%C3%A8ve/professeur.html");
  EXPECT_EQ(Type_ParamAuthCas::URLValidationCAS(p, u"/a?b#c%d"),
            u"https://cas.ent.fr/cas/samlValidate?TARGET=https://web.lycee.fr/viramel.net/cas/a%3Fb%23c%25d");
  EXPECT_EQ(Type_ParamAuthCas::URLClientCAS(p), u"https://web.lycee.fr/viramel.net/cas/**");
  EXPECT_EQ(Type_ParamAuthCas::URLAccesDirect(p), u"http://web.lycee.fr/?login=true");
  EXPECT_EQ(Type_ParamAuthCas::URLDeconnexionCAS(p), u"https://cas.ent.fr/cas/logout");
  EXPECT_EQ(Type_ParamAuthCas::PrefixeReservation(p), u"https://+:443/viramel.net/cas/");
  p.Https = false;
  p.PortIp = 8080;
  EXPECT_EQ(Type_ParamAuthCas::PrefixeReservation(p), u"http://+:8080/viramel.net/cas/");

  // Without a CAS server or a callback address.
  p.UrlServeurCas.clear();
  p.UrlClientCas.clear();
  EXPECT_EQ(Type_ParamAuthCas::URLAuthentificationCAS(p, u"/x"), u"");
  EXPECT_EQ(Type_ParamAuthCas::URLValidationCAS(p, u"/x"), u"");
  EXPECT_EQ(Type_ParamAuthCas::URLClientCAS(p), u"");
  EXPECT_EQ(Type_ParamAuthCas::URLDeconnexionCAS(p), u"/logout");
}

TEST(ParamAuthCas, Filtres) {
  const struct {
    const char16_t* Texte;
    std::vector<Chaine> Filtre;
  } cas[] = {
      {u"National_5; National_5 ;;National_4", {u"National_4", u"National_5"}},
      {u"", {}},
      {u" ; \t;", {}},
      {u"b;B;a", {u"B", u"a", u"b"}},
  };
  for (const auto& c : cas) EXPECT_EQ(Type_ParamAuthCas::TexteEnFiltre(c.Texte), c.Filtre) << VersUtf8(c.Texte);
  EXPECT_EQ(Type_ParamAuthCas::FiltreEnTexte({u"National_4", u"National_5"}), u"National_4;National_5");
  EXPECT_EQ(Type_ParamAuthCas::FiltreEnTexte({}), u"");
}

TEST(ParamAuthCas, LibellesDesProfils) {
  EXPECT_EQ(Type_ParamAuthCas::LibelleProfil(pucMaitresDeStage), u"Entreprise (Maîtres de stage)");
  EXPECT_EQ(Type_ParamAuthCas::LibellesProfils({pucPersonnels, pucProfesseurs, pucEleves}, u", "),
            u"Professeurs, Élèves, Vie Scolaire (Personnels)");
  EXPECT_EQ(Type_ParamAuthCas::LibellesProfils({}, u", "), u"");
}

TEST(ParamAuthCas, FormeXml) {
  TypeParamAuthCas p = Renseignes();
  p.ActiverAuth = true;
  p.ModePremiereConnexion = mpcDoubleAuth;
  p.UtiliserAttributLogin = true;
  p.NomsAttributs[aucNom] = u"sn";
  p.FiltresCategories[pucMaitresDeStage] = {u"Tuteur"};
  TDocumentXml document = TDocumentXml::Creer();
  document.SetElementDocument(document.CreerElement(u"AVECCAS"));
  Type_ParamAuthCas::EcrireXml(p, document.ElementDocument());
  const std::string xml = document.EnUtf8();
  for (const char* attendu :
       {"<Version>1</Version>", "<ParamRenseignes>true</ParamRenseignes>", "<ActiverAuth>true</ActiverAuth>",
        "<LoginDirect>false</LoginDirect>", "<PortIp>443</PortIp>", "<ModePremiereConnexion>DoubleAuth<",
        "<NomAttributNom>sn</NomAttributNom>", "<NomAttributIdProduit>idViramel</NomAttributIdProduit>",
        "<FiltresMaitresDeStage>", "<Valeur>Tuteur</Valeur>", "<Valeur>National_6</Valeur>"})
    EXPECT_NE(xml.find(attendu), std::string::npos) << attendu;
  EXPECT_LT(xml.find("<Version>"), xml.find("<ParamRenseignes>"));
  EXPECT_LT(xml.find("<NomAttributIdProduit>"), xml.find("<FiltresProfesseurs>"));

  TypeParamAuthCas relu;
  Type_ParamAuthCas::LireXml(relu, document.ElementDocument());
  EXPECT_TRUE(relu.ParamRenseignes);
  EXPECT_TRUE(relu.ActiverAuth);
  EXPECT_TRUE(relu.Https);
  EXPECT_EQ(relu.PortIp, 443);
  EXPECT_EQ(relu.UrlServeurCas, p.UrlServeurCas);
  EXPECT_EQ(relu.UrlPublique, p.UrlPublique);
  EXPECT_EQ(relu.UrlClientCas, p.UrlClientCas);
  EXPECT_EQ(relu.ParamUrlBase, kBase);
  EXPECT_EQ(relu.ModePremiereConnexion, mpcDoubleAuth);
  EXPECT_TRUE(relu.UtiliserAttributLogin);
  EXPECT_EQ(relu.NomsAttributs, p.NomsAttributs);
  EXPECT_EQ(relu.FiltresCategories, p.FiltresCategories);
}

TEST(ParamAuthCas, LectureXmlIncomplete) {
  const struct {
    const char* Nom;
    const char16_t* Xml;
    std::function<void(const TypeParamAuthCas&)> Verifier;
  } cas[] = {
      {"version autre que 1",
       u"<AVECCAS><Version>2</Version><ParamRenseignes>true</ParamRenseignes></AVECCAS>",
       [](const TypeParamAuthCas& p) { EXPECT_FALSE(p.ParamRenseignes); }},
      {"elements absents", u"<AVECCAS/>",
       [](const TypeParamAuthCas& p) {
         EXPECT_FALSE(p.ParamRenseignes);
         EXPECT_FALSE(p.Https);
         EXPECT_EQ(p.PortIp, 0);
         EXPECT_EQ(p.NomsAttributs[aucLogin], u"login");
         EXPECT_EQ(p.NomsAttributs[aucIdProduit], u"idViramel");
         EXPECT_TRUE(p.FiltresCategories[pucPersonnels].empty());
       }},
      {"mode inconnu et booleen en majuscules",
       u"<AVECCAS><Version>1</Version><ParamRenseignes>TRUE</ParamRenseignes>"
       u"<ModePremiereConnexion>Autre</ModePremiereConnexion><PortIp>70000</PortIp></AVECCAS>",
       [](const TypeParamAuthCas& p) {
         EXPECT_TRUE(p.ParamRenseignes);
         EXPECT_EQ(p.ModePremiereConnexion, mpcChercherParIdentite);
         EXPECT_EQ(p.PortIp, 0);
       }},
  };
  for (const auto& c : cas) {
    TDocumentXml document = TDocumentXml::Creer();
    document.ChargerXml(c.Xml);
    TypeParamAuthCas p = Renseignes();
    Type_ParamAuthCas::LireXml(p, document.ElementDocument());
    SCOPED_TRACE(c.Nom);
    c.Verifier(p);
  }
  // A stored record of another version is replaced by the defaults at the
  // next completion.
  TDocumentXml document = TDocumentXml::Creer();
  document.ChargerXml(u"<AVECCAS><Version>2</Version><ParamRenseignes>true</ParamRenseignes>"
                      u"<UrlServeurCas>https://x</UrlServeurCas></AVECCAS>");
  TypeParamAuthCas p;
  Type_ParamAuthCas::LireXml(p, document.ElementDocument());
  EXPECT_TRUE(Type_ParamAuthCas::CompleterParametres(p, kBase));
  EXPECT_EQ(p.UrlServeurCas, u"");
  EXPECT_EQ(p.PortIp, 443);
}

}  // namespace ParamAuthCasTest
