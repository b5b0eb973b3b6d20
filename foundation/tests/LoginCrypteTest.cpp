#include "foundation/LoginCrypte.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/Cryptage.h"
#include "foundation/InfosGlobales.h"
#include "platform/Exceptions.h"

namespace LoginCrypteTest {

TEST(LoginCrypte, NettoyeEtMajuscules) {
  TypeLoginCrypte l;
  l.SetLogin(u" \t jean.dupont  \r\n");
  EXPECT_EQ(l.GetLogin(), u"JEAN.DUPONT");
}

TEST(LoginCrypte, CoupeATrenteDeuxCaracteres) {
  const Chaine trenteTrois = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456";
  ASSERT_EQ(trenteTrois.size(), 33u);
  TypeLoginCrypte l;
  l.SetLogin(trenteTrois);
  EXPECT_EQ(l.GetLogin(), trenteTrois.substr(0, 32));
}

TEST(LoginCrypte, MemeLoginEgalQuelleQueSoitLaCasse) {
  TypeLoginCrypte a, b, c;
  a.SetLogin(u"martin");
  b.SetLogin(u"MARTIN ");
  c.SetLogin(u"martine");
  EXPECT_NE(std::memcmp(a.FValeurCryptee, b.FValeurCryptee, 68), 0);
  EXPECT_EQ(TComparerLoginCrypte::ComparerLoginsCryptes(&a, &b), 0);
  EXPECT_EQ(ClasseDecl<TComparerLoginCrypte>.GetComparateur()(&a, &c), -1);
  EXPECT_EQ(ClasseDecl<TComparerLoginCrypte>.GetComparateur()(&c, &a), 1);
}

TEST(LoginCrypte, HexadecimalAllerRetour) {
  TypeLoginCrypte l;
  l.SetLogin(u"durand");
  const Chaine hexa = l.EnHexa();
  ASSERT_EQ(hexa.size(), 136u);
  EXPECT_EQ(hexa.find_first_not_of(u"0123456789ABCDEF"), Chaine::npos);
  TypeLoginCrypte lu;
  lu.DepuisHexa(hexa);
  EXPECT_EQ(lu.GetLogin(), u"DURAND");
  EXPECT_EQ(std::memcmp(lu.FValeurCryptee, l.FValeurCryptee, 68), 0);
}

TEST(LoginCrypte, HexadecimalIncorrect) {
  TypeLoginCrypte l;
  l.SetLogin(u"durand");
  Chaine minuscules = l.EnHexa();
  for (char16_t& c : minuscules)
    if (c >= u'A' && c <= u'F') c = static_cast<char16_t>(c + (u'a' - u'A'));
  const Chaine avant = l.EnHexa();
  for (const Chaine& texte : {l.EnHexa().substr(0, 135), minuscules, Chaine(56, u'0')}) {
    if (texte == avant) continue;
    EXPECT_THROW(l.DepuisHexa(texte), EConvertError);
    EXPECT_EQ(l.EnHexa(), avant);
  }
}

TEST(LoginCrypte, DepuisAncienFormat) {
  const AnsiString texte = " dupr\xE9  ";
  uint8_t ancien[40];
  Cryptage::CrypterChamp(texte.data(), static_cast<int32_t>(texte.size()), ancien, true, sizeof ancien);

  TypeLoginCrypte l;
  l.DepuisAncienFormat({ancien, static_cast<int32_t>(sizeof ancien)});
  EXPECT_EQ(l.GetLogin(), u"DUPRÉ");

  TypeLoginCrypte m;
  m.DepuisAncienFormatChaine(AnsiString(reinterpret_cast<const char*>(ancien), sizeof ancien));
  EXPECT_EQ(m.GetLogin(), u"DUPRÉ");
}

TEST(LoginCrypte, JamaisEnClairDansLesTraces) {
  TypeLoginCrypte l;
  l.SetLogin(u"durand");
  Chaine texte;
  ClasseDecl<TStringReprLoginCrypte>.ToStringRepr(&l, texte);
  EXPECT_EQ(texte, u"********");
  EXPECT_FALSE(ClasseDecl<TStringReprLoginCrypte>.FromStrinRepr(&l, u"dupont"));
  EXPECT_EQ(l.GetLogin(), u"DURAND");
}

TEST(LoginCrypte, TrouveParLesRegistres) {
  const TComparateur_ comparer = TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeLoginCrypte, 68);
  EXPECT_EQ(comparer, &TComparerLoginCrypte::ComparerLoginsCryptes);
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(&TypeInfo_TypeLoginCrypte, 68), &ClasseDecl<TStringReprLoginCrypte>);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeLoginCrypte, 68), nullptr);

  TypeLoginCrypte a, b;
  a.SetLogin(u"Leroy");
  b.SetLogin(u"LEROY");
  EXPECT_EQ(comparer(&a, &b), 0);
  Chaine texte;
  TInfosGlobalesStringRepr::GetInfo(&TypeInfo_TypeLoginCrypte, 68)->ToStringRepr(&a, texte);
  EXPECT_EQ(texte, u"********");
}

TEST(LoginCrypte, InformationsDeType) {
  EXPECT_EQ(TypeInfo_TypeLoginCrypte.Taille, 68);
  ASSERT_EQ(TypeInfo_TypeLoginCrypte.NombreChamps, 1);
  EXPECT_EQ(TypeInfo_TypeLoginCrypte.Champs[0].Offset, 0);
}

}  // namespace LoginCrypteTest
