#include "tables/common/UtilitaireFormatage.h"

#include <gtest/gtest.h>

namespace UtilitaireFormatageTest {

using namespace UtilitaireFormatage;

TEST(UtilitaireFormatage, TelephonePourTMaskEdit) {
  const struct {
    const char16_t* numero;
    const char16_t* attendu;
  } cas[] = {
      {u"", u""},
      {u"   ", u""},
      {u"0123456789", u"0123456789  "},
      {u"  0123  ", u"0123        "},
      {u"012345678901", u"012345678901"},
      {u" +33123456789 ", u"+33123456789"},
      {u"00331234567890", u"00331234567890"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(c.numero), c.attendu) << "[" << VersUtf8(c.numero) << "]";
}

TEST(UtilitaireFormatage, TelephoneAvecEspaces) {
  const struct {
    const char16_t* numero;
    const char16_t* attendu;
  } cas[] = {
      {u"0123456789", u"01 23 45 67 89"},
      {u"012345", u"01 23 45  "},
      {u"0", u"0    "},
      {u"012345678", u"01 23 45 67 8"},
      {u"01234567890", u"01234567890"},
      // The untrimmed number exceeds 10 characters: no grouping.
      {u" 0123456789 ", u"0123456789"},
      // Trimmed before being cut, measured before being trimmed.
      {u" 01234567", u"01 23 45 67 "},
      {u"", u""},
      {u"   ", u""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(c.numero), c.attendu)
        << "[" << VersUtf8(c.numero) << "]";
}

TEST(UtilitaireFormatage, TelephonePortable) {
  const struct {
    TypeTelephonePortable telephone;
    bool avecIndicatif;
    const char16_t* attendu;
  } cas[] = {
      {{u"+33", u"0612345678"}, true, u"(+33) 06 12 34 56 78"},
      {{u" +33 ", u"0612345678"}, true, u"(+33) 06 12 34 56 78"},
      {{u"+33", u"0612345678"}, false, u"06 12 34 56 78"},
      {{u"", u"0612345678"}, true, u"06 12 34 56 78"},
      {{u"   ", u"0612345678"}, true, u"06 12 34 56 78"},
      {{u"+33", u""}, true, u""},
      {{u"+33", u"  "}, true, u""},
      {{u"+262", u"069212345678"}, true, u"(+262) 069212345678"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePortable(c.telephone, c.avecIndicatif), c.attendu)
        << VersUtf8(c.telephone.Numero);
}

TEST(UtilitaireFormatage, StrTelephoneToNumeroTelephone) {
  const struct {
    const char16_t* texte;
    const char16_t* attendu;
  } cas[] = {
      {u"01.23.45.67.89", u"0123456789"}, {u"01/23/45/67/89", u"0123456789"}, {u"01-23-45-67-89", u"0123456789"},
      {u" 01 23 45 67 89 ", u"0123456789"}, {u"+33 (0)1 23", u"+33(0)123"},  {u"\t01\t", u"01"},
      {u"", u""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TUtilitaireTelephone::StrTelephoneToNumeroTelephone(c.texte), c.attendu) << VersUtf8(c.texte);
}

TEST(UtilitaireFormatage, FormatsDeDate) {
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, false), u"dd/mm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), u"dd/mm/yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), u"dd mmm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), u"dd mmm yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(false), u"dd mmmmm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(true), u"dd mmmmm yyyy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDatePourComparaison(false), u"yyyymmdd");
  EXPECT_EQ(TUtilitaireDate::GetFormatDatePourComparaison(true), u"yyyymmddhhnn");
}

TEST(UtilitaireFormatage, EnleveRetourChariot) {
  const struct {
    const char16_t* texte;
    const char16_t* attendu;
  } cas[] = {
      {u"a\r\nb", u"a b"},         {u"a\r\n\r\nb", u"a  b"}, {u"\r\n", u" "},
      {u"a\nb\rc", u"a\nb\rc"},    {u"a\n\r\nb", u"a\n b"},  {u"", u""},
  };
  for (const auto& c : cas) EXPECT_EQ(TUtilitaireChaine::EnleveRetourChariot(c.texte), c.attendu);
}

TEST(UtilitaireFormatage, ClesDeTriNumeriques) {
  const struct {
    int32_t valeur, longueur;
    const char16_t* attendu;
  } cas[] = {
      {7, 3, u"007"},   {1234, 3, u"1234"}, {0, 1, u"0"},  {0, 0, u"0"},
      {42, -1, u"42"},  {-5, 3, u"0-5"},    {5, 10, u"0000000005"},
  };
  for (const auto& c : cas) EXPECT_EQ(TUtilitaireChaine::StrIntegerToCompare(c.valeur, c.longueur), c.attendu);

  const struct {
    int32_t valeur;
    const char16_t* attendu;
  } inverses[] = {
      {0, u"2147483647"},
      {1, u"2147483646"},
      {2147483647, u"0"},
      // 32-bit arithmetic: past the largest value the key wraps.
      {-1, u"-2147483648"},
      {-2147483647 - 1, u"-1"},
  };
  for (const auto& c : inverses) EXPECT_EQ(TUtilitaireChaine::StrIntegerToInverseCompare(c.valeur), c.attendu);
}

TEST(UtilitaireFormatage, CommenceParUneVoyelleOuH) {
  const struct {
    const char16_t* texte;
    bool attendu;
  } cas[] = {
      {u"école", true}, {u"École", true},  {u"Anglais", true}, {u"histoire", true}, {u"Histoire", true},
      {u"yoga", true},  {u"Ôde", true},    {u"ò", true},       {u"ÿ", false},        {u"Français", false},
      {u"", false},     {u" anglais", false}, {u"1ère", false}, {u"Ù", true},       {u"Ë", true},
  };
  for (const auto& c : cas) EXPECT_EQ(TUtilitaireChaine::CommenceParUneVoyelleOuH(c.texte), c.attendu) << VersUtf8(c.texte);
}

TEST(UtilitaireFormatage, DiffereSansCasseNiAccents) {
  const struct {
    const char16_t *a, *b;
    bool differe;
  } cas[] = {
      {u"Élève", u"eleve", false}, {u"  Dupont ", u"DUPONT", false}, {u"Dupont", u"Dupond", true},
      {u"", u"   ", false},        {u"co-op", u"coop", true},        {u"Noël", u"noel", false},
  };
  for (const auto& c : cas) EXPECT_EQ(DiffereSansCasseNiAccents(c.a, c.b), c.differe) << VersUtf8(c.a);
}

TEST(UtilitaireFormatage, AjouterAvecSeparateur) {
  const struct {
    const char16_t* accumule;
    const char16_t* texte;
    const char16_t* separateur;
    const char16_t* attendu;
  } cas[] = {
      {u"", u"mathématiques", u", ", u"Mathématiques"},
      {u"", u"éducation civique", u", ", u"Éducation civique"},
      {u"", u"aNGLAIS", u", ", u"ANGLAIS"},
      {u"", u"", u", ", u""},
      {u"Maths", u"anglais", u", ", u"Maths, anglais"},
      {u"Maths", u"", u", ", u"Maths, "},
      {u"Maths", u"", u"", u"Maths"},
  };
  for (const auto& c : cas) {
    Chaine accumule = c.accumule;
    AjouterAvecSeparateur(accumule, c.texte, c.separateur);
    EXPECT_EQ(accumule, c.attendu) << VersUtf8(c.texte);
  }
}

}  // namespace UtilitaireFormatageTest
