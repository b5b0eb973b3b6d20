// The kept deleted articles of a grade-book base: taken from the block's
// copies by stored table NAME, serialised, read back and rebuilt into the
// block's copies.
#include "storage/settings/NetParametresTrv_ArticlesSupprimesTessarin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/CommandeArticle.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/people/NetTableTrv_Coordonnees.h"
#include "storage/structure/NetTableTrv_Departement.h"
#include "storage/structure/NetTableTrv_Ville.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"

namespace NetParametresTrv_ArticlesSupprimesTessarinTest {

TEST(NetParametresTrv_ArticlesSupprimesTessarin, RafraichiEcritReluReconstruit) {
  TContexteStockageEssai source;
  source.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  ASSERT_NE(source.NetVilles(), nullptr);
  TypeVille ville{0, u"Lyon", 0, Chaine()};
  const uint32_t numero = source.Villes()->Creer(&ville);
  const uint32_t ident = source.Villes()->GetIdentDeNumero(numero);
  TArticlesSupprimes* supprimes = source.BaseXi->ParametresTessarin()->GetArticlesSupprimes();
  supprimes->AjouterArticleSupprime(source.Villes(), numero);

  TNetArticlesSupprimes articles(source.Base.get());
  articles.RafraichirDepuis(*supprimes);
  ASSERT_EQ(articles.Listes().size(), 1u);
  ASSERT_EQ(articles.Listes().count(u"VILLEESSAI"), 1u);
  EXPECT_EQ(articles.Listes().at(u"VILLEESSAI")->Nombre(), 1);

  TBytesStream flux;
  {
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    articles.Serialiser(&formatter, TFSComplet::Classe());
  }
  // One table: I 1, then the NAME.
  EXPECT_EQ(HexStockage(flux.Bytes()).substr(0, 8), "01000000");

  TContexteStockageEssai cible;
  cible.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  flux.SetPosition(0);
  TNetArticlesSupprimes relus(cible.Base.get());
  {
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    relus.Deserialiser(&formatter, TFSComplet::Classe());
  }
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  TArticlesSupprimes* copies = cible.BaseXi->ParametresTessarin()->GetArticlesSupprimes();
  relus.ReconstruireDans(*copies);
  TXiClientServeur_* table = copies->GetArticles(cible.Villes());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(TXi::NbArticles(table), 1u);
  EXPECT_NE(table->GetNumeroDIdent(ident), 0u);
  // The live table itself is untouched.
  EXPECT_EQ(TXi::NbArticles(cible.Villes()), 0u);
}

namespace {

// Departments, towns (naming their department) and contact details (naming
// a town and a department) in their stored forms of the integrated base.
struct TCascadeEssai {
  TCascadeEssai() {
    Contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurDepartement::Instancier(ANetBase);
      TInstanciateurVille::Instancier(ANetBase);
      TInstanciateurCoordonnees::Instancier(ANetBase);
    };
    Contexte.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  }
  TXiClientServeur_* Departements() const { return Contexte.Departements(); }
  TXiClientServeur_* Villes() const { return Contexte.Villes(); }
  TXiClientServeur_* Coordonnees() const { return Contexte.BaseXi->XiCoordonnees(); }
  TArticlesSupprimes& Supprimes() const { return *Contexte.BaseXi->ParametresTessarin()->GetArticlesSupprimes(); }

  uint32_t Departement(const Chaine& ACode) { return Contexte.CreerDepartement(ACode, u"D" + ACode); }
  uint32_t Ville(const Chaine& ALibelle, uint32_t ADepartement) {
    TypeVille ville{0, ALibelle, ADepartement, Chaine()};
    return Villes()->Creer(&ville);
  }
  uint32_t Adresse(uint32_t AVille, uint32_t ADepartement) {
    TypeCoordonnees coordonnees{};
    coordonnees.Adresse1 = u"1 rue Haute";
    coordonnees.NumeroVille = AVille;
    coordonnees.NumeroDepartement = ADepartement;
    return Coordonnees()->Creer(&coordonnees);
  }
  uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->GetIdentDeNumero(ANumero); }
  // Kept, then deleted from its table (as a cascade deletes, what names
  // the row first); the row's ident.
  uint32_t Supprimer(TXiClientServeur_* ATable, uint32_t ANumero) {
    const uint32_t ident = Ident(ATable, ANumero);
    Supprimes().AjouterArticleSupprime(ATable, ANumero);
    EXPECT_TRUE(ATable->TXiCourant::Supprimer(ANumero));
    return ident;
  }

  TContexteStockageEssai Contexte;
};

std::vector<uint8_t> Serialiser(TNetArticlesSupprimes& AArticles) {
  TBytesStream flux;
  {
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    AArticles.Serialiser(&formatter, TFSComplet::Classe());
  }
  return flux.Bytes();
}

void Deserialiser(TNetArticlesSupprimes& AArticles, const std::vector<uint8_t>& AOctets) {
  TBytesStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int32_t>(AOctets.size()));
  flux.SetPosition(0);
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  AArticles.Deserialiser(&formatter, TFSComplet::Classe());
}

// The ident a kept article of that NAME and ident names in its stored
// record's reference field; 0 when the article is not in the list.
uint32_t IdentStocke(const TNetArticlesSupprimes& AArticles, const Chaine& ANom, uint32_t AIdent,
                     const std::function<uint32_t(const void*)>& AChamp) {
  const auto liste = AArticles.Listes().find(ANom);
  if (liste == AArticles.Listes().end()) return 0;
  for (int32_t i = 0; i < liste->second->Nombre(); ++i)
    if (liste->second->Article(i)->GetIdent() == AIdent)
      return AChamp(liste->second->Article(i)->GetConteneur()->FAdresseValeur);
  return 0;
}

uint32_t DepartementDeVille(const void* AStocke) { return static_cast<const TypeNetVille*>(AStocke)->IdentDepartement; }
uint32_t VilleDAdresse(const void* AStocke) { return static_cast<const TypeNetCoordonnees*>(AStocke)->IdentVille; }
uint32_t DepartementDAdresse(const void* AStocke) {
  return static_cast<const TypeNetCoordonnees*>(AStocke)->IdentDepartement;
}

// What a kept row names: the row's table, NAME and ident, the reference
// field (in memory and in the stored record) and the ident it must name.
struct TAttendu {
  TXiClientServeur_* Table;
  Chaine Nom;
  uint32_t Ident;
  Chaine Champ;
  uint32_t (*Stocke)(const void*);
  uint32_t IdentNomme;
};

}  // namespace

// A kept row that names another deleted row: written with the ident of
// that row when it is kept too, and read back naming it; the same bytes
// once read back and written again.
TEST(NetParametresTrv_ArticlesSupprimesTessarin, CascadeEcriteEtRelueEntiere) {
  struct Cas {
    const char* nom;
    // Builds the rows and deletions; what the kept rows must name.
    std::function<std::vector<TAttendu>(TCascadeEssai&)> preparer;
  };
  const Cas cas[] = {
      {"un département et deux de ses villes",
       [](TCascadeEssai& AE) {
         const uint32_t d = AE.Departement(u"69");
         const uint32_t v1 = AE.Ville(u"Lyon", d), v2 = AE.Ville(u"Bron", d);
         const uint32_t iv1 = AE.Supprimer(AE.Villes(), v1), iv2 = AE.Supprimer(AE.Villes(), v2);
         const uint32_t id = AE.Supprimer(AE.Departements(), d);
         return std::vector<TAttendu>{{AE.Villes(), u"VILLE", iv1, u"NumeroDepartement", DepartementDeVille, id},
                                      {AE.Villes(), u"VILLE", iv2, u"NumeroDepartement", DepartementDeVille, id}};
       }},
      {"le département supprimé avant sa ville",
       [](TCascadeEssai& AE) {
         const uint32_t d = AE.Departement(u"42");
         const uint32_t v = AE.Ville(u"Roanne", d);
         const uint32_t id = AE.Supprimer(AE.Departements(), d);
         const uint32_t iv = AE.Supprimer(AE.Villes(), v);
         return std::vector<TAttendu>{{AE.Villes(), u"VILLE", iv, u"NumeroDepartement", DepartementDeVille, id}};
       }},
      {"une chaîne de trois",
       [](TCascadeEssai& AE) {
         const uint32_t d = AE.Departement(u"38");
         const uint32_t v = AE.Ville(u"Vienne", d);
         const uint32_t c = AE.Adresse(v, d);
         const uint32_t ic = AE.Supprimer(AE.Coordonnees(), c);
         const uint32_t iv = AE.Supprimer(AE.Villes(), v);
         const uint32_t id = AE.Supprimer(AE.Departements(), d);
         return std::vector<TAttendu>{
             {AE.Coordonnees(), u"COORDONNEES", ic, u"NumeroVille", VilleDAdresse, iv},
             {AE.Coordonnees(), u"COORDONNEES", ic, u"NumeroDepartement", DepartementDAdresse, id},
             {AE.Villes(), u"VILLE", iv, u"NumeroDepartement", DepartementDeVille, id}};
       }},
      {"une ville d'un département vivant",
       [](TCascadeEssai& AE) {
         const uint32_t d = AE.Departement(u"01");
         const uint32_t v = AE.Ville(u"Bourg", d);
         const uint32_t iv = AE.Supprimer(AE.Villes(), v);
         return std::vector<TAttendu>{
             {AE.Villes(), u"VILLE", iv, u"NumeroDepartement", DepartementDeVille, AE.Ident(AE.Departements(), d)}};
       }},
      {"le numéro du département repris depuis",
       [](TCascadeEssai& AE) {
         const uint32_t d = AE.Departement(u"73");
         const uint32_t v = AE.Ville(u"Chambéry", d);
         const uint32_t iv = AE.Supprimer(AE.Villes(), v);
         const uint32_t id = AE.Supprimer(AE.Departements(), d);
         // A new department takes the freed number.
         EXPECT_EQ(AE.Departement(u"74"), d);
         return std::vector<TAttendu>{{AE.Villes(), u"VILLE", iv, u"NumeroDepartement", DepartementDeVille, id}};
       }},
  };
  for (const Cas& c : cas) {
    TCascadeEssai e;
    const std::vector<TAttendu> attendus = c.preparer(e);
    TNetArticlesSupprimes articles(e.Contexte.Base.get());
    ASSERT_NO_THROW(articles.RafraichirDepuis(e.Supprimes())) << c.nom;
    for (const TAttendu& a : attendus)
      EXPECT_EQ(IdentStocke(articles, a.Nom, a.Ident, a.Stocke), a.IdentNomme) << c.nom << " " << VersUtf8(a.Champ);
    const std::vector<uint8_t> octets = Serialiser(articles);

    // Read back into the same base: the copies name the same rows.
    TNetArticlesSupprimes relus(e.Contexte.Base.get());
    Deserialiser(relus, octets);
    relus.ReconstruireDans(e.Supprimes());
    for (const TAttendu& a : attendus) {
      TXiClientServeur_* copies = e.Supprimes().GetArticles(a.Table);
      ASSERT_NE(copies, nullptr) << c.nom;
      const uint32_t copie = copies->GetNumeroDIdent(a.Ident);
      ASSERT_NE(copie, 0u) << c.nom;
      EXPECT_EQ(e.Supprimes().IdentReference(a.Table, copie, a.Champ), a.IdentNomme)
          << c.nom << " " << VersUtf8(a.Champ);
    }
    TNetArticlesSupprimes reecrits(e.Contexte.Base.get());
    ASSERT_NO_THROW(reecrits.RafraichirDepuis(e.Supprimes())) << c.nom;
    EXPECT_EQ(HexStockage(Serialiser(reecrits)), HexStockage(octets)) << c.nom;
  }
}

// A kept row naming a row that is neither live nor kept cannot be written.
TEST(NetParametresTrv_ArticlesSupprimesTessarin, ReferenceNiVivanteNiConserveeRefusee) {
  TCascadeEssai e;
  const uint32_t d = e.Departement(u"26");
  const uint32_t v = e.Ville(u"Valence", d);
  e.Supprimer(e.Villes(), v);
  ASSERT_TRUE(e.Departements()->TXiCourant::Supprimer(d));
  TNetArticlesSupprimes articles(e.Contexte.Base.get());
  try {
    articles.RafraichirDepuis(e.Supprimes());
    ADD_FAILURE() << "écrit";
  } catch (EExceptionSerialisationArticle& ex) {
    const std::string arbre = ArbreResultatStockage(ex.GetResultat());
    EXPECT_NE(arbre.find("Erreur conversion sérialisation TXiVille"), std::string::npos) << arbre;
    EXPECT_NE(arbre.find("Article inexistant TXiDepartement - Numero = " + std::to_string(d)), std::string::npos)
        << arbre;
  }
}

}  // namespace NetParametresTrv_ArticlesSupprimesTessarinTest
