#include "foundation/MethodesDomaine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace MethodesDomaineTest {

namespace {

std::string U8(const Chaine& ATexte) { return VersUtf8(ATexte); }

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

TypeDomaine Plage(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

std::string Court(const TypeDomaine& ADomaine) { return U8(ADomaine.VersChaineCourte()); }

TDateTime Jour(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

// The year whose first week begins on Monday 5 September 2011 (ISO week 36).
const TDateTime kPremiere = Jour(2011, 9, 5);
const TDateTime kFinAnnee = Jour(2012, 9, 1);

TEST(MethodesDomaine, Continuite) {
  EXPECT_TRUE(TMethodesDomaine::EstContinu(Plage(3, 7)));
  EXPECT_FALSE(TMethodesDomaine::EstContinu(Semaines({3, 7})));
  EXPECT_FALSE(TMethodesDomaine::EstContinu(DomaineVide));
  TypeDomaine domaine = Semaines({3, 7});
  TMethodesDomaine::RendreContinu(domaine);
  EXPECT_EQ(Court(domaine), "[3..7]");
  domaine = DomaineVide;
  TMethodesDomaine::RendreContinu(domaine);
  EXPECT_EQ(Court(domaine), "[]");
}

TEST(MethodesDomaine, Quinzaines) {
  struct Cas {
    TypeDomaine domaine;
    uint32_t debut, fin;
    bool quinzaine;
  };
  const Cas cas[] = {
      {Semaines({3, 5, 7, 10}), 3, 7, true}, {Semaines({3}), 3, 3, false},     {Semaines({3, 4, 6}), 3, 4, false},
      {Semaines({3, 6}), 3, 3, false},       {Semaines({3, 5, 6}), 3, 3, false}, {DomaineVide, 0, 0, false},
  };
  for (const Cas& c : cas) {
    uint32_t debut = 99, fin = 99;
    bool quinzaine = !c.quinzaine;
    TMethodesDomaine::EstEnQuinzaine(c.domaine, debut, fin, quinzaine);
    EXPECT_EQ(debut, c.debut) << Court(c.domaine);
    EXPECT_EQ(fin, c.fin) << Court(c.domaine);
    EXPECT_EQ(quinzaine, c.quinzaine) << Court(c.domaine);
  }
  TypeDomaine domaine = Semaines({3, 5, 7, 10, 11});
  TMethodesDomaine::RemplirLesSemainesEnQuinzaine(domaine);
  EXPECT_EQ(Court(domaine), "[3..7,10..11]");
  domaine = Semaines({2, 4, 20, 22, 24, 53});
  TMethodesDomaine::RemplirLesSemainesEnQuinzaine(domaine);
  EXPECT_EQ(Court(domaine), "[2..4,20..24]");
}

TEST(MethodesDomaine, SuppressionInversionRang) {
  TypeDomaine domaine = Plage(1, 6);
  TMethodesDomaine::SupprimerLesSemaines(2, 4, domaine);
  EXPECT_EQ(Court(domaine), "[1,5..6]");
  TMethodesDomaine::SupprimerLesSemaines(6, 5, domaine);
  EXPECT_EQ(Court(domaine), "[1,5..6]");
  TMethodesDomaine::SupprimerLesSemaines(5, 1000, domaine);
  EXPECT_EQ(Court(domaine), "[1]");

  domaine = Semaines({1, 2});
  TMethodesDomaine::InverserLesSemaines(domaine, Semaines({2, 3}));
  EXPECT_EQ(Court(domaine), "[1,3]");
  TMethodesDomaine::InverserLesSemaines(domaine, DomaineComplet);
  EXPECT_EQ(Court(domaine), "[2,4..52]");
  EXPECT_EQ(domaine.Image() >> 53, 0u);

  const TypeDomaine pairs = Semaines({2, 4, 6});
  EXPECT_EQ(TMethodesDomaine::RangSemaine(4, pairs), 2u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(5, pairs), 3u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(2, pairs), 1u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(0, pairs), 0u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(60, pairs), 57u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(54, Semaines({53, 54})), 2u);
}

TEST(MethodesDomaine, PlusTardQueEtPremieresSemaines) {
  EXPECT_TRUE(TMethodesDomaine::PlusTardQue(Semaines({52}), Semaines({1, 2, 3})));
  EXPECT_FALSE(TMethodesDomaine::PlusTardQue(Semaines({1}), Semaines({1})));
  // The whole image counts, weeks beyond 52 and the sign bit included.
  EXPECT_TRUE(TMethodesDomaine::PlusTardQue(Semaines({53}), Semaines({52})));
  EXPECT_FALSE(TMethodesDomaine::PlusTardQue(TMethodesDomaine::Int64EnDomaine(INT64_MIN), Semaines({1})));

  const TypeDomaine domaine = Semaines({2, 4, 6, 8});
  EXPECT_EQ(Court(TMethodesDomaine::PremieresSemaines(domaine, 2)), "[2,4]");
  EXPECT_EQ(Court(TMethodesDomaine::PremieresSemaines(domaine, 10)), "[2,4,6,8]");
  EXPECT_EQ(Court(TMethodesDomaine::PremieresSemaines(domaine, 0)), "[]");
  EXPECT_EQ(Court(TMethodesDomaine::PremieresSemaines(domaine, -3)), "[]");
}

TEST(MethodesDomaine, Etendre) {
  struct Cas {
    TypeDomaine domaine;
    int32_t avant, apres;
    const char* attendu;
    bool change;
  };
  const Cas cas[] = {
      {Semaines({1, 10}), 1, 1, "[1..2,9..11]", true},
      {Semaines({1, 10}), 0, 0, "[1,10]", false},
      {Semaines({50}), 0, 5, "[50..52]", true},
      {Semaines({3}), 5, 0, "[1..3]", true},
      {Semaines({5, 7}), 1, 1, "[4..8]", true},
      {DomaineVide, 3, 3, "[]", false},
      // Negative widths shrink the runs away; the walk still ends.
      {Semaines({5, 10}), -1, -1, "[]", true},
  };
  for (const Cas& c : cas) {
    TypeDomaine etendu = Semaines({30});
    EXPECT_EQ(TMethodesDomaine::Etendre(c.avant, c.apres, c.domaine, etendu), c.change) << Court(c.domaine);
    EXPECT_EQ(Court(etendu), c.attendu) << Court(c.domaine);
  }
}

TEST(MethodesDomaine, CreerDepuisDates) {
  const TDateTime dixJoursApres = kPremiere + 10;
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDate(dixJoursApres, kPremiere, true, false)), "[1]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDate(dixJoursApres, kPremiere, true, true)), "[1..2]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDate(dixJoursApres, kPremiere, false, false)), "[2]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDate(kPremiere - 1, kPremiere, true, true)), "[]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDate(kPremiere + 400, kPremiere, true, true)), "[1..52]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDate(kPremiere + 400, kPremiere, false, true)), "[]");

  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDates(kPremiere + 8, kPremiere + 1, kPremiere)), "[1..2]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDates(kPremiere - 1, kPremiere + 20, kPremiere)), "[]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDates(kPremiere, kPremiere + 364, kPremiere)), "[]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisDates(kPremiere, kPremiere + 363, kPremiere)), "[1..52]");
}

TEST(MethodesDomaine, FormeDeCinquanteDeuxCaracteres) {
  EXPECT_EQ(U8(TMethodesDomaine::ToStringWithoutBracket(DomaineComplet)), std::string(52, '1'));
  EXPECT_EQ(U8(TMethodesDomaine::ToStringWithoutBracket(DomaineVide)), std::string(52, '0'));
  const Chaine texte = TMethodesDomaine::ToStringWithoutBracket(Semaines({1, 3, 52}));
  EXPECT_EQ(U8(texte), "101" + std::string(48, '0') + "1");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisString(texte)), "[1,3,52]");
  // Anything but "0" is a member; characters beyond the 52nd are ignored.
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisString(u"0x" + Chaine(50, u'0') + u"111")), "[2]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisString(Chaine(51, u'1'))), "[]");
}

TEST(MethodesDomaine, FormeLongue) {
  struct Cas {
    const char16_t* texte;
    const char* attendu;
  };
  const Cas cas[] = {
      {u"[1..3,5]", "[1..3,5]"},
      {u"  [1.3]  ", "[1..3]"},
      {u"[50..2]", "[1..2,50..52]"},  // round from 53 to 1
      {u"[3..3]", "[3]"},
      {u"[1,60,0,53]", "[1]"},
      {u"[]", "[]"},
      {u"[1,]", "[1]"},
      {u"[x]", "[]"},
      {u"1..3", "[]"},
      {u"[1..3]x", "[]"},
      {u"[1]]", "[]"},
      {u"[1,,2]", "[]"},
      // Range ends outside the weeks would never be met: refused.
      {u"[3..60]", "[]"},
      {u"[60..3]", "[]"},
      {u"[3..0]", "[]"},
      {u"[-1..5]", "[]"},
      {u"[3..]", "[]"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisStrDomaine(c.texte, false, kPremiere)), c.attendu) << U8(c.texte);

  const TypeDomaine domaine = Semaines({10, 11, 12, 20});
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDomaine(domaine, false, kPremiere)), "[10..12,20]");
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDomaine(DomaineVide, false, kPremiere)), "[]");
}

TEST(MethodesDomaine, FormeLongueCalendaire) {
  // School week 10 begins on Monday 7 November 2011 (ISO week 45); week 17
  // on 26 December (ISO 52), week 18 on 2 January 2012 (ISO 1), week 52 on
  // 27 August 2012 (ISO 35).
  const TypeDomaine domaine = Semaines({1, 10, 11, 12, 17, 18, 52});
  const Chaine texte = TMethodesDomaine::ToStrDomaine(domaine, true, kPremiere);
  EXPECT_EQ(U8(texte), "[36,45..47,52..1,35]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisStrDomaine(texte, true, kPremiere)), "[1,10..12,17..18,52]");
  // 2011 has no ISO week 53: skipped.
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisStrDomaine(u"[52..1]", true, kPremiere)), "[17..18]");
  EXPECT_EQ(Court(TMethodesDomaine::CreerDepuisStrDomaine(u"[53,0,60]", true, kPremiere)), "[]");
}

TEST(MethodesDomaine, SemainesEnMots) {
  EXPECT_EQ(U8(TMethodesDomaine::ToStrSemaineDomaine(Plage(12, 15), kPremiere, false)), "semaine 12 - 15");
  EXPECT_EQ(U8(TMethodesDomaine::ToStrSemaineDomaine(Semaines({12}), kPremiere, false)), "semaine 12");
  EXPECT_EQ(U8(TMethodesDomaine::ToStrSemaineDomaine(Semaines({10, 12}), kPremiere, true)), "semaine 45 - 47");
}

TEST(MethodesDomaine, PeriodesEnDates) {
  struct Cas {
    TypeDomaine domaine;
    uint32_t debut, fin;
    const char16_t* format;
    const char* attendu;
  };
  const Cas cas[] = {
      {Plage(10, 12), 0, 4, u"duau dd mm yyyy", "du 07/11/2011 au 25/11/2011"},
      {Semaines({10}), 0, 4, u"duau jjjj d mmmm yyyy", "du lundi 7 au vendredi 11 novembre 2011"},
      {Plage(10, 12), 0, 4, u"DUAU DD MM YYYY", "du 07/11/2011 au 25/11/2011"},
      {Semaines({10}), 0, 0, u"duau dd mm yyyy", "le 07/11/2011"},
      {Plage(10, 12), 0, 4, u"entrele dd mm yyyy", "entre le 07/11/2011 et le 25/11/2011"},
      {Semaines({10}), 2, 2, u"entrele dd mm yyyy", "le 09/11/2011"},
      {Plage(10, 12), 0, 4, u"tiret d mmmm yyyy", "7 novembre 2011 - 25 novembre 2011"},
      {Plage(10, 12), 0, 4, u"au d mmmm yyyy", "7 au 25 novembre 2011"},
      {Plage(8, 12), 0, 4, u"duau d mmmm yyyy", "du 24 octobre au 25 novembre 2011"},
      {Plage(16, 18), 0, 4, u"duau d mmmm fyy", "du 19 décembre 11 au 6 janvier 12"},
      {Plage(10, 12), 0, 4, u"duau d mmmm fyy", "du 7 au 25 novembre"},
      {Plage(10, 12), 0, 4, u"duau jjj dd mm", "du lun. 07/11 au ven. 25/11"},
      {Plage(10, 12), 0, 4, u"dd mm yyyy", "07/11/201125/11/2011"},
      {DomaineVide, 0, 4, u"duau dd mm yyyy", "?"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(U8(TMethodesDomaine::ToStrDate(c.domaine, kPremiere, kPremiere, kFinAnnee, c.debut, c.fin, c.format)),
              c.attendu)
        << U8(c.format);

  // The dates are kept within the year's first and last dates.
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDate(Plage(1, 2), kPremiere, Jour(2011, 9, 7) + 0.4, Jour(2011, 9, 14) + 0.4, 0,
                                           4, u"duau dd mm yyyy")),
            "du 07/09/2011 au 14/09/2011");
}

TEST(MethodesDomaine, DatesDePremiereSemaineEtDePlages) {
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDatePremiereSemaine(Plage(10, 11), kPremiere, kPremiere, 2, u"le dd mm yyyy")),
            "le 09/11/2011");
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDatePremiereSemaine(Plage(10, 11), kPremiere, kPremiere, 2, u"dd mm yyyy")),
            "09/11/2011");
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDatePremiereSemaine(Semaines({1}), kPremiere, Jour(2011, 9, 7), 0,
                                                          u"le jjjj d mmmm")),
            "le mercredi 7 septembre");
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDatePremiereSemaine(DomaineVide, kPremiere, kPremiere, 0, u"le dd mm yyyy")),
            "?");

  const TypeDomaine domaine = Semaines({1, 2, 10});
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDatesAvecSeparateur(domaine, kPremiere, kPremiere, kFinAnnee, 0, 4,
                                                          u"duau dd mm yyyy", u"et")),
            "du 05/09/2011 au 16/09/2011 et du 07/11/2011 au 11/11/2011");
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDates(domaine, kPremiere, kPremiere, kFinAnnee, 0, 4, u"duau dd mm yyyy")),
            "du 05/09/2011 au 16/09/2011 du 07/11/2011 au 11/11/2011");
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDates(DomaineVide, kPremiere, kPremiere, kFinAnnee, 0, 4, u"duau dd mm yyyy")),
            "");
}

TEST(MethodesDomaine, TraceEtConversions) {
  const uint8_t ensemble[] = {0x2E, 0x00, 0x80};
  EXPECT_EQ(U8(TMethodesDomaine::TraceDebug(ensemble, 23)), "[1..3,5,23]");
  EXPECT_EQ(U8(TMethodesDomaine::TraceDebug(ensemble, 4)), "[1..3]");
  const uint8_t plein[] = {0xFF};
  EXPECT_EQ(U8(TMethodesDomaine::TraceDebug(plein, 3)), "[0..3]");

  EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(DomaineComplet), 0x001FFFFFFFFFFFFE);
  EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(TMethodesDomaine::Int64EnDomaine(-1)), -1);
  EXPECT_EQ(TMethodesDomaine::Int64EnDomaine(-1).FEmpty, 0xFF);

  TypeDomaineMensuel mois;
  mois.Inclure(1);
  mois.Inclure(13);
  EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(mois), 0x1001u);
  EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(TMethodesDomaine::CardinalToTypeDomaineMensuel(~0u)),
            0x1FFFu);
  const TypeDomaineMensuel relu = TMethodesDomaine::CardinalToTypeDomaineMensuel(0x4);
  EXPECT_TRUE(relu.Contient(3));
  EXPECT_FALSE(relu.Contient(2));
}

TEST(MethodesDomaine, SemainesDuMois) {
  EXPECT_EQ(Court(TMethodesDomaine::SemainesDuMois(1, kPremiere)), "[1..4]");
  EXPECT_EQ(Court(TMethodesDomaine::SemainesDuMois(2, kPremiere)), "[4..9]");
  EXPECT_EQ(Court(TMethodesDomaine::SemainesDuMois(13, kPremiere)), "[52]");
  EXPECT_EQ(Court(TMethodesDomaine::SemainesDuMois(0, kPremiere)), "[]");
  EXPECT_EQ(Court(TMethodesDomaine::SemainesDuMois(14, kPremiere)), "[]");
}

}  // namespace

}  // namespace MethodesDomaineTest
