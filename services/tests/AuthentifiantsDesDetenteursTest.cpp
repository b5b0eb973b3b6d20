// The credentials of the people who hold them, as the credentials service
// and each holder's own service handle them together: staff members,
// guardians, internship masters and inspectors, each made by his service on
// a small school base whose credentials and contact details services are
// the real ones (every other service a double). Checked for each kind of
// holder:
// - a whole-row change whose model names a credential no one holds moves
//   the holder to it, deletes the one he held, and leaves no credential
//   held by no one;
// - deleting the credential a holder logs in with gives him a new one, with
//   a login of his name, through his own service.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/internships/ImplServiceTrv_MaitreDeStage.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_InspecteurPedagogique.h"
#include "services/people/ImplServiceTrv_Personnel.h"
#include "services/people/ImplServiceTrv_Responsable.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

namespace AuthentifiantsDesDetenteursTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

// One kind of holder: how his service makes one, which population his
// credentials belong to, his own credential's number, and his whole-row
// change with the own credential replaced by another (nil when his service
// has no such change).
struct TGenreDetenteur {
  const char* Nom;
  TypeGenreConnexion Connexion;
  std::function<uint32_t(const Chaine& ANom)> Creer;
  std::function<uint32_t(uint32_t ADetenteur)> AuthentifiantPropre;
  std::function<void(uint32_t ADetenteur, uint32_t AAuthentifiant)> ChangerSurModele;
};

class AuthentifiantsDesDetenteurs : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePersonnel>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceResponsable>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceMaitreDeStage>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInspecteurPedagogique>(B.Liste(), &B.Base(), B.NetBase());
    for (int32_t d = 0; d < NombreDescriptionsServices(); ++d)
      if (!B.Liste()->ProxyRecense(DescriptionServiceNumero(d).Guid)) D.Simuler(DescriptionServiceNumero(d));
    Madame = LignesEssai::CreerLigne<TypeCivilite>(*Base().XiCivilite(), [](TypeCivilite& C) { C.Nom = u"Mme"; });
    Entreprise = LigneBrute(*Base().XiEntreprise(), TypeEntreprise{});
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAuthentifiant& Authentifiants() const { return *Base().XiAuthentifiant(); }
  template <class I>
  IPtr<I> Service() const {
    return ServicesInvocables::Service<I>(B.Liste());
  }
  std::set<uint32_t> NumerosAuthentifiants() const {
    std::set<uint32_t> numeros;
    for (const uint32_t numero : Authentifiants()) numeros.insert(numero);
    return numeros;
  }
  // A credential of the holders' population that no one holds.
  uint32_t AuthentifiantLibre(TypeGenreConnexion AConnexion, const Chaine& ALogin) {
    return LignesEssai::CreerLigne<TypeAuthentifiant>(Authentifiants(), [&](TypeAuthentifiant& A) {
      A.GenreAuthentifiant = GAut_Tarvik;
      A.GenreConnexion = AConnexion;
      A.Login.SetLogin(ALogin);
    });
  }

  std::vector<TGenreDetenteur> Genres() {
    return {
        {"personnel", GConnex_PersonnelProfs,
         [this](const Chaine& ANom) {
           uint32_t numero = 0;
           EXPECT_EQ(Service<IServicePersonnel>()->Creer(ANom, u"Anne", numero), nullptr);
           return numero;
         },
         [this](uint32_t N) { return Lire(*Base().XiPersonnel(), N).NumeroAuthentifiant; },
         [this](uint32_t N, uint32_t AAuthentifiant) {
           TypePersonnel modele = Lire(*Base().XiPersonnel(), N);
           modele.NumeroAuthentifiant = AAuthentifiant;
           EXPECT_EQ(Service<IServicePersonnel>()->ModifierSurModele(N, modele), nullptr);
         }},
        {"responsable", GConnex_Resp,
         [this](const Chaine& ANom) {
           uint32_t numero = 0;
           Service<IServiceResponsable>()->Creer(ANom, u"Anne", u"1 rue Haute", Madame, numero);
           return numero;
         },
         [this](uint32_t N) { return Lire(*Base().XiResponsable(), N).NumeroAuthentifiant; },
         [this](uint32_t N, uint32_t AAuthentifiant) {
           TypeResponsable modele = Lire(*Base().XiResponsable(), N);
           modele.NumeroAuthentifiant = AAuthentifiant;
           Service<IServiceResponsable>()->ModifierSurModele(N, modele);
         }},
        {"maître de stage", GConnex_MaitresStages,
         [this](const Chaine& ANom) {
           uint32_t numero = 0;
           Service<IServiceMaitreDeStage>()->Creer(Entreprise, ANom, u"Anne", numero);
           return numero;
         },
         [this](uint32_t N) { return Lire(*Base().XiMaitreDeStage(), N).NumeroAuthentifiant; },
         [this](uint32_t N, uint32_t AAuthentifiant) {
           TypeMaitreDeStage modele = Lire(*Base().XiMaitreDeStage(), N);
           modele.NumeroAuthentifiant = AAuthentifiant;
           TypeCoordonnees coordonnees;
           Base().XiCoordonnees()->InitialiserArticle(coordonnees);
           Service<IServiceMaitreDeStage>()->ModifierSurModeleAvecCoordonnees(N, modele, coordonnees);
         }},
        {"inspecteur", GConnex_Academie,
         [this](const Chaine& ANom) {
           uint32_t numero = 0;
           Service<IServiceInspecteurPedagogique>()->Creer(ANom, u"Anne", numero);
           return numero;
         },
         [this](uint32_t N) { return Lire(*Base().XiInspecteurPedagogique(), N).NumeroAuthentifiant; }, nullptr},
    };
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  uint32_t Madame = 0;
  uint32_t Entreprise = 0;
};

TEST_F(AuthentifiantsDesDetenteurs, UnModeleQuiNommeUnAutreAuthentifiantNeLaissePersonneSansLeSien) {
  for (const TGenreDetenteur& genre : Genres()) {
    if (!genre.ChangerSurModele) continue;
    SCOPED_TRACE(genre.Nom);
    const uint32_t detenteur = genre.Creer(u"DURAND");
    ASSERT_NE(detenteur, 0u);
    const uint32_t ancien = genre.AuthentifiantPropre(detenteur);
    ASSERT_TRUE(Authentifiants().ArticleExiste(ancien));
    const uint32_t libre = AuthentifiantLibre(genre.Connexion, u"libre." + DepuisUtf8(genre.Nom));
    std::set<uint32_t> attendus = NumerosAuthentifiants();
    attendus.erase(ancien);

    EXPECT_EQ(MessageDe([&] { genre.ChangerSurModele(detenteur, libre); }), u"(aucune exception)");
    EXPECT_EQ(genre.AuthentifiantPropre(detenteur), libre);
    EXPECT_FALSE(Authentifiants().ArticleExiste(ancien));
    // No credential was made that no one would hold.
    EXPECT_EQ(NumerosAuthentifiants(), attendus);
  }
}

TEST_F(AuthentifiantsDesDetenteurs, SupprimerLAuthentifiantDUnDetenteurLuiEnDonneUnNouveau) {
  const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
  for (const TGenreDetenteur& genre : Genres()) {
    SCOPED_TRACE(genre.Nom);
    const uint32_t detenteur = genre.Creer(u"MARTIN");
    ASSERT_NE(detenteur, 0u);
    const uint32_t ancien = genre.AuthentifiantPropre(detenteur);
    ASSERT_TRUE(Authentifiants().ArticleExiste(ancien));
    const Chaine ancienLogin = Lire(Authentifiants(), ancien).Login.GetLogin();
    const uint32_t nombre = Authentifiants().NbArticles();

    EXPECT_EQ(MessageDe([&] { authentifiants->Supprimer(ancien); }), u"(aucune exception)");
    const uint32_t nouveau = genre.AuthentifiantPropre(detenteur);
    ASSERT_TRUE(Authentifiants().ArticleExiste(nouveau));
    EXPECT_NE(nouveau, ancien);
    EXPECT_FALSE(Authentifiants().ArticleExiste(ancien));
    const TypeAuthentifiant login = Lire(Authentifiants(), nouveau);
    EXPECT_EQ(login.GenreAuthentifiant, GAut_Tarvik);
    EXPECT_EQ(login.GenreConnexion, genre.Connexion);
    EXPECT_NE(UpperCase(login.Login.GetLogin()).find(u"MARTIN"), Chaine::npos) << VersUtf8(login.Login.GetLogin());
    EXPECT_NE(login.Login.GetLogin(), ancienLogin);
    EXPECT_EQ(Authentifiants().NbArticles(), nombre);
  }
}

}  // namespace AuthentifiantsDesDetenteursTest
