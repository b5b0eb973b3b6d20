#include "foundation/MotDePasseCrypte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/Cryptage.h"
#include "foundation/DebugStream.h"
#include "foundation/InfosChamps.h"
#include "foundation/InfosGlobales.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

namespace MotDePasseCrypteTest {

namespace {

// An older field of 16 bytes holding a single-byte text.
TypeMotDePasseCrypteAvant1600 AncienChamp(const AnsiString& ATexte) {
  TypeMotDePasseCrypteAvant1600 ancien;
  Cryptage::CrypterChamp(ATexte.data(), static_cast<int32_t>(ATexte.size()), ancien.FValeurCryptee, true,
                         sizeof ancien.FValeurCryptee);
  return ancien;
}

}  // namespace

TEST(MotDePasseCrypte, MemeMotDePasseDeuxChampsDifferentsEgaux) {
  TypeMotDePasseCrypte a, b;
  a.SetMotDePasse(u"secret");
  b.SetMotDePasse(u"secret");
  EXPECT_NE(std::memcmp(a.FValeurCryptee, b.FValeurCryptee, 28), 0);
  EXPECT_NE(a.EnHexa(), b.EnHexa());
  EXPECT_EQ(TComparerMotDePasseCrypte::ComparerMotDePasseCryptes(&a, &b), 0);
  EXPECT_EQ(ClasseDecl<TComparerMotDePasseCrypte>.GetComparateur()(&a, &b), 0);
}

TEST(MotDePasseCrypte, ComparaisonSansCasse) {
  TypeMotDePasseCrypte abc, abd;
  abc.SetMotDePasseBrut(u"abc");
  abd.SetMotDePasse(u"abd");
  EXPECT_EQ(TComparerMotDePasseCrypte::ComparerMotDePasseCryptes(&abd, &abc), 1);
  EXPECT_EQ(TComparerMotDePasseCrypte::ComparerMotDePasseCryptes(&abc, &abd), -1);
}

TEST(MotDePasseCrypte, MajusculesOuBrut) {
  TypeMotDePasseCrypte m;
  m.SetMotDePasse(u"été");
  EXPECT_EQ(m.GetMotDePasse(), u"ÉTÉ");
  m.SetMotDePasseBrut(u"été");
  EXPECT_EQ(m.GetMotDePasse(), u"été");
  EXPECT_EQ(m.Longueur(), 3);
}

TEST(MotDePasseCrypte, CoupeADouzeCaracteres) {
  TypeMotDePasseCrypte m;
  m.SetMotDePasseBrut(u"ABCDEFGHIJKLM");
  EXPECT_EQ(m.GetMotDePasse(), u"ABCDEFGHIJKL");
  EXPECT_EQ(m.Longueur(), 12);
  m.SetMotDePasse(u"");
  EXPECT_EQ(m.GetMotDePasse(), u"");
  EXPECT_EQ(m.Longueur(), 0);
}

// A password from outside is stored only when the field gives it back
// whole: 12 UTF-16 units, counted as the field counts them (an accented
// letter one, a character beyond the first plane two, "ß" two once
// upper-cased), and no NUL. A refused one leaves the field as it was.
TEST(MotDePasseCrypte, EssayerRefuseCeQueLeChampCouperait) {
  const struct {
    const char16_t* Texte;
    bool Majuscules;
    bool Garde;
    const char16_t* Lu;
  } cas[] = {
      {u"abcdefghijkl", true, true, u"ABCDEFGHIJKL"},
      {u"abcdefghijklm", true, false, nullptr},
      {u"abcdefghijklm", false, false, nullptr},
      {u"Abcdefghijklmnop", true, false, nullptr},
      {u"éèàùçôîêâëïü", true, true, u"ÉÈÀÙÇÔÎÊÂËÏÜ"},
      {u"éèàùçôîêâëïüé", true, false, nullptr},
      {u"ß2345678901", true, true, u"SS2345678901"},
      {u"ß23456789012", true, false, nullptr},
      {u"ß23456789012", false, true, u"ß23456789012"},
      {u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", false, true,
       u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
      {u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600a", false, false, nullptr},
      {u"", true, true, u""},
  };
  for (const auto& c : cas) {
    TypeMotDePasseCrypte m;
    m.SetMotDePasseBrut(u"avant");
    const bool garde = c.Majuscules ? m.EssayerSetMotDePasse(c.Texte) : m.EssayerSetMotDePasseBrut(c.Texte);
    EXPECT_EQ(garde, c.Garde) << VersUtf8(c.Texte);
    EXPECT_EQ(m.GetMotDePasse(), c.Garde ? Chaine(c.Lu) : Chaine(u"avant")) << VersUtf8(c.Texte);
  }
  TypeMotDePasseCrypte m;
  m.SetMotDePasseBrut(u"avant");
  EXPECT_FALSE(m.EssayerSetMotDePasseBrut(Chaine(u"ab\0cd", 5)));
  EXPECT_FALSE(m.EssayerSetMotDePasse(Chaine(u"ab\0cd", 5)));
  EXPECT_EQ(m.GetMotDePasse(), u"avant");
  EXPECT_EQ(TypeMotDePasseCrypte::cLongueurMax, 12);
}

TEST(MotDePasseCrypte, HexadecimalAllerRetour) {
  TypeMotDePasseCrypte m;
  m.SetMotDePasse(u"mdp");
  const Chaine hexa = m.EnHexa();
  ASSERT_EQ(hexa.size(), 56u);
  EXPECT_EQ(hexa.find_first_not_of(u"0123456789ABCDEF"), Chaine::npos);
  TypeMotDePasseCrypte lu;
  lu.DepuisHexa(hexa);
  EXPECT_EQ(std::memcmp(lu.FValeurCryptee, m.FValeurCryptee, 28), 0);
  EXPECT_EQ(lu.GetMotDePasse(), u"MDP");
}

TEST(MotDePasseCrypte, HexadecimalIncorrectLaisseLeChamp) {
  TypeMotDePasseCrypte m;
  m.SetMotDePasse(u"mdp");
  const Chaine hexa = m.EnHexa();
  Chaine minuscules = hexa;
  for (char16_t& c : minuscules)
    if (c >= u'A' && c <= u'F') c = static_cast<char16_t>(c - u'A' + u'a');
  ASSERT_NE(minuscules, hexa);
  const Chaine incorrects[] = {hexa.substr(0, 55), hexa + u"0", minuscules,
                               Chaine(u"ZZ") + hexa.substr(2)};
  TypeMotDePasseCrypte autre;
  autre.SetMotDePasse(u"autre");
  const Chaine avant = autre.EnHexa();
  for (const Chaine& texte : incorrects) {
    try {
      autre.DepuisHexa(texte);
      FAIL() << VersUtf8(texte);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
    }
    EXPECT_EQ(autre.EnHexa(), avant) << VersUtf8(texte);
  }
}

TEST(MotDePasseCrypte, DepuisAncienFormat) {
  struct Cas {
    const char* nom;
    AnsiString ancien;
    bool brut;
    const char16_t* attendu;
  };
  const Cas kCas[] = {
      {"majuscules", "\xE9t\xE9", false, u"ÉTÉ"},
      {"brut", "\xE9t\xE9", true, u"été"},
      {"marqueur sans mot de passe", "@pelimax\xE9" "48#", false, u""},
      {"marqueur, brut", "@pelimax\xE9" "48#", true, u""},
      {"vide", "", false, u""},
  };
  for (const Cas& c : kCas) {
    const TypeMotDePasseCrypteAvant1600 ancien = AncienChamp(c.ancien);
    TypeMotDePasseCrypte m;
    m.DepuisAncienFormat({ancien.FValeurCryptee, 16}, c.brut);
    EXPECT_EQ(m.GetMotDePasse(), c.attendu) << c.nom;
  }
}

TEST(MotDePasseCrypte, JamaisEnClairDansLesTraces) {
  TypeMotDePasseCrypte m;
  m.SetMotDePasse(u"secret");
  Chaine texte;
  ClasseDecl<TStringReprMotDePasseCrypte>.ToStringRepr(&m, texte);
  EXPECT_EQ(texte, u"********");
  EXPECT_EQ(texte.find(u"SECRET"), Chaine::npos);
  EXPECT_EQ(texte.find(m.EnHexa().substr(0, 8)), Chaine::npos);
  // Nothing can be stored from the mask.
  const TypeMotDePasseCrypte avant = m;
  EXPECT_FALSE(ClasseDecl<TStringReprMotDePasseCrypte>.FromStrinRepr(&m, u"********"));
  EXPECT_EQ(std::memcmp(m.FValeurCryptee, avant.FValeurCryptee, 28), 0);
}

TEST(MotDePasseCrypte, TrouveParLesRegistres) {
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeMotDePasseCrypte, 28),
            &TComparerMotDePasseCrypte::ComparerMotDePasseCryptes);
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(&TypeInfo_TypeMotDePasseCrypte, 28),
            &ClasseDecl<TStringReprMotDePasseCrypte>);
  // A record type without serializer of its own has none.
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeMotDePasseCrypte, 28), nullptr);
}

namespace {

struct TypeCompte {
  int32_t Numero;
  TypeMotDePasseCrypte MotDePasse;
};
MK_TYPEINFO_RECORD(TypeCompte, MK_CHAMP(TypeCompte, Numero, &TypeInfo_Integer),
                   MK_CHAMP(TypeCompte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte));

}  // namespace

TEST(MotDePasseCrypte, ChampDUnArticle) {
  TypeCompte a{1, {}}, b{1, {}}, c{1, {}};
  a.MotDePasse.SetMotDePasse(u"secret");
  b.MotDePasse.SetMotDePasse(u"SECRET");
  c.MotDePasse.SetMotDePasse(u"sesame");
  const auto infos = TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_TypeCompte);
  const TInfoChamp* champ = infos->GetInfoChamp(u"MotDePasse");
  ASSERT_NE(champ, nullptr);
  EXPECT_EQ(champ->StrContenuChamp(&a), u"********");

  const auto comparateur = TComparateurChamps::CreerDepuisChamps({u"MotDePasse"}, infos.get());
  EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 0), 0);
  EXPECT_LT(comparateur->ComparerArticles(&a, &c, 0), 0);
  EXPECT_GT(comparateur->ComparerArticles(&c, &a, 0), 0);

  // A dump of the row shows the mask and never the scrambled bytes.
  TDebugStream trace;
  infos->AjouterStrContenu(&a, trace, 1);
  std::vector<Chaine> textes;
  TDebugStream::Decoder(trace.Bytes(), static_cast<int32_t>(trace.Bytes().size()), textes);
  EXPECT_EQ(textes, (std::vector<Chaine>{u"1", u"********"}));
}

TEST(MotDePasseCrypte, InformationsDeType) {
  EXPECT_EQ(TypeInfo_TypeMotDePasseCrypte.Kind, tkRecord);
  EXPECT_EQ(TypeInfo_TypeMotDePasseCrypte.Taille, 28);
  ASSERT_EQ(TypeInfo_TypeMotDePasseCrypte.NombreChamps, 1);
  EXPECT_EQ(Chaine(TypeInfo_TypeMotDePasseCrypte.Champs[0].Nom), u"FValeurCryptee");
  EXPECT_EQ(TypeInfo_TypeMotDePasseCrypte.Champs[0].Type->Taille, 28);
}

}  // namespace MotDePasseCrypteTest
