#include "web/GestionnaireCAS.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/MotDePasseCrypte.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "web/CryptageInternet.h"
#include "web/ParametresENT.h"
#include "web/ReglagesCAS.h"
#include "web/VlmHttpEnt.h"
#include "web/tests/CasEssai.h"
#include "web/tests/PersistanceEssai.h"
#include "web/tests/PublicationEspacesEssai.h"

namespace GestionnaireCASTest {

const Chaine kMotDePasse = u"MotDePasse12";
const Chaine kTexteControle = u"Ab3xY9k";

struct Essai {
  Essai() {
    ReglagesCAS::Definir({kTexteControle, false});
    VlmHttpEnt::Initialiser();
    Gestionnaire = IPtr<TGestionnaireCAS>(new TGestionnaireCAS(Dossier.CheminU("programme/")));
  }
  ~Essai() { ReglagesCAS::Definir({kTexteControle, false}); }

  // The answer to a proxy message, sent enciphered unless the cipher is off.
  Chaine Proxy(const Chaine& AMessage, const Chaine& AXForwardedFor = u"") {
    const Chaine envoye = Ecole.Parametres->GetDesactivationCryptage()
                              ? AMessage
                              : TCryptageInternet::FluxCrypteString(AMessage, kMotDePasse);
    Chaine reponse;
    Gestionnaire->TraiterRequeteProxy(envoye, u"127.0.0.2", reponse, AXForwardedFor);
    return reponse;
  }
  // The federation's XML, its version prefix checked and its cipher removed.
  Chaine Federer(const Chaine& AMessage) {
    const Chaine reponse = Proxy(AMessage);
    const Chaine prefixe = TGestionnaireCAS::TexteVersion() + u"#";
    EXPECT_EQ(reponse.substr(0, prefixe.size()), prefixe) << VersUtf8(reponse);
    const Chaine corps = reponse.substr(std::min(prefixe.size(), reponse.size()));
    return Ecole.Parametres->GetDesactivationCryptage() ? corps
                                                        : TCryptageInternet::TryFluxDecrypteString(corps, kMotDePasse);
  }
  // The lines of the journal's file of today under the program's folder.
  std::string Journal(const std::string& ADossier) const {
    std::string texte;
    const std::filesystem::path dossier(Dossier.Chemin("programme/" + ADossier));
    if (!std::filesystem::exists(dossier)) return texte;
    for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
      if (!fichier.is_regular_file()) continue;
      std::ifstream f(fichier.path(), std::ios::binary);
      texte += std::string(std::istreambuf_iterator<char>(f), {});
    }
    return texte;
  }

  DossierEssaiConfiguration Dossier;
  TEcoleCasEssai Ecole;
  IPtr<TGestionnaireCAS> Gestionnaire;
};

Chaine Valeur(const char16_t* ANom, int AType, const Chaine& ATexte) {
  return u"<" + Chaine(ANom) + u" T=\"" + IntToStr(AType) + u"\">" + ATexte + u"</" + Chaine(ANom) + u">";
}

Chaine Version(const Chaine& ANom, int AVersion, int ASousVersion) {
  return u"<version G=\"0\">" + Valeur(u"nomApplication", 3, ANom) + Valeur(u"noVersion", 1, IntToStr(AVersion)) +
         Valeur(u"noSousVersion", 1, IntToStr(ASousVersion)) + Valeur(u"noRelease", 1, u"0") +
         Valeur(u"noSousRelease", 1, u"0") + u"</version>";
}

struct Identite {
  Chaine Nom;
  Chaine Prenom;
  Chaine Login;
  std::vector<int> Espaces;
  Chaine DateNaissance = Chaine();
  Chaine CodePostal = Chaine();
};

Chaine Federation(const Identite& AIdentite) {
  Chaine message = u"<CAS_FederationIdentites><nom>" + AIdentite.Nom + u"</nom><prenom>" + AIdentite.Prenom +
                   u"</prenom><user>u1</user><login>" + AIdentite.Login + u"</login>";
  if (!AIdentite.DateNaissance.empty()) message += Valeur(u"dateNaissance", 7, AIdentite.DateNaissance);
  if (!AIdentite.CodePostal.empty()) message += u"<codePostal>" + AIdentite.CodePostal + u"</codePostal>";
  message += u"<Classes G=\"0\"><Classe L=\"3A\"/></Classes>" + Version(u"VIRAMEL", 12, 0) +
             Valeur(u"modeProxy", 2, u"true") + u"<Espaces G=\"0\">";
  for (const int espace : AIdentite.Espaces) message += u"<Espace G=\"" + IntToStr(espace) + u"\"/>";
  return message + u"</Espaces></CAS_FederationIdentites>";
}

// "<space>:<code>[:<user idents>]" for each space of the answer, then
// "=<final code>".
std::string Resume(const Chaine& AReponse) {
  const TDocumentXml document = TDocumentXml::Creer();
  document.ChargerXml(AReponse);
  const IXMLNode racine = document.ElementDocument();
  EXPECT_EQ(racine.NomNoeud(), u"CAS_FederationIdentitesReponse");
  std::string resume;
  for (const IXMLNode& enfant : racine.Enfants()) {
    Chaine genre;
    enfant.LireAttribut(u"G", genre);
    if (enfant.NomNoeud() == u"CodeErreur") {
      resume += "=" + VersUtf8(genre);
      continue;
    }
    resume += VersUtf8(genre);
    for (const IXMLNode& noeud : enfant.Enfants()) {
      Chaine valeur;
      if (noeud.NomNoeud() == u"CodeErreur") {
        noeud.LireAttribut(u"G", valeur);
        resume += ":" + VersUtf8(valeur);
      } else if (noeud.NomNoeud() == u"User") {
        noeud.LireAttribut(u"N", valeur);
        resume += ":U" + VersUtf8(valeur) + "/" + VersUtf8(noeud.SelectionnerNoeud(u"Identifiant").Texte());
      }
    }
    resume += " ";
  }
  return resume;
}


// The connector's initialisation: its name, its version and the check text
// enciphered with the shared password decide the code.
TEST(GestionnaireCAS, Initialisation) {
  Essai essai;
  const struct {
    const char* Cas;
    Chaine Nom;
    int Version;
    int SousVersion;
    Chaine Texte;
    Chaine MotDePasse;
    bool CryptageDesactive;
    const char* Code;
  } cas[] = {
      {"à jour", u"VIRAMEL", 12, 0, kTexteControle, kMotDePasse, false, "0"},
      {"plus récent", u"VIRAMEL", 13, 2, kTexteControle, kMotDePasse, false, "0"},
      {"ancien", u"VIRAMEL", 11, 9, kTexteControle, kMotDePasse, false, "10"},
      {"texte faux", u"VIRAMEL", 12, 0, u"Autre12", kMotDePasse, false, "12"},
      {"autre mot de passe", u"VIRAMEL", 12, 0, kTexteControle, u"autre", false, "12"},
      {"chiffrement coupé, texte toujours vérifié", u"VIRAMEL", 12, 0, u"Autre12", kMotDePasse, true, "12"},
      {"chiffrement coupé", u"VIRAMEL", 12, 0, kTexteControle, kMotDePasse, true, "0"},
      {"autre application", u"AUTRE", 12, 0, kTexteControle, kMotDePasse, false, "14"},
  };
  for (const auto& c : cas) {
    essai.Ecole.Parametres->SetDesactivationCryptage(c.CryptageDesactive);
    const Chaine message = u"<CAS_Initialisation>" + Version(c.Nom, c.Version, c.SousVersion) +
                           Valeur(u"test", 3, TCryptageInternet::FluxCrypteString(c.Texte, c.MotDePasse)) +
                           u"</CAS_Initialisation>";
    Chaine reponse;
    essai.Gestionnaire->TraiterInitialisation(message, u"127.0.0.2", reponse);
    EXPECT_EQ(VersUtf8(reponse),
              std::string("<CAS_InitialisationReponse><CodeErreur G=\"") + c.Code +
                  "\"/><version G=\"0\" N=\"0\" L=\"21.0.0.15\"/><encryption T=\"2\">" +
                  (c.CryptageDesactive ? "false" : "true") + "</encryption><NomEtablissement T=\"3\"></NomEtablissement>"
                  "</CAS_InitialisationReponse>")
        << c.Cas;
  }
  // Another root, or no XML: no answer.
  for (const Chaine& message : {Chaine(u"<Autre/>"), Chaine(u"pas du XML"), Chaine()}) {
    Chaine reponse = u"x";
    essai.Gestionnaire->TraiterInitialisation(message, u"127.0.0.2", reponse);
    EXPECT_TRUE(reponse.empty()) << VersUtf8(message);
  }
}

TEST(GestionnaireCAS, ReponsesDeRefus) {
  Essai essai;
  Chaine reponse;
  essai.Gestionnaire->ReponseAdresseNonAutorisee(u"127.0.0.3", reponse);
  EXPECT_EQ(reponse, u"<Racine><CodeErreur G=\"1\"/></Racine>");
  essai.Gestionnaire->ReponseServiceInactif(u"127.0.0.3", reponse);
  EXPECT_EQ(reponse, u"<Racine><CodeErreur G=\"7\"/></Racine>");
  // Nothing, a text that does not decipher, a text enciphered with another
  // password: the code-12 answer.
  for (const Chaine& message : {Chaine(), Chaine(u"0123456789"),
                                TCryptageInternet::FluxCrypteString(u"<CAS_Frame/>", u"autre")}) {
    essai.Gestionnaire->TraiterRequeteProxy(message, u"127.0.0.2", reponse, u"");
    EXPECT_EQ(reponse, u"<Racine><CodeErreur G=\"12\"/></Racine>");
  }
  // Another root: no answer.
  EXPECT_TRUE(essai.Proxy(u"<CAS_Autre/>").empty());
  EXPECT_EQ(TGestionnaireCAS::MessageDeCode(14), u"Erreur indefini.");
  EXPECT_EQ(TGestionnaireCAS::MessageDeCode(99), u"Erreur indefini.");
  EXPECT_EQ(TGestionnaireCAS::MessageDeCode(0), u"Résultat OK");
}

// The federation, space by space, in clear (the cipher has its own test).
TEST(GestionnaireCAS, Federation) {
  Essai essai;
  essai.Ecole.Parametres->SetDesactivationCryptage(true);
  essai.Ecole.Publication->SetEspacePublie(Espace_Entreprise, false);
  const auto ident = [&](auto* ATable, uint32_t ANumero) { return std::to_string(ATable->GetIdentDeNumero(ANumero)); };
  const std::string dupont = ident(essai.Ecole.B->XiProfesseur(), essai.Ecole.Dupont);
  const std::string durandParis = ident(essai.Ecole.B->XiResponsable(), essai.Ecole.DurandParis);
  const std::string durandLyon = ident(essai.Ecole.B->XiResponsable(), essai.Ecole.DurandLyon);
  const std::string durandLyon2 = ident(essai.Ecole.B->XiResponsable(), essai.Ecole.DurandLyon2);
  const std::string zola = ident(essai.Ecole.B->XiEleve(), essai.Ecole.Zola);
  const struct {
    const char* Cas;
    Identite Ticket;
    std::string Attendu;
  } cas[] = {
      {"sans nom, rien n'est cherché", {u"", u"Jean", u"x", {1, 2}}, "1:4 =4"},
      {"sans prénom", {u"DUPONT", u"", u"x", {1}}, "1:5 =5"},
      {"élève sans date de naissance, un espace", {u"ZOLA", u"Émile", u"", {3}}, "3:9 =9"},
      {"élève sans date, un second espace cherché quand même",
       {u"DUPONT", u"Jean", u"", {3, 1}},
       "3:9 1:0:U" + dupont + "/JDUPONT =0"},
      {"espace non publié", {u"MOREAU", u"Henri", u"", {4}}, "4:8 =2"},
      {"espace sans utilisateurs", {u"DUPONT", u"Jean", u"", {7}}, "7:6 =2"},
      {"homonymes, un seul au code postal", {u"DURAND", u"Jean", u"", {2}, u"", u"75001"},
       "2:U" + durandParis + "/JDURAND:0 =0"},
      {"homonymes, deux au code postal", {u"DURAND", u"Jean", u"", {2}, u"", u"69001"},
       "2:U" + durandLyon + "/JDURAND2:U" + durandLyon2 + "/JDURAND3:3 =3"},
      {"homonymes, aucun au code postal", {u"DURAND", u"Jean", u"", {2}, u"", u"13001"}, "2:2 =2"},
      {"élève, date et nom sans accents", {u"Zola", u"Emile", u"", {3}, u"12/03/2008"},
       "3:0:U" + zola + "/EZOLA =0"},
      {"personne", {u"INCONNU", u"Nul", u"", {1, 2}}, "1:2 2:2 =2"},
      {"deux espaces trouvés", {u"DOUBLE", u"Max", u"", {1, 2}}, "1:0:U" +
           ident(essai.Ecole.B->XiProfesseur(), essai.Ecole.DoubleProfesseur) + "/MDOUBLE 2:0:U" +
           ident(essai.Ecole.B->XiResponsable(), essai.Ecole.DoubleParent) + "/MDOUBLE =3"},
  };
  for (const auto& c : cas) EXPECT_EQ(Resume(essai.Federer(Federation(c.Ticket))), c.Attendu) << c.Cas;
  // No login in these tickets: nothing recorded.
  EXPECT_TRUE(essai.Ecole.Appels().empty());
}

// A user found alone receives the ticket's CAS login, which then finds him
// directly; a user holding one keeps it; a single homonym living elsewhere
// is neither taken nor bound unless the settings allow it.
TEST(GestionnaireCAS, FederationEnregistreLoginCas) {
  Essai essai;
  essai.Ecole.Parametres->SetDesactivationCryptage(true);
  const std::string dupont = std::to_string(essai.Ecole.B->XiProfesseur()->GetIdentDeNumero(essai.Ecole.Dupont));
  EXPECT_EQ(Resume(essai.Federer(Federation({u"DUPONT", u"Jean", u"jd-cas", {1}}))),
            "1:0:U" + dupont + "/JDUPONT =0");
  EXPECT_EQ(essai.Ecole.Appels(),
            std::vector<std::string>{"Professeur.ModifierLoginCAS " + std::to_string(essai.Ecole.Dupont) + " JD-CAS"});
  // Found again by that login, whatever the name says.
  EXPECT_EQ(Resume(essai.Federer(Federation({u"AUTRE", u"Nom", u"jd-cas", {1}}))), "1:0:U" + dupont + "/JDUPONT =0");
  EXPECT_EQ(essai.Ecole.Appels().size(), 1u);
  // BERNARD holds "LBERNARD": found by name, not rebound.
  EXPECT_EQ(Resume(essai.Federer(Federation({u"BERNARD", u"Luc", u"autre-login", {1}}))).substr(0, 4), "1:0:");
  EXPECT_EQ(essai.Ecole.Appels().size(), 1u);

  // MARTIN lives at 13001.
  const Identite martin{u"MARTIN", u"Paul", u"pm-cas", {1}, u"", u"75001"};
  EXPECT_EQ(Resume(essai.Federer(Federation(martin))), "1:2 =2");
  EXPECT_EQ(essai.Ecole.Appels().size(), 1u);
  ReglagesCAS::Definir({kTexteControle, true});
  EXPECT_EQ(Resume(essai.Federer(Federation(martin))).substr(0, 4), "1:0:");
  EXPECT_EQ(essai.Ecole.Appels().back(), "Professeur.ModifierLoginCAS " + std::to_string(essai.Ecole.Martin) + " PM-CAS");

  // A refused recording still answers the user found.
  essai.Ecole.RefuserAppels(true);
  EXPECT_EQ(Resume(essai.Federer(Federation({u"PETIT", u"Marie", u"mp-cas", {2}}))).substr(0, 4), "2:0:");
  EXPECT_EQ(essai.Ecole.Appels().back(),
            "Responsable.ModifierLoginCAS " + std::to_string(essai.Ecole.Petit) + " MP-CAS");
}

// Enciphered both ways with the shared password, the version in clear first.
TEST(GestionnaireCAS, FederationChiffree) {
  Essai essai;
  const Chaine reponse = essai.Proxy(Federation({u"DUPONT", u"Jean", u"", {1}}), u"10.1.1.1\", \"x");
  const Chaine prefixe = u"21.0.0.15#";
  ASSERT_EQ(reponse.substr(0, prefixe.size()), prefixe);
  const Chaine clair = TCryptageInternet::TryFluxDecrypteString(reponse.substr(prefixe.size()), kMotDePasse);
  EXPECT_EQ(Resume(clair).substr(0, 4), "1:0:");
  // The event journal's line: the peer's header written inert.
  const std::string journal = essai.Journal("Journaux/SSO/Evenements");
  EXPECT_NE(journal.find("\"127.0.0.2\", \"POST\", \"[Federation Identite]\", \"200\", \"\", \"\", \"\", "
                         "\"Résultat OK\", \"10.1.1.1\\\", \\\"x\");"),
            std::string::npos)
      << journal;
}

// A token for the user the node names; none for a space without users nor
// for a node naming nobody.
TEST(GestionnaireCAS, DemandeJeton) {
  Essai essai;
  const uint32_t ident = essai.Ecole.B->XiProfesseur()->GetIdentDeNumero(essai.Ecole.Dupont);
  const auto jeton = [&](int AEspace, uint32_t AIdent, const Chaine& AXiti = Chaine()) {
    const Chaine reponse = TCryptageInternet::TryFluxDecrypteString(
        essai.Proxy(u"<CAS_Frame>" + Valeur(u"espace", 1, IntToStr(AEspace)) + u"<user G=\"0\" N=\"" +
                    UIntToStr(AIdent) + u"\"/>" + AXiti + u"</CAS_Frame>"),
        kMotDePasse);
    const TDocumentXml document = TDocumentXml::Creer();
    document.ChargerXml(reponse);
    const IXMLNode racine = document.ElementDocument();
    EXPECT_EQ(racine.NomNoeud(), u"CAS_FrameReponse");
    return std::make_pair(racine.SelectionnerNoeud(u"Jeton").Texte(),
                          StrToIntDef(racine.SelectionnerNoeud(u"NumeroJeton").Texte(), -1));
  };
  const auto [texte, numero] =
      jeton(1, ident, u"<XITI G=\"0\">" + Valeur(u"ID_PROJET", 1, u"4") + Valeur(u"ID_PERSO", 3, u"p") + u"</XITI>");
  ASSERT_GT(numero, 0);
  EXPECT_EQ(texte, u"ConnexionENT&&" + IntToStr(numero) + u"__" + VlmHttpEnt::TexteDuJeton(numero));
  EXPECT_TRUE(VlmHttpEnt::EstJetonProfesseur(numero));
  EXPECT_EQ(VlmHttpEnt::UtilisateurDuJeton(numero), essai.Ecole.Dupont);
  EXPECT_EQ(VlmHttpEnt::MarquageDuJeton(numero).ID_PROJET, 4);
  EXPECT_EQ(VlmHttpEnt::MarquageDuJeton(numero).ID_PERSO, u"p");
  EXPECT_EQ(jeton(9, ident), std::make_pair(Chaine(u"Erreur Identification "), 0));
  EXPECT_EQ(jeton(1, 999999), std::make_pair(Chaine(u"Erreur Identification Professeur"), 0));
  EXPECT_EQ(VlmHttpEnt::NombreJetons(), 1u);
}

// The check text: drawn at the first start, then kept in the parameter
// file with the postal-code setting.
TEST(GestionnaireCAS, TexteControleTireAuPremierDemarrage) {
  DossierEssaiConfiguration dossier;
  const Chaine fichier = dossier.CheminU("programme/Serveur.xcfg");
  IPtr<TPersistanceEssai> premier(new TPersistanceEssai(fichier, false));
  EXPECT_TRUE(ReglagesCAS::Initialiser(premier.get()));
  const TypeReglagesCAS tires = ReglagesCAS::Reglages();
  EXPECT_EQ(tires.TexteControle.size(), 7u);
  EXPECT_FALSE(tires.AccepterCodePostalDifferent);
  EXPECT_EQ(premier->Enregistrements, 1);
  EXPECT_NE(ReglagesCAS::TirerTexteControle(), ReglagesCAS::TirerTexteControle());

  ReglagesCAS::Definir({u"Autre12", true});
  IPtr<TPersistanceEssai> second(new TPersistanceEssai(fichier, false));
  second->Charger();
  EXPECT_TRUE(ReglagesCAS::Initialiser(second.get()));
  EXPECT_EQ(ReglagesCAS::Reglages().TexteControle, tires.TexteControle);
  EXPECT_FALSE(ReglagesCAS::Reglages().AccepterCodePostalDifferent);
  EXPECT_EQ(second->Enregistrements, 0);
  ReglagesCAS::Definir({kTexteControle, false});
}

}  // namespace GestionnaireCASTest
