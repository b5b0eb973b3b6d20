// The pupils' service on a small school base: creation (own and ENT
// credentials, no CAS one, the exam-certificate row at level "P3", trimmed
// names, the history of a historic pupil of the same identity taken over, a
// duplicate identity refused with nothing left), creation in a class and as
// a delegate, the whole-record changes (credential numbers guarded, the
// contact record, the leaving treatment), the identity fields and their
// history link, the return of former pupils, the pupils without photo.
//
// The credentials', contact records' and historic pupils' services are the
// real ones; the history, exam-certificate and membership services are
// recording doubles, the history's acting on its rows as the real one would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/people/ImplServiceTrv_EleveHistorique.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tools/ServeurPrincipalSimule/PhotosSimulees.h"

namespace ServicesEleveCreationTest {

using namespace ResultatsServicesEssai;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
// A date as the doubles' journal prints it.
std::string D(TDateTime ADate) { return TDoublesServices::Valeur(&ADate, &TypeInfo_TDateTime); }

const TDateTime cNaissance = 40000;  // 2009-07-06

class EleveCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv* base = &Base();
    CreerService<TServiceAuthentifiant>(B.Liste(), base, B.NetBase());
    CreerService<TServiceCoordonnees>(B.Liste(), base, B.NetBase());
    CreerService<TServiceEleveHistorique>(B.Liste(), base, B.NetBase());
    CreerService<TServiceEleve>(B.Liste(), base, B.NetBase());
    ServiceTrv_Eleve::ServiceEleve(B.Liste(), Service);
    Doubles = std::make_unique<TDoublesServices>(B.Liste());
    Doubles->Simuler(DescriptionServiceHistorique, [base](int32_t ASlot, void* const* AArguments) {
      const Chaine methode = DescriptionServiceHistorique.Methodes[ASlot].Nom;
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      if (methode == u"Supprimer") {
        ASSERT_TRUE(base->XiHistorique()->Supprimer(numero));
      } else if (methode == u"ModifierNumeroEleve") {
        Changer<TypeHistorique>(*base->XiHistorique(), numero, [&](TypeHistorique& H) {
          H.GenreEleveHistorique = ArgumentService<TypeGenreEleveHistorique>(AArguments, 1);
          H.NumeroEleve = ArgumentService<uint32_t>(AArguments, 2);
        });
      }
    });
    Doubles->Simuler(DescriptionServiceInfosBrevetEleve);
    Doubles->Simuler(DescriptionServiceRelationRessourceEleve);
    // The reserved exit regime every new pupil gets.
    base->XiRegimeSortie()->SetNumeroRegimeSortieVide(
        CreerLigne<TypeRegimeSortie>(*base->XiRegimeSortie(), [](TypeRegimeSortie&) {}));
    P3 = CreerLigne<TypePalier>(*base->XiPalier(), [](TypePalier& P) {
      P.Code = u"P3";
      P.Libelle = u"Palier 3";
    });
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiEleve& Eleves() const { return *Base().XiEleve(); }
  TypeEleve Eleve(uint32_t ANumero) const { return Lire(Eleves(), ANumero); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({Base().XiEleve(), Base().XiAuthentifiant(), Base().XiCoordonnees(),
                                     Base().XiEleveHistorique(), Base().XiHistorique()});
  }
  uint32_t Creer(const Chaine& ANom, const Chaine& APrenom = u"Léa", TDateTime ADate = cNaissance) {
    uint32_t numero = 0;
    Service->Creer(ANom, APrenom, ADate, numero);
    return numero;
  }
  uint32_t Classe(const Chaine& ANom) {
    // Only looked up: a plain row.
    TypeClasse classe{};
    classe.Nom = ANom;
    return LignesEssai::LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t EleveHistorique(const Chaine& ANom, const Chaine& APrenom, TDateTime ADate) {
    return CreerLigne<TypeEleveHistorique>(*Base().XiEleveHistorique(), [&](TypeEleveHistorique& E) {
      E.Nom = ANom;
      E.Prenom = APrenom;
      E.DateDeNaissance = ADate;
    });
  }
  uint32_t Historique(TypeGenreEleveHistorique AGenre, uint32_t AEleve, uint32_t AAnnee) {
    return CreerLigne<TypeHistorique>(*Base().XiHistorique(), [&](TypeHistorique& H) {
      H.Annee = AAnnee;
      H.GenreEleveHistorique = AGenre;
      H.NumeroEleve = AEleve;
    });
  }
  // The journal's calls of one interface.
  std::vector<std::string> Appels(const std::string& AInterface) const {
    std::vector<std::string> appels;
    for (const std::string& ligne : Doubles->Journal())
      if (ligne.rfind(AInterface + ".", 0) == 0) appels.push_back(ligne);
    return appels;
  }

  TBaseServicesEssai B;
  std::unique_ptr<TDoublesServices> Doubles;
  IPtr<IServiceEleve> Service;
  uint32_t P3 = 0;
};

// ------------------------------------------------------------------ creation

TEST_F(EleveCreation, NouvelEleveAvecSesIdentifiantsEtSaLignePalier3) {
  const uint32_t eleve = Creer(u" \tDupont\t ", u"   ");
  const TypeEleve e = Eleve(eleve);
  EXPECT_EQ(e.Nom, u"Dupont");
  EXPECT_EQ(e.Prenom, u"");
  EXPECT_EQ(e.InfoNaissance.Date, cNaissance);
  const TypeAuthentifiant propre = Lire(*Base().XiAuthentifiant(), e.NumeroAuthentifiant);
  const TypeAuthentifiant ent = Lire(*Base().XiAuthentifiant(), e.NumeroAuthentifiantENT);
  EXPECT_EQ(propre.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(propre.GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ent.GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(e.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Doubles->Journal(),
            (std::vector<std::string>{"IServiceInfosBrevetEleve.Creer(" + N(eleve) + "," + N(P3) + ",0)"}));
}

TEST_F(EleveCreation, SeulsLesCodesSousTrenteTroisSontOtes) {
  const uint32_t eleve = Creer(u"\x01 De La Tour\x1F", u"\tAnne-Marie ");
  EXPECT_EQ(Eleve(eleve).Nom, u"De La Tour");
  EXPECT_EQ(Eleve(eleve).Prenom, u"Anne-Marie");
  // A non-breaking space (160) stays.
  const uint32_t autre = Creer(u"\u00A0Martin", u"Paul");
  EXPECT_EQ(Eleve(autre).Nom, u"\u00A0Martin");
}

TEST_F(EleveCreation, ReprendLHistoriqueDeLEleveHistoriqueDeMemeIdentite) {
  const uint32_t ancien = EleveHistorique(u"Dupont", u"Léa", cNaissance);
  const uint32_t homonyme = EleveHistorique(u"Dupont", u"Léa", cNaissance + 1);
  const uint32_t h1 = Historique(EH_EleveHistorique, ancien, 2020);
  const uint32_t h2 = Historique(EH_EleveHistorique, ancien, 2021);
  const uint32_t h3 = Historique(EH_EleveHistorique, homonyme, 2021);
  const uint32_t eleve = Creer(u" Dupont ");
  EXPECT_FALSE(Base().XiEleveHistorique()->ArticleExiste(ancien));
  EXPECT_TRUE(Base().XiEleveHistorique()->ArticleExiste(homonyme));
  for (const uint32_t h : {h1, h2}) {
    EXPECT_EQ(Lire(*Base().XiHistorique(), h).GenreEleveHistorique, EH_Eleve);
    EXPECT_EQ(Lire(*Base().XiHistorique(), h).NumeroEleve, eleve);
  }
  EXPECT_EQ(Lire(*Base().XiHistorique(), h3).GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(Lire(*Base().XiHistorique(), h3).NumeroEleve, homonyme);
}

TEST_F(EleveCreation, UneIdentiteDejaPriseNeLaisseRien) {
  Creer(u"Dupont");
  const std::string avant = Etat();
  const int32_t appels = Doubles->NombreAppels();
  EXPECT_ANY_THROW(Creer(u"Dupont"));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Doubles->NombreAppels(), appels);
}

TEST_F(EleveCreation, UnRefusAChaqueAppelNeLaisseRien) {
  const uint32_t ancien = EleveHistorique(u"Durand", u"Léa", cNaissance);
  Historique(EH_EleveHistorique, ancien, 2020);
  // The history row moved, then the exam-certificate row, each refused in
  // turn; the credentials and the historic pupil's deletion go with the
  // rest.
  for (int32_t k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const std::string avant = Etat();
    Doubles->EchouerAuAppel(Doubles->NombreAppels() + k, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Creer(u"Durand"); }), u"refusé");
    EXPECT_EQ(Etat(), avant);
  }
  Doubles->EchouerAuAppel(0, {});
  Creer(u"Durand");
  EXPECT_FALSE(Base().XiEleveHistorique()->ArticleExiste(ancien));
}

TEST_F(EleveCreation, DansUneClasseOuDansAucune) {
  const uint32_t classe = Classe(u"6A");
  const TParametresAnnee& annee = *Base().ParametresAnnee();
  uint32_t dansClasse = 0;
  Service->CreerDansClasse(u"Dupont", u"Léa", cNaissance, classe, dansClasse);
  uint32_t sansClasse = 0;
  Service->CreerDansClasse(u"Martin", u"Paul", cNaissance, 0, sansClasse);
  EXPECT_NE(sansClasse, 0u);
  EXPECT_EQ(Appels("IServiceRelationRessourceEleve"),
            (std::vector<std::string>{"IServiceRelationRessourceEleve.AffecterEleveALaClasse(" + N(dansClasse) + "," +
                                      N(classe) + "," + D(annee.GetPremiereDate()) + "," + D(annee.GetDerniereDate()) +
                                      ")"}));
  const std::string avant = Etat();
  uint32_t numero = 0;
  EXPECT_THROW(Service->CreerDansClasse(u"Petit", u"Jean", cNaissance, classe + 100, numero),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(EleveCreation, UnDelegueDemandeUneClasse) {
  const std::string avant = Etat();
  uint32_t numero = 0;
  EXPECT_THROW(Service->CreerDelegue(u"Dupont", u"Léa", cNaissance, 0, numero), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Doubles->Journal().empty());
  const uint32_t classe = Classe(u"6A");
  Service->CreerDelegue(u"Dupont", u"Léa", cNaissance, classe, numero);
  EXPECT_TRUE(Eleve(numero).EstDelegue);
  EXPECT_EQ(Appels("IServiceRelationRessourceEleve").size(), 1u);
}

// ----------------------------------------------------------- whole records

TEST_F(EleveCreation, SurModeleLesNumerosDIdentifiantsNeChangentPas) {
  const uint32_t eleve = Creer(u"Dupont");
  const TypeEleve stocke = Eleve(eleve);
  struct TCas {
    const char* Nom;
    uint32_t TypeEleve::*Champ;
  };
  const TCas cas[] = {{"propre", &TypeEleve::NumeroAuthentifiant},
                      {"ENT", &TypeEleve::NumeroAuthentifiantENT},
                      {"CAS", &TypeEleve::NumeroAuthentifiantCAS}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeEleve modele = stocke;
    modele.Nom = u"Autre";
    modele.*c.Champ += 1;
    const std::string avant = Etat();
    try {
      Service->ModifierSurModele(eleve, modele, true, false);
      ADD_FAILURE() << "aucune exception";
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), u"Modification illicite");
    }
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(EleveCreation, SurModeleAvecCoordonneesRemplaceLesNumerosDIdentifiants) {
  TypeEleve modele;
  Eleves().InitialiserArticle(modele);
  modele.Nom = u"Dupont";
  modele.Prenom = u"Léa";
  modele.InfoNaissance.Date = cNaissance;
  modele.Prenom2 = u"Marie";
  modele.NumeroAuthentifiant = 999;
  modele.NumeroAuthentifiantENT = 998;
  TypeCoordonnees coordonnees;
  Base().XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = u"1 rue de la Paix";
  uint32_t eleve = 0;
  Service->CreerSurModeleAvecCoordonnees(modele, coordonnees, eleve);
  const TypeEleve stocke = Eleve(eleve);
  EXPECT_EQ(modele.NumeroAuthentifiant, stocke.NumeroAuthentifiant);
  EXPECT_EQ(modele.NumeroAuthentifiantENT, stocke.NumeroAuthentifiantENT);
  EXPECT_TRUE(Base().XiAuthentifiant()->ArticleExiste(stocke.NumeroAuthentifiant));
  EXPECT_EQ(modele.Ident, stocke.Ident);
  EXPECT_EQ(stocke.Prenom2, u"Marie");
  EXPECT_EQ(Lire(*Base().XiCoordonnees(), stocke.NumeroCoordonnees).Adresse1, u"1 rue de la Paix");

  // A CAS number is refused, and nothing is created.
  const std::string avant = Etat();
  modele.Nom = u"Martin";
  modele.NumeroAuthentifiantCAS = stocke.NumeroAuthentifiant;
  uint32_t refuse = 77;
  EXPECT_EQ(MessageDe([&] { Service->CreerSurModeleAvecCoordonnees(modele, coordonnees, refuse); }),
            u"Modification illicite");
  EXPECT_EQ(refuse, 0u);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(EleveCreation, SurModeleEtSortieDeLEtablissement) {
  const uint32_t eleve = Creer(u"Dupont");
  // The pupil's own service stands for the leaving treatment and the
  // leaving reason, which it calls through the list.
  Doubles->Simuler(DescriptionServiceEleve);
  struct TCas {
    const char* Nom;
    TDateTime Sortie;
    TDateTime FinScolarite;
    std::string Appel;
  };
  const TDateTime derniere = Base().ParametresAnnee()->GetDerniereDate();
  ASSERT_GT(derniere, 1);
  const std::string sortie = "IServiceEleve.TtSurSortieEtablissement(" + N(eleve) + ",";
  const std::string motif = "IServiceEleve.ModifierMotifDeSortie(" + N(eleve) + ",0)";
  const TCas cas[] = {
      {"sortie avant la fin de scolarité", 45000, 45100, sortie + D(45000) + ",1)"},
      {"sortie à la fin de scolarité", 45100, 45100, motif},
      {"sans fin de scolarité, avant la dernière date", derniere - 1, 0, sortie + D(derniere - 1) + ",1)"},
      {"sans fin de scolarité, à la dernière date", derniere, 0, motif},
      {"sans sortie", 0, 45100, motif},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const int32_t appels = Doubles->NombreAppels();
    TypeEleve modele = Eleve(eleve);
    modele.DateSortieEtablissement = c.Sortie;
    modele.ScolariteActive.DateFinScolarite = c.FinScolarite;
    Service->ModifierSurModele(eleve, modele, false, true);
    EXPECT_EQ(Eleve(eleve).DateSortieEtablissement, c.Sortie);
    ASSERT_EQ(Doubles->NombreAppels(), appels + 1);
    EXPECT_EQ(Doubles->Journal().back(), c.Appel);
  }
  // Without the flag, neither.
  const int32_t appels = Doubles->NombreAppels();
  TypeEleve modele = Eleve(eleve);
  modele.DateSortieEtablissement = 45000;
  Service->ModifierSurModele(eleve, modele, false, false);
  EXPECT_EQ(Doubles->NombreAppels(), appels);
}

TEST_F(EleveCreation, SurModeleAvecCoordonneesModifieOuCreeLaFiche) {
  const uint32_t eleve = Creer(u"Dupont");
  TypeCoordonnees coordonnees;
  Base().XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = u"Première";
  TypeEleve modele = Eleve(eleve);
  const int32_t fiches = Base().XiCoordonnees()->NbArticles();
  Service->ModifierSurModeleAvecCoordonnees(eleve, modele, coordonnees, false, false);
  const uint32_t fiche = Eleve(eleve).NumeroCoordonnees;
  ASSERT_NE(fiche, 0u);
  EXPECT_EQ(modele.NumeroCoordonnees, fiche);
  coordonnees.Adresse1 = u"Seconde";
  modele.NumeroCoordonnees = 0;
  Service->ModifierSurModeleAvecCoordonnees(eleve, modele, coordonnees, false, false);
  EXPECT_EQ(Eleve(eleve).NumeroCoordonnees, fiche);
  EXPECT_EQ(Lire(*Base().XiCoordonnees(), fiche).Adresse1, u"Seconde");
  EXPECT_EQ(Base().XiCoordonnees()->NbArticles(), fiches + 1);
}

TEST_F(EleveCreation, SurModeleAvecAuthentifiantsQuandLEleveAUnCAS) {
  TXiAuthentifiant& authentifiants = *Base().XiAuthentifiant();
  struct TCas {
    const char* Nom;
    bool AvecCAS;
  };
  for (const TCas& c : {TCas{"avec CAS", true}, TCas{"sans CAS", false}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t eleve = Creer(c.AvecCAS ? u"Avec" : u"Sans");
    uint32_t cas = 0;
    if (c.AvecCAS) {
      cas = CreerLigne<TypeAuthentifiant>(authentifiants, [](TypeAuthentifiant& A) {
        A.GenreAuthentifiant = GAut_CAS;
        A.GenreConnexion = GConnex_Eleves;
        A.Login.SetLogin(u"avec.cas");
      });
      Changer<TypeEleve>(Eleves(), eleve, [&](TypeEleve& E) { E.NumeroAuthentifiantCAS = cas; });
    }
    TypeEleve modele = Eleve(eleve);
    modele.Prenom2 = u"Marie";
    TypeCoordonnees coordonnees;
    Base().XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = u"1 rue de la Paix";
    TypeAuthentifiant propre = Lire(authentifiants, modele.NumeroAuthentifiant);
    propre.Login.SetLogin(c.AvecCAS ? u"PROPRE.AVEC" : u"PROPRE.SANS");
    TypeAuthentifiant ent = Lire(authentifiants, modele.NumeroAuthentifiantENT);
    ent.Login.SetLogin(c.AvecCAS ? u"ent.avec" : u"ent.sans");
    TypeAuthentifiant modeleCAS;
    authentifiants.InitialiserArticle(modeleCAS);
    if (c.AvecCAS) modeleCAS = Lire(authentifiants, cas);
    // The ENT step removes the CAS credential: the whole change goes
    // through, without one.
    Service->ModifierSurModeleAvecCoordonneesEtAuthentifiants(eleve, modele, coordonnees, propre, modeleCAS, ent, false,
                                                              false, false);
    const TypeEleve stocke = Eleve(eleve);
    EXPECT_EQ(stocke.NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(modele.NumeroAuthentifiantCAS, 0u);
    if (c.AvecCAS) {
      EXPECT_FALSE(authentifiants.ArticleExiste(cas));
    }
    EXPECT_EQ(stocke.Prenom2, u"Marie");
    EXPECT_EQ(Lire(*Base().XiCoordonnees(), stocke.NumeroCoordonnees).Adresse1, u"1 rue de la Paix");
    EXPECT_EQ(Lire(authentifiants, stocke.NumeroAuthentifiant).Login.EnHexa(), propre.Login.EnHexa());
    EXPECT_EQ(Lire(authentifiants, stocke.NumeroAuthentifiantENT).Login.EnHexa(), ent.Login.EnHexa());
  }
}

TEST_F(EleveCreation, SurModeleAvecAuthentifiantsUnRefusNeLaisseRien) {
  TXiAuthentifiant& authentifiants = *Base().XiAuthentifiant();
  const uint32_t eleve = Creer(u"Dupont");
  const uint32_t cas = CreerLigne<TypeAuthentifiant>(authentifiants, [](TypeAuthentifiant& A) {
    A.GenreAuthentifiant = GAut_CAS;
    A.GenreConnexion = GConnex_Eleves;
    A.Login.SetLogin(u"dupont.cas");
  });
  Changer<TypeEleve>(Eleves(), eleve, [&](TypeEleve& E) { E.NumeroAuthentifiantCAS = cas; });
  TypeEleve modele = Eleve(eleve);
  modele.Prenom2 = u"Marie";
  TypeCoordonnees coordonnees;
  Base().XiCoordonnees()->InitialiserArticle(coordonnees);
  TypeAuthentifiant propre = Lire(authentifiants, modele.NumeroAuthentifiant);
  TypeAuthentifiant casModele = Lire(authentifiants, cas);
  // The ENT record takes the own login: the credentials table refuses it
  // after the CAS credential went, and everything comes back.
  TypeAuthentifiant ent = Lire(authentifiants, modele.NumeroAuthentifiantENT);
  ent.GenreAuthentifiant = GAut_Tarvik;
  ent.Login = propre.Login;
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Service->ModifierSurModeleAvecCoordonneesEtAuthentifiants(eleve, modele, coordonnees, propre,
                                                                             casModele, ent, false, false, false));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Eleve(eleve).NumeroAuthentifiantCAS, cas);
}

// ----------------------------------------------------------- identity fields

TEST_F(EleveCreation, RenommerVersUnEleveHistoriqueReprendSonHistorique) {
  const uint32_t eleve = Creer(u"Martin");
  const uint32_t propre = Historique(EH_Eleve, eleve, 2021);
  const uint32_t ancien = EleveHistorique(u"Dupont", u"Léa", cNaissance);
  const uint32_t h2020 = Historique(EH_EleveHistorique, ancien, 2020);
  const uint32_t h2021 = Historique(EH_EleveHistorique, ancien, 2021);
  // To a name nobody has: the name only.
  Service->ModifierNom(eleve, u"Durand ");
  EXPECT_EQ(Eleve(eleve).Nom, u"Durand");
  EXPECT_TRUE(Base().XiEleveHistorique()->ArticleExiste(ancien));
  EXPECT_TRUE(Appels("IServiceHistorique").empty());
  // To the historic pupil's: his rows come over, the one the pupil already
  // has goes, and he goes.
  Service->ModifierNom(eleve, u"\tDupont");
  EXPECT_EQ(Eleve(eleve).Nom, u"Dupont");
  EXPECT_FALSE(Base().XiEleveHistorique()->ArticleExiste(ancien));
  EXPECT_FALSE(Base().XiHistorique()->ArticleExiste(h2021));
  EXPECT_EQ(Lire(*Base().XiHistorique(), h2020).NumeroEleve, eleve);
  EXPECT_EQ(Lire(*Base().XiHistorique(), h2020).GenreEleveHistorique, EH_Eleve);
  EXPECT_EQ(Lire(*Base().XiHistorique(), propre).NumeroEleve, eleve);
}

TEST_F(EleveCreation, PrenomEtDateDeNaissanceRattachentAussi) {
  struct TCas {
    const char* Nom;
    std::function<void(IServiceEleve&, uint32_t)> Modifier;
  };
  const TCas cas[] = {
      {"prénom", [](IServiceEleve& S, uint32_t E) { S.ModifierPrenom(E, u" Léa "); }},
      {"date de naissance", [](IServiceEleve& S, uint32_t E) { S.ModifierDateNaissance(E, cNaissance); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t eleve = std::string(c.Nom) == "prénom" ? Creer(u"Dupont", u"Paul") : Creer(u"Dupont", u"Léa", 1);
    const uint32_t ancien = EleveHistorique(u"Dupont", u"Léa", cNaissance);
    const uint32_t h = Historique(EH_EleveHistorique, ancien, 2020);
    c.Modifier(*Service, eleve);
    EXPECT_EQ(Eleve(eleve).Prenom, u"Léa");
    EXPECT_EQ(Eleve(eleve).InfoNaissance.Date, cNaissance);
    EXPECT_FALSE(Base().XiEleveHistorique()->ArticleExiste(ancien));
    EXPECT_EQ(Lire(*Base().XiHistorique(), h).NumeroEleve, eleve);
    Service->ModifierNom(eleve, u"Suivant" + Chaine(c.Nom[0] == 'p' ? u"A" : u"B"));
  }
}

TEST_F(EleveCreation, SecondEtTroisiemePrenomsSansHistorique) {
  const uint32_t eleve = Creer(u"Dupont");
  Service->ModifierPrenom2(eleve, u" Marie\t");
  Service->ModifierPrenom3(eleve, u"  ");
  EXPECT_EQ(Eleve(eleve).Prenom2, u"Marie");
  EXPECT_EQ(Eleve(eleve).Prenom3, u"");
  EXPECT_THROW(Service->ModifierPrenom2(eleve + 100, u"X"), EExceptionArticleInexistant);
}

// ----------------------------------------------------------- former pupils

TEST_F(EleveCreation, ReintegrerLesAnciensEleves) {
  const int32_t eleves = Eleves().NbArticles();
  Service->ReintegrerLesAnciensEleves(TOpenArray<uint32_t>(), OOT_AnnulerSiErreur);
  EXPECT_EQ(Eleves().NbArticles(), eleves);
  const uint32_t lea = EleveHistorique(u"Dupont", u"Léa", cNaissance);
  const uint32_t paul = EleveHistorique(u"Martin", u"Paul", cNaissance);
  const uint32_t h = Historique(EH_EleveHistorique, paul, 2020);
  const uint32_t existant = Creer(u"Petit", u"Jean");
  const uint32_t jean = EleveHistorique(u"Petit", u"Jean", cNaissance);
  const uint32_t disparu = EleveHistorique(u"Disparu", u"X", cNaissance);
  ASSERT_TRUE(Base().XiEleveHistorique()->Supprimer(disparu));
  // The one equal to a current pupil fails and is skipped; the one gone is
  // skipped.
  const std::vector<uint32_t> tableau{lea, jean, disparu, paul};
  Service->ReintegrerLesAnciensEleves(tableau, OOT_ContinuerSiErreur);
  EXPECT_EQ(Eleves().NbArticles(), eleves + 3);
  EXPECT_FALSE(Base().XiEleveHistorique()->ArticleExiste(lea));
  EXPECT_FALSE(Base().XiEleveHistorique()->ArticleExiste(paul));
  EXPECT_TRUE(Base().XiEleveHistorique()->ArticleExiste(jean));
  const uint32_t nouveauPaul = Lire(*Base().XiHistorique(), h).NumeroEleve;
  EXPECT_EQ(Eleve(nouveauPaul).Nom, u"Martin");
  EXPECT_EQ(Lire(*Base().XiHistorique(), h).GenreEleveHistorique, EH_Eleve);
  EXPECT_NE(nouveauPaul, existant);
  // Cancelling on error raises the partial result at the failure.
  const std::vector<uint32_t> seul{jean};
  try {
    Service->ReintegrerLesAnciensEleves(seul, OOT_AnnulerSiErreur);
    ADD_FAILURE() << "aucune exception";
  } catch (const EResultat& e) {
    const IPtr<IResultatOperationTableau> partiel = Partiel(const_cast<EResultat&>(e).GetResultat());
    ASSERT_TRUE(partiel);
  }
  EXPECT_EQ(Eleves().NbArticles(), eleves + 3);
}

// ------------------------------------------------------------------ photos

TEST_F(EleveCreation, ElevesSansPhoto) {
  namespace fs = std::filesystem;
  char modele[] = "/tmp/eleves-sans-photo-XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  const std::string dossier = modele;
  PhotosSimulees::Fournir(dossier);
  const uint32_t a = Creer(u"Alpha");
  const uint32_t b = Creer(u"Beta");
  const uint32_t c = Creer(u"Gamma");
  std::ofstream(fs::path(dossier) / (std::to_string(Eleve(b).Ident) + ".jpg")) << "x";
  TCardinalDynArray sansPhoto;
  Service->RemplirTableauSansPhoto(sansPhoto);
  EXPECT_EQ(Numeros(sansPhoto), (std::vector<uint32_t>{a, c}));
  PhotosSimulees::Retirer();
  std::error_code erreur;
  fs::remove_all(dossier, erreur);
}

}  // namespace ServicesEleveCreationTest
