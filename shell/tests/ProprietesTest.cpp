#include <gtest/gtest.h>

#include <memory>

#include "platform/Flux.h"
#include "shell/Proprietes.h"

namespace ProprietesTest {

namespace {

template <class E>
Chaine MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const E& e) {
    return e.Message();
  }
  return u"(pas d'exception)";
}

TEST(Proprietes, AffecterCreeLesSousArbresEtLesNomsIgnorentLaCasse) {
  TProprietes p;
  p.Affecter(u"a.b.c", 5);
  EXPECT_EQ(p.Get(u"a.b.c", 0), 5);
  EXPECT_EQ(p.Get(u"A.B.C", 0), 5);
  ASSERT_NE(p.Get(u"a.b", static_cast<TProprietes*>(nullptr)), nullptr);
  EXPECT_EQ(MessageDe<EListError>([&] { p.Ajouter(u"A.B.C", 6); }), u"La liste de chaînes n'autorise pas les doublons");
  p.Affecter(u"A.b.C", 7);
  EXPECT_EQ(p.Get(u"a.b.c", 0), 7);
  EXPECT_EQ(p.NbProprietes(), 1);
}

TEST(Proprietes, ErreursDeCheminEtDeType) {
  TProprietes p;
  p.Ajouter(u"a", u"texte");
  p.Ajouter(u"n", 3);
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Get(u"a.b", 0); }),
            u"Path invalide : sous-propriété de type 4 et non 6 (tvProprietes)");
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Affecter(u"a.b", 1); }),
            u"Path invalide : sous-propriete de type 4 et non 6 (tvProprietes)");
  EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { p.Get(u"a", 0); }), u"Type mismatch : 0 attendu 4 trouvé");
  EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { p.Get(u"n", Chaine()); }),
            u"Type mismatch : 4 attendu 0 trouvé");
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Get(u".x.y", 0); }),
            u"Séparateur \".\" mal placé dans \".x.y\"");
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Affecter(u"b..c", 1); }),
            u"Séparateur \".\" mal placé dans \".c\"");
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { p.GetAvecException(u"z"); }), u"Propriété non trouvée : z");
  Chaine nom;
  TypeValeurProp valeur;
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { p.GetPropNumero(5, nom, valeur); }),
            u"Index propriété hors limites (5)");
  EXPECT_FALSE(p.ProprieteExiste(u"a.b"));
  EXPECT_FALSE(p.Supprimer(u"a.b", true));
  EXPECT_EQ(p.Get(u"absent", 42), 42);
}

TEST(Proprietes, ValeursDeChaqueType) {
  TProprietes p;
  p.Ajouter(u"i", -3);
  p.Ajouter(u"c", 4000000000u);
  p.Ajouter(u"l", int64_t{-5000000000});
  p.Ajouter(u"e", Extended{1.25});
  p.Ajouter(u"d", TypeValeurProp::DateHeure(45000.5));
  p.Ajouter(u"s", u"été");
  p.Ajouter(u"b", true);
  const uint8_t octets[] = {1, 2, 3};
  p.AjouterBlob(u"o", octets, 3);
  const uint8_t ensemble[2] = {0x81, 0x01};
  p.AjouterSet(u"e2", ensemble, 2);
  EXPECT_EQ(p.Get(u"i", 0), -3);
  EXPECT_EQ(p.Get(u"c", 0u), 4000000000u);
  EXPECT_EQ(p.Get(u"l", int64_t{0}), -5000000000);
  EXPECT_EQ(p.Get(u"e", Extended{0}), Extended{1.25});
  EXPECT_EQ(p.GetDateTime(u"d", 0), 45000.5);
  EXPECT_EQ(p.Get(u"s", u""), u"été");
  EXPECT_TRUE(p.Get(u"b", false));
  EXPECT_EQ(p.GetBlob(u"o"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(p.GetBlob(u"absent").empty());
  uint8_t lu[3] = {9, 9, 9};
  EXPECT_TRUE(p.GetSet(u"e2", lu, 3));
  EXPECT_EQ(lu[0], 0x81);
  EXPECT_EQ(lu[1], 0x01);
  EXPECT_EQ(lu[2], 0x00);
  EXPECT_FALSE(p.GetSet(u"absent", lu, 3));
  TMemoryStream flux;
  p.BlobToStream(u"o", flux);
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(flux.Octets(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(Proprietes, EnumerationDesFeuilles) {
  TProprietes p;
  p.Ajouter(u"c.d", 2);
  p.Ajouter(u"a", 1);
  p.Ajouter(u"b", TypeValeurProp(static_cast<TProprietes*>(nullptr)));
  std::vector<Chaine> chemins;
  for (auto e = p.GetEnumerator(); e.MoveNext();) chemins.push_back(e.GetCurrent().PathProp);
  EXPECT_EQ(chemins, (std::vector<Chaine>{u"a", u"c.d"}));
}

TEST(Proprietes, TableauxDansLOrdreDesIndices) {
  TProprietes p;
  const std::vector<int32_t> entiers{5, -1, 7, 0, 9, 11, 2, 3, 8, 4, 6, 10};
  p.AjouterIntegers(u"t", entiers);
  EXPECT_EQ(p.GetIntegers(u"t", {}), entiers);
  EXPECT_EQ(p.GetIntegers(u"absent", {1}), std::vector<int32_t>{1});
  p.AffecterStrings(u"s", {u"z", u"a", u"m"});
  EXPECT_EQ(p.GetStrings(u"s", {}), (std::vector<Chaine>{u"z", u"a", u"m"}));
}

TEST(Proprietes, SupprimerEtDetacher) {
  TProprietes p;
  p.Ajouter(u"a.b.c", 1);
  p.Ajouter(u"x.y", 2);
  p.Ajouter(u"x.z", 3);
  EXPECT_TRUE(p.Supprimer(u"a.b.c", true));
  EXPECT_FALSE(p.ProprieteExiste(u"a"));
  EXPECT_TRUE(p.Supprimer(u"x.y", false));
  EXPECT_TRUE(p.ProprieteExiste(u"x.z"));
  std::unique_ptr<TProprietes> x(p.DetacherSousPropriete(u"x"));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->Get(u"z", 0), 3);
  EXPECT_FALSE(p.ProprieteExiste(u"x"));
  EXPECT_EQ(p.DetacherSousPropriete(u"absent"), nullptr);
}

TEST(Proprietes, CopieMiseAJourEtEgalite) {
  TProprietes p;
  p.Ajouter(u"a", 1);
  p.Ajouter(u"s.t", u"x");
  const uint8_t octets[] = {7};
  p.AjouterBlob(u"b", octets, 1);
  std::unique_ptr<TProprietes> copie(p.CreerCopie());
  copie->Affecter(u"a", 2);
  EXPECT_EQ(p.Get(u"a", 0), 1);
  EXPECT_TRUE(ValeursEgales(p.GetAvecException(u"b"), copie->GetAvecException(u"b")));
  EXPECT_FALSE(ValeursEgales(p.GetAvecException(u"a"), copie->GetAvecException(u"a")));
  EXPECT_FALSE(ValeursEgales(TypeValeurProp(Chaine(u"A")), TypeValeurProp(Chaine(u"a"))));
  EXPECT_TRUE(ValeursEgales(TypeValeurProp(Extended{0.1L}), TypeValeurProp(Extended{0.1L + 1e-18L})));
  EXPECT_FALSE(ValeursEgales(TypeValeurProp(1), TypeValeurProp(1u)));

  TProprietes source;
  source.Ajouter(u"a", 9);
  source.Ajouter(u"s.t", u"y");
  source.Ajouter(u"autre", 3);
  p.Update(source, true);
  EXPECT_EQ(p.Get(u"a", 0), 9);
  EXPECT_EQ(p.Get(u"s.t", u""), u"y");
  EXPECT_FALSE(p.ProprieteExiste(u"autre"));
  EXPECT_EQ(source.NbProprietes(), 1);
  EXPECT_TRUE(source.ProprieteExiste(u"autre"));
}

TEST(Proprietes, Lier) {
  TProprietes p;
  int32_t entier = 4;
  Chaine texte = u"t";
  Boolean booleen = true;
  uint8_t enumere = 2;
  std::vector<int32_t> tableau{1, 2};
  p.Lier(u"e", entier, sEcrire);
  p.Lier(u"t", texte, sEcrire);
  p.Lier(u"b", booleen, sEcrire);
  p.LierEnum(u"n", enumere, sEcrire);
  p.Lier(u"tab", tableau, sEcrire);
  EXPECT_EQ(p.GetAvecException(u"n").TypeProp, tvInteger);
  p.Affecter(u"e", 8);
  p.Affecter(u"b", false);
  p.AffecterIntegers(u"tab", {3});
  int32_t absent = 77;
  p.Lier(u"absent", absent, sLire);
  p.Lier(u"e", entier, sLire);
  p.Lier(u"b", booleen, sLire);
  p.Lier(u"tab", tableau, sLire);
  EXPECT_EQ(absent, 77);
  EXPECT_EQ(entier, 8);
  EXPECT_FALSE(booleen);
  EXPECT_EQ(tableau, std::vector<int32_t>{3});
  EXPECT_THROW(p.Lier(u"e", texte, sLire), EExceptionProprieteTypeMismatch);
}

}  // namespace

}  // namespace ProprietesTest
