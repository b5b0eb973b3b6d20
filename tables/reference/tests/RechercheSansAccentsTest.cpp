// The accent-insensitive finders: the key through US-ASCII, the first entry
// only, trimming or not, several text fields.
#include "tables/common/RechercheSansAccents.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/BaseTrvEssai.h"

namespace RechercheSansAccentsTest {

namespace {

TEST(RechercheSansAccents, TexteDeLaCle) {
  EXPECT_EQ(Utf8Trv(TexteCleSansAccents(u"Élève")), "Eleve");
  EXPECT_EQ(Utf8Trv(TexteCleSansAccents(u"Lefèvre-Noël")), "Lefevre-Noel");
  EXPECT_EQ(Utf8Trv(TexteCleSansAccents(u"")), "");
}

TEST(RechercheSansAccents, PremiereEntreeSeulementAvecOuSansRognage) {
  TBaseTrvEssai base;
  const uint32_t eleve = base.CreerQualite(u"Élève");
  const uint32_t espace = base.CreerQualite(u" Maître ");
  TIndexComparaison_* index = base.Qualites->FIndexLibelle;
  struct Cas {
    const char16_t* texte;
    bool rogner;
    uint32_t attendu;
  };
  const Cas kCas[] = {
      {u"eleve", true, eleve},     {u"ELEVE", false, eleve},   {u"élève", false, eleve},
      {u"elevé", true, eleve},     {u"elev", true, 0},         {u"eleves", true, 0},
      {u"maitre", true, 0},        // the key " Maitre" sorts first: "maitre" starts after it
      {u" maitre ", true, espace}, {u" maitre", true, espace}, {u" maitre", false, 0},
      {u" maitre ", false, espace},
  };
  for (const Cas& c : kCas)
    EXPECT_EQ(NumeroSansAccents(index, {c.texte}, c.rogner), c.attendu) << Utf8Trv(c.texte) << " " << c.rogner;
}

TEST(RechercheSansAccents, DeuxChampsEtEtapesSeparees) {
  TBaseTrvEssai base;
  const TDateTime date = EncodeDate(2009, 1, 1);
  const uint32_t noel = base.CreerPersonne(u"Noël", u"Zoé", date);
  base.CreerPersonne(u"Noel", u"Anaïs", date);
  TIndexComparaison_* index = base.Personnes->FIndexNomPrenomNaissance;
  EXPECT_EQ(NumeroSansAccents(index, {u"noel", u"zoe"}, true), noel);
  EXPECT_EQ(NumeroSansAccents(index, {u"noel", u"zo"}, true), 0u);

  TParcoursIndex parcours;
  EXPECT_FALSE(InitParcoursSansAccents(parcours, index, {u"noel", u"zoe"}));
  ASSERT_TRUE(ParcoursSuivant(parcours));
  EXPECT_EQ(parcours.NumeroCourant, noel);
  EXPECT_TRUE(TextesEgauxSansAccents(index, noel, {u"NOËL"}, false));
  EXPECT_FALSE(TextesEgauxSansAccents(index, noel, {u"NOËL", u"Anaïs"}, false));
  EXPECT_FALSE(TextesEgauxSansAccents(index, 99, {u"NOËL"}, false));
  // The date is not a text field.
  EXPECT_THROW(TextesEgauxSansAccents(index, noel, {u"Noël", u"Zoé", u"2009"}, false), EArgumentException);
}

}  // namespace

}  // namespace RechercheSansAccentsTest
