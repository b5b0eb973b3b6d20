#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_RelationPeriodeNotationClasseTest {

namespace {

struct TLiensClasseEssai : TServicesEtPeriodesEssai {
  TLiensClasseEssai() {
    CreerEntetePrincipal();
    Standard = CreerBulletinStandard();
    CreerPeriodesPredefinies();
    ClasseTrimestres = CreerClasse(u"3A", TypeGenreNotation::Trimestrielle);
    ClasseSemestres = CreerClasse(u"2A", TypeGenreNotation::Semestrielle);
  }
  uint32_t CreerLien(uint32_t AClasse, uint32_t APeriode, uint32_t ABulletin = 0) {
    TypeRelationPeriodeNotationClasse lien;
    RelationsClasse->InitialiserArticle(lien);
    lien.NumeroClasse = AClasse;
    lien.NumeroPeriodeNotation = APeriode;
    if (ABulletin != 0) lien.NumeroBulletin = ABulletin;
    return RelationsClasse->Creer(lien);
  }
  uint32_t Periode(TypeGenrePeriodeNotation AGenre) const { return Periodes->NumeroPeriodePredefinie(AGenre); }
  uint32_t Standard = 0;
  uint32_t ClasseTrimestres = 0;
  uint32_t ClasseSemestres = 0;
};

}  // namespace

TEST(TableTrv_RelationPeriodeNotationClasse, NouveauLien) {
  TLiensClasseEssai essai;
  TypeRelationPeriodeNotationClasse lien;
  essai.RelationsClasse->LireArticle(essai.CreerLien(essai.ClasseTrimestres, essai.Periode(pnTrimestre1)), lien);
  EXPECT_EQ(uint16_t{lien.Coefficient}, 256);
  EXPECT_EQ(lien.Arrondi, Type_Arrondi::TypeArrondi::PasDArrondi);
  EXPECT_EQ(uint32_t{lien.NumeroBulletin}, essai.Standard);
  EXPECT_TRUE(lien.BulletinPublie);
  EXPECT_TRUE(lien.RelevePublie);
  EXPECT_FALSE(lien.NoteCloturee);
  EXPECT_FALSE(lien.AppCloturee);
  EXPECT_EQ(double{lien.DateConseilSaisie}, 0);
}

TEST(TableTrv_RelationPeriodeNotationClasse, RefusEtRecherches) {
  TLiensClasseEssai essai;
  const uint32_t t1 = essai.Periode(pnTrimestre1);
  const uint32_t t2 = essai.Periode(pnTrimestre2);
  const uint32_t autre = essai.CreerBulletin(u"Autre");
  const uint32_t l1 = essai.CreerLien(essai.ClasseTrimestres, t1);
  const uint32_t l2 = essai.CreerLien(essai.ClasseTrimestres, t2, autre);
  const uint32_t l3 = essai.CreerLien(essai.ClasseSemestres, t1);
  const uint32_t sansPeriode = essai.CreerLien(essai.ClasseSemestres, 0);
  EXPECT_THROW(essai.CreerLien(essai.ClasseTrimestres, t1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerLien(0, t2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(essai.ClasseSemestres, 99), EExceptionReferencementInvalide);
  TypeRelationPeriodeNotationClasse sansBulletin;
  essai.RelationsClasse->InitialiserArticle(sansBulletin);
  sansBulletin.NumeroClasse = essai.ClasseSemestres;
  sansBulletin.NumeroPeriodeNotation = t2;
  sansBulletin.NumeroBulletin = 0;
  EXPECT_THROW(essai.RelationsClasse->Creer(sansBulletin), EExceptionReferencementInvalide);
  TXiRelationPeriodeNotationClasse& r = *essai.RelationsClasse;
  EXPECT_EQ(r.NumeroRelation(essai.ClasseTrimestres, t2), l2);
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeClasse(essai.ClasseTrimestres)), TexteNumerosServices({l1, l2}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDePeriode(t1)), TexteNumerosServices({l1, l3}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeBulletin(essai.Standard)),
            TexteNumerosServices({l1, l3, sansPeriode}));
  // The layout of a link.
  EXPECT_EQ(r.NumeroBulletin(essai.ClasseTrimestres, t2), autre);
  EXPECT_EQ(r.NumeroBulletin(essai.ClasseTrimestres, essai.Periode(pnTrimestre3)), 0u);
  // A class marked by semesters has no layout for a predefined trimester,
  // even with a link.
  EXPECT_EQ(r.NumeroBulletin(essai.ClasseSemestres, t1), 0u);
}

TEST(TableTrv_RelationPeriodeNotationClasse, Clotures) {
  TLiensClasseEssai essai;
  const uint32_t t1 = essai.Periode(pnTrimestre1);
  const uint32_t lien = essai.CreerLien(essai.ClasseTrimestres, t1);
  TXiRelationPeriodeNotationClasse& r = *essai.RelationsClasse;
  EXPECT_FALSE(r.NotesCloturees(t1, essai.ClasseTrimestres));
  TypeRelationPeriodeNotationClasse record;
  r.LireArticle(lien, record);
  record.NoteCloturee = true;
  r.Modifier(lien, record);
  EXPECT_TRUE(r.NotesCloturees(t1, essai.ClasseTrimestres));
  EXPECT_FALSE(r.AppreciationsCloturees(t1, essai.ClasseTrimestres));
  EXPECT_FALSE(r.NotesCloturees(t1, essai.ClasseSemestres));
}

}  // namespace TableTrv_RelationPeriodeNotationClasseTest
