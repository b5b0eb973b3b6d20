#include "foundation/FormateursDuree.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/Exceptions.h"

namespace FormateursDureeTest {

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfini = std::numeric_limits<double>::infinity();

std::string U8(const Chaine& ATexte) { return VersUtf8(ATexte); }

TypeDuree Minutes(double AMinutes) { return TypeDuree::DepuisReel(AMinutes / 1440); }
TypeDuree Secondes(double ASecondes) { return TypeDuree::DepuisReel(ASecondes / 86400); }

const char* kPrefixe = "Impossible de convertir en durée la chaîne ";

TEST(FormateursDuree, HeuresEtMinutesEnTexte) {
  const TFormateurDureeEnHeuresEtMinutes formateur(u"h", u"", u" ");
  struct Cas {
    TypeDuree duree;
    const char* texte;
  };
  const Cas cas[] = {
      {Minutes(90), "1h30"},           {Minutes(5), "0h05"},         {Minutes(0), "0h00"},
      {Minutes(1000000), "16 666h40"}, {Minutes(90.5), "1h31"},      {Minutes(-90.5), "- 1h30"},
      {Minutes(-90), "- 1h30"},        {Minutes(-0.2), "- 0h00"},    {Minutes(60 * 999), "999h00"},
      {Minutes(60 * 1000), "1 000h00"}, {TypeDuree{kNan}, ""},       {TypeDuree{-kInfini}, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(U8(formateur.DureeEnChaine(c.duree)), c.texte) << c.duree.FValeur;
  EXPECT_EQ(U8(TFormateurDureeEnHeuresEtMinutes(u"h", u"mn", u"").DureeEnChaine(Minutes(65))), "1h05mn");
}

TEST(FormateursDuree, LectureDesHeuresEtMinutes) {
  const TFormateurDureeEnHeuresEtMinutes formateur(u"h", u"", u".");
  struct Cas {
    const char16_t* texte;
    double minutes;
  };
  const Cas cas[] = {
      {u"1h30", 90},      {u"1 h 30", 90},    {u"(1h30)", 90},     {u"- 1h30", -90},  {u"+-1h30", 90},
      {u"2h", 120},       {u"45", 45},        {u"1.234h05", 74045}, {u"1h)", 60},     {u"1H30", 90},
      {u" ( 1h30 ) ", 90}, {u"1.000h", 60000}, {u"99999999999h05", 5},
  };
  for (const Cas& c : cas) {
    TypeDuree duree{kNan};
    const IPtr<TErreurChaineEnDuree> erreur = formateur.TryChaineEnDuree(c.texte, duree);
    EXPECT_FALSE(erreur) << U8(c.texte) << ": " << (erreur ? U8(erreur->GetMessage()) : "");
    EXPECT_EQ(duree.EnUnites(1440), c.minutes) << U8(c.texte);
  }
}

TEST(FormateursDuree, ErreursDesHeuresEtMinutes) {
  const TFormateurDureeEnHeuresEtMinutes formateur(u"h", u"", u".");
  struct Cas {
    const char16_t* texte;
    const char* detail;
  };
  const Cas cas[] = {
      {u"2h75", " Nombre de minutes incorrect \"75\"."},
      {u"90", " Nombre de minutes incorrect \"90\"."},
      {u"1h30mn", ""},
      {u"1h)30", " Caractère inattendu \")\" après \"1h\"."},
      {u"2h1h", ""},
      {u"30 2h", ""},
      {u"1.000", " Caractère inattendu \".\" après \"1\"."},
      {u"1hh", " Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
      {u"", ""},
      {u"  ( - ", ""},
      {u"abc", ""},
  };
  for (const Cas& c : cas) {
    TypeDuree duree{1};
    const IPtr<TErreurChaineEnDuree> erreur = formateur.TryChaineEnDuree(c.texte, duree);
    ASSERT_TRUE(erreur) << U8(c.texte);
    EXPECT_EQ(U8(erreur->GetMessage()), kPrefixe + ("\"" + U8(c.texte) + "\".") + c.detail);
    EXPECT_TRUE(duree.EstIndefinie()) << U8(c.texte);
  }
  TypeDuree duree;
  const IPtr<TErreurChaineEnDuree> erreur =
      TFormateurDureeEnHeuresEtMinutes(u"h", u"mn", u"").TryChaineEnDuree(u"1hm", duree);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(U8(erreur->GetMessage()),
            std::string(kPrefixe) +
                "\"1hm\". Unité inconnue \"hm\", les unités connues sont \"h\" et \"mn\".");
  EXPECT_TRUE(TFormateurDureeEnHeuresEtMinutes(u"h", u"mn", u"").TryChaineEnDuree(u"1h 05mn", duree) == nullptr);
  EXPECT_EQ(duree.EnUnites(1440), 65);
}

TEST(FormateursDuree, ChaineEnDuree) {
  const TFormateurDureeEnHeuresEtMinutes formateur(u"h", u"", u".");
  EXPECT_EQ(formateur.ChaineEnDuree(u"1h30").EnUnites(1440), 90);
  EXPECT_EQ(formateur.ChaineEnDureeDef(u"1h30", Minutes(7)).EnUnites(1440), 90);
  EXPECT_EQ(formateur.ChaineEnDureeDef(u"2h75", Minutes(7)).EnUnites(1440), 7);
  try {
    formateur.ChaineEnDuree(u"2h75");
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.ClassType(), Exception::StaticClass());
    EXPECT_EQ(U8(e.Message()), std::string(kPrefixe) + "\"2h75\". Nombre de minutes incorrect \"75\".");
  }
}

TEST(FormateursDuree, HeuresMinutesEtSecondes) {
  const TFormateurDureeEnHeuresEtMinutesEtSecondes formateur(u"h", u"mn", u"s", u" ");
  EXPECT_EQ(U8(formateur.DureeEnChaine(Secondes(3907))), "1h 05mn 07s");
  EXPECT_EQ(U8(formateur.DureeEnChaine(Secondes(-3907))), "- 1h 05mn 07s");
  EXPECT_EQ(U8(formateur.DureeEnChaine(Secondes(3600.0 * 1234))), "1 234h 00mn 00s");
  EXPECT_EQ(U8(formateur.DureeEnChaine(TypeDuree{kNan})), "");

  struct Lu {
    const char16_t* texte;
    int32_t secondes;
  };
  const Lu lus[] = {{u"1h 05mn 07s", 3907}, {u"5mn 3s", 303}, {u"45", 45}, {u"- 2h", -7200}, {u"1H 2MN", 3720}};
  for (const Lu& l : lus) {
    TypeDuree duree;
    EXPECT_FALSE(formateur.TryChaineEnDuree(l.texte, duree)) << U8(l.texte);
    EXPECT_EQ(duree.EnUnites(86400), l.secondes) << U8(l.texte);
  }

  struct Cas {
    const char16_t* texte;
    const char* detail;
  };
  const Cas cas[] = {
      {u"2h1h", ""},
      {u"5mn 2h", ""},
      {u"1mn 2mn", ""},
      {u"3s 4s", ""},
      {u"75s", " Nombre de secondes incorrect \"75\"."},
      {u"75mn", " Nombre de minutes incorrect \"75\"."},
      {u"3hs", " Unité inconnue \"hs\", les unités connues sont \"h\", \"mn\" et \"s\"."},
      {u"", ""},
  };
  for (const Cas& c : cas) {
    TypeDuree duree;
    const IPtr<TErreurChaineEnDuree> erreur = formateur.TryChaineEnDuree(c.texte, duree);
    ASSERT_TRUE(erreur) << U8(c.texte);
    EXPECT_EQ(U8(erreur->GetMessage()), kPrefixe + ("\"" + U8(c.texte) + "\".") + c.detail);
    EXPECT_TRUE(duree.EstIndefinie());
  }
}

TEST(FormateursDuree, HeuresDecimalesEtCentiemes) {
  const TFormateurDureeEnNombreDecimalDHeures decimal;
  EXPECT_EQ(U8(decimal.DureeEnChaine(Minutes(90))), "1,50");
  EXPECT_EQ(U8(decimal.DureeEnChaine(Minutes(-90))), "-1,50");
  EXPECT_EQ(U8(decimal.DureeEnChaine(Minutes(61))), "1,02");
  EXPECT_EQ(U8(decimal.DureeEnChaine(TypeDuree{kNan})), "");
  TypeDuree duree;
  EXPECT_FALSE(decimal.TryChaineEnDuree(u"1,5", duree));
  EXPECT_EQ(duree.EnUnites(1440), 90);
  IPtr<TErreurChaineEnDuree> erreur = decimal.TryChaineEnDuree(u"1h30", duree);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(U8(erreur->GetMessage()), std::string(kPrefixe) + "\"1h30\".");
  EXPECT_TRUE(duree.EstIndefinie());

  const TFormateurDureeEnHeuresEtCentiemes centiemes;
  EXPECT_EQ(U8(centiemes.DureeEnChaine(Minutes(90))), "1,50");
  EXPECT_EQ(U8(centiemes.DureeEnChaine(Minutes(61))), "1,02");
  EXPECT_EQ(U8(centiemes.DureeEnChaine(Minutes(2))), "0,03");
  EXPECT_EQ(U8(centiemes.DureeEnChaine(Minutes(-61))), "-1,02");
  EXPECT_FALSE(centiemes.TryChaineEnDuree(u"1,02", duree));
  EXPECT_TRUE(duree == Minutes(61));
  EXPECT_FALSE(centiemes.TryChaineEnDuree(u"0,01", duree));
  EXPECT_EQ(duree.EnUnites(86400), 48);
  EXPECT_TRUE(centiemes.TryChaineEnDuree(u"", duree));
  EXPECT_TRUE(duree.EstIndefinie());

  const TFormateurDureeEnHeuresEtCentiemesMinimise minimise;
  EXPECT_EQ(U8(minimise.DureeEnChaine(Minutes(90))), "1,5");
  EXPECT_EQ(U8(minimise.DureeEnChaine(Minutes(120))), "2");
  EXPECT_EQ(U8(minimise.DureeEnChaine(Minutes(61))), "1,02");
  EXPECT_EQ(U8(minimise.DureeEnChaine(TypeDuree{kInfini})), "");
  EXPECT_FALSE(minimise.TryChaineEnDuree(u"1,5", duree));
  EXPECT_TRUE(duree == Minutes(90));
}

TEST(FormateursDuree, FormeDeDebogage) {
  const TFormateurDureePourDebogage debogage;
  struct Cas {
    double jours;
    const char* texte;
  };
  const Cas cas[] = {
      {kNan, "NAN"},
      {kInfini, "+ infini"},
      {-kInfini, "- infini"},
      {1e-13, "0"},
      {1.5, "1.5 soit 1 jour 12 heures"},
      {0.75, "0.75 soit 18 heures"},
      {2.0625, "2.0625 soit 2 jours 1 heure 30 minutes"},
      {-1.5, "-1.5 soit-  1 jour 12 heures"},
  };
  for (const Cas& c : cas) EXPECT_EQ(U8(debogage.DureeEnChaine(TypeDuree{c.jours})), c.texte) << c.jours;
  EXPECT_EQ(U8(debogage.DureeEnChaine(Secondes(1))).substr(0, 24), "1.15740740740741E-5 soit");

  struct Lu {
    const char16_t* texte;
    double jours;
  };
  const Lu lus[] = {{u"1.5 soit 1 jour 12 heures", 1.5}, {u"2.25", 2.25}, {u"+ infini", kInfini},
                    {u"- infini", -kInfini}, {u"1.15740740740741E-5 soit", 1.15740740740741E-5}};
  for (const Lu& l : lus) {
    TypeDuree duree;
    EXPECT_FALSE(debogage.TryChaineEnDuree(l.texte, duree)) << U8(l.texte);
    EXPECT_EQ(duree.FValeur, l.jours) << U8(l.texte);
  }
  TypeDuree duree{1};
  EXPECT_FALSE(debogage.TryChaineEnDuree(u"NAN", duree));
  EXPECT_TRUE(duree.EstIndefinie());
  for (const char16_t* mauvais : {u"1,5", u"nan", u"abc", u""}) {
    duree = TypeDuree{1};
    EXPECT_TRUE(debogage.TryChaineEnDuree(mauvais, duree)) << U8(mauvais);
    EXPECT_TRUE(duree.EstIndefinie());
  }
}

}  // namespace

}  // namespace FormateursDureeTest
