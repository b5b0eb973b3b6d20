// The canteen's menus on the test base: meals and dishes created and
// changed one field at a time, their unique keys, the dishes added to a
// meal (one by one and as an array with its partial result), and the
// deletions of a meal or a dish with their links, in one transaction that
// a failing link deletion rolls back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/NetBase.h"
#include "foundation/ExceptionResultat.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceTrv_InternetAliment.h"
#include "services/communication/ImplServiceTrv_InternetRelationRepasAliment.h"
#include "services/communication/ImplServiceTrv_InternetRepas.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InternetAliment.h"
#include "services/interfaces/ServiceTrv_InternetRelationRepasAliment.h"
#include "services/interfaces/ServiceTrv_InternetRepas.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"

namespace ServicesInternetMenusTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cInexistant = u"Article inexistant";

class MenusInternet : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceInternetRepas>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetAliment>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetRelationRepasAliment>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_InternetRepas::ServiceInternetRepas(B.Liste(), Repas);
    ServiceTrv_InternetAliment::ServiceInternetAliment(B.Liste(), Aliments);
    ServiceTrv_InternetRelationRepasAliment::ServiceInternetRelationRepasAliment(B.Liste(), Relations);
  }
  void TearDown() override {
    Repas.reset();
    Aliments.reset();
    Relations.reset();
  }

  TXiInternetRepas& XiRepas() const { return *B.Base().XiInternetRepas(); }
  TXiInternetAliment& XiAliments() const { return *B.Base().XiInternetAliment(); }
  TXiInternetRelationRepasAliment& XiRelations() const { return *B.Base().XiInternetRelationRepasAliment(); }

  // The midday meal of a day of March 2026.
  uint32_t UnRepas(int AJour) {
    uint32_t numero = 0;
    Repas->Creer(EncodeDate(2026, 3, AJour), u"Déjeuner", true, numero);
    return numero;
  }
  uint32_t UnPlat(const Chaine& ANom, TypeGenrePlat APlat = TypeGenrePlat::PlatPrincipal) {
    uint32_t numero = 0;
    Aliments->Creer(ANom, APlat, numero);
    return numero;
  }
  uint32_t Ajouter(uint32_t APlat, uint32_t ARepas) {
    uint32_t numero = 0;
    Relations->AjouterRelationAlimentAuRepas(APlat, ARepas, numero);
    return numero;
  }
  // Every link, as "meal:dish", by link number.
  std::vector<std::string> Liens() const {
    std::vector<std::string> liens;
    for (const uint32_t numero : Numeros(NumerosArticles(XiRelations()))) {
      const TypeInternetRelationRepasAliment lien = Lire(XiRelations(), numero);
      liens.push_back(std::to_string(lien.NumeroInternetRepas) + ":" + std::to_string(lien.NumeroInternetAliment));
    }
    return liens;
  }
  static std::string Lien(uint32_t ARepas, uint32_t APlat) {
    return std::to_string(ARepas) + ":" + std::to_string(APlat);
  }

  TBaseServicesEssai B;
  IPtr<IServiceInternetRepas> Repas;
  IPtr<IServiceInternetAliment> Aliments;
  IPtr<IServiceInternetRelationRepasAliment> Relations;
};

TEST_F(MenusInternet, RepasCreesEtModifiesChampParChamp) {
  const TDateTime soir = EncodeDate(2026, 3, 2) + 0.5;
  uint32_t repas = 0;
  Repas->Creer(soir, u"Dîner", false, repas);
  TypeInternetRepas lu = Lire(XiRepas(), repas);
  EXPECT_EQ(lu.Date, soir);
  EXPECT_EQ(lu.Nom, u"Dîner");
  EXPECT_FALSE(lu.Publie);

  Repas->ModifierNom(repas, u"Souper");
  Repas->ModifierPublie(repas, true);
  Repas->ModifierDate(repas, soir + 1);
  lu = Lire(XiRepas(), repas);
  EXPECT_EQ(lu.Date, soir + 1);
  EXPECT_EQ(lu.Nom, u"Souper");
  EXPECT_TRUE(lu.Publie);

  // One meal per date value: a second, created or moved there, is refused.
  const uint32_t midi = UnRepas(3);
  uint32_t double_ = 0;
  EXPECT_THROW(Repas->Creer(soir + 1, u"Autre", true, double_), EExceptionCreationImpossible);
  EXPECT_THROW(Repas->ModifierDate(midi, soir + 1), EExceptionModificationImpossible);
  EXPECT_EQ(Lire(XiRepas(), midi).Date, EncodeDate(2026, 3, 3));
  EXPECT_EQ(XiRepas().NbArticles(), 2u);

  TypeInternetRepas modele{};
  modele.Date = EncodeDate(2026, 3, 4);
  modele.Nom = u"Pique-nique";
  modele.Publie = true;
  Repas->CreerSurModele(modele, double_);
  EXPECT_EQ(Lire(XiRepas(), double_).Nom, u"Pique-nique");

  for (const uint32_t absent : {0u, double_ + 1}) {
    EXPECT_EQ(MessageDe([&] { Repas->ModifierNom(absent, u"X"); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { Repas->ModifierDate(absent, soir); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { Repas->ModifierPublie(absent, true); }), cInexistant);
  }
}

TEST_F(MenusInternet, PlatsCreesEtRenommes) {
  const uint32_t plat = UnPlat(u"Gratin", TypeGenrePlat::Accompagnement);
  TypeInternetAliment lu = Lire(XiAliments(), plat);
  EXPECT_EQ(lu.Nom, u"Gratin");
  EXPECT_EQ(lu.Plat, TypeGenrePlat::Accompagnement);
  Aliments->ModifierNom(plat, u"Gratin dauphinois");
  lu = Lire(XiAliments(), plat);
  EXPECT_EQ(lu.Nom, u"Gratin dauphinois");
  EXPECT_EQ(lu.Plat, TypeGenrePlat::Accompagnement);

  // A name once in the catalogue, whatever the course.
  const uint32_t tarte = UnPlat(u"Tarte", TypeGenrePlat::Dessert);
  uint32_t autre = 0;
  EXPECT_THROW(Aliments->Creer(u"Tarte", TypeGenrePlat::Entree, autre), EExceptionCreationImpossible);
  EXPECT_THROW(Aliments->ModifierNom(tarte, u"Gratin dauphinois"), EExceptionModificationImpossible);
  EXPECT_EQ(Lire(XiAliments(), tarte).Nom, u"Tarte");

  TypeInternetAliment modele{};
  modele.Nom = u"Camembert";
  modele.Plat = TypeGenrePlat::Fromage;
  Aliments->CreerSurModele(modele, autre);
  EXPECT_EQ(Lire(XiAliments(), autre).Plat, TypeGenrePlat::Fromage);
  for (const uint32_t absent : {0u, autre + 1}) {
    EXPECT_EQ(MessageDe([&] { Aliments->ModifierNom(absent, u"X"); }), cInexistant);
  }
}

TEST_F(MenusInternet, PlatsAjoutesAUnRepasQuiTientDejaLeSecond) {
  const uint32_t repas = UnRepas(9);
  const uint32_t d1 = UnPlat(u"Carottes râpées", TypeGenrePlat::Entree);
  const uint32_t d2 = UnPlat(u"Poulet");
  const uint32_t d3 = UnPlat(u"Yaourt", TypeGenrePlat::Dessert);
  Ajouter(d2, repas);

  const std::vector<uint32_t> plats{d1, d2, d3};
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Relations->AjouterTableauRelationAlimentAuRepas(plats, repas, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{d2});
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(partiel->NombreResultats(), 1);
  EXPECT_EQ(Liens(), (std::vector<std::string>{Lien(repas, d2), Lien(repas, d1), Lien(repas, d3)}));

  // Under OOT_AnnulerSiErreur the first failure raises; the links made
  // before it stay (no transaction).
  const uint32_t d4 = UnPlat(u"Pain");
  const uint32_t d5 = UnPlat(u"Eau", TypeGenrePlat::Boisson);
  EXPECT_THROW(Relations->AjouterTableauRelationAlimentAuRepas({d4, d1, d5}, repas, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(XiRelations().NbArticles(), 4u);
  EXPECT_NE(Liens().back(), Lien(repas, d5));
}

TEST_F(MenusInternet, AjoutVerifieLePlatEtLeRepas) {
  const uint32_t repas = UnRepas(10);
  const uint32_t plat = UnPlat(u"Riz");
  for (const uint32_t absent : {0u, plat + 1}) {
    EXPECT_EQ(MessageDe([&] { Ajouter(absent, repas); }), cInexistant) << absent;
  }
  for (const uint32_t absent : {0u, repas + 1}) {
    EXPECT_EQ(MessageDe([&] { Ajouter(plat, absent); }), cInexistant) << absent;
  }
  EXPECT_EQ(XiRelations().NbArticles(), 0u);
  const uint32_t lien = Ajouter(plat, repas);
  ASSERT_NE(lien, 0u);
  // The same dish twice in one meal: the table's unique key.
  EXPECT_THROW(Ajouter(plat, repas), EExceptionCreationImpossible);

  TypeInternetRelationRepasAliment modele{};
  modele.NumeroInternetRepas = UnRepas(11);
  modele.NumeroInternetAliment = plat;
  uint32_t cree = 0;
  Relations->CreerSurModele(modele, cree);
  EXPECT_EQ(Liens(), (std::vector<std::string>{Lien(repas, plat), Lien(modele.NumeroInternetRepas, plat)}));
}

TEST_F(MenusInternet, PlatDeTroisRepasSupprimeLaisseLesRepas) {
  const uint32_t r1 = UnRepas(16);
  const uint32_t r2 = UnRepas(17);
  const uint32_t r3 = UnRepas(18);
  const uint32_t frites = UnPlat(u"Frites", TypeGenrePlat::Accompagnement);
  const uint32_t steak = UnPlat(u"Steak");
  for (const uint32_t r : {r1, r2, r3}) Ajouter(frites, r);
  Ajouter(steak, r2);

  Aliments->Supprimer(frites);
  EXPECT_FALSE(XiAliments().ArticleExiste(frites));
  EXPECT_EQ(Liens(), (std::vector<std::string>{Lien(r2, steak)}));
  EXPECT_EQ(XiRepas().NbArticles(), 3u);
  EXPECT_FALSE(B.NetBase()->EnTransaction());

  // A meal's deletion takes its links and leaves its dishes.
  Repas->Supprimer(r2);
  EXPECT_FALSE(XiRepas().ArticleExiste(r2));
  EXPECT_TRUE(XiAliments().ArticleExiste(steak));
  EXPECT_EQ(XiRelations().NbArticles(), 0u);
  // Without links, the row alone.
  Repas->Supprimer(r3);
  Aliments->Supprimer(steak);
  EXPECT_EQ(XiRepas().NbArticles(), 1u);
  EXPECT_EQ(XiAliments().NbArticles(), 0u);
}

TEST_F(MenusInternet, RepasOuPlatManquantRienNeChange) {
  const uint32_t repas = UnRepas(23);
  const uint32_t plat = UnPlat(u"Soupe", TypeGenrePlat::Entree);
  Ajouter(plat, repas);
  for (const uint32_t absent : {0u, repas + 1}) {
    EXPECT_EQ(MessageDe([&] { Repas->Supprimer(absent); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { Aliments->Supprimer(absent == 0 ? 0 : plat + 1); }), cInexistant);
  }
  EXPECT_EQ(Liens(), (std::vector<std::string>{Lien(repas, plat)}));
  EXPECT_EQ(XiRepas().NbArticles(), 1u);
  EXPECT_EQ(XiAliments().NbArticles(), 1u);
  // The transaction the check ran in is gone with it.
  EXPECT_FALSE(B.NetBase()->EnTransaction());
}

// The links go through the links' service inside the deletion's
// transaction; its failure, after it deleted one link, undoes everything.
TEST_F(MenusInternet, EchecDUnLienAnnuleToutLaSuppression) {
  const uint32_t repas = UnRepas(24);
  const uint32_t l1 = Ajouter(UnPlat(u"Salade", TypeGenrePlat::Entree), repas);
  const uint32_t l2 = Ajouter(UnPlat(u"Poisson"), repas);
  const std::vector<std::string> avant = Liens();

  TDoublesServices doubles(B.Liste());
  bool enTransaction = false;
  doubles.Simuler(DescriptionServiceInternetRelationRepasAliment, [&](int32_t, void* const* AArguments) {
    enTransaction = B.NetBase()->EnTransaction();
    XiRelations().Supprimer(Tableau(AArguments, 1).front());
    throw Exception(u"lien refusé");
  });
  EXPECT_EQ(MessageDe([&] { Repas->Supprimer(repas); }), u"lien refusé");
  EXPECT_EQ(doubles.Journal(),
            (std::vector<std::string>{"IServiceInternetRelationRepasAliment.SupprimerTableauRelationAlimentDuRepas(" +
                                      DoublesServicesEssai::Liste({l1, l2}) + "," +
                                      std::to_string(OOT_AnnulerSiErreur) + ")"}));
  EXPECT_TRUE(enTransaction);
  EXPECT_TRUE(XiRepas().ArticleExiste(repas));
  EXPECT_EQ(Liens(), avant);
  EXPECT_FALSE(B.NetBase()->EnTransaction());
}

TEST_F(MenusInternet, SuppressionsDesLiens) {
  const uint32_t repas = UnRepas(25);
  const uint32_t l1 = Ajouter(UnPlat(u"Lentilles"), repas);
  const uint32_t l2 = Ajouter(UnPlat(u"Saucisse"), repas);
  const uint32_t l3 = Ajouter(UnPlat(u"Compote", TypeGenrePlat::Dessert), repas);
  for (const uint32_t absent : {0u, l3 + 1}) {
    EXPECT_EQ(MessageDe([&] { Relations->Supprimer(absent); }), cInexistant);
  }
  Relations->Supprimer(l1);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Relations->SupprimerTableauRelationAlimentDuRepas({l2, l1, l3}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{l1});
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(XiRelations().NbArticles(), 0u);
  EXPECT_EQ(XiAliments().NbArticles(), 3u);
  EXPECT_FALSE(Relations->SupprimerTableauRelationAlimentDuRepas({}, OOT_AnnulerSiErreur));
}

}  // namespace ServicesInternetMenusTest
