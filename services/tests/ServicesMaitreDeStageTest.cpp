// The internship masters' service on a small school base whose credentials
// and contact-details services are the real ones and whose other services
// are recording doubles (doing what the real ones promise where a test needs
// it): the credentials given at creation, the logins (own, ENT, CAS) and the
// password, one at a time and for arrays, the re-equipment the credentials
// service asks for, the contact fields, the whole-row changes and the
// deletion's cascade in its order. Logins and passwords never reach a
// journal nor a message, not even a refusal's.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/internships/ImplServiceTrv_MaitreDeStage.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

namespace ServicesMaitreDeStageTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The base with the masters' service, the real credentials and contact
// details, and every other service it calls as a double whose action, by
// method name, a test may give.
class MaitresDeStage : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    for (const TDescriptionService* description :
         {&DescriptionServiceStatsUtilisateurInternet, &DescriptionServiceRelationStageMaitreDeStage,
          &DescriptionServiceLettreEnvoyee, &DescriptionServiceSMSEnvoye,
          &DescriptionServiceInternetRelationActualitePublic})
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    CreerService<TServiceMaitreDeStage>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceMaitreDeStage>(B.Liste());
    Entreprise = CreerLigne<TypeEntreprise>(*Base().XiEntreprise(),
                                            [](TypeEntreprise& E) { E.RaisonSociale = u"Ateliers Essai"; });
    ASSERT_NE(Entreprise, 0u);
  }
  void TearDown() override { Service.reset(); }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiMaitreDeStage& Maitres() const { return *Base().XiMaitreDeStage(); }
  TXiAuthentifiant& Authentifiants() const { return *Base().XiAuthentifiant(); }
  TXiCoordonnees& Coordonnees() const { return *Base().XiCoordonnees(); }
  TypeMaitreDeStage Maitre(uint32_t ANumero) const { return Lire(Maitres(), ANumero); }
  TypeAuthentifiant Authentifiant(uint32_t ANumero) const { return Lire(Authentifiants(), ANumero); }
  TypeAuthentifiant Propre(uint32_t AMaitre) const { return Authentifiant(Maitre(AMaitre).NumeroAuthentifiant); }

  // A master created through the service (own and ENT credentials).
  uint32_t CreerMaitre(const Chaine& ANom, const Chaine& APrenoms = u"Paul") {
    uint32_t numero = 0;
    Service->Creer(Entreprise, ANom, APrenoms, numero);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t CreerLogin(const Chaine& ALogin, TypeGenreAuthentifiant AGenre) {
    return CreerLigne<TypeAuthentifiant>(Authentifiants(), [&](TypeAuthentifiant& A) {
      A.GenreAuthentifiant = AGenre;
      A.GenreConnexion = GConnex_MaitresStages;
      A.Login.SetLogin(ALogin);
    });
  }
  // His CAS credential, made in the table.
  uint32_t DonnerCAS(uint32_t AMaitre, const Chaine& ALogin) {
    const uint32_t cas = CreerLogin(ALogin, GAut_CAS);
    Changer(Maitres(), AMaitre, [&](TypeMaitreDeStage& M) { M.NumeroAuthentifiantCAS = cas; });
    return cas;
  }
  // A base that tolerates empty references may hold him without one.
  void SansAuthentifiant(uint32_t AMaitre, uint32_t TypeMaitreDeStage::*AChamp) {
    Maitres().SetToleranceReferencesNulles(true);
    Changer(Maitres(), AMaitre, [&](TypeMaitreDeStage& M) { M.*AChamp = 0; });
  }
  static Chaine Hexa(const Chaine& ALogin) {
    TypeLoginCrypte login{};
    login.SetLogin(ALogin);
    return login.EnHexa();
  }
  static Chaine HexaMotDePasse(const Chaine& AMotDePasse) {
    TypeMotDePasseCrypte motDePasse{};
    motDePasse.SetMotDePasse(AMotDePasse);
    return motDePasse.EnHexa();
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceMaitreDeStage> Service;
  uint32_t Entreprise = 0;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- creation

TEST_F(MaitresDeStage, CreationDonneUnAuthentifiantPropreEtUnENTJamaisDeCAS) {
  const uint32_t avant = Authentifiants().NbArticles();
  const uint32_t numero = CreerMaitre(u"DURAND", u"Marie");
  const TypeMaitreDeStage maitre = Maitre(numero);
  EXPECT_EQ(maitre.Nom, u"DURAND");
  EXPECT_EQ(maitre.Prenoms, u"Marie");
  EXPECT_EQ(maitre.NumeroEntreprise, Entreprise);
  EXPECT_EQ(maitre.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(maitre.NumeroCoordonnees, 0u);
  // The table's defaults: he receives report cards and letters.
  EXPECT_TRUE(maitre.DestinataireBulletin);
  EXPECT_TRUE(maitre.DestinataireLettre);
  EXPECT_EQ(Authentifiants().NbArticles(), avant + 2);

  struct TCas {
    uint32_t Numero;
    TypeGenreAuthentifiant Genre;
    size_t LongueurMotDePasse;
  };
  for (const TCas& c :
       {TCas{maitre.NumeroAuthentifiant, GAut_Tarvik, 6}, TCas{maitre.NumeroAuthentifiantENT, GAut_ENT, 0}}) {
    ASSERT_TRUE(Authentifiants().ArticleExiste(c.Numero)) << c.Genre;
    const TypeAuthentifiant login = Authentifiant(c.Numero);
    EXPECT_EQ(login.GenreAuthentifiant, c.Genre);
    EXPECT_EQ(login.GenreConnexion, GConnex_MaitresStages);
    EXPECT_EQ(login.MotDePasse.GetMotDePasse().size(), c.LongueurMotDePasse) << c.Genre;
  }
  // The own login is made from the name, the ENT one drawn at random.
  EXPECT_EQ(Propre(numero).Login.GetLogin(), u"DURAND");
  EXPECT_EQ(Authentifiant(maitre.NumeroAuthentifiantENT).Login.GetLogin().size(), 16u);
  // A namesake gets a login of his own.
  EXPECT_EQ(Propre(CreerMaitre(u"DURAND", u"Luc")).Login.GetLogin(), u"DURAND1");
}

TEST_F(MaitresDeStage, CreationAvecCoordonneesEtChamps) {
  const uint32_t civilite = CreerLigne<TypeCivilite>(*Base().XiCivilite(), [](TypeCivilite& C) { C.Nom = u"Mme"; });
  const uint32_t fonction = CreerLigne<TypeFonctionEntreprise>(*Base().XiFonctionEntreprise(),
                                                               [](TypeFonctionEntreprise& F) { F.Nom = u"Tutrice"; });
  TypeCoordonnees coordonnees;
  Coordonnees().InitialiserArticle(coordonnees);
  coordonnees.Email = u"tutrice@ateliers.fr";
  uint32_t numero = 0;
  Service->CreerAvecInfosCompletAuthDefaut(u"LEROY", u"Anne", civilite, fonction, Entreprise, false, true, coordonnees,
                                           numero);
  const TypeMaitreDeStage maitre = Maitre(numero);
  EXPECT_EQ(maitre.NumeroCivilite, civilite);
  EXPECT_EQ(maitre.NumeroFonctionEntreprise, fonction);
  EXPECT_FALSE(maitre.DestinataireBulletin);
  EXPECT_TRUE(maitre.DestinataireLettre);
  ASSERT_TRUE(Coordonnees().ArticleExiste(maitre.NumeroCoordonnees));
  EXPECT_EQ(Lire(Coordonnees(), maitre.NumeroCoordonnees).Email, u"tutrice@ateliers.fr");
  EXPECT_TRUE(Authentifiants().ArticleExiste(maitre.NumeroAuthentifiant));
  EXPECT_TRUE(Authentifiants().ArticleExiste(maitre.NumeroAuthentifiantENT));
  EXPECT_EQ(maitre.NumeroAuthentifiantCAS, 0u);
}

TEST_F(MaitresDeStage, CreationRefuseeNeLaisseRien) {
  // No such company (the table's reference), or a dead title: the contact
  // details and credentials made first go with the refusal.
  const std::string etat = B.EtatComplet();
  uint32_t numero = 7;
  EXPECT_THROW(Service->Creer(Entreprise + 50, u"ROUX", u"Jean", numero), Exception);
  EXPECT_EQ(numero, 0u);
  TypeCoordonnees coordonnees;
  Coordonnees().InitialiserArticle(coordonnees);
  EXPECT_THROW(
      Service->CreerAvecInfosCompletAuthDefaut(u"ROUX", u"Jean", 999, 0, Entreprise, true, true, coordonnees, numero),
      Exception);
  EXPECT_EQ(B.EtatComplet(), etat);
}

// ---- logins and password

TEST_F(MaitresDeStage, LoginCASCreeLAuthentifiantPuisLeChangeEnPlace) {
  const uint32_t numero = CreerMaitre(u"ROUX");
  Service->ModifierLoginCAS(numero, Hexa(u"roux@cas.fr"));
  const uint32_t cas = Maitre(numero).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Authentifiants().ArticleExiste(cas));
  const TypeAuthentifiant cree = Authentifiant(cas);
  EXPECT_EQ(cree.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(cree.GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(cree.Login.GetLogin(), u"ROUX@CAS.FR");

  const uint32_t nombre = Authentifiants().NbArticles();
  Service->ModifierLoginCAS(numero, Hexa(u"roux.2@cas.fr"));
  EXPECT_EQ(Maitre(numero).NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(Authentifiant(cas).Login.GetLogin(), u"ROUX.2@CAS.FR");
  EXPECT_EQ(Authentifiants().NbArticles(), nombre);
}

TEST_F(MaitresDeStage, LoginENTSupprimeLAuthentifiantCAS) {
  const uint32_t numero = CreerMaitre(u"PETIT");
  const uint32_t cas = DonnerCAS(numero, u"petit.cas");
  const TypeMaitreDeStage avant = Maitre(numero);
  Service->ModifierLoginENT(numero, Hexa(u"petit.ent"));
  const TypeMaitreDeStage apres = Maitre(numero);
  EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Authentifiants().ArticleExiste(cas));
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiantENT).Login.GetLogin(), u"PETIT.ENT");
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
}

TEST_F(MaitresDeStage, LoginEtMotDePassePropres) {
  const uint32_t numero = CreerMaitre(u"GIRARD");
  Service->ModifierLogin(numero, Hexa(u"g.girard"));
  EXPECT_EQ(Propre(numero).Login.GetLogin(), u"G.GIRARD");

  Changer(Authentifiants(), Maitre(numero).NumeroAuthentifiant, [](TypeAuthentifiant& A) { A.DateModifMDP = 1; });
  Service->ModifierMotDePasse(numero, HexaMotDePasse(u"Secret.1"), true);
  const TypeAuthentifiant propre = Propre(numero);
  EXPECT_EQ(propre.MotDePasse.GetMotDePasse(), u"SECRET.1");
  EXPECT_TRUE(propre.MasquerMDP);
  EXPECT_GT(propre.DateModifMDP, 1.0);
  Service->ModifierMotDePasse(numero, HexaMotDePasse(u"Secret.2"), false);
  EXPECT_FALSE(Propre(numero).MasquerMDP);

  // The login of another master of the kind: the credentials table's
  // unique key refuses it, nothing changes.
  const uint32_t autre = CreerMaitre(u"BONNET");
  const std::string etat = B.EtatComplet();
  EXPECT_THROW(Service->ModifierLogin(autre, Hexa(u"g.girard")), Exception);
  EXPECT_EQ(B.EtatComplet(), etat);
}

// Bad input: texts that are no hexadecimal encoding of their field raise
// EConvertError before anything changes; absent masters are reported.
TEST_F(MaitresDeStage, TextesHexadecimauxInvalidesEtMaitresAbsents) {
  const uint32_t numero = CreerMaitre(u"ARNAUD");
  DonnerCAS(numero, u"arnaud.cas");
  const Chaine login = Hexa(u"arnaud.secret");
  const Chaine motDePasse = HexaMotDePasse(u"Secret.3");
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const TCas malformes[] = {
      {"login", [&] { Service->ModifierLogin(numero, u"pas de l'hexadécimal"); }},
      {"login tronqué", [&] { Service->ModifierLogin(numero, login.substr(2)); }},
      {"CAS", [&] { Service->ModifierLoginCAS(numero, u"ZZ"); }},
      {"ENT", [&] { Service->ModifierLoginENT(numero, login + u"0"); }},
      {"mot de passe", [&] { Service->ModifierMotDePasse(numero, u"Secret.3", false); }},
      {"mot de passe tronqué", [&] { Service->ModifierMotDePasse(numero, motDePasse.substr(0, 54), false); }},
  };
  const std::string etat = B.EtatComplet();
  for (const TCas& c : malformes) EXPECT_THROW(c.Appel(), EConvertError) << c.Nom;
  EXPECT_EQ(B.EtatComplet(), etat);

  const uint32_t absent = numero + 50;
  EXPECT_THROW(Service->ModifierLogin(absent, login), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierLoginCAS(absent, login), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierMotDePasse(absent, motDePasse, false), EExceptionArticleInexistant);
  EXPECT_EQ(MessageDe([&] { Service->ModifierLoginENT(absent, login); }), u"Modification impossible");
  EXPECT_EQ(B.EtatComplet(), etat);
}

// Without the credential a change needs: "Modification impossible", the
// password as the login (a master without own credential is refused, not
// passed over), nothing changed; the arrays record him as failed.
TEST_F(MaitresDeStage, SansAuthentifiantModificationImpossible) {
  const uint32_t sansPropre = CreerMaitre(u"BLANC");
  const uint32_t sansENT = CreerMaitre(u"NOIR");
  const uint32_t complet = CreerMaitre(u"GRIS");
  SansAuthentifiant(sansPropre, &TypeMaitreDeStage::NumeroAuthentifiant);
  SansAuthentifiant(sansENT, &TypeMaitreDeStage::NumeroAuthentifiantENT);
  const std::string etat = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierLogin(sansPropre, Hexa(u"blanc")); }), u"Modification impossible");
  EXPECT_EQ(MessageDe([&] { Service->ModifierMotDePasse(sansPropre, HexaMotDePasse(u"Secret"), false); }),
            u"Modification impossible");
  EXPECT_EQ(MessageDe([&] { Service->ModifierLoginENT(sansENT, Hexa(u"noir.ent")); }), u"Modification impossible");
  EXPECT_EQ(B.EtatComplet(), etat);

  const IPtr<IResultat> motsDePasse =
      Service->ModifierMotDePasseAleatoireTableau({sansPropre, complet}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(motsDePasse));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(motsDePasse)->NumerosEnErreur()),
            std::vector<uint32_t>{sansPropre});
  EXPECT_EQ(Partiel(motsDePasse)->NombreReussites(), 1);
  const IPtr<IResultat> logins = Service->ModifierLoginENTTableau({sansENT}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(logins));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(logins)->NumerosEnErreur()), std::vector<uint32_t>{sansENT});
  EXPECT_THROW(Service->ModifierLoginSelonModeTableau({complet, sansPropre}, MCL_Nom, OOT_AnnulerSiErreur), Exception);
}

TEST_F(MaitresDeStage, MotsDePasseAleatoiresDeDouzeCaracteres) {
  const uint32_t un = CreerMaitre(u"FAURE");
  const uint32_t deux = CreerMaitre(u"MOREL");
  for (const uint32_t numero : {un, deux})
    Changer(Authentifiants(), Maitre(numero).NumeroAuthentifiant, [](TypeAuthentifiant& A) { A.MasquerMDP = true; });
  const Chaine avant = Propre(un).MotDePasse.GetMotDePasse();
  EXPECT_FALSE(Service->ModifierMotDePasseAleatoireTableau({un, deux}, OOT_AnnulerSiErreur));
  for (const uint32_t numero : {un, deux}) {
    EXPECT_EQ(Propre(numero).MotDePasse.GetMotDePasse().size(), 12u) << numero;
    EXPECT_FALSE(Propre(numero).MasquerMDP) << numero;
  }
  EXPECT_NE(Propre(un).MotDePasse.GetMotDePasse(), avant);
  EXPECT_NE(Propre(un).MotDePasse.GetMotDePasse(), Propre(deux).MotDePasse.GetMotDePasse());
}

TEST_F(MaitresDeStage, LoginsSelonLeMode) {
  const uint32_t un = CreerMaitre(u"LAMBERT", u"Sophie");
  const uint32_t deux = CreerMaitre(u"MARTINEZ", u"Hugo");
  EXPECT_FALSE(
      Service->ModifierLoginSelonModeTableau({un, deux}, MCL_3LettresNomEt2LettresPrenom, OOT_AnnulerSiErreur));
  EXPECT_EQ(Propre(un).Login.GetLogin(), u"LAMSO");
  EXPECT_EQ(Propre(deux).Login.GetLogin(), u"MARHU");
  // From the name: his own login is no collision.
  EXPECT_FALSE(Service->ModifierLoginSelonModeTableau({un}, MCL_Nom, OOT_AnnulerSiErreur));
  EXPECT_EQ(Propre(un).Login.GetLogin(), u"LAMBERT");
  const IPtr<IResultat> resultat =
      Service->ModifierLoginSelonModeTableau({un, deux}, MCL_Aleatoire, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  for (const uint32_t numero : {un, deux}) EXPECT_EQ(Propre(numero).Login.GetLogin().size(), 5u) << numero;
  EXPECT_NE(Propre(un).Login.GetLogin(), u"LAMBERT");

  const Chaine ent = Authentifiant(Maitre(un).NumeroAuthentifiantENT).Login.GetLogin();
  EXPECT_FALSE(Service->ModifierLoginENTTableau({un, deux}, OOT_AnnulerSiErreur));
  EXPECT_NE(Authentifiant(Maitre(un).NumeroAuthentifiantENT).Login.GetLogin(), ent);
  EXPECT_EQ(Authentifiant(Maitre(un).NumeroAuthentifiantENT).Login.GetLogin().size(), 16u);
}

TEST_F(MaitresDeStage, AuthentifiantInitialDeGenre) {
  const uint32_t numero = CreerMaitre(u"VIDAL");
  DonnerCAS(numero, u"vidal.cas");
  const TypeMaitreDeStage avant = Maitre(numero);
  const uint32_t nombre = Authentifiants().NbArticles();
  // CAS: his number becomes 0, nothing is made; the old row is left to the
  // caller.
  Service->AffecterAuthentifiantInitialDeGenre(numero, GAut_CAS);
  EXPECT_EQ(Maitre(numero).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), nombre);
  // Own and ENT: a new credential each, whatever the field held.
  Service->AffecterAuthentifiantInitialDeGenre(numero, GAut_Tarvik);
  Service->AffecterAuthentifiantInitialDeGenre(numero, GAut_ENT);
  const TypeMaitreDeStage apres = Maitre(numero);
  EXPECT_NE(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_NE(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiant).GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiant).GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiant).MotDePasse.GetMotDePasse().size(), 6u);
  // The credential he held keeps its login while the new one is made.
  EXPECT_EQ(Authentifiant(avant.NumeroAuthentifiant).Login.GetLogin(), u"VIDAL");
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiant).Login.GetLogin(), u"VIDAL1");
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Authentifiants().NbArticles(), nombre + 2);

  // The grade book's kind, which no field of his keeps: refused, nothing
  // made; an absent master: the missing row.
  const std::string etat = B.EtatComplet();
  EXPECT_THROW(Service->AffecterAuthentifiantInitialDeGenre(numero, GAut_Tessarin), EArgumentInvalide);
  EXPECT_THROW(Service->AffecterAuthentifiantInitialDeGenre(numero + 50, GAut_ENT), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), etat);
}

// The credentials service deletes a credential of his: it has him
// re-equipped first, through this service.
TEST_F(MaitresDeStage, ReequipeParLeServiceDesAuthentifiants) {
  const uint32_t numero = CreerMaitre(u"BRUN");
  const uint32_t cas = DonnerCAS(numero, u"brun.cas");
  const TypeMaitreDeStage avant = Maitre(numero);
  const IPtr<IServiceAuthentifiant> authentifiants = ServicesInvocables::Service<IServiceAuthentifiant>(B.Liste());
  authentifiants->Supprimer(avant.NumeroAuthentifiant);
  authentifiants->Supprimer(cas);
  const TypeMaitreDeStage apres = Maitre(numero);
  EXPECT_FALSE(Authentifiants().ArticleExiste(avant.NumeroAuthentifiant));
  EXPECT_FALSE(Authentifiants().ArticleExiste(cas));
  ASSERT_TRUE(Authentifiants().ArticleExiste(apres.NumeroAuthentifiant));
  EXPECT_NE(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiant).GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
}

// ---- fields and contact details

TEST_F(MaitresDeStage, ChampsSimples) {
  const uint32_t numero = CreerMaitre(u"MARTIN");
  const uint32_t civilite = CreerLigne<TypeCivilite>(*Base().XiCivilite(), [](TypeCivilite& C) { C.Nom = u"M."; });
  const uint32_t fonction = CreerLigne<TypeFonctionEntreprise>(*Base().XiFonctionEntreprise(),
                                                               [](TypeFonctionEntreprise& F) { F.Nom = u"Chef"; });
  const uint32_t autre =
      CreerLigne<TypeEntreprise>(*Base().XiEntreprise(), [](TypeEntreprise& E) { E.RaisonSociale = u"Autre"; });
  Service->ModifierNom(numero, u"MARTIN-DUPONT");
  Service->ModifierPrenoms(numero, u"Jean Paul");
  Service->ModifierCivilite(numero, civilite);
  Service->ModifierFonctionEntreprise(numero, fonction);
  Service->ModifierNumeroEntreprise(numero, autre);
  Service->ModifierDestinataireBulletin(numero, false);
  Service->ModifierDestinataireCourrier(numero, false);
  const TypeMaitreDeStage maitre = Maitre(numero);
  EXPECT_EQ(maitre.Nom, u"MARTIN-DUPONT");
  EXPECT_EQ(maitre.Prenoms, u"Jean Paul");
  EXPECT_EQ(maitre.NumeroCivilite, civilite);
  EXPECT_EQ(maitre.NumeroFonctionEntreprise, fonction);
  EXPECT_EQ(maitre.NumeroEntreprise, autre);
  EXPECT_FALSE(maitre.DestinataireBulletin);
  EXPECT_FALSE(maitre.DestinataireLettre);
  Service->ModifierDestinataireCourrier(numero, true);
  EXPECT_TRUE(Maitre(numero).DestinataireLettre);

  // An absent master; numbers the table refuses at the write; nothing
  // changes.
  const uint32_t absent = numero + 50;
  const std::string etat = B.EtatComplet();
  for (const std::function<void()>& appel : std::vector<std::function<void()>>{
           [&] { Service->ModifierNom(absent, u"X"); }, [&] { Service->ModifierPrenoms(absent, u"X"); },
           [&] { Service->ModifierCivilite(absent, 0); }, [&] { Service->ModifierFonctionEntreprise(absent, 0); },
           [&] { Service->ModifierNumeroEntreprise(absent, autre); },
           [&] { Service->ModifierDestinataireBulletin(absent, true); },
           [&] { Service->ModifierDestinataireCourrier(absent, true); }})
    EXPECT_THROW(appel(), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierCivilite(numero, civilite + 50), Exception);
  EXPECT_THROW(Service->ModifierNumeroEntreprise(numero, 0), Exception);
  const IPtr<IResultat> resultat =
      Service->ModifierCiviliteTableau({numero, absent}, civilite + 50, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()),
            (std::vector<uint32_t>{numero, absent}));
  EXPECT_EQ(B.EtatComplet(), etat);
  EXPECT_FALSE(Service->ModifierCiviliteTableau({numero}, 0, OOT_AnnulerSiErreur));
  EXPECT_EQ(Maitre(numero).NumeroCivilite, 0u);
}

// Each contact setter on a master without contact details creates a row
// holding only its value (over the table's defaults) and links it; on a
// master with one, it changes that row in place.
TEST_F(MaitresDeStage, RegleDesCoordonnees) {
  struct TCas {
    const char* Nom;
    std::function<void(IServiceMaitreDeStage&, uint32_t)> Appel;
    std::function<void(TypeCoordonnees&)> Attendu;
  };
  const TCas cas[] = {
      {"TelFixe", [](IServiceMaitreDeStage& S, uint32_t M) { S.ModifierTelFixe(M, u"01 02 03 04 05"); },
       [](TypeCoordonnees& C) { C.TelephoneFixe = u"01 02 03 04 05"; }},
      {"TelPort", [](IServiceMaitreDeStage& S, uint32_t M) { S.ModifierTelPort(M, u"06 07 08 09 10"); },
       [](TypeCoordonnees& C) { C.TelephonePortable.Numero = u"06 07 08 09 10"; }},
      {"Indicatif", [](IServiceMaitreDeStage& S, uint32_t M) { S.ModifierIndicatif(M, u"+262"); },
       [](TypeCoordonnees& C) { C.TelephonePortable.Indicatif = u"+262"; }},
      {"NumeroFax", [](IServiceMaitreDeStage& S, uint32_t M) { S.ModifierNumeroFax(M, u"01 99 99 99 99"); },
       [](TypeCoordonnees& C) { C.AutreTelephone = u"01 99 99 99 99"; }},
      {"SMSAutorise", [](IServiceMaitreDeStage& S, uint32_t M) { S.ModifierSMSAutorise(M, true); },
       [](TypeCoordonnees& C) { C.SMSAutorise = true; }},
      {"DestMail", [](IServiceMaitreDeStage& S, uint32_t M) { S.ModifierDestMail(M, true); },
       [](TypeCoordonnees& C) { C.EmailAutorise = true; }},
      // The default permission rule: a first address allows e-mails.
      {"Email", [](IServiceMaitreDeStage& S, uint32_t M) { S.ModifierEmail(M, u"tuteur@ateliers.fr"); },
       [](TypeCoordonnees& C) {
         C.Email = u"tuteur@ateliers.fr";
         C.EmailAutorise = true;
       }},
  };
  int32_t rang = 0;
  for (const TCas& c : cas) {
    const uint32_t numero = CreerMaitre(u"COORD", Chaine(u"P") + static_cast<char16_t>(u'a' + rang++));
    c.Appel(*Service, numero);
    const uint32_t lien = Maitre(numero).NumeroCoordonnees;
    ASSERT_TRUE(Coordonnees().ArticleExiste(lien)) << c.Nom;
    TypeCoordonnees attendu;
    Coordonnees().InitialiserArticle(attendu);
    c.Attendu(attendu);
    const TypeCoordonnees lu = Lire(Coordonnees(), lien);
    EXPECT_EQ(lu.TelephoneFixe, attendu.TelephoneFixe) << c.Nom;
    EXPECT_EQ(lu.TelephonePortable.Numero, attendu.TelephonePortable.Numero) << c.Nom;
    EXPECT_EQ(lu.TelephonePortable.Indicatif, attendu.TelephonePortable.Indicatif) << c.Nom;
    EXPECT_EQ(lu.AutreTelephone, attendu.AutreTelephone) << c.Nom;
    EXPECT_EQ(lu.SMSAutorise, attendu.SMSAutorise) << c.Nom;
    EXPECT_EQ(lu.Email, attendu.Email) << c.Nom;
    EXPECT_EQ(lu.EmailAutorise, attendu.EmailAutorise) << c.Nom;
    EXPECT_EQ(lu.CourrierPapierAutorise, attendu.CourrierPapierAutorise) << c.Nom;

    // A second setter changes that row in place.
    const uint32_t nombre = Coordonnees().NbArticles();
    Service->ModifierNumeroFax(numero, u"autre");
    EXPECT_EQ(Maitre(numero).NumeroCoordonnees, lien) << c.Nom;
    EXPECT_EQ(Coordonnees().NbArticles(), nombre) << c.Nom;
    EXPECT_EQ(Lire(Coordonnees(), lien).AutreTelephone, u"autre") << c.Nom;
    // An absent master: nothing is created.
    EXPECT_THROW(c.Appel(*Service, numero + 500), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Coordonnees().NbArticles(), nombre) << c.Nom;
  }
}

TEST_F(MaitresDeStage, PortableEtIndicatifGardentLAutrePartie) {
  const uint32_t numero = CreerMaitre(u"PORT");
  Service->ModifierIndicatif(numero, u"+33");
  Service->ModifierTelPort(numero, u"0601020304");
  const uint32_t lien = Maitre(numero).NumeroCoordonnees;
  EXPECT_EQ(Lire(Coordonnees(), lien).TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(Lire(Coordonnees(), lien).TelephonePortable.Numero, u"0601020304");
  Service->ModifierIndicatif(numero, u"+590");
  EXPECT_EQ(Lire(Coordonnees(), lien).TelephonePortable.Numero, u"0601020304");
  Service->ModifierTelPort(numero, u"0690000000");
  EXPECT_EQ(Lire(Coordonnees(), lien).TelephonePortable.Indicatif, u"+590");
  EXPECT_EQ(Lire(Coordonnees(), lien).TelephonePortable.Numero, u"0690000000");

  // The e-mail on an existing row passes the default permission flag: an
  // address emptied withdraws the permission.
  Service->ModifierEmail(numero, u"port@ateliers.fr");
  EXPECT_TRUE(Lire(Coordonnees(), lien).EmailAutorise);
  Service->ModifierEmail(numero, u"");
  EXPECT_FALSE(Lire(Coordonnees(), lien).EmailAutorise);
}

// ---- whole-row changes

TEST_F(MaitresDeStage, SurModeleAvecCoordonnees) {
  const uint32_t numero = CreerMaitre(u"MODELE");
  const uint32_t cas = DonnerCAS(numero, u"modele.cas");
  const TypeMaitreDeStage stocke = Maitre(numero);
  TypeMaitreDeStage modele = stocke;
  modele.Ident = 999;
  modele.Nom = u"MODELE-BIS";
  modele.DestinataireBulletin = false;
  modele.NumeroAuthentifiantCAS = 0;  // no live one: he keeps his
  TypeCoordonnees coordonnees;
  Coordonnees().InitialiserArticle(coordonnees);
  coordonnees.TelephoneFixe = u"01";
  // No contact details yet: created from the record and linked.
  Service->ModifierSurModeleAvecCoordonnees(numero, modele, coordonnees);
  TypeMaitreDeStage apres = Maitre(numero);
  EXPECT_EQ(apres.Ident, stocke.Ident);
  EXPECT_EQ(apres.Nom, u"MODELE-BIS");
  EXPECT_FALSE(apres.DestinataireBulletin);
  EXPECT_EQ(apres.NumeroAuthentifiantCAS, cas);
  const uint32_t lien = apres.NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(lien));
  EXPECT_EQ(Lire(Coordonnees(), lien).TelephoneFixe, u"01");
  // Then replaced in place.
  coordonnees.TelephoneFixe = u"02";
  modele.NumeroCoordonnees = 0;
  const uint32_t nombre = Coordonnees().NbArticles();
  Service->ModifierSurModeleAvecCoordonnees(numero, modele, coordonnees);
  EXPECT_EQ(Maitre(numero).NumeroCoordonnees, lien);
  EXPECT_EQ(Lire(Coordonnees(), lien).TelephoneFixe, u"02");
  EXPECT_EQ(Coordonnees().NbArticles(), nombre);

  // Another master's own credential cannot become his: refused, nothing
  // changed.
  const uint32_t autre = CreerMaitre(u"AUTRE");
  modele = Maitre(numero);
  modele.NumeroAuthentifiant = Maitre(autre).NumeroAuthentifiant;
  const std::string etat = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierSurModeleAvecCoordonnees(numero, modele, coordonnees); }),
            u"Modification impossible");
  EXPECT_EQ(B.EtatComplet(), etat);
  EXPECT_THROW(Service->ModifierSurModeleAvecCoordonnees(numero + 50, modele, coordonnees),
               EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), etat);
}

TEST_F(MaitresDeStage, SurModeleAvecCoordonneesEtAuthentifiant) {
  const uint32_t numero = CreerMaitre(u"COMPLET");
  const uint32_t propre = Maitre(numero).NumeroAuthentifiant;
  Changer(Authentifiants(), propre, [](TypeAuthentifiant& A) { A.DateModifMDP = 1; });
  TypeMaitreDeStage modele = Maitre(numero);
  modele.Prenoms = u"Lise";
  TypeCoordonnees coordonnees;
  Coordonnees().InitialiserArticle(coordonnees);
  TypeAuthentifiant authentifiant = Authentifiant(propre);
  authentifiant.Login.SetLogin(u"complet.lise");
  authentifiant.DateModifMDP = 2;
  // His live credential replaced in place, its date refreshed even when the
  // caller does not ask.
  Service->ModifierSurModeleAvecCoordonneesEtAuthentifiant(numero, modele, coordonnees, authentifiant, false);
  const TypeMaitreDeStage apres = Maitre(numero);
  EXPECT_EQ(apres.NumeroAuthentifiant, propre);
  EXPECT_EQ(apres.Prenoms, u"Lise");
  EXPECT_EQ(Authentifiant(propre).Login.GetLogin(), u"COMPLET.LISE");
  EXPECT_GT(Authentifiant(propre).DateModifMDP, 2.0);
  EXPECT_TRUE(Coordonnees().ArticleExiste(apres.NumeroCoordonnees));

  // Without a live one: created from the record.
  SansAuthentifiant(numero, &TypeMaitreDeStage::NumeroAuthentifiant);
  ASSERT_TRUE(Authentifiants().Supprimer(propre));
  modele = Maitre(numero);
  authentifiant.Login.SetLogin(u"complet.neuf");
  Service->ModifierSurModeleAvecCoordonneesEtAuthentifiant(numero, modele, coordonnees, authentifiant, true);
  const uint32_t cree = Maitre(numero).NumeroAuthentifiant;
  ASSERT_TRUE(Authentifiants().ArticleExiste(cree));
  EXPECT_EQ(Authentifiant(cree).Login.GetLogin(), u"COMPLET.NEUF");
}

// ---- deletion

class SuppressionMaitreDeStage : public MaitresDeStage {
 protected:
  void SetUp() override {
    MaitresDeStage::SetUp();
    TBaseXiTrv& base = Base();
    // The doubles delete the rows, as the real services.
    Agir("IServiceStatsUtilisateurInternet.Supprimer", [&base](void* const* A) {
      ASSERT_TRUE(base.XiStatsUtilisateurInternet()->Supprimer(ArgumentService<uint32_t>(A, 0)));
    });
    Agir("IServiceRelationStageMaitreDeStage.SupprimerTableau", [&base](void* const* A) {
      for (const uint32_t r : OuvertService<uint32_t>(A, 1))
        ASSERT_TRUE(base.XiRelationStageMaitreDeStage()->Supprimer(r));
    });
    Agir("IServiceInternetRelationActualitePublic.SupprimerTableau", [&base](void* const* A) {
      for (const uint32_t r : OuvertService<uint32_t>(A, 1))
        ASSERT_TRUE(base.XiInternetRelationActualitePublic()->Supprimer(r));
    });

    Numero = CreerMaitre(u"DUBOIS");
    Service->ModifierEmail(Numero, u"dubois@ateliers.fr");
    DonnerCAS(Numero, u"dubois.cas");
    Lui = Maitre(Numero);
    TypeStatsUtilisateurInternet stats{};
    stats.Espace = Espace_Entreprise;
    stats.NumeroUtilisateur = Numero;
    Stats = LigneBrute(*base.XiStatsUtilisateurInternet(), stats);
    TypeStage stage{};
    stage.NumeroEntreprise = Entreprise;
    const uint32_t numeroStage = LigneBrute(*base.XiStage(), stage);
    TypeRelationStageMaitreDeStage relation{};
    relation.NumeroStage = numeroStage;
    relation.NumeroMaitreDeStage = Numero;
    RelationStage = LigneBrute(*base.XiRelationStageMaitreDeStage(), relation);
    TypeInternetRelationActualitePublic audience{};
    audience.NumeroInternetActualite = 1;
    audience.NumeroPublic = Numero;
    audience.GenrePublic = InternetPublic_MaitreDeStage;
    Audience = LigneBrute(*base.XiInternetRelationActualitePublic(), audience);
    // Another master's rows stay.
    Autre = CreerMaitre(u"AUTRE");
    stats.NumeroUtilisateur = Autre;
    LigneBrute(*base.XiStatsUtilisateurInternet(), stats);
    D.EchouerAuAppel(0, {});
  }

  // The calls of the cascade, in its order.
  V Cascade() const {
    const std::string n = N(Numero), genre = N(GIM_MaitreDeStage);
    return V{"IServiceStatsUtilisateurInternet.Supprimer(" + N(Stats) + ")",
             "IServiceRelationStageMaitreDeStage.SupprimerTableau([" + N(RelationStage) + "],0)",
             "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(" + genre + "," + n + ")",
             "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(" + genre + "," + n + ")",
             "IServiceInternetRelationActualitePublic.SupprimerTableau([" + N(Audience) + "],0)"};
  }
  // The master, his contact details and his three credentials are gone;
  // the other master stays whole.
  void VerifierParti() const {
    EXPECT_FALSE(Maitres().ArticleExiste(Numero));
    EXPECT_FALSE(Coordonnees().ArticleExiste(Lui.NumeroCoordonnees));
    for (const uint32_t login : {Lui.NumeroAuthentifiant, Lui.NumeroAuthentifiantENT, Lui.NumeroAuthentifiantCAS})
      EXPECT_FALSE(Authentifiants().ArticleExiste(login)) << login;
    const TypeMaitreDeStage autre = Maitre(Autre);
    EXPECT_TRUE(Authentifiants().ArticleExiste(autre.NumeroAuthentifiant));
    EXPECT_TRUE(Authentifiants().ArticleExiste(autre.NumeroAuthentifiantENT));
    EXPECT_EQ(Base().XiStatsUtilisateurInternet()->NbArticles(), 1u);
  }

  uint32_t Numero = 0, Autre = 0, Stats = 0, RelationStage = 0, Audience = 0;
  TypeMaitreDeStage Lui{};
};

TEST_F(SuppressionMaitreDeStage, CascadeDansLOrdrePuisCoordonneesEtAuthentifiants) {
  ASSERT_NE(Lui.NumeroCoordonnees, 0u);
  ASSERT_NE(Lui.NumeroAuthentifiantCAS, 0u);
  const size_t avant = D.Journal().size();
  Service->Supprimer(Numero);
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(avant), D.Journal().end()), Cascade());
  VerifierParti();
  EXPECT_THROW(Service->Supprimer(Numero), EExceptionArticleInexistant);
}

TEST_F(SuppressionMaitreDeStage, UnRefusNImporteOuAnnuleTout) {
  const std::string etat = B.EtatComplet();
  for (int32_t appel = 1; appel <= 5; ++appel) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(Numero); }), u"refusé") << appel;
    EXPECT_EQ(B.EtatComplet(), etat) << appel;
  }
  D.EchouerAuAppel(0, {});
  // A referring row the cascade leaves (a second internship link whose
  // deletion the double skips) blocks the final deletion: nothing remains
  // of the cascade.
  Agir("IServiceRelationStageMaitreDeStage.SupprimerTableau", [](void* const*) {});
  EXPECT_THROW(Service->Supprimer(Numero), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(B.EtatComplet(), etat);
}

TEST_F(SuppressionMaitreDeStage, TableauDeSuppressions) {
  const IPtr<IResultat> resultat = Service->SupprimerTableau({Numero, Numero + 50}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{Numero + 50});
  VerifierParti();
}

// Every array form over an empty array: nil under the first two options, a
// partial result without success under the third; nothing changes.
TEST_F(MaitresDeStage, TableauxVides) {
  using TTableau = std::function<IPtr<IResultat>(TypeOptionOperationTableau)>;
  const std::map<std::string, TTableau> tableaux = {
      {"Civilite", [&](TypeOptionOperationTableau O) { return Service->ModifierCiviliteTableau({}, 0, O); }},
      {"LoginSelonMode",
       [&](TypeOptionOperationTableau O) { return Service->ModifierLoginSelonModeTableau({}, MCL_Nom, O); }},
      {"MotDePasseAleatoire",
       [&](TypeOptionOperationTableau O) { return Service->ModifierMotDePasseAleatoireTableau({}, O); }},
      {"LoginENT", [&](TypeOptionOperationTableau O) { return Service->ModifierLoginENTTableau({}, O); }},
      {"Supprimer", [&](TypeOptionOperationTableau O) { return Service->SupprimerTableau({}, O); }},
  };
  const std::string etat = B.EtatComplet();
  for (const auto& [nom, tableau] : tableaux) {
    EXPECT_FALSE(tableau(OOT_AnnulerSiErreur)) << nom;
    EXPECT_FALSE(tableau(OOT_ContinuerSiErreur)) << nom;
    const IPtr<IResultat> resultat = tableau(OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(resultat)) << nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0) << nom;
    EXPECT_FALSE(resultat->EstErreur()) << nom;
  }
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), etat);
  EXPECT_EQ(D.NombreAppels(), 0);
}

// ---- what never shows

// No login nor password goes to the event journal, nor into the message of
// a refusal.
TEST_F(MaitresDeStage, NiLoginNiMotDePasseDansLesJournauxEtLesMessages) {
  const uint32_t numero = CreerMaitre(u"DISCRET");
  const uint32_t autre = CreerMaitre(u"BAVARD");
  SansAuthentifiant(autre, &TypeMaitreDeStage::NumeroAuthentifiant);
  const Chaine login = Hexa(u"tres.secret");
  const Chaine motDePasse = HexaMotDePasse(u"MotTresSecret");
  TJournauxDomaineInscrits journaux;
  std::vector<Chaine> messages;
  for (const std::function<void()>& appel : std::vector<std::function<void()>>{
           [&] { Service->ModifierLogin(numero, login); }, [&] { Service->ModifierLoginCAS(numero, login); },
           [&] { Service->ModifierLoginENT(numero, login); },
           [&] { Service->ModifierMotDePasse(numero, motDePasse, true); },
           [&] { Service->ModifierLogin(autre, login); },
           [&] { Service->ModifierMotDePasse(autre, motDePasse, false); },
           [&] { Service->ModifierLogin(numero, login + u"G"); },
           [&] { Service->ModifierMotDePasse(numero, u"MotTresSecret", false); }})
    messages.push_back(MessageDe(appel));
  EXPECT_EQ(journaux.Lignes(), V{});
  for (const Chaine& message : messages) {
    for (const Chaine& secret :
         {login, motDePasse, Chaine(u"TRES.SECRET"), Chaine(u"tres.secret"), Chaine(u"MotTresSecret")})
      EXPECT_EQ(message.find(secret), Chaine::npos) << VersUtf8(message);
  }
  EXPECT_EQ(messages[4], u"Modification impossible");
  EXPECT_EQ(messages[5], u"Modification impossible");
}

}  // namespace ServicesMaitreDeStageTest
