// The services of the lists that describe the companies, on a small school
// base: trades (their links to the companies deleted through a recording
// double of the links' service), professional domains (their companies
// left without domain through the real companies' service) and functions
// in a company (kept by the table while a company or a master holds them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_DomaineProfessionnel.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"
#include "services/interfaces/ServiceTrv_Metier.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "services/internships/ImplServiceTrv_DomaineProfessionnel.h"
#include "services/internships/ImplServiceTrv_Entreprise.h"
#include "services/internships/ImplServiceTrv_FonctionEntreprise.h"
#include "services/internships/ImplServiceTrv_Metier.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_Metier.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"

namespace ServicesEntrepriseListesTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

constexpr uint32_t cAbsente = 9999;

class ListesEntreprise : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TXiRelationEntrepriseMetier* liens = Base().XiRelationEntrepriseMetier();
    D.Simuler(DescriptionServiceRelationEntrepriseMetier, [liens](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceRelationEntrepriseMetier, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(liens->Supprimer(n));
    });
    CreerService<TServiceEntreprise>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceMetier>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceDomaineProfessionnel>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceFonctionEntreprise>(B.Liste(), &B.Base(), B.NetBase());
    Metiers = ServicesInvocables::Service<IServiceMetier>(B.Liste());
    Domaines = ServicesInvocables::Service<IServiceDomaineProfessionnel>(B.Liste());
    Fonctions = ServicesInvocables::Service<IServiceFonctionEntreprise>(B.Liste());
  }
  void TearDown() override {
    Metiers.reset();
    Domaines.reset();
    Fonctions.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  uint32_t Entreprise(const Chaine& ARaisonSociale, uint32_t ADomaine = 0, uint32_t AFonction = 0) {
    const uint32_t n = CreerLigne<TypeEntreprise>(*Base().XiEntreprise(), [&](TypeEntreprise& E) {
      E.RaisonSociale = ARaisonSociale;
      E.NumeroDomaineProfessionnel = ADomaine;
      E.NumeroFonctionResponsable = AFonction;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  std::string Etat() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({base.XiEntreprise(), base.XiMetier(), base.XiDomaineProfessionnel(),
                                     base.XiFonctionEntreprise(), base.XiRelationEntrepriseMetier()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceMetier> Metiers;
  IPtr<IServiceDomaineProfessionnel> Domaines;
  IPtr<IServiceFonctionEntreprise> Fonctions;
};

TEST_F(ListesEntreprise, MetiersCreesRenommesSupprimesAvecLeursLiens) {
  TXiMetier& table = *Base().XiMetier();
  uint32_t bois = 0;
  Metiers->Creer(u"Bois", bois);
  EXPECT_EQ(Lire(table, bois).Libelle, u"Bois");
  TypeMetier modele{};
  modele.Libelle = u"Métal";
  uint32_t metal = 0;
  Metiers->CreerSurModele(modele, metal);
  EXPECT_EQ(Lire(table, metal).Libelle, u"Métal");
  Metiers->ModifierLibelle(bois, u"Menuiserie");
  EXPECT_EQ(Lire(table, bois).Libelle, u"Menuiserie");
  EXPECT_THROW(Metiers->ModifierLibelle(cAbsente, u"x"), EExceptionArticleInexistant);

  const uint32_t e1 = Entreprise(u"E1");
  const uint32_t e2 = Entreprise(u"E2");
  TXiRelationEntrepriseMetier& liens = *Base().XiRelationEntrepriseMetier();
  const auto lien = [&](uint32_t AEntreprise, uint32_t AMetier) {
    return CreerLigne<TypeRelationEntrepriseMetier>(liens, [&](TypeRelationEntrepriseMetier& R) {
      R.NumeroEntreprise = AEntreprise;
      R.NumeroMetier = AMetier;
    });
  };
  const uint32_t l1 = lien(e1, bois);
  const uint32_t l2 = lien(e2, bois);
  const uint32_t l3 = lien(e1, metal);

  // A refused deletion of the links keeps the trade and its links.
  const std::string avant = Etat();
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Metiers->Supprimer(bois); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});

  Metiers->Supprimer(bois);
  EXPECT_EQ(D.Journal().back(), "IServiceRelationEntrepriseMetier.SupprimerTableau([" + N(l1) + "," + N(l2) + "],0)");
  EXPECT_FALSE(table.ArticleExiste(bois));
  EXPECT_FALSE(liens.ArticleExiste(l1));
  EXPECT_FALSE(liens.ArticleExiste(l2));
  EXPECT_TRUE(liens.ArticleExiste(l3));
  EXPECT_THROW(Metiers->Supprimer(cAbsente), EExceptionArticleInexistant);

  const IPtr<IResultat> resultat = Metiers->SupprimerTableau({cAbsente, metal}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{cAbsente}));
  EXPECT_FALSE(table.ArticleExiste(metal));
  EXPECT_FALSE(liens.ArticleExiste(l3));
}

TEST_F(ListesEntreprise, DomaineSupprimeLaisseSesEntreprisesSansDomaine) {
  TXiDomaineProfessionnel& table = *Base().XiDomaineProfessionnel();
  uint32_t commerce = 0;
  Domaines->Creer(u"Commerce", commerce);
  TypeDomaineProfessionnel modele{};
  modele.Libelle = u"Industrie";
  uint32_t industrie = 0;
  Domaines->CreerSurModele(modele, industrie);
  Domaines->ModifierLibelle(commerce, u"Négoce");
  EXPECT_EQ(Lire(table, commerce).Libelle, u"Négoce");
  EXPECT_THROW(Domaines->ModifierLibelle(cAbsente, u"x"), EExceptionArticleInexistant);

  TXiEntreprise& entreprises = *Base().XiEntreprise();
  const uint32_t e1 = Entreprise(u"E1", commerce);
  const uint32_t e2 = Entreprise(u"E2", commerce);
  const uint32_t e3 = Entreprise(u"E3", industrie);
  Domaines->Supprimer(commerce);
  EXPECT_FALSE(table.ArticleExiste(commerce));
  EXPECT_EQ(Lire(entreprises, e1).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(Lire(entreprises, e2).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(Lire(entreprises, e3).NumeroDomaineProfessionnel, industrie);
  EXPECT_THROW(Domaines->Supprimer(cAbsente), EExceptionArticleInexistant);
  EXPECT_THROW(Domaines->Supprimer(0), EExceptionArticleInexistant);

  // A company refused on the way: the companies already changed get their
  // domain back, the domain stays.
  D.Simuler(DescriptionServiceEntreprise, [&entreprises](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceEntreprise, ASlot, u"ModifierDomaineProfessionnel")) return;
    LignesEssai::Changer<TypeEntreprise>(entreprises, ArgumentService<uint32_t>(A, 0), [&](TypeEntreprise& E) {
      E.NumeroDomaineProfessionnel = ArgumentService<uint32_t>(A, 1);
    });
  });
  const uint32_t e4 = Entreprise(u"E4", industrie);
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Domaines->Supprimer(industrie); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});
  const IPtr<IResultat> resultat = Domaines->SupprimerTableau({industrie}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Lire(entreprises, e3).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(Lire(entreprises, e4).NumeroDomaineProfessionnel, 0u);
  const V fin(D.Journal().end() - 2, D.Journal().end());
  EXPECT_EQ(fin, (V{"IServiceEntreprise.ModifierDomaineProfessionnel(" + N(e3) + ",0)",
                    "IServiceEntreprise.ModifierDomaineProfessionnel(" + N(e4) + ",0)"}));
}

TEST_F(ListesEntreprise, FonctionGardeeTantQueQuelquUnLaTient) {
  TXiFonctionEntreprise& table = *Base().XiFonctionEntreprise();
  uint32_t gerant = 0;
  Fonctions->Creer(u"Gérant", gerant);
  uint32_t tuteur = 0;
  Fonctions->Creer(u"Tuteur", tuteur);
  uint32_t libre = 0;
  Fonctions->Creer(u"Libre", libre);
  Fonctions->ModifierNom(gerant, u"Directeur");
  EXPECT_EQ(Lire(table, gerant).Nom, u"Directeur");
  EXPECT_THROW(Fonctions->ModifierNom(cAbsente, u"x"), EExceptionArticleInexistant);

  // Held by a company's person in charge, or by a master.
  const uint32_t entreprise = Entreprise(u"E", 0, gerant);
  TypeMaitreDeStage maitre{};
  maitre.NumeroEntreprise = entreprise;
  maitre.NumeroFonctionEntreprise = tuteur;
  maitre.Nom = u"DUPONT";
  ASSERT_NE(LigneBrute(*Base().XiMaitreDeStage(), maitre), 0u);
  const std::string avant = Etat();
  EXPECT_THROW(Fonctions->Supprimer(gerant), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Fonctions->Supprimer(tuteur), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Fonctions->Supprimer(cAbsente), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  const IPtr<IResultat> resultat = Fonctions->SupprimerTableau({gerant, libre, tuteur}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{gerant, tuteur}));
  EXPECT_FALSE(table.ArticleExiste(libre));
  EXPECT_TRUE(table.ArticleExiste(gerant));
  EXPECT_TRUE(D.Journal().empty());
}

}  // namespace ServicesEntrepriseListesTest
