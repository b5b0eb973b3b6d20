#include "foundation/DictionnaireParametres.h"

#include <gtest/gtest.h>

#include "foundation/ExceptionNet.h"
#include "foundation/ParametresTypes.h"

namespace DictionnaireParametresTest {

namespace {

void Ajouter(TDictionnaireParametres& ADictionnaire, TCustomParametre* AParametre) {
  ADictionnaire.Add(AParametre->GetNom(), IPtr<ICustomParametre>(AParametre));
}

}  // namespace

TEST(DictionnaireParametres, AccesseursTypes) {
  TDictionnaireParametres d;
  Ajouter(d, TParametreBooleen::Create(u"B", true));
  Ajouter(d, TParametreInteger::Create(u"I", -4));
  Ajouter(d, TParametreCardinal::Create(u"C", 4000000000u));
  Ajouter(d, TParametreString::Create(u"S", u"texte"));
  Ajouter(d, TParametreReal::Create(u"R", 2.5));
  Ajouter(d, TParametreDateTime::Create(u"DT", 40000.25));
  Ajouter(d, TParametreInt64::Create(u"L", int64_t{1} << 40));
  Ajouter(d, TParametreDomaine::Create(u"", TypeDomaine::DepuisImage(0x2E)));
  EXPECT_EQ(d.Count(), 8);

  EXPECT_TRUE(d.GetBoolean(u"B"));
  EXPECT_EQ(d.GetInteger(u"I"), -4);
  EXPECT_EQ(d.GetCardinal(u"C"), 4000000000u);
  EXPECT_EQ(d.GetChaine(u"S"), u"texte");
  EXPECT_EQ(d.GetReal(u"R"), 2.5);
  EXPECT_EQ(d.GetDateTime(u"DT"), 40000.25);
  EXPECT_EQ(d.GetInt64(u"L"), int64_t{1} << 40);
  // A single value travels under the empty name.
  EXPECT_EQ(d.GetDomaine(u"").Image(), 0x2Eu);

  Boolean b;
  int32_t i = 0;
  uint32_t c = 0;
  Chaine s;
  double r = 0;
  TDateTime dt = 0;
  int64_t l = 0;
  TypeDomaine dom;
  EXPECT_TRUE(d.TryGetBoolean(u"B", b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(d.TryGetInteger(u"I", i));
  EXPECT_EQ(i, -4);
  EXPECT_TRUE(d.TryGetCardinal(u"C", c));
  EXPECT_EQ(c, 4000000000u);
  EXPECT_TRUE(d.TryGetChaine(u"S", s));
  EXPECT_EQ(s, u"texte");
  EXPECT_TRUE(d.TryGetReal(u"R", r));
  EXPECT_EQ(r, 2.5);
  EXPECT_TRUE(d.TryGetDateTime(u"DT", dt));
  EXPECT_EQ(dt, 40000.25);
  EXPECT_TRUE(d.TryGetInt64(u"L", l));
  EXPECT_EQ(l, int64_t{1} << 40);
  EXPECT_TRUE(d.TryGetDomaine(u"", dom));
  EXPECT_EQ(dom.Image(), 0x2Eu);
}

TEST(DictionnaireParametres, NomAbsent) {
  TDictionnaireParametres d;
  uint32_t valeur = 17;
  EXPECT_FALSE(d.TryGetCardinal(u"NS", valeur));
  EXPECT_EQ(valeur, 17u);
  EXPECT_EQ(d.GetParametre(u"NS"), nullptr);
  try {
    d.GetCardinal(u"NS");
    FAIL() << "GetCardinal aurait dû lever";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu");
    const auto resultat = const_cast<EExceptionLectureFichier&>(e).GetResultat();
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), u"Nom de paramètres inconnu");
  }
}

TEST(DictionnaireParametres, AutreClasseLeveTranstypage) {
  TDictionnaireParametres d;
  Ajouter(d, TParametreInteger::Create(u"NS", 3));
  uint32_t valeur = 17;
  EXPECT_THROW(d.TryGetCardinal(u"NS", valeur), EInvalidCast);
  EXPECT_EQ(valeur, 17u);
  EXPECT_THROW(d.GetCardinal(u"NS"), EInvalidCast);
  EXPECT_THROW(d.GetChaine(u"NS"), EInvalidCast);
}

TEST(DictionnaireParametres, NomsSensiblesALaCasseEtSansDoublon) {
  TDictionnaireParametres d;
  Ajouter(d, TParametreCardinal::Create(u"ns", 1));
  EXPECT_EQ(d.GetParametre(u"NS"), nullptr);
  EXPECT_NE(d.GetParametre(u"ns"), nullptr);
  EXPECT_THROW(Ajouter(d, TParametreCardinal::Create(u"ns", 2)), EListError);
  EXPECT_EQ(d.GetCardinal(u"ns"), 1u);
  IPtr<ICustomParametre> p;
  EXPECT_TRUE(d.TryGetValue(u"ns", p));
  EXPECT_EQ(p->GetNom(), u"ns");
  EXPECT_EQ(d.Values().Length(), 1);
  EXPECT_TRUE(d.ContainsKey(u"ns"));
}

}  // namespace DictionnaireParametresTest
