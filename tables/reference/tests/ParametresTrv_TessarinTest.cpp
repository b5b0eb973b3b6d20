// The grade-book import block: its ident counters of the bases of origin
// (with their serialised bytes), the copies of deleted articles filed by
// table, and its reset.
#include "tables/settings/ParametresTrv_Tessarin.h"

#include <gtest/gtest.h>

#include <functional>

#include "datacore/ExceptionsXi.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "platform/Exceptions.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/reference/tests/TableTrv_PersonneEssai.h"
#include "tables/reference/tests/TableTrv_QualiteEssai.h"

namespace ParametresTrv_TessarinTest {

namespace {

std::string Hex(const std::vector<uint8_t>& AOctets) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string hex;
  for (uint8_t o : AOctets) {
    hex += kChiffres[o >> 4];
    hex += kChiffres[o & 15];
  }
  return hex;
}

std::vector<uint8_t> Octets(const std::string& AHex) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHex.size(); i += 2) octets.push_back(static_cast<uint8_t>(std::stoi(AHex.substr(i, 2), nullptr, 16)));
  return octets;
}

std::string Ecrire(TCompteurIdentBaseDOrigine& ACompteur) {
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  ACompteur.Serialiser(&formatter, TFSComplet::Classe());
  return Hex(flux.Bytes());
}

void Lire(TCompteurIdentBaseDOrigine& ACompteur, const std::string& AHex) {
  TBytesStream flux(Octets(AHex));
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  ACompteur.Deserialiser(&formatter, TFSComplet::Classe());
}

uint32_t CreerQualite(TXiQualiteEssai& ATable, const char16_t* ALibelle) {
  TypeQualiteEssai qualite{};
  ATable.InitialiserArticle(qualite);
  qualite.Libelle = ALibelle;
  return ATable.Creer(&qualite);
}

}  // namespace

TEST(CompteurIdentBaseDOrigine, CompteursParNomDeTable) {
  TCompteurIdentBaseDOrigine compteur;
  EXPECT_EQ(compteur.GetCompteur(u"TXiDevoir"), 0u);
  compteur.SetCompteur(u"TXiDevoir", 12);
  compteur.SetCompteur(u"TXiEvaluation", 3);
  compteur.SetCompteur(u"TXiDevoir", 40);
  EXPECT_EQ(compteur.GetCompteur(u"TXiDevoir"), 40u);
  EXPECT_EQ(compteur.GetCompteur(u"txidevoir"), 0u);
  EXPECT_EQ(compteur.NombreEntrees(), 2);
  compteur.Vider();
  EXPECT_EQ(compteur.NombreEntrees(), 0);
  EXPECT_EQ(compteur.GetCompteur(u"TXiEvaluation"), 0u);
}

TEST(CompteurIdentBaseDOrigine, OctetsEcritsEtRelus) {
  TCompteurIdentBaseDOrigine compteur;
  compteur.SetCompteur(u"AB", 0x01020304);
  compteur.SetCompteur(u"é", 5);
  // Count, then each name (byte count, UTF-8) and counter, in order of entry.
  const std::string attendu = "02000000" "02000000" "4142" "04030201" "02000000" "C3A9" "05000000";
  EXPECT_EQ(Ecrire(compteur), attendu);

  TCompteurIdentBaseDOrigine relu;
  relu.SetCompteur(u"Ancienne", 9);
  Lire(relu, attendu);
  EXPECT_EQ(relu.NombreEntrees(), 2);
  EXPECT_EQ(relu.GetCompteur(u"AB"), 0x01020304u);
  EXPECT_EQ(relu.GetCompteur(u"é"), 5u);
  EXPECT_EQ(relu.GetCompteur(u"Ancienne"), 0u);
  EXPECT_EQ(Ecrire(relu), attendu);
}

TEST(CompteurIdentBaseDOrigine, FluxMalFormes) {
  const struct {
    const char* nom;
    const char* octets;
  } cas[] = {
      {"nombre négatif", "FFFFFFFF"},
      {"nombre plus grand que le flux", "10000000" "02000000" "4142" "04030201"},
      {"entrée coupée", "02000000" "02000000" "4142" "04030201" "02000000" "C3"},
      {"compteur coupé", "01000000" "02000000" "4142" "0403"},
      {"rien", ""},
  };
  for (const auto& k : cas) {
    TCompteurIdentBaseDOrigine compteur;
    compteur.SetCompteur(u"X", 1);
    EXPECT_THROW(Lire(compteur, k.octets), Exception) << k.nom;
    // Never half an association.
    EXPECT_EQ(compteur.NombreEntrees(), 0) << k.nom;
  }
}

TEST(CompteurIdentBaseDOrigine, DeclareParmiLesClassesSerialisables) {
  DeclarerCompteurIdentBaseDOrigine();
  IPtr<IMetaInfoClasse> meta = TCompteurIdentBaseDOrigine::GetMetaInfoClasse();
  ASSERT_TRUE(meta);
}

TEST(ArticlesSupprimes, CopiesParTableEtParIdent) {
  TXiQualiteEssai qualites;
  TXiPersonneEssai personnes(&qualites);
  const uint32_t a = CreerQualite(qualites, u"A");
  const uint32_t b = CreerQualite(qualites, u"B");
  const uint32_t identA = qualites.GetIdentDeNumero(a);
  const uint32_t identB = qualites.GetIdentDeNumero(b);

  TParametresTessarin bloc;
  TArticlesSupprimes& supprimes = *bloc.GetArticlesSupprimes();
  supprimes.AjouterArticleSupprime(&qualites, a);
  supprimes.AjouterArticleSupprime(&qualites, b);
  // An absent article adds nothing, but files the table.
  supprimes.AjouterArticleSupprime(&qualites, 99);
  EXPECT_EQ(supprimes.NombreTables(), 1);
  TXiClientServeur_* copies = supprimes.GetArticles(&qualites);
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(copies->NbArticles(), 2u);
  // The copies keep the idents the grade-books know.
  EXPECT_NE(copies->GetNumeroDIdent(identA), 0u);
  EXPECT_NE(copies->GetNumeroDIdent(identB), 0u);
  TypeQualiteEssai copie{};
  copies->CopierArticle(copies->GetNumeroDIdent(identB), &copie);
  EXPECT_EQ(copie.Libelle, u"B");
  // Without a stored table, a table is filed under its class name.
  EXPECT_EQ(TArticlesSupprimes::NomDonnee(&qualites), u"TXiQualiteEssai");
  EXPECT_EQ(supprimes.GetArticles(&personnes), nullptr);

  supprimes.EnleverArticleSupprime(u"TXiQualiteEssai", identA);
  EXPECT_EQ(copies->NbArticles(), 1u);
  EXPECT_EQ(copies->GetNumeroDIdent(identA), 0u);
  EXPECT_THROW(supprimes.EnleverArticleSupprime(u"TXiQualiteEssai", identA), EExceptionArticleInexistant);
  // No table under that name: nothing.
  supprimes.EnleverArticleSupprime(u"Inconnue", identB);
  EXPECT_EQ(supprimes.GetArticles(nullptr), nullptr);

  bloc.GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiQualiteEssai", 7);
  bloc.SetIndicateurImport(true);
  bloc.Initialiser();
  EXPECT_EQ(supprimes.NombreTables(), 0);
  EXPECT_EQ(supprimes.GetArticles(&qualites), nullptr);
  EXPECT_EQ(bloc.GetCompteurIdentBaseDOrigine()->NombreEntrees(), 0);
  // The flag and date belong to the stored group alone.
  EXPECT_TRUE(bloc.GetIndicateurImport());
}

// A copy remembers the ident of the row each of its references named when
// it was kept, even once that row is gone: deleted before it (and kept),
// after it, or its number taken by another row since.
TEST(ArticlesSupprimes, IdentsNommesParLesCopies) {
  struct Cas {
    const char* nom;
    // Deletes or replaces the quality the person names, around the
    // person's deletion (AGarderPersonne); true when the quality is kept.
    std::function<void(TXiQualiteEssai&, TArticlesSupprimes&, uint32_t AQualite,
                       const std::function<void()>& AGarderPersonne)>
        scenario;
    bool nommeLaQualite;
  };
  const Cas cas[] = {
      {"qualité vivante",
       [](TXiQualiteEssai&, TArticlesSupprimes&, uint32_t, const std::function<void()>& AGarder) { AGarder(); }, true},
      {"qualité supprimée après la personne",
       [](TXiQualiteEssai& AQualites, TArticlesSupprimes& ASupprimes, uint32_t AQualite,
          const std::function<void()>& AGarder) {
         AGarder();
         ASupprimes.AjouterArticleSupprime(&AQualites, AQualite);
         ASSERT_TRUE(AQualites.TXiCourant::Supprimer(AQualite));
       },
       true},
      {"qualité supprimée avant la personne",
       [](TXiQualiteEssai& AQualites, TArticlesSupprimes& ASupprimes, uint32_t AQualite,
          const std::function<void()>& AGarder) {
         ASupprimes.AjouterArticleSupprime(&AQualites, AQualite);
         ASSERT_TRUE(AQualites.TXiCourant::Supprimer(AQualite));
         AGarder();
       },
       true},
      {"numéro de la qualité repris",
       [](TXiQualiteEssai& AQualites, TArticlesSupprimes& ASupprimes, uint32_t AQualite,
          const std::function<void()>& AGarder) {
         AGarder();
         ASupprimes.AjouterArticleSupprime(&AQualites, AQualite);
         ASSERT_TRUE(AQualites.TXiCourant::Supprimer(AQualite));
         ASSERT_EQ(CreerQualite(AQualites, u"Autre"), AQualite);
       },
       true},
      // Gone without a copy before the person was kept: nothing to name.
      {"qualité supprimée sans copie avant",
       [](TXiQualiteEssai& AQualites, TArticlesSupprimes&, uint32_t AQualite, const std::function<void()>& AGarder) {
         ASSERT_TRUE(AQualites.TXiCourant::Supprimer(AQualite));
         AGarder();
       },
       false},
  };
  for (const Cas& c : cas) {
    TXiQualiteEssai qualites;
    TXiPersonneEssai personnes(&qualites);
    personnes.DeclarerReferences();
    const uint32_t qualite = CreerQualite(qualites, u"Q");
    const uint32_t identQualite = qualites.GetIdentDeNumero(qualite);
    TypePersonneEssai personne{};
    personnes.InitialiserArticle(personne);
    personne.Nom = u"Martin";
    personne.NumeroQualite = qualite;
    const uint32_t numero = personnes.Creer(&personne);
    const uint32_t identPersonne = personnes.GetIdentDeNumero(numero);
    TArticlesSupprimes supprimes;
    c.scenario(qualites, supprimes, qualite, [&] {
      supprimes.AjouterArticleSupprime(&personnes, numero);
      ASSERT_TRUE(personnes.TXiCourant::Supprimer(numero));
    });
    TXiClientServeur_* copies = supprimes.GetArticles(&personnes);
    ASSERT_NE(copies, nullptr) << c.nom;
    const uint32_t copie = copies->GetNumeroDIdent(identPersonne);
    ASSERT_NE(copie, 0u) << c.nom;
    EXPECT_EQ(supprimes.IdentReference(&personnes, copie, u"NumeroQualite"), c.nommeLaQualite ? identQualite : 0u)
        << c.nom;
    // A field without reference names nothing.
    EXPECT_EQ(supprimes.IdentReference(&personnes, copie, u"Nom"), 0u) << c.nom;
    EXPECT_EQ(supprimes.EstConserve(&qualites, identQualite), supprimes.GetArticles(&qualites) != nullptr) << c.nom;
    // Taken off the lists, the copy's references go with it.
    supprimes.EnleverArticleSupprime(TArticlesSupprimes::NomDonnee(&personnes), identPersonne);
    EXPECT_EQ(supprimes.ReferencesConservees(&personnes, copie), nullptr) << c.nom;
  }
}

}  // namespace ParametresTrv_TessarinTest
