// Finders by key: values of each kind written into the key's fields, the
// lookups over them, and the refusals of keys that do not fit the index.
#include "tables/common/CleIndex.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/BaseTrvEssai.h"

namespace CleIndexTest {

namespace {

const TDateTime kDate1 = EncodeDate(2012, 5, 1);
const TDateTime kDate2 = EncodeDate(2013, 6, 2);

struct TBaseCles : TBaseTrvEssai {
  TBaseCles() {
    CreerArticlesInitiaux();
    CreerPersonne(u"Dupont", u"Jean", kDate1);   // 1
    CreerPersonne(u"Dupont", u"Jean", kDate2);   // 2
    CreerPersonne(u"Dupont", u"Alice", kDate1);  // 3
    CreerPersonne(u"Morin", u"Jean", kDate1);    // 4
  }
};

TEST(CleIndex, ValeursDeChaqueGenre) {
  TBaseCles base;
  TXiPersonneEssai& p = *base.Personnes;
  // Texts, a date (real), an unsigned number, an enumeration value, a Boolean.
  EXPECT_EQ(NumeroDeCle(p.FIndexNomPrenomNaissance, {u"Dupont", Chaine(u"Jean"), kDate2}), 2u);
  EXPECT_EQ(NumeroDeCle(p.FIndexQualite, {base.Qualites->GetQualite(OCQE_Pre_Monsieur)}), 1u);
  EXPECT_EQ(NumeroDeCle(base.Qualites->FIndexOrigineCreation, {OCQE_Pre_Docteur}), 3u);
  EXPECT_EQ(NumeroDeCle(p.FIndexArchiveNomPrenom, {Boolean(false), ChaineVue(u"Morin")}), 4u);
  EXPECT_EQ(NumeroDeCle(p.FIndexArchiveNomPrenom, {false, u"Morin"}), 4u);
  EXPECT_EQ(NumeroDeCle(p.FIndexArchiveNomPrenom, {Boolean(true)}), 0u);
}

TEST(CleIndex, PremierEgalListeNombreExistenceEtParcours) {
  TBaseCles base;
  TIndexComparaison_* index = base.Personnes->FIndexNomPrenomNaissance;
  // On the leading fields only, in index order (Alice before Jean).
  EXPECT_EQ(NumeroDeCle(index, {u"Dupont"}), 3u);
  TDynArray<uint32_t> numeros;
  GetNumerosDeCle(index, {u"Dupont", u"Jean"}, numeros);
  ASSERT_EQ(numeros.Length(), 2);
  EXPECT_EQ(numeros[0], 1u);
  EXPECT_EQ(numeros[1], 2u);
  TypeListeCardinal liste;
  liste.Ajouter(99);
  AjouterNumerosDeCle(index, {u"Dupont"}, liste);
  ASSERT_EQ(liste.Count(), 4);
  EXPECT_EQ(liste.Element(0), 99u);
  EXPECT_EQ(liste.Element(1), 3u);
  const TypeListeCardinal nouvelle = ListeNumerosDeCle(index, {u"Dupont", u"Jean"});
  ASSERT_EQ(nouvelle.Count(), 2);
  EXPECT_EQ(nouvelle.Element(0), 1u);
  EXPECT_EQ(nouvelle.Element(1), 2u);
  EXPECT_EQ(ListeNumerosDeCle(index, {u"Durand"}).Count(), 0);
  EXPECT_EQ(NbArticlesDeCle(index, {u"Dupont"}), 3);
  EXPECT_EQ(NbArticlesDeCle(index, {u"Durand"}), 0);
  EXPECT_TRUE(ExisteCle(index, {u"Morin", u"Jean", kDate1}));
  EXPECT_FALSE(ExisteCle(index, {u"Morin", u"Jean", kDate2}));

  // A walk from a key that is not there starts at the next one.
  TParcoursIndex parcours;
  EXPECT_FALSE(InitParcoursDeCle(parcours, index, {u"Dupuis"}));
  ASSERT_TRUE(ParcoursSuivant(parcours));
  EXPECT_EQ(parcours.NumeroCourant, 4u);
  EXPECT_FALSE(ParcoursSuivant(parcours));
  EXPECT_FALSE(InitParcoursDeCle(parcours, index, {u"Zola"}));
  EXPECT_FALSE(ParcoursSuivant(parcours));
}

TEST(CleIndex, CleQuiNeConvientPasALIndex) {
  TBaseCles base;
  TIndexComparaison_* index = base.Personnes->FIndexNomPrenomNaissance;
  struct Cas {
    const char* nom;
    std::function<void()> chercher;
    const char* message;
  };
  const Cas kCas[] = {
      {"nombre pour un texte", [&] { NumeroDeCle(index, {1u}); },
       "Valeur de clé incompatible avec le champ Nom"},
      {"texte pour une date", [&] { NumeroDeCle(index, {u"Dupont", u"Jean", u"2012"}); },
       "Valeur de clé incompatible avec le champ InfoNaissance.Date"},
      {"texte pour un nombre", [&] { NumeroDeCle(base.Personnes->FIndexQualite, {u"1"}); },
       "Valeur de clé incompatible avec le champ NumeroQualite"},
      {"hors de l'énumération", [&] { NumeroDeCle(base.Qualites->FIndexOrigineCreation, {9}); },
       "Valeur de clé incompatible avec le champ OrigineCreation"},
      {"négatif pour un nombre non signé", [&] { NumeroDeCle(base.Personnes->FIndexQualite, {-1}); },
       "Valeur de clé incompatible avec le champ NumeroQualite"},
      {"trop de valeurs", [&] { NumeroDeCle(base.Personnes->FIndexQualite, {1u, 2u}); },
       "La clé a 2 valeurs mais l'index TIndexComparaison<TypePersonneEssai> [NumeroQualite] n'a que 1 champs"},
      {"aucune valeur", [&] { NumeroDeCle(base.Personnes->FIndexQualite, {}); },
       "Clé sans valeur pour l'index TIndexComparaison<TypePersonneEssai> [NumeroQualite]"},
  };
  for (const Cas& c : kCas) {
    try {
      c.chercher();
      ADD_FAILURE() << c.nom << " : clé acceptée";
    } catch (const EArgumentException& e) {
      EXPECT_EQ(Utf8Trv(e.Message()), c.message) << c.nom;
    }
  }
  // The table still works (its scratch records went back).
  EXPECT_EQ(NumeroDeCle(index, {u"Morin"}), 4u);
}

TEST(CleIndex, LEnregistrementTemporaireTientLaCle) {
  TBaseCles base;
  TIndexComparaison_* index = base.Personnes->FIndexNomPrenomNaissance;
  const TCleIndex cle(index, {u"Dupont", u"Alice"});
  EXPECT_EQ(cle.NbChamps(), 2);
  EXPECT_EQ(cle.Index(), index);
  const auto& record = *static_cast<const TypePersonneEssai*>(cle.Record());
  EXPECT_EQ(Utf8Trv(record.Nom), "Dupont");
  EXPECT_EQ(Utf8Trv(record.Prenom), "Alice");
  EXPECT_EQ(record.InfoNaissance.Date, 0.0);
  EXPECT_EQ(record.IdPrv, 0u);
}

}  // namespace

}  // namespace CleIndexTest
