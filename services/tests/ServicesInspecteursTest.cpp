// The inspectors' and the disciplines' services on a small school base whose
// credentials and contact-details services are the real ones and whose other
// services are recording doubles (doing what the real ones promise where a
// test needs it): the logins given at creation, the ENT and CAS logins, the
// disciplines of an inspector, the deletions' cascades in their order with
// the visas' failures journaled, the integrity answers, the deletion of the
// disciplines no one uses and the check of the discipline mirror.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/LoginCrypte.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Discipline.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_IntegriteDiscipline.h"
#include "services/interfaces/ServiceTrv_IntegriteInspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationInspecteurDiscipline.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_InspecteurPedagogique.h"
#include "services/structure/ImplServiceTrv_Discipline.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

namespace ServicesInspecteursTest {

using LignesEssai::Changer;
using LignesEssai::Lire;

using V = std::vector<std::string>;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The base with the two services, the real credentials and contact
// details, and every other service they call as a double whose action, by
// method name, a test may give.
class Inspecteurs : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    for (const TDescriptionService* description :
         {&DescriptionServiceInternetRelationActualitePublic, &DescriptionServiceInternetRelationEvenementPublic,
          &DescriptionServiceStatsUtilisateurInternet, &DescriptionServiceRelationInspecteurDiscipline,
          &DescriptionServiceProfesseur, &DescriptionServiceInternetEvenement, &DescriptionServiceLettreEnvoyee,
          &DescriptionServiceSMSEnvoye, &DescriptionServiceVisaCahierDeTexte, &DescriptionServiceRelationMatiereMEF,
          &DescriptionServiceStructurePRV, &DescriptionServiceServicePrevisionnel,
          &DescriptionServiceProfesseurPrevisionnel, &DescriptionServiceMatiere, &DescriptionServiceStructureClassePrev,
          &DescriptionServiceRelationDisciplineStructurePRV})
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    CreerService<TServiceInspecteurPedagogique>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceDiscipline>(B.Liste(), &B.Base(), B.NetBase());
    Inspecteur = ServicesInvocables::Service<IServiceInspecteurPedagogique>(B.Liste());
    Discipline = ServicesInvocables::Service<IServiceDiscipline>(B.Liste());
  }
  void TearDown() override {
    Inspecteur.reset();
    Discipline.reset();
  }

  // What the double of the method ("IServiceX.Methode") does when called.
  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }
  // The relations' double deletes and creates the rows, as the real service.
  void RelationsReelles() {
    TXiRelationInspecteurDiscipline& relations = *Base().XiRelationInspecteurDiscipline();
    const auto supprimer = [&relations](void* const* A) {
      for (const uint32_t r : OuvertService<uint32_t>(A, 1)) ASSERT_TRUE(relations.Supprimer(r));
    };
    Agir("IServiceRelationInspecteurDiscipline.SupprimerTableau", supprimer);
    Agir("IServiceRelationInspecteurDiscipline.Supprimer",
         [&relations](void* const* A) { ASSERT_TRUE(relations.Supprimer(ArgumentService<uint32_t>(A, 0))); });
    Agir("IServiceRelationInspecteurDiscipline.CreerTableau", [this](void* const* A) {
      for (const uint32_t d : OuvertService<uint32_t>(A, 2)) Relation(ArgumentService<uint32_t>(A, 1), d);
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiInspecteurPedagogique& TableInspecteurs() const { return *Base().XiInspecteurPedagogique(); }
  TXiAuthentifiant& Authentifiants() const { return *Base().XiAuthentifiant(); }

  // An inspector made in the table, with an own and an ENT login (and a CAS
  // one when asked).
  uint32_t CreerInspecteur(const Chaine& ANom, bool AAvecCAS = false) {
    TypeInspecteurPedagogique inspecteur;
    TableInspecteurs().InitialiserArticle(inspecteur);
    inspecteur.Nom = ANom;
    inspecteur.Prenom = u"Paul";
    inspecteur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".propre");
    inspecteur.NumeroAuthentifiantENT = CreerLogin(ANom + u".ent", GAut_ENT);
    if (AAvecCAS) inspecteur.NumeroAuthentifiantCAS = CreerLogin(ANom + u".cas", GAut_CAS);
    return TableInspecteurs().Creer(inspecteur);
  }
  uint32_t CreerLogin(const Chaine& ALogin, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant authentifiant;
    Authentifiants().InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = AGenre;
    authentifiant.GenreConnexion = GConnex_Academie;
    authentifiant.Login.SetLogin(ALogin);
    return Authentifiants().Creer(authentifiant);
  }
  uint32_t CreerDiscipline(const Chaine& ANom) {
    TypeDiscipline discipline;
    Base().XiDiscipline()->InitialiserArticle(discipline);
    discipline.Nom = ANom;
    discipline.Libelle = ANom + u" (libellé)";
    return Base().XiDiscipline()->Creer(discipline);
  }
  uint32_t Relation(uint32_t AInspecteur, uint32_t ADiscipline) {
    TypeRelationInspecteurDiscipline relation;
    Base().XiRelationInspecteurDiscipline()->InitialiserArticle(relation);
    relation.NumeroInspecteur = AInspecteur;
    relation.NumeroDiscipline = ADiscipline;
    return Base().XiRelationInspecteurDiscipline()->Creer(relation);
  }
  uint32_t CreerMatiere(const Chaine& ACode, uint32_t ADiscipline) {
    TypeMatiere matiere;
    Base().XiMatiere()->InitialiserArticle(matiere);
    matiere.Code = ACode;
    matiere.Libelle = ACode;
    matiere.NumeroDiscipline = ADiscipline;
    return Base().XiMatiere()->Creer(matiere);
  }
  std::vector<uint32_t> DisciplinesDe(uint32_t AInspecteur) const {
    const TCardinalDynArray d = Base().XiRelationInspecteurDiscipline()->GetDisciplinesDInspecteur(AInspecteur).VersTableau();
    return {d.begin(), d.end()};
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceInspecteurPedagogique> Inspecteur;
  IPtr<IServiceDiscipline> Discipline;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- logins

TEST_F(Inspecteurs, CreationDonneUnLoginPropreEtUnLoginENTJamaisDeCAS) {
  const uint32_t avant = Authentifiants().NbArticles();
  uint32_t numero = 0;
  Inspecteur->Creer(u"DURAND", u"Marie", numero);
  ASSERT_NE(numero, 0u);
  const TypeInspecteurPedagogique inspecteur = Lire(TableInspecteurs(), numero);
  EXPECT_EQ(inspecteur.Nom, u"DURAND");
  EXPECT_EQ(inspecteur.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), avant + 2);

  struct TCas {
    uint32_t Numero;
    TypeGenreAuthentifiant Genre;
    size_t LongueurMotDePasse;
  };
  for (const TCas& c : {TCas{inspecteur.NumeroAuthentifiant, GAut_Tarvik, 6},
                        TCas{inspecteur.NumeroAuthentifiantENT, GAut_ENT, 0}}) {
    ASSERT_TRUE(Authentifiants().ArticleExiste(c.Numero)) << c.Genre;
    const TypeAuthentifiant login = Lire(Authentifiants(), c.Numero);
    EXPECT_EQ(login.GenreAuthentifiant, c.Genre);
    EXPECT_EQ(login.GenreConnexion, GConnex_Academie);
    EXPECT_FALSE(login.Login.GetLogin().empty()) << c.Genre;
    EXPECT_EQ(login.MotDePasse.GetMotDePasse().size(), c.LongueurMotDePasse) << c.Genre;
  }
  // The own login is made from the name.
  EXPECT_NE(UpperCase(Lire(Authentifiants(), inspecteur.NumeroAuthentifiant).Login.GetLogin()).find(u"DURAND"), Chaine::npos);
}

TEST_F(Inspecteurs, CreationSurModeleGardeLesLoginsVivantsEtRemplaceLesAutres) {
  const uint32_t propre = B.CreerAuthentifiant(u"garde.propre");
  const uint32_t cas = CreerLogin(u"garde.cas", GAut_CAS);
  const uint32_t avant = Authentifiants().NbArticles();
  TypeInspecteurPedagogique modele;
  TableInspecteurs().InitialiserArticle(modele);
  modele.Nom = u"MARTIN";
  modele.NumeroAuthentifiant = propre;
  modele.NumeroAuthentifiantENT = 999;  // no such login
  modele.NumeroAuthentifiantCAS = cas;
  uint32_t numero = 0;
  Inspecteur->CreerSurModele(modele, numero);
  const TypeInspecteurPedagogique inspecteur = Lire(TableInspecteurs(), numero);
  EXPECT_EQ(inspecteur.NumeroAuthentifiant, propre);
  EXPECT_EQ(inspecteur.NumeroAuthentifiantCAS, cas);
  EXPECT_NE(inspecteur.NumeroAuthentifiantENT, 999u);
  EXPECT_EQ(Lire(Authentifiants(), inspecteur.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Authentifiants().NbArticles(), avant + 1);
  // The caller's record is the one created.
  EXPECT_EQ(modele.NumeroAuthentifiantENT, inspecteur.NumeroAuthentifiantENT);
  EXPECT_EQ(modele.Ident, inspecteur.Ident);

  // With contact details: their row made first and linked.
  TypeCoordonnees coordonnees;
  Base().XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.Email = u"ipr@academie.fr";
  TableInspecteurs().InitialiserArticle(modele);
  modele.Nom = u"LEROY";
  Inspecteur->CreerSurModeleAvecCoordonnees(modele, coordonnees, numero);
  const uint32_t lien = Lire(TableInspecteurs(), numero).NumeroCoordonnees;
  ASSERT_TRUE(Base().XiCoordonnees()->ArticleExiste(lien));
  EXPECT_EQ(Lire(*Base().XiCoordonnees(), lien).Email, u"ipr@academie.fr");
}

TEST_F(Inspecteurs, LoginENTAvecUnLoginCASLeSupprime) {
  const uint32_t numero = CreerInspecteur(u"PETIT", true);
  const TypeInspecteurPedagogique avant = Lire(TableInspecteurs(), numero);
  TypeLoginCrypte login;
  login.SetLogin(u"petit.ent.nouveau");
  Inspecteur->ModifierLoginENT(numero, login.EnHexa());

  const TypeInspecteurPedagogique apres = Lire(TableInspecteurs(), numero);
  EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Authentifiants().ArticleExiste(avant.NumeroAuthentifiantCAS));
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_EQ(Lire(Authentifiants(), apres.NumeroAuthentifiantENT).Login.GetLogin(), login.GetLogin());
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);

  // Without an ENT login (a base that tolerates empty references), or
  // without the inspector: refused, nothing changed.
  TableInspecteurs().SetToleranceReferencesNulles(true);
  Changer(TableInspecteurs(), numero, [](TypeInspecteurPedagogique& A) { A.NumeroAuthentifiantENT = 0; });
  const std::string etat = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Inspecteur->ModifierLoginENT(numero, login.EnHexa()); }), u"Modification impossible");
  EXPECT_EQ(MessageDe([&] { Inspecteur->ModifierLoginENT(numero + 50, login.EnHexa()); }),
            u"Modification impossible");
  EXPECT_EQ(B.EtatComplet(), etat);
}

TEST_F(Inspecteurs, LoginCASCreeLeLoginPuisLeChange) {
  const uint32_t numero = CreerInspecteur(u"ROUX");
  TypeLoginCrypte login;
  login.SetLogin(u"roux.cas");
  Inspecteur->ModifierLoginCAS(numero, login.EnHexa());
  const uint32_t cas = Lire(TableInspecteurs(), numero).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Authentifiants().ArticleExiste(cas));
  const TypeAuthentifiant cree = Lire(Authentifiants(), cas);
  EXPECT_EQ(cree.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(cree.GenreConnexion, GConnex_Academie);
  EXPECT_EQ(cree.Login.GetLogin(), login.GetLogin());

  login.SetLogin(u"roux.cas.2");
  const uint32_t avant = Authentifiants().NbArticles();
  Inspecteur->ModifierLoginCAS(numero, login.EnHexa());
  EXPECT_EQ(Lire(TableInspecteurs(), numero).NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(Lire(Authentifiants(), cas).Login.GetLogin(), login.GetLogin());
  EXPECT_EQ(Authentifiants().NbArticles(), avant);

  // Malformed hexadecimal text: refused with the conversion's error, nothing
  // changed; an unknown inspector: the missing row.
  const std::string etat = B.EtatComplet();
  EXPECT_THROW(Inspecteur->ModifierLoginCAS(numero, u"pas de l'hexadécimal"), Exception);
  EXPECT_THROW(Inspecteur->ModifierLoginCAS(numero + 50, login.EnHexa()), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), etat);
}

TEST_F(Inspecteurs, AuthentifiantInitialDeGenre) {
  const uint32_t numero = CreerInspecteur(u"FAURE", true);
  const TypeInspecteurPedagogique avant = Lire(TableInspecteurs(), numero);
  const uint32_t nombre = Authentifiants().NbArticles();
  // CAS: his number becomes 0, nothing is made.
  Inspecteur->AffecterAuthentifiantInitialDeGenre(numero, GAut_CAS);
  EXPECT_EQ(Lire(TableInspecteurs(), numero).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), nombre);
  // The grade book's: made and deleted again, his row unchanged.
  const std::string etat = B.EtatComplet();
  Inspecteur->AffecterAuthentifiantInitialDeGenre(numero, GAut_Tessarin);
  EXPECT_EQ(B.EtatComplet(), etat);
  // Own: a new login, the old one left to its holder's service.
  Inspecteur->AffecterAuthentifiantInitialDeGenre(numero, GAut_Tarvik);
  const uint32_t propre = Lire(TableInspecteurs(), numero).NumeroAuthentifiant;
  EXPECT_NE(propre, avant.NumeroAuthentifiant);
  EXPECT_EQ(Lire(Authentifiants(), propre).GenreAuthentifiant, GAut_Tarvik);
  EXPECT_THROW(Inspecteur->AffecterAuthentifiantInitialDeGenre(numero + 50, GAut_ENT), EExceptionArticleInexistant);
}

TEST_F(Inspecteurs, ModifierAuthentifiantSansLoginPropreEstImpossible) {
  const uint32_t numero = CreerInspecteur(u"BLANC");
  TypeAuthentifiant nouveau = Lire(Authentifiants(), Lire(TableInspecteurs(), numero).NumeroAuthentifiant);
  nouveau.Login.SetLogin(u"blanc.nouveau");
  Inspecteur->ModifierAuthentifiant(numero, nouveau, false);
  EXPECT_EQ(Lire(Authentifiants(), Lire(TableInspecteurs(), numero).NumeroAuthentifiant).Login.GetLogin(),
            nouveau.Login.GetLogin());

  // A base that tolerates empty references may hold him without one.
  TableInspecteurs().SetToleranceReferencesNulles(true);
  Changer(TableInspecteurs(), numero, [](TypeInspecteurPedagogique& A) { A.NumeroAuthentifiant = 0; });
  const std::string etat = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Inspecteur->ModifierAuthentifiant(numero, nouveau, true); }), u"Modification impossible");
  // The arrays of own logins report it for each inspector.
  const IPtr<IResultat> resultat =
      Inspecteur->AffecterMotDePasseAleatoireTableau({numero}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{numero});
  EXPECT_EQ(B.EtatComplet(), etat);
}

TEST_F(Inspecteurs, MotsDePasseAleatoiresEtLoginsCalcules) {
  const uint32_t un = CreerInspecteur(u"GIRARD");
  const uint32_t deux = CreerInspecteur(u"BONNET");
  const TypeAuthentifiant avant = Lire(Authentifiants(), Lire(TableInspecteurs(), un).NumeroAuthentifiant);
  EXPECT_FALSE(Inspecteur->AffecterMotDePasseAleatoireTableau({un, deux}, OOT_AnnulerSiErreur));
  for (const uint32_t numero : {un, deux})
    EXPECT_EQ(Lire(Authentifiants(), Lire(TableInspecteurs(), numero).NumeroAuthentifiant).MotDePasse.GetMotDePasse().size(),
              6u);
  EXPECT_NE(Lire(Authentifiants(), Lire(TableInspecteurs(), un).NumeroAuthentifiant).MotDePasse.GetMotDePasse(),
            avant.MotDePasse.GetMotDePasse());

  EXPECT_FALSE(Inspecteur->ModifierLoginSelonModeTableau({un}, MCL_Nom, OOT_AnnulerSiErreur));
  EXPECT_NE(UpperCase(Lire(Authentifiants(), Lire(TableInspecteurs(), un).NumeroAuthentifiant).Login.GetLogin()).find(u"GIRARD"),
            Chaine::npos);

  const IPtr<IResultat> resultat = Inspecteur->ModifierLoginENTTableau({un, deux}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_NE(Lire(Authentifiants(), Lire(TableInspecteurs(), un).NumeroAuthentifiantENT).Login.GetLogin(), u"GIRARD.ent");
}

TEST_F(Inspecteurs, AuthentifiantCASCreeOuRemplace) {
  const uint32_t numero = CreerInspecteur(u"VIDAL");
  TypeAuthentifiant cas;
  Authentifiants().InitialiserArticle(cas);
  cas.GenreAuthentifiant = GAut_CAS;
  cas.GenreConnexion = GConnex_Academie;
  cas.Login.SetLogin(u"vidal.cas");
  // None yet: created and linked.
  Inspecteur->ModifierAuthentifiantCAS(numero, cas, false);
  const uint32_t lien = Lire(TableInspecteurs(), numero).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Authentifiants().ArticleExiste(lien));
  EXPECT_EQ(Lire(Authentifiants(), lien).Login.GetLogin(), cas.Login.GetLogin());
  // Then replaced in place.
  cas.Login.SetLogin(u"vidal.cas.2");
  const uint32_t nombre = Authentifiants().NbArticles();
  Inspecteur->ModifierAuthentifiantCAS(numero, cas, false);
  EXPECT_EQ(Lire(TableInspecteurs(), numero).NumeroAuthentifiantCAS, lien);
  EXPECT_EQ(Lire(Authentifiants(), lien).Login.GetLogin(), cas.Login.GetLogin());
  EXPECT_EQ(Authentifiants().NbArticles(), nombre);
}

// ---- fields and disciplines

TEST_F(Inspecteurs, CiviliteVerifieeParLaTable) {
  const uint32_t un = CreerInspecteur(u"ARNAUD");
  const uint32_t deux = CreerInspecteur(u"BRUN");
  TypeCivilite civilite;
  Base().XiCivilite()->InitialiserArticle(civilite);
  civilite.Nom = u"Madame l'inspectrice";
  const uint32_t madame = Base().XiCivilite()->Creer(civilite);
  ASSERT_NE(madame, 0u);
  EXPECT_FALSE(Inspecteur->ModifierCiviliteTableau({un, deux}, madame, OOT_AnnulerSiErreur));
  for (const uint32_t numero : {un, deux}) EXPECT_EQ(Lire(TableInspecteurs(), numero).NumeroCivilite, madame);
  // A civility that does not exist: refused by the table, nothing changed.
  const std::string etat = B.EtatComplet();
  EXPECT_THROW(Inspecteur->ModifierCivilite(un, madame + 50), Exception);
  const IPtr<IResultat> resultat = Inspecteur->ModifierCiviliteTableau({un, deux}, madame + 50, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{un, deux}));
  EXPECT_EQ(B.EtatComplet(), etat);
}

TEST_F(Inspecteurs, TableauDeDisciplinesRemplaceLesSiennes) {
  RelationsReelles();
  const uint32_t numero = CreerInspecteur(u"LAMBERT");
  const uint32_t maths = CreerDiscipline(u"MATHS");
  const uint32_t lettres = CreerDiscipline(u"LETTRES");
  const uint32_t r1 = Relation(numero, maths);
  const uint32_t r2 = Relation(numero, lettres);

  Inspecteur->ModifierTableauDiscipline(numero, {});
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationInspecteurDiscipline.SupprimerTableau([" + N(r1) + "," + N(r2) + "],0)",
                            "IServiceRelationInspecteurDiscipline.CreerTableau(" + N(numero) + ",[],0)"}));
  EXPECT_EQ(DisciplinesDe(numero), std::vector<uint32_t>{});

  EXPECT_FALSE(Inspecteur->ModifierTableauDisciplineTableau({numero}, {lettres}, OOT_AnnulerSiErreur));
  EXPECT_EQ(DisciplinesDe(numero), std::vector<uint32_t>{lettres});
  EXPECT_THROW(Inspecteur->ModifierTableauDiscipline(numero + 50, {maths}), EExceptionArticleInexistant);
}

TEST_F(Inspecteurs, ChampsEtCoordonnees) {
  const uint32_t numero = CreerInspecteur(u"MOREL");
  Inspecteur->ModifierNom(numero, u"MOREL-DURAND");
  Inspecteur->ModifierPrenom(numero, u"Anne");
  EXPECT_EQ(Lire(TableInspecteurs(), numero).Nom, u"MOREL-DURAND");
  EXPECT_EQ(Lire(TableInspecteurs(), numero).Prenom, u"Anne");
  EXPECT_THROW(Inspecteur->ModifierNom(numero + 50, u"X"), EExceptionArticleInexistant);

  // No contact details yet: created and linked; then replaced in place.
  TypeCoordonnees coordonnees;
  Base().XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.Email = u"un@academie.fr";
  Inspecteur->ModifierCoordonnees(numero, coordonnees);
  const uint32_t lien = Lire(TableInspecteurs(), numero).NumeroCoordonnees;
  ASSERT_TRUE(Base().XiCoordonnees()->ArticleExiste(lien));
  coordonnees.Email = u"deux@academie.fr";
  Inspecteur->ModifierCoordonnees(numero, coordonnees);
  EXPECT_EQ(Lire(TableInspecteurs(), numero).NumeroCoordonnees, lien);
  EXPECT_EQ(Lire(*Base().XiCoordonnees(), lien).Email, u"deux@academie.fr");
}

// ---- deletion

class SuppressionInspecteur : public Inspecteurs {
 protected:
  void SetUp() override {
    Inspecteurs::SetUp();
    RelationsReelles();
    TBaseXiTrv& base = Base();
    Agir("IServiceStatsUtilisateurInternet.Supprimer", [&base](void* const* A) {
      ASSERT_TRUE(base.XiStatsUtilisateurInternet()->Supprimer(ArgumentService<uint32_t>(A, 0)));
    });
    Agir("IServiceProfesseur.ModifierInspecteur", [&base](void* const* A) {
      Changer(*base.XiProfesseur(), ArgumentService<uint32_t>(A, 0),
              [&](TypeProfesseur& P) { P.NumeroInspecteur = ArgumentService<uint32_t>(A, 1); });
    });
    Agir("IServiceInternetEvenement.ModifierIndividu", [&base](void* const* A) {
      Changer(*base.XiInternetEvenement(), ArgumentService<uint32_t>(A, 0), [&](TypeInternetEvenement& E) {
        E.GenreIndividu = ArgumentService<TypeGenreIndividu>(A, 1);
        E.NumeroIndividu = ArgumentService<uint32_t>(A, 2);
      });
    });

    Numero = CreerInspecteur(u"DUBOIS", true);
    Lui = Lire(TableInspecteurs(), Numero);
    Changer(TableInspecteurs(), Numero,
            [&](TypeInspecteurPedagogique& I) { I.NumeroCoordonnees = B.CreerCoordonnees(u"dubois@academie.fr"); });
    Lui = Lire(TableInspecteurs(), Numero);
    TypeStatsUtilisateurInternet stats;
    base.XiStatsUtilisateurInternet()->InitialiserArticle(stats);
    stats.Espace = Espace_Academie;
    stats.NumeroUtilisateur = Numero;
    Stats = base.XiStatsUtilisateurInternet()->Creer(stats);
    RelationDiscipline = Relation(Numero, CreerDiscipline(u"HISTOIRE"));
    Professeur = B.CreerProfesseur(u"PROF");
    Changer(*base.XiProfesseur(), Professeur, [&](TypeProfesseur& P) { P.NumeroInspecteur = Numero; });
    TypeInternetEvenement evenement;
    base.XiInternetEvenement()->InitialiserArticle(evenement);
    evenement.GenreIndividu = tGI_Inspecteur;
    evenement.NumeroIndividu = Numero;
    Evenement = base.XiInternetEvenement()->Creer(evenement);
    ASSERT_NE(Stats * Professeur * Evenement * RelationDiscipline, 0u);
  }

  // The calls of the cascade, in its order.
  V Cascade(const std::string& AVisas) const {
    const std::string n = N(Numero), ipr = N(GIM_IPR);
    return V{"IServiceInternetRelationActualitePublic.SupprimerTableau([],0)",
             "IServiceInternetRelationEvenementPublic.SupprimerTableau([],0)",
             "IServiceStatsUtilisateurInternet.Supprimer(" + N(Stats) + ")",
             "IServiceRelationInspecteurDiscipline.Supprimer(" + N(RelationDiscipline) + ")",
             "IServiceProfesseur.ModifierInspecteur(" + N(Professeur) + ",0)",
             "IServiceInternetEvenement.ModifierIndividu(" + N(Evenement) + "," + N(tGI_Administratif) + ",0)",
             "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(" + ipr + "," + n + ")",
             "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(" + ipr + "," + n + ")",
             "IServiceVisaCahierDeTexte.SupprimerTableau(" + AVisas + ",1)"};
  }
  // The inspector, his contact details and his three logins are gone.
  void VerifierParti() const {
    EXPECT_FALSE(TableInspecteurs().ArticleExiste(Numero));
    EXPECT_FALSE(Base().XiCoordonnees()->ArticleExiste(Lui.NumeroCoordonnees));
    for (const uint32_t login : {Lui.NumeroAuthentifiant, Lui.NumeroAuthentifiantENT, Lui.NumeroAuthentifiantCAS})
      EXPECT_FALSE(Authentifiants().ArticleExiste(login)) << login;
    EXPECT_EQ(Lire(*Base().XiProfesseur(), Professeur).NumeroInspecteur, 0u);
  }

  uint32_t Numero = 0, Stats = 0, RelationDiscipline = 0, Professeur = 0, Evenement = 0;
  TypeInspecteurPedagogique Lui{};
};

TEST_F(SuppressionInspecteur, CascadeDansLOrdrePuisLigneCoordonneesEtLogins) {
  TJournauxDomaineInscrits journaux;
  Inspecteur->Supprimer(Numero);
  EXPECT_EQ(D.Journal(), Cascade("[]"));
  VerifierParti();
  EXPECT_EQ(journaux.Lignes(), V{});
  EXPECT_THROW(Inspecteur->Supprimer(Numero), EExceptionArticleInexistant);
}

TEST_F(SuppressionInspecteur, UnEchecDesVisasEstJournaliseEtLaSuppressionSeFait) {
  // The visas' service reports a failed element (its partial result under
  // OOT_ContinuerSiErreur)...
  Agir("IServiceVisaCahierDeTexte.SupprimerTableau", [](void* const* A) {
    IPtr<IResultat> resultat;
    ResultatBase::CreerResultatSuppressionTableauPartielle(false, resultat);
    const IPtr<IEditionResultatOperationTableau> edition = InterfaceComme<IEditionResultatOperationTableau>(resultat);
    Exception refus(u"Visa verrouillé");
    edition->AjouterException(refus, 7, true);
    edition->GetResultatSiNecessaire(ArgumentService<IPtr<IResultat>>(A, 0), static_cast<uint8_t>(OOT_ContinuerSiErreur));
  });
  {
    TJournauxDomaineInscrits journaux;
    Inspecteur->Supprimer(Numero);
    EXPECT_EQ(D.Journal(), Cascade("[]"));
    VerifierParti();
    ASSERT_EQ(journaux.Lignes().size(), 1u);
    const std::string ligne = journaux.Lignes()[0];
    EXPECT_NE(ligne.find("DUBOIS"), std::string::npos) << ligne;
    EXPECT_NE(ligne.find("visas"), std::string::npos) << ligne;
    EXPECT_NE(ligne.find("Visa verrouillé"), std::string::npos) << ligne;
  }
}

TEST_F(SuppressionInspecteur, UneExceptionDesVisasEstJournaliseeEtLaSuppressionSeFait) {
  D.EchouerAuAppel(9, [] { throw Exception(u"Service des visas indisponible"); });
  TJournauxDomaineInscrits journaux;
  Inspecteur->Supprimer(Numero);
  EXPECT_EQ(D.Journal(), Cascade("[]"));
  VerifierParti();
  ASSERT_EQ(journaux.Lignes().size(), 1u);
  EXPECT_NE(journaux.Lignes()[0].find("Service des visas indisponible"), std::string::npos) << journaux.Lignes()[0];
}

TEST_F(SuppressionInspecteur, UnRefusAvantLesVisasAnnuleTout) {
  const std::string etat = B.EtatComplet();
  for (const int32_t appel : {1, 5, 8}) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Inspecteur->Supprimer(Numero); }), u"refusé") << appel;
    EXPECT_EQ(B.EtatComplet(), etat) << appel;
  }
  D.EchouerAuAppel(0, {});
  EXPECT_FALSE(Inspecteur->SupprimerTableau({Numero}, OOT_AnnulerSiErreur));
  VerifierParti();
}

TEST_F(SuppressionInspecteur, IntegriteLocale) {
  const IPtr<IServiceIntegriteInspecteurPedagogique> integrite =
      ServicesInvocables::Service<IServiceIntegriteInspecteurPedagogique>(B.Liste());
  bool professeurs = false, interdite = true;
  // A teacher refers to him, which does not stop the deletion.
  EXPECT_TRUE(integrite->EstSupprimable(Numero, professeurs, interdite));
  EXPECT_TRUE(professeurs);
  EXPECT_FALSE(interdite);
  const uint32_t seul = CreerInspecteur(u"SEUL");
  EXPECT_TRUE(integrite->EstSupprimable(seul, professeurs, interdite));
  EXPECT_FALSE(professeurs);
  EXPECT_THROW(integrite->EstSupprimable(seul + 50, professeurs, interdite), EExceptionArticleInexistant);
}

// ---- disciplines

class Disciplines : public Inspecteurs {
 protected:
  void SetUp() override {
    Inspecteurs::SetUp();
    RelationsReelles();
    TBaseXiTrv& base = Base();
    // The subjects' and the teachers' doubles empty the discipline.
    Agir("IServiceMatiere.ModifierDisciplineTableau", [&base](void* const* A) {
      for (const uint32_t m : OuvertService<uint32_t>(A, 1))
        Changer(*base.XiMatiere(), m, [&](TypeMatiere& M) { M.NumeroDiscipline = ArgumentService<uint32_t>(A, 2); });
    });
    Agir("IServiceProfesseur.ModifierDisciplineTableau", [&base](void* const* A) {
      for (const uint32_t p : OuvertService<uint32_t>(A, 1))
        Changer(*base.XiProfesseur(), p,
                [&](TypeProfesseur& P) { P.NumeroDiscipline = ArgumentService<uint32_t>(A, 2); });
    });
    Agir("IServiceProfesseur.ModifierDisciplineRecrutTableau", [&base](void* const* A) {
      for (const uint32_t p : OuvertService<uint32_t>(A, 1))
        Changer(*base.XiProfesseur(), p,
                [&](TypeProfesseur& P) { P.NumeroDisciplineRecrut = ArgumentService<uint32_t>(A, 2); });
    });
  }

  V Cascade(const std::string& AMatieres, const std::string& AProfesseurs, const std::string& ARecrutes,
            const std::string& ARelations) const {
    return V{"IServiceRelationMatiereMEF.ModifierDisciplineTableau([],0,0)",
             "IServiceStructurePRV.ModifierDisciplineTableau([],0,0)",
             "IServiceServicePrevisionnel.ModifierDisciplineTableau([],0,0)",
             "IServiceProfesseurPrevisionnel.ModifierDisciplineTableau([],0,0)",
             "IServiceMatiere.ModifierDisciplineTableau(" + AMatieres + ",0,0)",
             "IServiceProfesseur.ModifierDisciplineTableau(" + AProfesseurs + ",0,0)",
             "IServiceProfesseur.ModifierDisciplineRecrutTableau(" + ARecrutes + ",0,0)",
             "IServiceStructureClassePrev.ModifierDisciplineTableau([],0,0)",
             "IServiceRelationDisciplineStructurePRV.ModifierDisciplineTableau([],0,0)",
             "IServiceRelationInspecteurDiscipline.SupprimerTableau(" + ARelations + ",0)"};
  }
};

TEST_F(Disciplines, UtiliseeParMatieresEtProfesseursVideePuisSupprimee) {
  const uint32_t discipline = CreerDiscipline(u"PHYSIQUE");
  const uint32_t matiere = CreerMatiere(u"PC", discipline);
  const uint32_t professeur = B.CreerProfesseur(u"CURIE");
  Changer(*Base().XiProfesseur(), professeur, [&](TypeProfesseur& P) {
    P.NumeroDiscipline = discipline;
    P.NumeroDisciplineRecrut = discipline;
  });
  const uint32_t relation = Relation(CreerInspecteur(u"LANGEVIN"), discipline);

  const IPtr<IServiceIntegriteDiscipline> integrite =
      ServicesInvocables::Service<IServiceIntegriteDiscipline>(B.Liste());
  EXPECT_FALSE(integrite->EstSupprimable(discipline));

  // A refusal at any step leaves everything as it was.
  const std::string etat = B.EtatComplet();
  D.EchouerAuAppel(6, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Discipline->Supprimer(discipline); }), u"refusé");
  EXPECT_EQ(B.EtatComplet(), etat);
  D.EchouerAuAppel(0, {});
  const int32_t avant = D.NombreAppels();

  Discipline->Supprimer(discipline);
  const V journal(D.Journal().begin() + avant, D.Journal().end());
  EXPECT_EQ(journal, Cascade("[" + N(matiere) + "]", "[" + N(professeur) + "]", "[" + N(professeur) + "]",
                             "[" + N(relation) + "]"));
  EXPECT_FALSE(Base().XiDiscipline()->ArticleExiste(discipline));
  EXPECT_EQ(Lire(*Base().XiMatiere(), matiere).NumeroDiscipline, 0u);
  EXPECT_EQ(Lire(*Base().XiProfesseur(), professeur).NumeroDiscipline, 0u);
  EXPECT_EQ(Lire(*Base().XiProfesseur(), professeur).NumeroDisciplineRecrut, 0u);
  EXPECT_FALSE(Base().XiRelationInspecteurDiscipline()->ArticleExiste(relation));
}

TEST_F(Disciplines, SupprimerNonUtiliseesGardeCellesQuiServent) {
  std::vector<uint32_t> existantes;
  {
    TCardinalDynArray numeros;
    Base().XiDiscipline()->GetNumerosArticles(numeros);
    for (const uint32_t n : numeros)
      if (!Base().XiDiscipline()->EstReference(n)) existantes.push_back(n);
  }
  const uint32_t libre1 = CreerDiscipline(u"ZLIBRE");
  const uint32_t matiere = CreerDiscipline(u"BMATIERE");
  const uint32_t inspecteur = CreerDiscipline(u"CINSPECTEUR");
  const uint32_t professeur = CreerDiscipline(u"DPROF");
  const uint32_t libre2 = CreerDiscipline(u"ALIBRE");
  CreerMatiere(u"M", matiere);
  Relation(CreerInspecteur(u"GAY"), inspecteur);
  Changer(*Base().XiProfesseur(), B.CreerProfesseur(u"P"), [&](TypeProfesseur& P) { P.NumeroDiscipline = professeur; });

  EXPECT_FALSE(Discipline->SupprimerNonUtilisees(OOT_AnnulerSiErreur));
  for (const uint32_t gardee : {matiere, inspecteur, professeur})
    EXPECT_TRUE(Base().XiDiscipline()->ArticleExiste(gardee)) << gardee;
  for (const uint32_t partie : {libre1, libre2}) EXPECT_FALSE(Base().XiDiscipline()->ArticleExiste(partie)) << partie;
  for (const uint32_t partie : existantes) EXPECT_FALSE(Base().XiDiscipline()->ArticleExiste(partie)) << partie;
  // Each deletion's cascade ran; the disciplines in use were not touched.
  EXPECT_EQ(D.Journal().size(), 10 * (2 + existantes.size()));

  // Nothing left to delete: an empty partial result when asked for one.
  const IPtr<IResultat> vide = Discipline->SupprimerNonUtilisees(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(vide));
  EXPECT_EQ(Partiel(vide)->NombreReussites(), 0);
  EXPECT_FALSE(vide->EstErreur());
}

TEST_F(Disciplines, CreationChampsEtMiroir) {
  uint32_t numero = 0;
  Discipline->Creer(u"SVT", u"Sciences de la vie", numero);
  TypeDiscipline lue = Lire(*Base().XiDiscipline(), numero);
  EXPECT_EQ(lue.Nom, u"SVT");
  EXPECT_EQ(lue.Libelle, u"Sciences de la vie");
  EXPECT_EQ(lue.NumeroDisciplineGEP, 0u);
  // The code is unique.
  uint32_t doublon = 0;
  EXPECT_THROW(Discipline->Creer(u"SVT", u"Autre", doublon), Exception);
  Discipline->ModifierNom(numero, u"SVT2");
  Discipline->ModifierLibelle(numero, u"Biologie");
  EXPECT_EQ(Lire(*Base().XiDiscipline(), numero).Nom, u"SVT2");
  EXPECT_EQ(Lire(*Base().XiDiscipline(), numero).Libelle, u"Biologie");

  TypeDisciplineGEP miroir;
  Base().XiDisciplineGEP()->InitialiserArticle(miroir);
  const uint32_t gep = Base().XiDisciplineGEP()->Creer(miroir);
  ASSERT_NE(gep, 0u);
  Discipline->ModifierDisciplineGEP(numero, gep);
  EXPECT_EQ(Lire(*Base().XiDiscipline(), numero).NumeroDisciplineGEP, gep);
  const std::string etat = B.EtatComplet();
  EXPECT_THROW(Discipline->ModifierDisciplineGEP(numero, gep + 50), EExceptionArticleInexistant);
  const IPtr<IResultat> resultat = Discipline->ModifierDisciplineGEPTableau({numero}, gep + 50, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{numero});
  EXPECT_EQ(B.EtatComplet(), etat);
  Discipline->ModifierDisciplineGEP(numero, 0);
  EXPECT_EQ(Lire(*Base().XiDiscipline(), numero).NumeroDisciplineGEP, 0u);
}

// ---- registration

TEST(EnregistrementInspecteursDisciplines, GardesEtIntegritesLocales) {
  DeclarerServicesInterfaces();
  TBaseServicesEssai B;
  TDoublesServices doubles(B.Liste());
  doubles.Simuler(DescriptionServiceDiscipline);
  doubles.Simuler(DescriptionServiceInspecteurPedagogique);
  const IPtr<IServiceDiscipline> discipline = ServicesInvocables::Service<IServiceDiscipline>(B.Liste());
  const IPtr<IServiceInspecteurPedagogique> inspecteur =
      ServicesInvocables::Service<IServiceInspecteurPedagogique>(B.Liste());
  auto* disciplines = CreerService<TServiceDiscipline>(B.Liste(), &B.Base(), B.NetBase());
  auto* inspecteurs = CreerService<TServiceInspecteurPedagogique>(B.Liste(), &B.Base(), B.NetBase());
  // The earlier proxies still serve the main interfaces...
  EXPECT_EQ(ServicesInvocables::Service<IServiceDiscipline>(B.Liste()).get(), discipline.get());
  EXPECT_EQ(ServicesInvocables::Service<IServiceInspecteurPedagogique>(B.Liste()).get(), inspecteur.get());
  // ...the services their integrity interfaces, local only.
  EXPECT_EQ(ServicesInvocables::Service<IServiceIntegriteDiscipline>(B.Liste()).get(),
            static_cast<IServiceIntegriteDiscipline*>(disciplines));
  EXPECT_EQ(ServicesInvocables::Service<IServiceIntegriteInspecteurPedagogique>(B.Liste()).get(),
            static_cast<IServiceIntegriteInspecteurPedagogique*>(inspecteurs));
  for (const TGUID& guid : {IServiceIntegriteDiscipline::IID, IServiceIntegriteInspecteurPedagogique::IID}) {
    const IPtr<IProxyServiceInvocable> local = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->GetTypesClient(), cMasqueServiceLocal);
    TypeOctetsService reponse;
    EXPECT_EQ(MessageDe([&] { local->Invoquer(3, nullptr, {}, reponse); }),
              u"L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

}  // namespace ServicesInspecteursTest
