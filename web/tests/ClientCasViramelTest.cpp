#include "web/ClientCasViramel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CustomJournal.h"
#include "web/IdentitesCASEnAttente.h"
#include "web/ParamAuthCas.h"
#include "web/ReglagesCAS.h"
#include "web/VlmHttpEnt.h"
#include "web/tests/CasEssai.h"

namespace ClientCasViramelTest {

// The client's journal, kept in memory.
class TJournalMemoire : public TCustomJournal {
 public:
  TJournalMemoire() : TCustomJournal(u"ClientCasEssai", u"", true, 0, false) {}
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(VersUtf8(ATexte)); }
  Chaine GetTypeMime() override { return u"text/plain"; }
  bool Contient(const std::string& ATexte) const {
    for (const std::string& ligne : Lignes)
      if (ligne.find(ATexte) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Lignes;
};

TypeParamAuthCas Parametres(TypeModePremiereConnexionCas AMode) {
  TypeParamAuthCas parametres;
  Type_ParamAuthCas::CompleterParametres(parametres, u"/viramel.net/cas");
  parametres.ActiverAuth = true;
  parametres.UrlServeurCas = u"https://cas.academie.fr/cas";
  parametres.UrlPublique = u"https://web.lycee.fr";
  parametres.UrlClientCas = u"https://web.lycee.fr/viramel.net/cas";
  parametres.UrlClientCasExplicite = true;
  parametres.ModePremiereConnexion = AMode;
  return parametres;
}

struct Essai {
  explicit Essai(TypeModePremiereConnexionCas AMode = mpcChercherParIdentite)
      : Client(Parametres(AMode), &Journal, Ecole.B.Base) {
    ReglagesCAS::Definir({u"Ab3xY9k", false});
    VlmHttpEnt::Initialiser();
  }
  ~Essai() {
    ReglagesCAS::Definir({u"Ab3xY9k", false});
    TIdentitesCASEnAttente::Retirer();
  }

  // The identification of a ticket of that identity; the attributes are
  // read only when asked for.
  TypeResultatIdentificationCas Identifier(const Chaine& AIdentifiant, const Chaine& AChemin,
                                           const TypeIdentiteCas& AIdentite = {}, const Chaine& AIdProduit = {}) {
    TSourceIdentiteCas source;
    source.Identifiant = [=] { return AIdentifiant; };
    source.Identite = [=, this] {
      ++LecturesIdentite;
      return AIdentite;
    };
    source.IdProduit = [=] { return AIdProduit; };
    return Client.Identifier(source, AChemin);
  }
  // The message of the failure, or "" when the identification went.
  std::string Echec(const Chaine& AIdentifiant, const Chaine& AChemin, const TypeIdentiteCas& AIdentite = {},
                    const Chaine& AIdProduit = {}) {
    try {
      Identifier(AIdentifiant, AChemin, AIdentite, AIdProduit);
      return "";
    } catch (const Exception& E) {
      return VersUtf8(E.Message());
    }
  }

  TEcoleCasEssai Ecole;
  TJournalMemoire Journal;
  TClientCasViramel Client;
  int LecturesIdentite = 0;
};

TypeIdentiteCas Identite(const Chaine& ANom, const Chaine& APrenom, const Chaine& ACodePostal,
                         TypeProfilsUtilisateurCas AProfils, TDateTime ANaissance = 0) {
  TypeIdentiteCas identite;
  identite.Nom = ANom;
  identite.Prenom = APrenom;
  identite.CodePostal = ACodePostal;
  identite.Profils = AProfils;
  identite.DateNaissance = ANaissance;
  return identite;
}

const TypeProfilsUtilisateurCas kTous{pucProfesseurs, pucEleves,     pucParents,
                                      pucMaitresDeStage, pucInspecteurs, pucPersonnels};

std::string Limite(const TypeProfilsUtilisateurCas& AProfils) {
  return "\r\nLa recherche s'est limitée aux espaces : " + VersUtf8(Type_ParamAuthCas::LibellesProfils(AProfils, u", ")) +
         ".";
}


TEST(ClientCasViramel, EspaceDeUrl) {
  const struct {
    const char16_t* Chemin;
    int32_t Espace;
  } cas[] = {{u"/professeur.html", 1},     {u"/parent.html?login=true", 2}, {u"/eleve.html", 3},
             {u"/entreprise.html", 4},      {u"/academie.html", 5},         {u"/viescolaire.html", 6},
             {u"/mobile.eleve.html", 3},    {u"/", 0},                      {u"/Eleve.html", 0}};
  for (const auto& c : cas) EXPECT_EQ(TClientCasViramel::EspaceDeUrl(c.Chemin), c.Espace) << VersUtf8(c.Chemin);
}

// The base the publication hands over is the one searched from then on;
// none, or a base of another product, answers that no base is loaded.
TEST(ClientCasViramel, BaseRemplacee) {
  Essai essai(mpcRefuserAcces);
  ASSERT_EQ(essai.Client.BaseXi(), essai.Ecole.B.Base);
  essai.Client.SetBaseXi(nullptr);
  EXPECT_EQ(essai.Client.BaseXi(), nullptr);
  EXPECT_EQ(essai.Echec(u"lbernard", u"/professeur.html"), "La base n'est pas chargée.");
  EXPECT_EQ(essai.Client.NumeroEtablissement(), u"");
  essai.Client.SetBaseXi(essai.Ecole.B.Base);
  EXPECT_EQ(essai.Echec(u"lbernard", u"/professeur.html"), "");
}

// A CAS identity already recorded: the user, whatever the mode, and the
// space of the URL limits the credentials looked at.
TEST(ClientCasViramel, ConnexionDirecte) {
  Essai essai(mpcRefuserAcces);
  const struct {
    const char16_t* Identifiant;
    const char16_t* Chemin;
    TypeUtilisateurInternet Type;
    uint32_t TEcoleCasEssai::*Utilisateur;
    const char* Espace;
    bool Mobile;
  } cas[] = {
      {u"lbernard", u"/professeur.html", UProfesseur, &TEcoleCasEssai::Bernard, "professeur", false},
      {u"LBernard", u"/", UProfesseur, &TEcoleCasEssai::Bernard, "professeur", false},
      {u"mdouble", u"/parent.html", UResponsable, &TEcoleCasEssai::DoubleParent, "parent", false},
      {u"mdouble", u"/mobile.professeur.html", UProfesseur, &TEcoleCasEssai::DoubleProfesseur, "professeur", true},
  };
  for (const auto& c : cas) {
    const TypeResultatIdentificationCas r = essai.Identifier(c.Identifiant, c.Chemin);
    EXPECT_EQ(r.TypeUtilisateur, c.Type) << VersUtf8(c.Identifiant);
    EXPECT_EQ(r.NumeroUtilisateur, essai.Ecole.*c.Utilisateur) << VersUtf8(c.Identifiant);
    EXPECT_EQ(VersUtf8(r.NomEspace), c.Espace);
    EXPECT_EQ(r.Mobile, c.Mobile);
    EXPECT_FALSE(r.DoubleAuthentification);
    EXPECT_EQ(VersUtf8(r.Jeton).rfind("ConnexionENT&&", 0), 0u) << VersUtf8(r.Jeton);
  }
  EXPECT_EQ(essai.LecturesIdentite, 0);
  // Two credentials, and no space in the URL to choose.
  EXPECT_EQ(essai.Echec(u"mdouble", u"/"),
            "Plusieurs utilisateurs ont le même identifiant CAS \"mdouble\". L'URL devrait spécifier le type "
            "d'utilisateur.");
  // Only the parents' credentials for the parents' space.
  EXPECT_EQ(essai.Echec(u"lbernard", u"/parent.html"),
            "L'utilisateur d'identifiant CAS \"lbernard\" n'a pas été trouvé dans la base.");
  EXPECT_TRUE(essai.Ecole.Appels().empty());
}

// The search by identity, then the CAS login recorded on the user found.
TEST(ClientCasViramel, RechercheParIdentite) {
  Essai essai;
  const TypeProfilsUtilisateurCas profs{pucProfesseurs};
  const TypeProfilsUtilisateurCas parents{pucParents};
  const TypeProfilsUtilisateurCas eleves{pucEleves};
  const struct {
    const char* Cas;
    const char16_t* Identifiant;
    const char16_t* Chemin;
    TypeIdentiteCas Identite;
    uint32_t TEcoleCasEssai::*Utilisateur;  // nullptr: refused with Message
    std::string Message;
  } cas[] = {
      {"un seul, même code postal", u"jd", u"/", Identite(u"DUPONT", u"Jean", u"75001", kTous), &TEcoleCasEssai::Dupont,
       ""},
      {"homonymes départagés par le code postal", u"jdu", u"/parent.html",
       Identite(u"DURAND", u"Jean", u"75001", kTous), &TEcoleCasEssai::DurandParis, ""},
      {"deux au même code postal", u"jdu2", u"/", Identite(u"DURAND", u"Jean", u"69001", parents), nullptr,
       "Plusieurs utilisateurs ont été trouvés dans la base." + Limite(parents)},
      {"trois ailleurs", u"jdu3", u"/", Identite(u"DURAND", u"Jean", u"13001", parents), nullptr,
       "Plusieurs utilisateurs ont été trouvés dans la base." + Limite(parents)},
      {"déjà lié à un autre identifiant CAS", u"lb2", u"/", Identite(u"BERNARD", u"Luc", u"75001", profs), nullptr,
       "L'utilisateur a été trouvé dans la base mais avec un identifiant CAS différent de \"lb2\"." + Limite(profs)},
      {"personne", u"nul", u"/", Identite(u"INCONNU", u"Nul", u"", kTous), nullptr,
       "L'utilisateur d'identifiant CAS \"nul\" n'a pas été trouvé dans la base." + Limite(kTous)},
      {"nom sans accents, prénom sans trait d'union, sans code postal", u"al", u"/",
       Identite(u"Lefevre", u"Anne Marie", u"", profs), &TEcoleCasEssai::Lefevre, ""},
      {"élève de cette date de naissance", u"ez", u"/eleve.html",
       Identite(u"ZOLA", u"Émile", u"75005", kTous, EncodeDate(2008, 3, 12)), &TEcoleCasEssai::Zola, ""},
      {"l'autre élève du même nom", u"ez2", u"/", Identite(u"Zola", u"Emile", u"75005", eleves, EncodeDate(2007, 9, 1)),
       &TEcoleCasEssai::ZolaAine, ""},
      {"élève sans date de naissance", u"ez3", u"/", Identite(u"ZOLA", u"Émile", u"75005", eleves), nullptr,
       "L'utilisateur d'identifiant CAS \"ez3\" n'a pas été trouvé dans la base." + Limite(eleves)},
      {"espace de l'URL hors des profils", u"x", u"/parent.html", Identite(u"DUPONT", u"Jean", u"75001", profs),
       nullptr, "L'espace spécifié dans l'URL ne fait pas partie des espaces disponibles."},
  };
  std::vector<std::string> appels;
  for (const auto& c : cas) {
    if (c.Utilisateur == nullptr) {
      EXPECT_EQ(essai.Echec(c.Identifiant, c.Chemin, c.Identite), c.Message) << c.Cas;
      continue;
    }
    const TypeResultatIdentificationCas r = essai.Identifier(c.Identifiant, c.Chemin, c.Identite);
    EXPECT_EQ(r.NumeroUtilisateur, essai.Ecole.*c.Utilisateur) << c.Cas;
    const char* service = r.TypeUtilisateur == UProfesseur    ? "Professeur"
                          : r.TypeUtilisateur == UResponsable ? "Responsable"
                                                              : "Eleve";
    appels.push_back(std::string(service) + ".ModifierLoginCAS " + std::to_string(r.NumeroUtilisateur) + " " +
                     VersUtf8(UpperCase(c.Identifiant)));
    EXPECT_TRUE(essai.Journal.Contient("identifiant CAS \"" + VersUtf8(UpperCase(c.Identifiant)) + "\" lié"))
        << c.Cas;
  }
  EXPECT_EQ(essai.Ecole.Appels(), appels);
  // Recorded: the next connection finds the user directly.
  EXPECT_EQ(essai.Identifier(u"jd", u"/").NumeroUtilisateur, essai.Ecole.Dupont);
  EXPECT_EQ(essai.Ecole.Appels().size(), appels.size());
}

// A single homonym whose postal code is not the ticket's: refused unless
// the setting allows it, then taken with the journal's line.
TEST(ClientCasViramel, SeulCandidatAutreCodePostal) {
  Essai essai;
  const TypeProfilsUtilisateurCas profs{pucProfesseurs};
  const TypeIdentiteCas martin = Identite(u"MARTIN", u"Paul", u"75001", profs);
  EXPECT_EQ(essai.Echec(u"pm", u"/", martin),
            "L'utilisateur d'identifiant CAS \"pm\" a été trouvé dans la base avec un autre code postal : il n'est "
            "pas reconnu." +
                Limite(profs));
  EXPECT_TRUE(essai.Ecole.Appels().empty());
  ReglagesCAS::Definir({u"Ab3xY9k", true});
  EXPECT_EQ(essai.Identifier(u"pm", u"/", martin).NumeroUtilisateur, essai.Ecole.Martin);
  EXPECT_TRUE(essai.Journal.Contient("[ChercherUtilisateurParIdentite] Code postal ignoré dans la recherche de "
                                     "l'utilisateur (\"pm\", \"MARTIN\", \"Paul\", \"\", \"75001\")"));
  EXPECT_EQ(essai.Ecole.Appels(),
            std::vector<std::string>{"Professeur.ModifierLoginCAS " + std::to_string(essai.Ecole.Martin) + " PM"});
}

TEST(ClientCasViramel, RechercheParIdProduit) {
  Essai essai(mpcChercherParIdProduit);
  const TypeResultatIdentificationCas r = essai.Identifier(u"cas-ez", u"/", {}, u"ezola");
  EXPECT_EQ(r.TypeUtilisateur, UEleve);
  EXPECT_EQ(r.NumeroUtilisateur, essai.Ecole.Zola);
  EXPECT_EQ(essai.Ecole.Appels(),
            std::vector<std::string>{"Eleve.ModifierLoginCAS " + std::to_string(essai.Ecole.Zola) + " CAS-EZ"});
  EXPECT_EQ(essai.Echec(u"cas-x", u"/", {}, u"inconnu"),
            "L'utilisateur d'identifiant VIRAMEL \"inconnu\" n'a pas été trouvé dans la base.");
  EXPECT_EQ(essai.Echec(u"cas-x", u"/professeur.html", {}, u"ezola"),
            "L'utilisateur d'identifiant VIRAMEL \"ezola\" n'a pas été trouvé dans la base.");
  EXPECT_EQ(essai.LecturesIdentite, 0);
}

// The double authentication hands the browser a nonce only; the identity
// stays here, for one use.
TEST(ClientCasViramel, DoubleAuthentification) {
  Essai essai(mpcDoubleAuth);
  const TypeResultatIdentificationCas r = essai.Identifier(u"cas-zola", u"/eleve.html");
  ASSERT_TRUE(r.DoubleAuthentification);
  EXPECT_EQ(r.PageEspace, u"eleve.html");
  EXPECT_EQ(r.Nonce.size(), 32u);
  EXPECT_EQ(r.Nonce.find(u"ZOLA"), Chaine::npos);
  EXPECT_NE(r.Nonce, essai.Identifier(u"cas-zola", u"/eleve.html").Nonce);
  Chaine login;
  EXPECT_FALSE(TIdentitesCASEnAttente::Programme()->PrendreIdentite(u"cas-zola", login));
  EXPECT_TRUE(TIdentitesCASEnAttente::Programme()->PrendreIdentite(r.Nonce, login));
  EXPECT_EQ(login, u"cas-zola");
  EXPECT_FALSE(TIdentitesCASEnAttente::Programme()->PrendreIdentite(r.Nonce, login));
  EXPECT_TRUE(essai.Ecole.Appels().empty());
  // No space in the URL: no login page to send the browser to.
  EXPECT_EQ(essai.Echec(u"cas-zola", u"/"),
            "L'utilisateur d'identifiant CAS \"cas-zola\" n'a pas été trouvé dans la base.");
}

TEST(ClientCasViramel, SansBase) {
  TClientCasViramel client(Parametres(mpcRefuserAcces), nullptr, nullptr);
  TSourceIdentiteCas source;
  source.Identifiant = [] { return Chaine(u"x"); };
  try {
    client.Identifier(source, u"/");
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"La base n'est pas chargée.");
  }
}

// Pending identities: once only, within their lifetime, a bounded table.
TEST(IdentitesCASEnAttente, UsageUniqueEtDuree) {
  int64_t maintenant = 1000;
  IPtr<TIdentitesCASEnAttente> table(new TIdentitesCASEnAttente([&] { return maintenant; }));
  const Chaine premier = table->Deposer(u"a");
  const Chaine second = table->Deposer(u"b");
  Chaine login;
  maintenant += TIdentitesCASEnAttente::cDureeVieMs - 1;
  EXPECT_TRUE(table->PrendreIdentite(second, login));
  EXPECT_EQ(login, u"b");
  maintenant += 1;
  EXPECT_FALSE(table->PrendreIdentite(premier, login));
  EXPECT_EQ(table->Nombre(), 0u);
  EXPECT_FALSE(table->PrendreIdentite(u"", login));
  for (size_t i = 0; i < TIdentitesCASEnAttente::cMaximum + 5; ++i) table->Deposer(u"x");
  EXPECT_EQ(table->Nombre(), TIdentitesCASEnAttente::cMaximum);
}

// A validated answer of the CAS server: subject, then attributes.
TDocumentXml ReponseSaml(const std::string& ASujet, const std::vector<std::pair<std::string, std::string>>& AAttributs) {
  // The values of a name given twice are the values of one attribute.
  std::string attributs;
  for (size_t i = 0; i < AAttributs.size(); ++i) {
    const std::string& nom = AAttributs[i].first;
    if (i > 0 && AAttributs[i - 1].first == nom) continue;
    attributs += "<Attribute AttributeName=\"" + nom + "\">";
    for (size_t j = i; j < AAttributs.size() && AAttributs[j].first == nom; ++j)
      attributs += "<AttributeValue>" + AAttributs[j].second + "</AttributeValue>";
    attributs += "</Attribute>";
  }
  return TClientCas::ChargerReponseSaml(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
      "<Response xmlns=\"urn:oasis:names:tc:SAML:1.0:protocol\"><Status><StatusCode Value=\"samlp:Success\"/></Status>"
      "<Assertion xmlns=\"urn:oasis:names:tc:SAML:1.0:assertion\"><AttributeStatement><Subject><NameIdentifier>" +
      ASujet + "</NameIdentifier></Subject>" + attributs +
      "</AttributeStatement></Assertion></Response></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

// From the CAS server's answer to the page: the categories "National_1"
// and "National_3" open the pupils' and the teachers' spaces; a date of
// birth reads alike in its three forms.
TEST(ClientCasViramel, IdentificationDepuisLaReponseSaml) {
  Essai essai;
  const auto page = [&](const std::string& ASujet, const std::vector<std::pair<std::string, std::string>>& AAttributs,
                        const Chaine& AChemin) {
    return VersUtf8(essai.Client.IdentifierUtilisateur(ReponseSaml(ASujet, AAttributs), AChemin));
  };
  const TDocumentXml categories = ReponseSaml(
      "x", {{"nom", "DUPONT"}, {"prenom", "Jean"}, {"categories", "National_1"}, {"categories", "National_3"}});
  EXPECT_TRUE(essai.Client.LireIdentite(categories).Profils == (TypeProfilsUtilisateurCas{pucEleves, pucProfesseurs}));
  const std::string professeur =
      page("jd-saml", {{"nom", "DUPONT"}, {"prenom", "Jean"}, {"codePostal", "75001"}, {"categories", "National_1"},
                       {"categories", "National_3"}},
           u"/");
  EXPECT_NE(professeur.find("/connexionent?espace=professeur&redimcadres=true&mobile=false"), std::string::npos)
      << professeur;
  EXPECT_NE(professeur.find("ConnexionENT"), std::string::npos) << professeur;
  for (const char* date : {"12/03/2008", "2008-03-12", "20080312", "2008-03-12T00:00:00"}) {
    const TDocumentXml reponse =
        ReponseSaml("ez", {{"nom", "ZOLA"}, {"prenom", "Émile"}, {"dateNaissance", date}, {"categories", "National_1"}});
    EXPECT_EQ(essai.Client.LireIdentite(reponse).DateNaissance, EncodeDate(2008, 3, 12)) << date;
    // Recorded at the first, found directly afterwards.
    EXPECT_NE(page("ez", {{"nom", "ZOLA"}, {"prenom", "Émile"}, {"dateNaissance", date}, {"categories", "National_1"}},
                   u"/mobile.eleve.html")
                  .find("connexionent?espace=eleve&redimcadres=true&mobile=true"),
              std::string::npos)
        << date;
  }
  EXPECT_EQ(essai.Ecole.Appels(),
            (std::vector<std::string>{"Professeur.ModifierLoginCAS " + std::to_string(essai.Ecole.Dupont) + " JD-SAML",
                                      "Eleve.ModifierLoginCAS " + std::to_string(essai.Ecole.Zola) + " EZ"}));
}

// The page of the double authentication carries the nonce, never the CAS
// identity.
TEST(ClientCasViramel, PageDoubleAuthentification) {
  Essai essai(mpcDoubleAuth);
  const std::string page =
      VersUtf8(essai.Client.IdentifierUtilisateur(ReponseSaml("identite.secrete", {}), u"/parent.html"));
  EXPECT_EQ(page.find("identite.secrete"), std::string::npos) << page;
  EXPECT_EQ(page.find("IDENTITE.SECRETE"), std::string::npos) << page;
  const size_t debut = page.find("doubleauth=");
  ASSERT_NE(debut, std::string::npos) << page;
  Chaine login;
  EXPECT_TRUE(TIdentitesCASEnAttente::Programme()->PrendreIdentite(DepuisUtf8(page.substr(debut + 11, 32)), login));
  EXPECT_EQ(login, u"identite.secrete");
}

}  // namespace ClientCasViramelTest
