// The user side of a web session on a small school: the order of the login
// dialogue, the login of each kind of user with its refusals, the day a
// session lasts, and the tokens that stand for rows in the exchange.
#include "web/SessionUtilisateurXMLVlm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "http/BlackListServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/marks/Type_GenreService.h"
#include "shell/OptionsProduits.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/RequeteHttpAuthentification.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/VlmHttpEnt.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/ThreadSaisieClientLeger.h"
#include "link/ResultatsSaisieHttp.h"
#include "tables/common/Type_GenreRessource.h"
#include "web/IdentitesCASEnAttente.h"
#include "web/tests/CasEssai.h"
#include "web/tests/EcoleConnexionEssai.h"

namespace SessionUtilisateurXMLTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The small school of the login, and sessions over its registry.
struct TEcole : TEcoleConnexionEssai {
  using TEcoleConnexionEssai::TEcoleConnexionEssai;
  // Dupont's profile lets him attach documents to the lesson book.
  void AutoriserDocumentsJoints() {
    TypeProfesseur professeur;
    B->XiProfesseur()->LireArticle(Professeur, professeur);
    TypeAutorisationProfesseur profil;
    B->XiAutorisationProfesseur()->LireArticle(professeur.NumeroAutorisation, profil);
    profil.AutInternet.AutCahierDeTexte.JoindreDocument = true;
    B->XiAutorisationProfesseur()->Modifier(professeur.NumeroAutorisation, profil);
  }
  std::unique_ptr<Objet_SessionutilisateurXML> Session() {
    return std::make_unique<Objet_SessionutilisateurXML>(u"12", u"CleDeSession1234", u"ChallengeABCDEFG",
                                                         [this]() { return Registre(); });
  }
};

// What one request of the session gave.
struct TResultat {
  IXMLDocument Document;
  TypeHttpErreurRequete Erreur = HttpErreurRequete_Aucune;
  typeEvenementAccesSurSite Evenement = E_A_AccesSurPagePublique;
  Chaine Texte;

  IXMLNode Racine() const { return Document ? Document.ElementDocument() : IXMLNode(); }
  IXMLNode Enfant(ChaineVue ANom) const { return Racine() ? Racine().SelectionnerNoeud(ANom) : IXMLNode(); }
  // The G of the answer's "Acces"; -1 without one.
  int Acces() const {
    Chaine g;
    const IXMLNode acces = Enfant(u"Acces");
    return acces && acces.LireAttribut(u"G", g) ? std::stoi(U8(g)) : -1;
  }
};

TResultat Appeler(Objet_SessionutilisateurXML& ASession, const Chaine& AFonction, const Chaine& AParametre,
                  bool ACAS = false) {
  TResultat resultat;
  ASession.Execute(resultat.Evenement, AFonction, resultat.Texte, nullptr, resultat.Erreur, Chaine(), ACAS, Chaine(),
                   AParametre);
  if (!resultat.Texte.empty()) {
    resultat.Document = TDocumentXml::Creer();
    resultat.Document.ChargerXml(resultat.Texte);
  }
  return resultat;
}

// The program's input ring, its thread stopped before any input (the test
// plays the thread's part), freed at the end.
struct TAnneauSansThread {
  TAnneauSansThread() {
    TSaisieClientLeger::Demarrer();
    TSaisieClientLeger::Thread()->Arreter();
    // Its end, within a deadline that holds on a loaded machine.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (TSaisieClientLeger::Thread()->EstVivant() && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~TAnneauSansThread() { TSaisieClientLeger::Finaliser(); }
  bool Pret() const { return TSaisieClientLeger::Buffer() && !TSaisieClientLeger::Thread()->EstVivant(); }
};

Chaine Parametres(TypeGenreEspace AEspace) {
  return u"<FonctionParametres><Espace G=\"" + IntToStr(AEspace) + u"\"/></FonctionParametres>";
}

Chaine Identification(ChaineVue ALogin) {
  Chaine echappe;
  for (const Char c : ALogin) echappe += c == u'&' ? Chaine(u"&amp;") : Chaine(1, c);
  return u"<Identification><Identifiant T=\"3\">" + echappe + u"</Identifiant></Identification>";
}

// What the browser does with the challenge: the AES form under the typed
// password lower-cased, the part before "__", the odd positions.
Chaine DechiffrerChallenge(const Chaine& ACode, ChaineVue AMotDePasse) {
  const Chaine texte = TCryptageInternet::TryFluxDecrypteString(ACode, AnsiLowerCase(AMotDePasse));
  const Chaine avant = texte.substr(0, texte.find(u"__"));
  Chaine challenge;
  for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
  return challenge;
}

Chaine Authentification(const Chaine& AChallengeChiffre, ChaineVue AMotDePasse, int AConnexion = -1) {
  const Chaine cle = AnsiLowerCase(AMotDePasse);
  Chaine corps = u"<Challenge T=\"3\">" +
                 TCryptageInternet::FluxCrypteString(DechiffrerChallenge(AChallengeChiffre, AMotDePasse), cle) +
                 u"</Challenge>";
  if (AConnexion >= 0) corps += u"<Connexion G=\"" + IntToStr(AConnexion) + u"\"/>";
  return u"<Authentification>" + corps + u"</Authentification>";
}

Chaine LabelChallenge(const TResultat& AResultat) {
  Chaine label;
  const IXMLNode challenge = AResultat.Enfant(u"Challenge");
  if (challenge) challenge.LireAttribut(u"L", label);
  return label;
}

// Parameters, identification and authentication in a fresh session.
TResultat Connecter(Objet_SessionutilisateurXML& ASession, TypeGenreEspace AEspace, ChaineVue ALogin,
                    ChaineVue AMotDePasse, int AConnexion = -1) {
  Appeler(ASession, u"FonctionParametres", Parametres(AEspace));
  const TResultat identification = Appeler(ASession, u"Identification", Identification(ALogin));
  return Appeler(ASession, u"Authentification",
                 Authentification(LabelChallenge(identification), AMotDePasse, AConnexion));
}

}  // namespace

// Only "FonctionParametres" opens a user session; before the login only the
// login is served, refusals travel in normal answers.
TEST(SessionUtilisateurXML, OrdreDuDialogue) {
  TEcole e;
  auto session = e.Session();
  const TResultat premiere = Appeler(*session, u"Identification", Identification(u"dupont"));
  EXPECT_TRUE(premiere.Texte.empty());
  EXPECT_EQ(premiere.Erreur, HttpErreurRequete_Aucune);
  // Served, but the common space has no users: no challenge.
  const TResultat identification = Appeler(*session, u"Identification", Identification(u"dupont"));
  EXPECT_EQ(U8(identification.Racine().NomNoeud()), "IdentificationReponse");
  EXPECT_TRUE(LabelChallenge(identification).empty());
  EXPECT_EQ(identification.Evenement, E_A_IdentificationRefuse);
  EXPECT_EQ(identification.Erreur, HttpErreurRequete_Identification);

  auto session2 = e.Session();
  Appeler(*session2, u"FonctionParametres", Parametres(Espace_Professeur));
  EXPECT_EQ(session2->GenreEspace(), Espace_Professeur);
  const TResultat page = Appeler(*session2, u"PageActualites_Categories", u"<P/>");
  EXPECT_EQ(page.Acces(), 1);
  EXPECT_EQ(page.Erreur, HttpErreurRequete_Identification);
  const TResultat authentification = Appeler(*session2, u"Authentification", u"<Authentification/>");
  EXPECT_EQ(authentification.Acces(), 1);
  EXPECT_EQ(authentification.Erreur, HttpErreurRequete_Identification);
  EXPECT_FALSE(session2->EstAuthentifie());
}

// A password typed in capitals proves the challenge (the key is the
// lower-cased password); a wrong one is refused in a normal answer with
// error 9 and may be tried again; the session key then deciphers.
TEST(SessionUtilisateurXML, ConnexionDUnProfesseur) {
  TEcole e;
  auto session = e.Session();
  Appeler(*session, u"FonctionParametres", Parametres(Espace_Professeur));
  const TResultat identification = Appeler(*session, u"Identification", Identification(u"DuPont"));
  EXPECT_EQ(identification.Evenement, E_A_IdentificationAccepte);
  EXPECT_EQ(session->RenvoyerNumeroAccesUtilisateur(), e.Professeur);
  const Chaine challenge = LabelChallenge(identification);

  const TResultat refus = Appeler(*session, u"Authentification", Authentification(challenge, u"secret13"));
  EXPECT_EQ(refus.Acces(), 1);
  EXPECT_EQ(refus.Erreur, HttpErreurRequete_Authentification);
  EXPECT_EQ(refus.Evenement, E_A_AuthentificationRefuse);
  EXPECT_FALSE(refus.Enfant(u"Cle"));
  EXPECT_TRUE(refus.Enfant(u"Chrono"));
  EXPECT_FALSE(session->EstAuthentifie());

  const TResultat succes = Appeler(*session, u"Authentification", Authentification(challenge, u"SECRET12"));
  ASSERT_TRUE(session->EstAuthentifie()) << U8(succes.Texte);
  EXPECT_EQ(succes.Acces(), -1);
  EXPECT_EQ(succes.Evenement, E_A_AuthentificationAccepte);
  EXPECT_EQ(session->IdentAccesUtilisateur(), e.B->XiProfesseur()->GetIdentDeNumero(e.Professeur));
  const Chaine cle = succes.Enfant(u"Cle").Texte();
  const Chaine cleSession = TCryptageInternet::TryFluxDecrypteString(cle, u"secret12");
  EXPECT_EQ(U8(cleSession.substr(0, cleSession.find(u"__"))), "CleDeSession1234");
  EXPECT_TRUE(session->OngletsAutorises().Contient(Onglet_Saisie_CahierDeTextes));
  EXPECT_FALSE(session->OngletsAutorises().Contient(Onglet_Releve)) << "not published";
}

// A login that matches nobody gets a challenge under a random key: two
// identifications differ, and no password proves it.
TEST(SessionUtilisateurXML, LoginInconnu) {
  TEcole e;
  auto session = e.Session();
  Appeler(*session, u"FonctionParametres", Parametres(Espace_Professeur));
  const Chaine premier = LabelChallenge(Appeler(*session, u"Identification", Identification(u"personne")));
  const Chaine second = LabelChallenge(Appeler(*session, u"Identification", Identification(u"personne")));
  EXPECT_EQ(session->RenvoyerNumeroAccesUtilisateur(), 0u);
  ASSERT_EQ(premier.size(), second.size());
  EXPECT_NE(premier, second);
  const TResultat refus = Appeler(*session, u"Authentification", Authentification(second, u"Secret12"));
  EXPECT_EQ(refus.Acces(), 1);
  // A known login twice: the first identification answers the slot's
  // challenge, the next one a challenge of its own.
  auto session2 = e.Session();
  Appeler(*session2, u"FonctionParametres", Parametres(Espace_Professeur));
  const Chaine a = LabelChallenge(Appeler(*session2, u"Identification", Identification(u"DUPONT")));
  const Chaine b = LabelChallenge(Appeler(*session2, u"Identification", Identification(u"dupont")));
  EXPECT_NE(a, b);
  EXPECT_EQ(U8(DechiffrerChallenge(a, u"Secret12")), "ChallengeABCDEFG");
  const Chaine nouveau = DechiffrerChallenge(b, u"Secret12");
  EXPECT_EQ(nouveau.size(), 16u);
  EXPECT_NE(U8(nouveau), "ChallengeABCDEFG");
}

// A user who deciphered his own challenge identifies again with another
// login: that challenge proves nothing, in clear, under his own password or
// under the other's; nor does a short text or an empty frame. Only the
// challenge of the last identification, under the other's password, would.
TEST(SessionUtilisateurXML, ChallengeDUnAutreLogin) {
  TEcole e;
  auto session = e.Session();
  Appeler(*session, u"FonctionParametres", Parametres(Espace_Parent));
  const Chaine mien =
      DechiffrerChallenge(LabelChallenge(Appeler(*session, u"Identification", Identification(u"seul"))), u"Seul90");
  ASSERT_EQ(mien.size(), 16u);
  const TResultat identification = Appeler(*session, u"Identification", Identification(u"martin"));
  ASSERT_EQ(session->RenvoyerNumeroAccesUtilisateur(), e.Responsable);
  struct Cas {
    Chaine preuve;
    const char* motif;
  };
  const Cas refuses[] = {
      {mien, "en clair"},
      {TCryptageInternet::FluxCrypteString(mien, u"seul90"), "sous son propre mot de passe"},
      {TCryptageInternet::FluxCrypteString(mien, u"parent78"), "le challenge oublié, sous le bon mot de passe"},
      {u"7", "texte court"},
      {TCryptageInternet::FluxCrypteString(Chaine(), u"parent78"), "trame vide"},
  };
  for (const Cas& c : refuses) {
    const TResultat refus = Appeler(*session, u"Authentification",
                                    u"<Authentification><Challenge T=\"3\">" + c.preuve +
                                        u"</Challenge></Authentification>");
    EXPECT_EQ(refus.Acces(), 1) << c.motif;
    EXPECT_FALSE(refus.Enfant(u"Cle")) << c.motif;
    EXPECT_FALSE(session->EstAuthentifie()) << c.motif;
  }
  const TResultat succes =
      Appeler(*session, u"Authentification", Authentification(LabelChallenge(identification), u"Parent78"));
  EXPECT_EQ(succes.Acces(), -1) << U8(succes.Texte);
  EXPECT_TRUE(session->EstAuthentifie());
}

// Each refusal of the variants, with its G and what stays in the answer.
TEST(SessionUtilisateurXML, RefusDesVariantes) {
  TEcole e;
  const struct {
    const char* Cas;
    TypeGenreEspace Espace;
    const char16_t* Login;
    const char16_t* MotDePasse;
    int Connexion;
    int Acces;
    bool AvecCle;
  } cas[] = {
      {"professeur sans accès web", Espace_Professeur, u"durand", u"Autre34", -1, 2, false},
      {"inspecteur sans professeurs", Espace_Academie, u"hugo", u"Inspe12", -1, 3, false},
      {"responsable sans élève", Espace_Parent, u"seul", u"Seul90", -1, 5, false},
      {"responsable avec son élève", Espace_Parent, u"martin", u"PARENT78", -1, -1, true},
      {"élève", Espace_Eleve, u"zola", u"eleve56", -1, -1, true},
      {"élève dans l'espace des professeurs", Espace_Professeur, u"zola", u"Eleve56", -1, 1, false},
  };
  for (const auto& c : cas) {
    auto session = e.Session();
    const TResultat r = Connecter(*session, c.Espace, c.Login, c.MotDePasse, c.Connexion);
    EXPECT_EQ(r.Acces(), c.Acces) << c.Cas << " " << U8(r.Texte);
    EXPECT_EQ(static_cast<bool>(r.Enfant(u"Cle")), c.AvecCle) << c.Cas;
    EXPECT_EQ(session->EstAuthentifie(), c.Acces < 0) << c.Cas;
    if (c.Acces == 3) {
      EXPECT_FALSE(r.Enfant(u"Ressource")) << c.Cas;
    }
  }
}

// A light connection keeps only the lesson-book and absence input tabs;
// without either of them it is refused with G = 4.
TEST(SessionUtilisateurXML, ConnexionAllegee) {
  {
    TEcole e;
    auto session = e.Session();
    const TResultat r = Connecter(*session, Espace_Professeur, u"dupont", u"Secret12", 1);
    ASSERT_TRUE(session->EstAuthentifie()) << U8(r.Texte);
    EXPECT_FALSE(session->OngletsAutorises().Contient(Onglet_Saisie_Notes));
    EXPECT_TRUE(session->OngletsAutorises().Contient(Onglet_Saisie_Absences));
  }
  TEcole sansSaisies(false);
  auto refusee = sansSaisies.Session();
  const TResultat refus = Connecter(*refusee, Espace_Professeur, u"dupont", u"Secret12", 1);
  EXPECT_EQ(refus.Acces(), 4) << U8(refus.Texte);
  EXPECT_FALSE(refusee->EstAuthentifie());
}

// A user session lasts 24 whole hours from its parameters request: at
// 24 h 59 min it is served as usual, at 25 h the request is served and the
// session ends.
TEST(SessionUtilisateurXML, DureeDUneJournee) {
  TEcole e;
  const TDateTime debut = EncodeDate(2025, 10, 15) + EncodeTime(8, 0, 0, 0);
  for (const auto& [minutes, expiree] : {std::pair{24 * 60 + 59, false}, std::pair{25 * 60, true}}) {
    FixerHorloge(debut);
    auto session = e.Session();
    Connecter(*session, Espace_Professeur, u"dupont", u"Secret12");
    ASSERT_TRUE(session->EstAuthentifie());
    FixerHorloge(debut + minutes / 1440.0);
    const TResultat r = Appeler(*session, u"SaisiePresence",
                                u"<SaisiePresence><_Signature_><Onglet G=\"16\"/></_Signature_></SaisiePresence>");
    EXPECT_TRUE(r.Enfant(u"Chrono")) << minutes;
    EXPECT_EQ(session->LaSessionUtilisateurAExpire(), expiree) << minutes;
  }
  FixerHorloge(EncodeDate(2025, 10, 15));
}

// Rows never travel in clear: the user's own row is a 16-character token,
// the same within the session and another in the next one. A token of
// another session is refused with error 22 and the request stops at its
// check; a token that is not hexadecimal ends the session.
TEST(SessionUtilisateurXML, JetonsDesLignes) {
  TEcole e;
  const auto jetonProfesseur = [&](Objet_SessionutilisateurXML& ASession) {
    const TResultat r = Connecter(ASession, Espace_Professeur, u"dupont", u"Secret12");
    Chaine n;
    r.Enfant(u"Ressource").LireAttribut(u"N", n);
    return n;
  };
  auto session1 = e.Session();
  auto session2 = e.Session();
  const Chaine jeton1 = jetonProfesseur(*session1);
  const Chaine jeton2 = jetonProfesseur(*session2);
  ASSERT_EQ(jeton1.size(), 16u) << U8(jeton1);
  EXPECT_NE(jeton1, jeton2);
  TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
  EXPECT_EQ(session1->DeChiffrementNumeroRessource(jeton1, erreur),
            e.B->XiProfesseur()->GetIdentDeNumero(e.Professeur));
  EXPECT_EQ(erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(session1->DeChiffrementNumeroRessource(jeton2, erreur), 0u);
  EXPECT_EQ(erreur, HttpErreurRequete_ChiffrementRessourceIncorrect);
  EXPECT_FALSE(session1->LaSessionUtilisateurAExpire());

  const auto requete = [](const Chaine& AJeton) {
    return u"<SaisiePresence><_Signature_><Onglet G=\"16\"/></_Signature_><Professeur N=\"" + AJeton +
           u"\"/></SaisiePresence>";
  };
  // Its own row passes the check and reaches the input (refused here, no
  // input ring running).
  const TResultat bon = Appeler(*session1, u"SaisiePresence", requete(jeton1));
  EXPECT_EQ(bon.Erreur, HttpErreurRequete_Aucune);
  EXPECT_TRUE(bon.Enfant(u"MessageErreur")) << U8(bon.Texte);
  const TResultat autre = Appeler(*session1, u"SaisiePresence", requete(jeton2));
  EXPECT_EQ(autre.Erreur, HttpErreurRequete_ChiffrementRessourceIncorrect);
  EXPECT_FALSE(autre.Enfant(u"MessageErreur")) << U8(autre.Texte);
  EXPECT_FALSE(session1->LaSessionUtilisateurAExpire());
  const TResultat malForme = Appeler(*session1, u"SaisiePresence", requete(u"12345"));
  EXPECT_EQ(malForme.Erreur, HttpErreurRequete_ChiffrementRessourceIncorrect);
  EXPECT_TRUE(session1->LaSessionUtilisateurAExpire());
  // "0" and negative numbers are not tokens.
  EXPECT_EQ(session2->DeChiffrementNumeroRessource(u"0", erreur), 0u);
  EXPECT_EQ(session2->DeChiffrementNumeroRessource(u"-3", erreur), 0u);
  EXPECT_FALSE(session2->LaSessionUtilisateurAExpire());
}

// Refused spaces or tabs answer "ErreurReponse" G = 4; "SaisieDeconnexion"
// is answered and ends the session.
TEST(SessionUtilisateurXML, RequetesAuthentifieesEtDeconnexion) {
  TEcole e;
  auto session = e.Session();
  Connecter(*session, Espace_Professeur, u"dupont", u"Secret12");
  ASSERT_TRUE(session->EstAuthentifie());
  const TResultat inconnue = Appeler(*session, u"ListeAppreciations", u"<P/>");
  EXPECT_EQ(inconnue.Erreur, HttpErreurRequete_AccesRefuse);
  EXPECT_EQ(U8(inconnue.Racine().NomNoeud()), "ErreurReponse");
  Chaine g;
  ASSERT_TRUE(inconnue.Enfant(u"Erreur"));
  inconnue.Enfant(u"Erreur").LireAttribut(u"G", g);
  EXPECT_EQ(U8(g), "4");
  const TResultat autreEspace = Appeler(*session, u"PageCompteEleve", u"<P/>");
  EXPECT_EQ(autreEspace.Erreur, HttpErreurRequete_AccesRefuse);
  EXPECT_FALSE(session->LaSessionUtilisateurAExpire());
  const TResultat deconnexion = Appeler(*session, u"SaisieDeconnexion",
                                        u"<SaisieDeconnexion><_Signature_><Onglet G=\"0\"/></_Signature_></SaisieDeconnexion>");
  EXPECT_EQ(deconnexion.Erreur, HttpErreurRequete_Aucune);
  EXPECT_TRUE(session->LaSessionUtilisateurAExpire());
}

// An ENT token stands for the password once: its secret keys the challenge
// of its own kind of space only, and it is gone after a successful login;
// in another space, or used again, the identifier is read as a login. With
// the CAS flag the whole identifier is a token number.
TEST(SessionUtilisateurXML, JetonsENT) {
  TEcole e;
  VlmHttpEnt::Initialiser();
  Chaine texte;
  uint32_t jeton = 0;
  ASSERT_TRUE(VlmHttpEnt::CreerJeton(e.Eleve, UEleve, TypeMarquageXiti{}, texte, jeton));
  const Chaine secret = VlmHttpEnt::TexteDuJeton(jeton);
  const Chaine identifiant = u"ConnexionENT&&" + UIntToStr(jeton);

  auto parent = e.Session();
  EXPECT_EQ(Connecter(*parent, Espace_Parent, identifiant, secret).Acces(), 1) << "a pupil's token for parents";
  EXPECT_EQ(parent->NumeroConnexionENT(), 0u);

  auto eleve = e.Session();
  const TResultat r = Connecter(*eleve, Espace_Eleve, identifiant, secret);
  EXPECT_EQ(r.Acces(), -1) << U8(r.Texte);
  EXPECT_TRUE(eleve->EstAuthentifie());
  EXPECT_EQ(eleve->RenvoyerNumeroAccesUtilisateur(), e.Eleve);
  EXPECT_EQ(eleve->NumeroConnexionENT(), jeton);
  EXPECT_TRUE(VlmHttpEnt::TexteDuJeton(jeton).empty()) << "used up";
  auto encore = e.Session();
  EXPECT_EQ(Connecter(*encore, Espace_Eleve, identifiant, secret).Acces(), 1);

  ASSERT_TRUE(VlmHttpEnt::CreerJeton(e.Eleve, UEleve, TypeMarquageXiti{}, texte, jeton));
  auto cas = e.Session();
  Appeler(*cas, u"FonctionParametres", Parametres(Espace_Eleve), true);
  const TResultat identification = Appeler(*cas, u"Identification", Identification(UIntToStr(jeton)));
  EXPECT_EQ(cas->NumeroConnexionENT(), jeton);
  EXPECT_EQ(U8(DechiffrerChallenge(LabelChallenge(identification), VlmHttpEnt::TexteDuJeton(jeton))),
            "ChallengeABCDEFG");
  VlmHttpEnt::Initialiser();
}

// A teacher names a class by a token his login showed him; the request of
// a tab whose list does not hold that class is refused at its check (the
// report cards are the principal teachers' only), the tab that lists it
// passes.
TEST(SessionUtilisateurXML, ProfesseurBorneParSesListes) {
  TEcole e;
  const uint32_t classe = e.B.Classe(u"6A");
  e.B.Service(GS_Matiere, 0, classe, 0, e.Professeur, 0);
  auto session = e.Session();
  const TResultat r = Connecter(*session, Espace_Professeur, u"dupont", u"Secret12");
  ASSERT_TRUE(session->EstAuthentifie()) << U8(r.Texte);
  const IXMLNode general = r.Racine().SelectionnerNoeud(u"Ressource/Ressource/Classe");
  ASSERT_TRUE(general) << U8(r.Texte);
  Chaine jeton;
  general.LireAttribut(u"N", jeton);
  const auto requete = [&](int AOnglet) {
    return u"<SaisieNotes><_Signature_><Onglet G=\"" + IntToStr(AOnglet) + u"\"/></_Signature_><Classe G=\"1\" N=\"" +
           jeton + u"\"/></SaisieNotes>";
  };
  // Passing the check, the input reaches the input rights (and the ring,
  // which does not run here): "MessageErreur" either way.
  EXPECT_TRUE(Appeler(*session, u"SaisieNotes", requete(Onglet_Saisie_Notes)).Enfant(u"MessageErreur"));
  const TResultat refus = Appeler(*session, u"SaisieNotes", requete(Onglet_Bulletin));
  EXPECT_FALSE(refus.Enfant(u"MessageErreur")) << U8(refus.Texte);
  EXPECT_TRUE(refus.Enfant(u"Chrono"));
  // A tab the session opens and whose lists hold nothing of its own (the
  // timetable's) is not one of the input's tabs: refused too.
  ASSERT_TRUE(session->OngletsAutorises().Contient(Onglet_EmploiDuTemps));
  EXPECT_FALSE(Appeler(*session, u"SaisieNotes", requete(Onglet_EmploiDuTemps)).Enfant(u"MessageErreur"));
}

// A teacher's timetable request names, in its "Ressource", the pupils and
// the classes his lists reach only (a tab without lists of its own is
// bounded by the general list); himself as a teacher, nobody else.
TEST(SessionUtilisateurXML, RessourceDuProfesseurBorneeParSesListes) {
  TEcole e;
  const uint32_t classe = e.B.Classe(u"6A");
  const uint32_t autreClasse = e.B.Classe(u"6B");
  const uint32_t eleve = e.B.Eleve(u"Dans6A");
  const uint32_t ailleurs = e.B.Eleve(u"Dans6B");
  const TDateTime debut = EncodeDate(2025, 9, 1), fin = EncodeDate(2026, 7, 3);
  e.B.Appartenance(TypeGenreRessource::Classe, classe, eleve, debut, fin);
  e.B.Appartenance(TypeGenreRessource::Classe, autreClasse, ailleurs, debut, fin);
  e.B.Service(GS_Matiere, 0, classe, 0, e.Professeur, 0);
  // The rows in clear, as the idents they stand for.
  GOptionsApplicationServeurHttp.ChiffrementNumeroRessource = false;
  auto session = e.Session();
  const TResultat connexion = Connecter(*session, Espace_Professeur, u"dupont", u"Secret12");
  ASSERT_TRUE(session->EstAuthentifie()) << U8(connexion.Texte);
  const auto ident = [](auto* ATable, uint32_t ANumero) { return UIntToStr(ATable->GetIdentDeNumero(ANumero)); };
  const auto emploi = [&](int AOnglet, int AGenre, const Chaine& AIdent) {
    return Appeler(*session, u"PageEmploiDuTemps",
                   u"<PageEmploiDuTemps><_Signature_><Onglet G=\"" + IntToStr(AOnglet) +
                       u"\"/></_Signature_><Ressource G=\"" + IntToStr(AGenre) + u"\" N=\"" + AIdent +
                       u"\"/><NumeroSemaine T=\"1\">3</NumeroSemaine></PageEmploiDuTemps>");
  };
  const struct {
    const char* Cas;
    int Onglet, Genre;
    Chaine Ident;
    bool Servie;
  } cas[] = {
      {"lui-même", Onglet_EmploiDuTemps, HttpRessource_Enseignant, ident(e.B->XiProfesseur(), e.Professeur), true},
      {"un autre professeur", Onglet_EmploiDuTemps, HttpRessource_Enseignant,
       ident(e.B->XiProfesseur(), e.ProfesseurSansWeb), false},
      {"un élève de sa classe", Onglet_EmploiDuTemps, HttpRessource_Eleve, ident(e.B->XiEleve(), eleve), true},
      {"un élève d'une autre classe", Onglet_EmploiDuTemps, HttpRessource_Eleve, ident(e.B->XiEleve(), ailleurs),
       false},
      {"une classe qu'il n'a pas", Onglet_EmploiDuTemps, HttpRessource_Classe, ident(e.B->XiClasse(), autreClasse),
       false},
      {"onglet d'une autre fonction", Onglet_Saisie_Notes, HttpRessource_Eleve, ident(e.B->XiEleve(), eleve), false},
  };
  for (const auto& c : cas) {
    const TResultat r = emploi(c.Onglet, c.Genre, c.Ident);
    EXPECT_EQ(static_cast<bool>(r.Enfant(u"ParametreExportiCal")), c.Servie) << c.Cas << " " << U8(r.Texte);
  }
}

// "TraitementEnCours" answers the session that queued the input only; the
// others' polls leave the result to it.
TEST(SessionUtilisateurXML, SuiviDesSaisiesDeLaSessionSeulement) {
  TEcole e;
  TAnneauSansThread anneau;
  ASSERT_TRUE(anneau.Pret());
  THttpBufferSaisieClientLeger& ring = *TSaisieClientLeger::Buffer();
  auto victime = e.Session();
  auto autre = e.Session();
  Connecter(*victime, Espace_Eleve, u"zola", u"Eleve56");
  Connecter(*autre, Espace_Eleve, u"zola", u"Eleve56");
  ASSERT_TRUE(victime->EstAuthentifie() && autre->EstAuthentifie());
  const Chaine signature = u"<_Signature_><Onglet G=\"16\"/></_Signature_>";
  const TResultat saisie = Appeler(*victime, u"SaisiePresence", u"<SaisiePresence>" + signature + u"</SaisiePresence>");
  const IXMLNode traitement = saisie.Enfant(u"Traitement");
  ASSERT_TRUE(traitement) << U8(saisie.Texte);
  Chaine id;
  traitement.LireAttribut(u"G", id);
  const Chaine suivi = u"<TraitementEnCours>" + signature + u"<Traitement G=\"" + id + u"\"/></TraitementEnCours>";
  EXPECT_FALSE(Appeler(*autre, u"TraitementEnCours", suivi).Enfant(u"Traitement"));
  EXPECT_TRUE(Appeler(*victime, u"TraitementEnCours", suivi).Enfant(u"Traitement"));
  // Done: the other session still gets nothing, the victim his result once.
  Chaine parametres;
  TDictionnaireFlux* flux = nullptr;
  // The logins' own records first, then the input.
  while (ring.LireRequete(parametres, flux)) ring.SupprimerRequete(IPtr<IResultat>(new TSuccesSaisieHttp(u"ok")));
  const TResultat volee = Appeler(*autre, u"TraitementEnCours", suivi);
  EXPECT_FALSE(volee.Enfant(u"MessageSucces")) << U8(volee.Texte);
  const TResultat resultat = Appeler(*victime, u"TraitementEnCours", suivi);
  EXPECT_TRUE(resultat.Enfant(u"MessageSucces")) << U8(resultat.Texte);
  // Collected: no longer the session's to ask about.
  EXPECT_EQ(U8(Appeler(*victime, u"TraitementEnCours", suivi).Texte).find("Traitement G"), std::string::npos);
}

// A poll that a file on its way keeps from running leaves the session its
// input to ask about once the transfer is over.
TEST(SessionUtilisateurXML, SuiviApresUnTransfert) {
  TEcole e;
  e.AutoriserDocumentsJoints();
  TAnneauSansThread anneau;
  ASSERT_TRUE(anneau.Pret());
  auto session = e.Session();
  Connecter(*session, Espace_Professeur, u"dupont", u"Secret12");
  ASSERT_TRUE(session->EstAuthentifie());
  const auto signe = [](ChaineVue AFonction, int AOnglet, ChaineVue ACorps) {
    return u"<" + Chaine(AFonction) + u"><_Signature_><Onglet G=\"" + IntToStr(AOnglet) + u"\"/></_Signature_>" +
           Chaine(ACorps) + u"</" + Chaine(AFonction) + u">";
  };
  const TResultat saisie = Appeler(*session, u"SaisiePresence", signe(u"SaisiePresence", Onglet_EmploiDuTemps, u""));
  const IXMLNode traitement = saisie.Enfant(u"Traitement");
  ASSERT_TRUE(traitement) << U8(saisie.Texte);
  Chaine id;
  traitement.LireAttribut(u"G", id);
  const Chaine suivi = signe(u"TraitementEnCours", Onglet_EmploiDuTemps, u"<Traitement G=\"" + id + u"\"/>");
  Appeler(*session, u"AnnonceTransfertDeFichier",
          signe(u"AnnonceTransfertDeFichier", Onglet_Saisie_CahierDeTextes, u"<NomFichier T=\"3\">cours.pdf</NomFichier>"));
  ASSERT_TRUE(session->TransfertEnCours());
  EXPECT_FALSE(Appeler(*session, u"TraitementEnCours", suivi).Enfant(u"Traitement"));
  Appeler(*session, u"ConfirmationTransfertDeFichier",
          signe(u"ConfirmationTransfertDeFichier", Onglet_Saisie_CahierDeTextes, u""));
  EXPECT_TRUE(Appeler(*session, u"TraitementEnCours", suivi).Enfant(u"Traitement"));
}

// "DoubleAuth" binds nothing unless its text is the nonce of a CAS identity
// that the server holds pending.
TEST(SessionUtilisateurXML, DoubleAuthSansIdentiteEnAttente) {
  class TIdentitesEssai : public TObjetInterfacable, public IIdentitesCASEnAttente {
   public:
    TIdentitesEssai() : TObjetInterfacable(true) {}
    bool PrendreIdentite(const Chaine& ANonce, Chaine&) override {
      Demandes.push_back(U8(ANonce));
      return false;
    }
    std::vector<std::string> Demandes;

   protected:
    bool ChercherInterface(const TGUID& AIID, void** AObj) override {
      return ChercherInterfaces<TIdentitesEssai, IIdentitesCASEnAttente>(this, AIID, AObj) ||
             TObjetInterfacable::ChercherInterface(AIID, AObj);
    }
  };
  TEcole e;
  IPtr<TIdentitesEssai> identites(new TIdentitesEssai);
  TSingletonDictionnaireExtensions::AjouterExtension(IIdentitesCASEnAttente::IID,
                                                     IPtr<IInterface>(identites->CommeInterface()));
  auto session = e.Session();
  Appeler(*session, u"FonctionParametres", Parametres(Espace_Eleve));
  const TResultat identification = Appeler(*session, u"Identification", Identification(u"zola"));
  Chaine corps = Authentification(LabelChallenge(identification), u"Eleve56");
  corps.insert(corps.size() - Chaine(u"</Authentification>").size(), u"<DoubleAuth T=\"3\">cas-choisi</DoubleAuth>");
  Appeler(*session, u"Authentification", corps);
  TSingletonDictionnaireExtensions::SupprimerExtension(IIdentitesCASEnAttente::IID);
  EXPECT_TRUE(session->EstAuthentifie());
  EXPECT_EQ(identites->Demandes, std::vector<std::string>{"cas-choisi"});
}

// The nonce of a pending CAS identity binds that identity to the account
// that proves its password, once; any other text binds nothing.
TEST(SessionUtilisateurXML, DoubleAuthLieIdentiteCasEnAttente) {
  TEcole e;
  TServicesCasEssai services(e.B.Base);
  const Chaine nonce = TIdentitesCASEnAttente::Programme()->Deposer(u"cas-zola");
  const auto connecter = [&](const Chaine& AValeur) {
    auto session = e.Session();
    Appeler(*session, u"FonctionParametres", Parametres(Espace_Eleve));
    const TResultat identification = Appeler(*session, u"Identification", Identification(u"zola"));
    Chaine corps = Authentification(LabelChallenge(identification), u"Eleve56");
    corps.insert(corps.size() - Chaine(u"</Authentification>").size(),
                 u"<DoubleAuth T=\"3\">" + AValeur + u"</DoubleAuth>");
    Appeler(*session, u"Authentification", corps);
    EXPECT_TRUE(session->EstAuthentifie());
  };
  connecter(u"cas-zola");
  connecter(u"0123456789ABCDEF0123456789ABCDEF");
  EXPECT_TRUE(services.Appels().empty());
  connecter(nonce);
  EXPECT_EQ(services.Appels(),
            std::vector<std::string>{"Eleve.ModifierLoginCAS " + std::to_string(e.Eleve) + " CAS-ZOLA"});
  connecter(nonce);
  EXPECT_EQ(services.Appels().size(), 1u);
  TIdentitesCASEnAttente::Retirer();
}

// The road of an upload: the announced file holds every other request of
// the session back until the browser confirms the transfer; then the next
// request is served again.
TEST(SessionUtilisateurXML, TransfertAnnonceConfirmePuisRequeteServie) {
  TEcole e;
  e.B.Service(GS_Matiere, 0, e.B.Classe(u"6A"), 0, e.Professeur, 0);
  e.AutoriserDocumentsJoints();
  auto session = e.Session();
  const TResultat connexion = Connecter(*session, Espace_Professeur, u"dupont", u"Secret12");
  ASSERT_TRUE(session->EstAuthentifie());
  const IXMLNode classe = connexion.Racine().SelectionnerNoeud(u"Ressource/Ressource/Classe");
  ASSERT_TRUE(classe) << U8(connexion.Texte);
  Chaine jeton;
  classe.LireAttribut(u"N", jeton);
  const auto signe = [](ChaineVue AFonction, int AOnglet, ChaineVue ACorps) {
    return u"<" + Chaine(AFonction) + u"><_Signature_><Onglet G=\"" + IntToStr(AOnglet) + u"\"/></_Signature_>" +
           Chaine(ACorps) + u"</" + Chaine(AFonction) + u">";
  };
  // An input that passes the check reaches the input rights (the ring does
  // not run here): its answer carries "MessageErreur" once it is served.
  const Chaine notes = signe(u"SaisieNotes", Onglet_Saisie_Notes, u"<Classe G=\"1\" N=\"" + jeton + u"\"/>");
  // The upload's check answers the file name itself, not XML.
  const auto verifier = [&](const Chaine& AFichier) {
    TResultat resultat;
    session->Execute(resultat.Evenement, u"VerificationCoheranceFichiers", resultat.Texte, nullptr, resultat.Erreur,
                     Chaine(), false, Chaine(), AFichier);
    return resultat.Erreur;
  };

  Appeler(*session, u"AnnonceTransfertDeFichier",
          signe(u"AnnonceTransfertDeFichier", Onglet_Saisie_CahierDeTextes, u"<NomFichier T=\"3\">cours.pdf</NomFichier>"));
  EXPECT_TRUE(session->TransfertEnCours());
  // The upload's check in the session: the announced name passes.
  EXPECT_EQ(verifier(u"C:\\Documents\\cours.pdf"), HttpErreurRequete_Aucune);
  const TResultat retenue = Appeler(*session, u"SaisieNotes", notes);
  EXPECT_FALSE(retenue.Enfant(u"MessageErreur")) << U8(retenue.Texte);
  EXPECT_TRUE(retenue.Enfant(u"Chrono")) << U8(retenue.Texte);

  const TResultat confirmation = Appeler(*session, u"ConfirmationTransfertDeFichier",
                                         signe(u"ConfirmationTransfertDeFichier", Onglet_Saisie_CahierDeTextes, u""));
  EXPECT_EQ(confirmation.Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(U8(confirmation.Racine().NomNoeud()), "ConfirmationTransfertDeFichierReponse");
  EXPECT_FALSE(confirmation.Enfant(u"MessageErreur")) << U8(confirmation.Texte);
  EXPECT_FALSE(session->TransfertEnCours());
  const TResultat servie = Appeler(*session, u"SaisieNotes", notes);
  EXPECT_TRUE(servie.Enfant(u"MessageErreur")) << U8(servie.Texte);
  // A second file is refused once the transfer is over.
  EXPECT_EQ(verifier(u"cours.pdf"), HttpErreurRequete_PieceJointeRefuse);
}

}  // namespace SessionUtilisateurXMLTest
