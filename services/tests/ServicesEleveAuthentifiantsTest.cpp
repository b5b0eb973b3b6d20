// The pupil service's credentials and export identifiers, on a small school
// base with the real credentials service: a login another pupil uses, a
// pupil without the credential to change, the workspace login that takes
// the CAS identity away, the CAS identity made or renamed, the password and
// its mask, the CAS identities deleted all or none, the initial credentials
// of each kind (none of the grade-book kind), the credentials service's
// deletion re-equipping the pupil, and the export identifier attributed,
// reserved or drawn.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RegimeSortie.h"

namespace ServicesEleveAuthentifiantsTest {

using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

// A login as it crosses the interface.
Chaine Hexa(const Chaine& ALogin) {
  TypeLoginCrypte login{};
  login.SetLogin(ALogin);
  return login.EnHexa();
}

class ElevesAuthentifiants : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEleve>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceEleve>(B.Liste());
    TypeRegimeSortie regime;
    Base().XiRegimeSortie()->InitialiserArticle(regime);
    FRegime = Base().XiRegimeSortie()->Creer(regime);
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiEleve& Eleves() const { return *Base().XiEleve(); }
  TXiAuthentifiant& Authentifiants() const { return *Base().XiAuthentifiant(); }
  TypeEleve LireEleve(uint32_t ANumero) const { return Lire(Eleves(), ANumero); }
  TypeAuthentifiant LireAuthentifiant(uint32_t ANumero) const { return Lire(Authentifiants(), ANumero); }

  uint32_t Identifiant(TypeGenreAuthentifiant AGenre, const Chaine& ALogin) {
    TypeAuthentifiant authentifiant;
    Authentifiants().InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = AGenre;
    authentifiant.GenreConnexion = GConnex_Eleves;
    authentifiant.Login.SetLogin(ALogin);
    const uint32_t numero = Authentifiants().Creer(authentifiant);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // A pupil with his own login ANom, a workspace login ANom + "ENT" and, on
  // request, a CAS login ANom + "CAS".
  uint32_t CreerEleve(const Chaine& ANom, bool AAvecCAS = false) {
    TypeEleve eleve;
    Eleves().InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = Identifiant(GAut_Tarvik, ANom);
    eleve.NumeroAuthentifiantENT = Identifiant(GAut_ENT, ANom + u"ENT");
    if (AAvecCAS) eleve.NumeroAuthentifiantCAS = Identifiant(GAut_CAS, ANom + u"CAS");
    eleve.ScolariteActive.NumeroRegimeSortie = FRegime;
    const uint32_t numero = Eleves().Creer(eleve);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // A pupil whose credential fields designate nothing.
  uint32_t EleveSansAuthentifiant() {
    TypeEleve eleve;
    Eleves().InitialiserArticle(eleve);
    eleve.Nom = u"SANS";
    eleve.ScolariteActive.NumeroRegimeSortie = FRegime;
    return LignesEssai::LigneBrute(Eleves(), eleve);
  }
  Chaine Login(uint32_t AAuthentifiant) const { return LireAuthentifiant(AAuthentifiant).Login.GetLogin(); }

  std::string Etat() const { return B.EtatComplet(); }

  TBaseServicesEssai B;
  IPtr<IServiceEleve> Service;

 private:
  uint32_t FRegime = 0;
};

// ---- Logins

TEST_F(ElevesAuthentifiants, ModifierLogin) {
  const uint32_t a = CreerEleve(u"ALPHA");
  const uint32_t b = CreerEleve(u"BETA");
  const uint32_t propre = LireEleve(a).NumeroAuthentifiant;

  // Another pupil's login: refused, nothing changed.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->ModifierLogin(a, Hexa(u"beta")); }), u"Cet identifiant est déjà utilisé !");
  EXPECT_THROW(Service->ModifierLogin(a, Hexa(u"BETA")), EResultat);
  // Text that is no scrambled login.
  EXPECT_THROW(Service->ModifierLogin(a, u"414243"), EConvertError);
  EXPECT_EQ(Etat(), avant);

  // His own login again, then a free one: his credential changes.
  Service->ModifierLogin(a, Hexa(u"ALPHA"));
  Service->ModifierLogin(a, Hexa(u"gamma"));
  EXPECT_EQ(LireEleve(a).NumeroAuthentifiant, propre);
  EXPECT_EQ(Login(propre), u"GAMMA");
  EXPECT_EQ(Login(LireEleve(b).NumeroAuthentifiant), u"BETA");
  // The login of a workspace credential is no own login.
  Service->ModifierLogin(b, Hexa(u"ALPHAENT"));
  EXPECT_EQ(Login(LireEleve(b).NumeroAuthentifiant), u"ALPHAENT");
}

// Without the credential concerned there is nothing to change.
TEST_F(ElevesAuthentifiants, SansAuthentifiantModificationImpossible) {
  const uint32_t sans = EleveSansAuthentifiant();
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(u"secret");
  const std::string avant = Etat();
  for (const auto& appel : std::vector<std::function<void()>>{
           [&] { Service->ModifierLogin(sans, Hexa(u"LIBRE")); },
           [&] { Service->ModifierLoginENT(sans, Hexa(u"LIBREENT")); },
           [&] { Service->ModifierMotDePasse(sans, motDePasse.EnHexa(), true); },
       })
    EXPECT_EQ(MessageDe(appel), u"Modification impossible");
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(Service->ModifierLoginCAS(sans + 50, Hexa(u"X")), EExceptionArticleInexistant);
}

// A workspace login of his own takes the pupil's CAS identity away.
TEST_F(ElevesAuthentifiants, ModifierLoginENT) {
  const uint32_t a = CreerEleve(u"ALPHA", true);
  const uint32_t b = CreerEleve(u"BETA");
  const uint32_t cas = LireEleve(a).NumeroAuthentifiantCAS;
  const uint32_t ent = LireEleve(a).NumeroAuthentifiantENT;

  // Another pupil's workspace login: the table refuses it, the CAS
  // identity stays.
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Service->ModifierLoginENT(a, Hexa(u"BETAENT")));
  EXPECT_EQ(Etat(), avant);

  Service->ModifierLoginENT(a, Hexa(u"nouveau"));
  EXPECT_EQ(LireEleve(a).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Authentifiants().ArticleExiste(cas));
  EXPECT_EQ(LireEleve(a).NumeroAuthentifiantENT, ent);
  EXPECT_EQ(Login(ent), u"NOUVEAU");
  // Without CAS identity only the login changes.
  Service->ModifierLoginENT(b, Hexa(u"AUTRE"));
  EXPECT_EQ(Login(LireEleve(b).NumeroAuthentifiantENT), u"AUTRE");
}

// Each pupil of the array gets a free workspace login of 16 characters
// drawn for him.
TEST_F(ElevesAuthentifiants, ModifierLoginENTTableau) {
  const uint32_t a = CreerEleve(u"ALPHA", true);
  const uint32_t b = CreerEleve(u"BETA");
  const std::vector<uint32_t> deux{a, b};
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->ModifierLoginENTTableau(deux, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  std::set<Chaine> logins;
  for (const uint32_t eleve : deux) {
    const Chaine login = Login(LireEleve(eleve).NumeroAuthentifiantENT);
    EXPECT_EQ(login.size(), 16u);
    logins.insert(login);
    EXPECT_EQ(LireEleve(eleve).NumeroAuthentifiantCAS, 0u);
  }
  EXPECT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins.count(u"ALPHAENT") + logins.count(u"BETAENT"), 0u);
}

// The CAS identity is made when missing, else only its login changes.
TEST_F(ElevesAuthentifiants, ModifierLoginCAS) {
  const uint32_t a = CreerEleve(u"ALPHA");
  const uint32_t nombre = Authentifiants().NbArticles();
  Service->ModifierLoginCAS(a, Hexa(u"cas.alpha"));
  const uint32_t cas = LireEleve(a).NumeroAuthentifiantCAS;
  ASSERT_NE(cas, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), nombre + 1);
  TypeAuthentifiant lu = LireAuthentifiant(cas);
  EXPECT_EQ(lu.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(lu.GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(lu.Login.GetLogin(), u"CAS.ALPHA");
  EXPECT_EQ(lu.MotDePasse.GetMotDePasse(), u"");

  Service->ModifierLoginCAS(a, Hexa(u"cas.autre"));
  EXPECT_EQ(LireEleve(a).NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(Authentifiants().NbArticles(), nombre + 1);
  EXPECT_EQ(Login(cas), u"CAS.AUTRE");

  // A malformed login makes nothing.
  const uint32_t b = CreerEleve(u"BETA");
  const std::string avant = Etat();
  EXPECT_THROW(Service->ModifierLoginCAS(b, u"ZZ"), EConvertError);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ElevesAuthentifiants, ModifierMotDePasse) {
  const uint32_t a = CreerEleve(u"ALPHA");
  const uint32_t propre = LireEleve(a).NumeroAuthentifiant;
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasseBrut(u"Secret7");
  for (const bool masquer : {true, false}) {
    Service->ModifierMotDePasse(a, motDePasse.EnHexa(), masquer);
    EXPECT_EQ(LireAuthentifiant(propre).MotDePasse.GetMotDePasse(), u"Secret7");
    EXPECT_EQ(static_cast<bool>(LireAuthentifiant(propre).MasquerMDP), masquer);
  }
}

// All the CAS identities of the array go, or none.
TEST_F(ElevesAuthentifiants, SupprimerLoginCASTableau) {
  const uint32_t a = CreerEleve(u"ALPHA", true);
  const uint32_t b = CreerEleve(u"BETA");
  const uint32_t c = CreerEleve(u"GAMMA", true);
  const uint32_t casA = LireEleve(a).NumeroAuthentifiantCAS;
  // Without CAS identity (or without row): nothing changes, and it succeeds.
  std::string avant = Etat();
  for (const auto option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces})
    EXPECT_EQ(Service->SupprimerLoginCASTableau(std::vector<uint32_t>{b, c + 50}, option), nullptr);
  EXPECT_EQ(Etat(), avant);

  // A teacher shares C's CAS credential: its deletion asks the teachers'
  // service, which this base lacks. A's deletion goes back with it.
  TypeProfesseur professeur{};
  professeur.Nom = u"PROF";
  professeur.NumeroAuthentifiantCAS = LireEleve(c).NumeroAuthentifiantCAS;
  LignesEssai::LigneBrute(*Base().XiProfesseur(), professeur);
  avant = Etat();
  EXPECT_NE(MessageDe([&] {
              Service->SupprimerLoginCASTableau(std::vector<uint32_t>{a, c}, OOT_ContinuerSiErreurRetourSucces);
            }).find(u"Service non recensé"),
            Chaine::npos);
  EXPECT_EQ(Etat(), avant);

  EXPECT_EQ(Service->SupprimerLoginCASTableau(std::vector<uint32_t>{a, b}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(LireEleve(a).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Authentifiants().ArticleExiste(casA));
}

// ---- Initial credentials

TEST_F(ElevesAuthentifiants, AffecterAuthentifiantInitialDeGenre) {
  struct Cas {
    TypeGenreAuthentifiant genre;
    // The login's length, or 0 for a CAS identity that only goes.
    size_t longueur;
    size_t longueurMotDePasse;
  };
  const Cas cas[] = {{GAut_Tarvik, 5, 6}, {GAut_ENT, 16, 0}, {GAut_CAS, 0, 0}};
  for (const Cas& c : cas) {
    const uint32_t eleve = CreerEleve(u"DURAND" + IntToStr(c.genre), true);
    const TypeEleve avant = LireEleve(eleve);
    const uint32_t nombre = Authentifiants().NbArticles();
    Service->AffecterAuthentifiantInitialDeGenre(eleve, c.genre);
    const TypeEleve apres = LireEleve(eleve);
    // The old credential stays: whoever asks deletes it.
    EXPECT_EQ(Authentifiants().NbArticles(), nombre + (c.longueur != 0 ? 1 : 0)) << c.genre;
    EXPECT_EQ(apres.NumeroAuthentifiant != avant.NumeroAuthentifiant, c.genre == GAut_Tarvik);
    EXPECT_EQ(apres.NumeroAuthentifiantENT != avant.NumeroAuthentifiantENT, c.genre == GAut_ENT);
    EXPECT_EQ(apres.NumeroAuthentifiantCAS, c.genre == GAut_CAS ? 0u : avant.NumeroAuthentifiantCAS);
    if (c.longueur == 0) continue;
    const uint32_t nouveau = c.genre == GAut_Tarvik ? apres.NumeroAuthentifiant : apres.NumeroAuthentifiantENT;
    const TypeAuthentifiant lu = LireAuthentifiant(nouveau);
    EXPECT_EQ(lu.GenreAuthentifiant, c.genre);
    EXPECT_EQ(lu.GenreConnexion, GConnex_Eleves);
    EXPECT_EQ(static_cast<size_t>(lu.MotDePasse.Longueur()), c.longueurMotDePasse) << c.genre;
    if (c.genre == GAut_Tarvik)
      EXPECT_EQ(lu.Login.GetLogin().substr(0, 6), u"DURAND");
    else
      EXPECT_EQ(lu.Login.GetLogin().size(), c.longueur);
  }

  // A pupil has no grade-book credential: refused, nothing made.
  const uint32_t eleve = CreerEleve(u"ALPHA");
  const std::string avant = Etat();
  EXPECT_THROW(Service->AffecterAuthentifiantInitialDeGenre(eleve, GAut_Tessarin), EArgumentInvalide);
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(Service->AffecterAuthentifiantInitialDeGenre(eleve + 50, GAut_Tarvik), EExceptionArticleInexistant);
}

// The credentials service deleting a pupil's credential has him given a
// new one of its kind; his CAS identity just goes.
TEST_F(ElevesAuthentifiants, SuppressionParLeServiceDesAuthentifiants) {
  const uint32_t a = CreerEleve(u"ALPHA", true);
  const TypeEleve avant = LireEleve(a);
  const IPtr<IServiceAuthentifiant> authentifiants = ServicesInvocables::Service<IServiceAuthentifiant>(B.Liste());
  authentifiants->Supprimer(avant.NumeroAuthentifiant);
  authentifiants->Supprimer(avant.NumeroAuthentifiantCAS);
  const TypeEleve apres = LireEleve(a);
  EXPECT_FALSE(Authentifiants().ArticleExiste(avant.NumeroAuthentifiant));
  EXPECT_TRUE(Authentifiants().ArticleExiste(apres.NumeroAuthentifiant));
  EXPECT_NE(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
}

// ---- Export identifiers

TEST_F(ElevesAuthentifiants, ReserverIdPrvSiNonAttribue) {
  const uint32_t cAucun = 0xFFFFFFFFu;
  struct Cas {
    const char* nom;
    uint32_t stocke;
    // The identifier expected, cAucun for the pupil's ident.
    uint32_t trouve;
    // The value stored afterwards, cAucun for the ident + 100000.
    uint32_t apres;
  };
  const Cas cas[] = {
      {"attribué", 42, 42, 42},
      {"aucun, son ident libre", cAucun, cAucun, cAucun},
      {"réservé", 100007, 7, 100007},
  };
  for (const Cas& c : cas) {
    const uint32_t eleve = CreerEleve(u"IDPRV" + DepuisUtf8(c.nom));
    LignesEssai::Changer(Eleves(), eleve, [&](TypeEleve& E) { E.IdPrv = c.stocke; });
    const uint32_t ident = LireEleve(eleve).Ident;
    uint32_t trouve = 0;
    Service->ReserverIdPrvSiNonAttribue(eleve, trouve);
    EXPECT_EQ(trouve, c.trouve == cAucun ? ident : c.trouve) << c.nom;
    EXPECT_EQ(LireEleve(eleve).IdPrv, c.apres == cAucun ? ident + 100000 : c.apres) << c.nom;
  }

  // His ident held by another pupil: one drawn at random, free.
  const uint32_t eleve = CreerEleve(u"TIRE");
  const uint32_t autre = CreerEleve(u"TENANT");
  const uint32_t ident = LireEleve(eleve).Ident;
  LignesEssai::Changer(Eleves(), autre, [&](TypeEleve& E) { E.IdPrv = ident; });
  uint32_t trouve = 0;
  Service->ReserverIdPrvSiNonAttribue(eleve, trouve);
  EXPECT_LT(trouve, 100000u);
  EXPECT_NE(trouve, ident);
  EXPECT_EQ(LireEleve(eleve).IdPrv, trouve + 100000);

  EXPECT_THROW(Service->ReserverIdPrvSiNonAttribue(autre + 50, trouve), EExceptionArticleInexistant);
}

TEST_F(ElevesAuthentifiants, ModifierIdPrvEtIdentSconet) {
  const uint32_t a = CreerEleve(u"ALPHA");
  Service->ModifierIdPrv(a, 123456);
  Service->ModifierIdentSconet(a, 789);
  EXPECT_EQ(LireEleve(a).IdPrv, 123456u);
  EXPECT_EQ(LireEleve(a).IdentSconet, 789u);
  EXPECT_THROW(Service->ModifierIdPrv(a + 50, 1), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierIdentSconet(a + 50, 1), EExceptionArticleInexistant);
}

}  // namespace ServicesEleveAuthentifiantsTest
