#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/OutilsCurseur.h"
#include "domain/VlmMention.h"
#include "domain/VlmOrientationEleve.h"
#include "domain/VlmReferences.h"
#include "domain/VlmRelationInspecteurDiscipline.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace VlmReferencesTest {

using OutilsCurseur::NumeroCourant;

uint32_t PaysEssai(TBaseCouranteEssai& ABase, const char16_t* ANom, const char16_t* ANationalite) {
  TypePays pays{};
  pays.Nom = ANom;
  pays.Nationalite = ANationalite;
  return CreerLigne(*ABase->XiPays(), pays);
}

TEST(TPays, RechercheALaPositionSeulement) {
  TBaseCouranteEssai base(0);
  const uint32_t allemagne = PaysEssai(base, u"Allemagne", u"allemande");
  const uint32_t equateur = PaysEssai(base, u"Équateur", u"équatorienne");
  const uint32_t france = PaysEssai(base, u"France", u"française");
  const struct {
    const char16_t* Nom;
    uint32_t Attendu;
  } cas[] = {
      // Leading blanks put the search before "Allemagne": only the row at the
      // search position is compared.
      {u"France", france},     {u"france", france},     {u"  FRANCE ", 0},
      {u"Equateur", equateur}, {u"Allemagne", allemagne}, {u"Fr", 0},
      {u"Zambie", 0},          {u"", 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TPays::GetArticleNumeroDeNom(c.Nom), c.Attendu) << VersUtf8(c.Nom);
    EXPECT_EQ(TPays::ExisteNom(c.Nom), c.Attendu != 0) << VersUtf8(c.Nom);
  }
  EXPECT_EQ(TPays::GetArticleNumeroDeNationalite(u"FRANÇAISE"), france);
  EXPECT_TRUE(TPays::ExisteNationalite(u"allemande"));
  EXPECT_FALSE(TPays::ExisteNationalite(u"belge"));
  EXPECT_EQ(VersUtf8(TPays::StrNom(equateur)), "Équateur");
  EXPECT_EQ(VersUtf8(TPays::StrNom(0)), "");
  EXPECT_EQ(VersUtf8(TPays::StrNom(99)), "");
  EXPECT_EQ(TexteTableauEssai(TPays::GetArticlesParDefaut()), TexteTableauEssai({france}));
}

TEST(TPays, SansFranceAucunPaysParDefaut) {
  TBaseCouranteEssai base(0);
  EXPECT_EQ(TPays::GetArticlesParDefaut().Length(), 0);
  PaysEssai(base, u"Belgique", u"belge");
  // The search positions past the end: an empty array, not a 0.
  EXPECT_EQ(TPays::GetArticlesParDefaut().Length(), 0);
  PaysEssai(base, u"Finlande", u"finlandaise");
  PaysEssai(base, u"Gabon", u"gabonaise");
  EXPECT_EQ(TPays::GetArticlesParDefaut().Length(), 0);
}

TEST(TablesDeReference, CiviliteProfessionSituation) {
  TBaseCouranteEssai base(0);
  TypeCivilite civilite{};
  civilite.Nom = u"Mme";
  const uint32_t mme = CreerLigne(*base->XiCivilite(), civilite);
  EXPECT_EQ(VersUtf8(TCivilite::StrNom(mme)), "Mme");
  EXPECT_EQ(VersUtf8(TCivilite::StrNom(99)), "");
  TypeProfession profession{};
  profession.LibelleLong = u"Agriculteur";
  const uint32_t agriculteur = CreerLigne(*base->XiProfession(), profession);
  profession.LibelleLong = u"Ingénieur";
  const uint32_t ingenieur = CreerLigne(*base->XiProfession(), profession);
  EXPECT_EQ(TProfession::GetArticleNumero(u"ingenieur"), ingenieur);
  EXPECT_EQ(TProfession::GetArticleNumero(u"Agri"), 0u);
  EXPECT_EQ(VersUtf8(TProfession::StrLibelleLong(agriculteur)), "Agriculteur");
  EXPECT_EQ(VersUtf8(TProfession::StrLibelleLong(0)), "");
  TypeSituation situation{};
  situation.LibelleLong = u"Marié";
  const uint32_t marie = CreerLigne(*base->XiSituation(), situation);
  EXPECT_EQ(TSituation::GetArticleNumero(u"MARIE"), marie);
  EXPECT_EQ(TSituation::GetArticleNumero(u"Veuf"), 0u);
  EXPECT_EQ(VersUtf8(TSituation::StrLibelleLong(marie)), "Marié");
}

TEST(TMention, ListeEtLibelles) {
  TBaseCouranteEssai base(0);
  TypeMention mention{};
  mention.Libelle = u"Félicitations";
  const uint32_t felicitations = CreerLigne(*base->XiMention(), mention);
  mention.Libelle = u"Encouragements";
  const uint32_t encouragements = CreerLigne(*base->XiMention(), mention);
  EXPECT_EQ(TexteTableauEssai(TMention::GetListeMentions().VersTableau()),
            TexteTableauEssai({felicitations, encouragements}));
  EXPECT_EQ(VersUtf8(VlmMention::StrLibelle(encouragements)), "Encouragements");
  EXPECT_EQ(VersUtf8(VlmMention::StrLibelle(99)), "");
  base->XiMention()->GestionCourant()->Acceder(felicitations);
  EXPECT_EQ(VersUtf8(VlmMention::StrLibelleCourant()), "Félicitations");
}

TEST(TRelationInspecteurDiscipline, DisciplinesEtProfesseursInspectes) {
  TBaseCouranteEssai base(0);
  const uint32_t inspecteur = 4;
  auto relation = [&](uint32_t AInspecteur, uint32_t ADiscipline) {
    TypeRelationInspecteurDiscipline ligne{};
    ligne.NumeroInspecteur = AInspecteur;
    ligne.NumeroDiscipline = ADiscipline;
    return CreerLigne(*base->XiRelationInspecteurDiscipline(), ligne);
  };
  const uint32_t r9 = relation(inspecteur, 9);
  const uint32_t r0 = relation(inspecteur, 0);
  const uint32_t r3 = relation(inspecteur, 3);
  relation(5, 7);
  EXPECT_TRUE(TRelationInspecteurDiscipline::Existe(inspecteur, 3));
  EXPECT_FALSE(TRelationInspecteurDiscipline::Existe(inspecteur, 7));
  EXPECT_EQ(TexteTableauEssai(TRelationInspecteurDiscipline::GetListeArticlesDInspecteur(inspecteur).VersTableau()),
            TexteTableauEssai({r0, r3, r9}));
  EXPECT_EQ(TexteTableauEssai(TRelationInspecteurDiscipline::GetListeDisciplineDInspecteur(inspecteur).VersTableau()),
            "[3,9]");
  TypeProfesseur professeur{};
  professeur.Nom = u"Leroy";
  professeur.NumeroDiscipline = 9;
  const uint32_t leroy = CreerLigne(*base->XiProfesseur(), professeur);
  professeur.Nom = u"Morel";
  professeur.NumeroDiscipline = 7;
  const uint32_t morel = CreerLigne(*base->XiProfesseur(), professeur);
  EXPECT_TRUE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(leroy, inspecteur));
  EXPECT_FALSE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(morel, inspecteur));
  EXPECT_FALSE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(0, inspecteur));
  EXPECT_FALSE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(leroy, 0));
}

TEST(VlmOrientationEleve, GenresDOrientationDUnePeriode) {
  TBaseCouranteEssai base(0);
  auto periode = [&](TypeGenreNotation AGenre, TypeNotationTrimestrielle ATrimestre,
                     TypeNotationSemestrielle ASemestre) {
    TypePeriodeNotation ligne{};
    ligne.Libelle = u"P" + IntToStr(static_cast<int32_t>(base->XiPeriodeNotation()->NbArticles()));
    ligne.InfosPeriodeNotation = {AGenre, ATrimestre, ASemestre};
    return CreerLigne(*base->XiPeriodeNotation(), ligne);
  };
  using T = TypeNotationTrimestrielle;
  using S = TypeNotationSemestrielle;
  const uint32_t t2 = periode(TypeGenreNotation::Trimestrielle, T::Trimestre2, S::Semestre1);
  const uint32_t t3 = periode(TypeGenreNotation::Trimestrielle, T::Trimestre3, S::Semestre1);
  const uint32_t s1 = periode(TypeGenreNotation::Semestrielle, T::Trimestre1, S::Semestre1);
  const uint32_t s2 = periode(TypeGenreNotation::Semestrielle, T::Trimestre1, S::Semestre2);
  const uint32_t annee = periode(TypeGenreNotation::Annuelle, T::Trimestre1, S::Semestre1);
  const uint32_t t1 = periode(TypeGenreNotation::Trimestrielle, T::Trimestre1, S::Semestre1);
  const struct {
    uint32_t Periode;
    bool DemandeT2, AvisConseil, DemandeT3, DecisionConseil, DecisionDefinitive;
  } cas[] = {
      {t2, true, true, false, false, false},     {t3, false, false, true, true, false},
      {s1, true, true, false, false, false},     {s2, false, false, true, true, false},
      {annee, false, false, true, true, false},  {t1, false, false, false, false, false},
      {99, false, false, false, false, false},
  };
  base->XiPeriodeNotation()->GestionCourant()->Acceder(t1);
  for (const auto& c : cas) {
    EXPECT_EQ(VlmOrientationEleve::EstPeriodeDuGenreOrientation(c.Periode, CO_DemandeFamilleT2), c.DemandeT2);
    EXPECT_EQ(VlmOrientationEleve::EstPeriodeDuGenreOrientation(c.Periode, CO_AvisConseil), c.AvisConseil);
    EXPECT_EQ(VlmOrientationEleve::EstPeriodeDuGenreOrientation(c.Periode, CO_DemandeFamilleT3), c.DemandeT3);
    EXPECT_EQ(VlmOrientationEleve::EstPeriodeDuGenreOrientation(c.Periode, CO_DecisionConseil), c.DecisionConseil);
    EXPECT_EQ(VlmOrientationEleve::EstPeriodeDuGenreOrientation(c.Periode, CO_DecisionDefinitive),
              c.DecisionDefinitive);
  }
  EXPECT_EQ(NumeroCourant(base->XiPeriodeNotation()), t1);
}

TEST(VlmOrientationEleve, AccederOrientationEleve) {
  TBaseCouranteEssai base(0);
  TypeOrientationEleve ligne{};
  ligne.NumeroEleve = 3;
  ligne.GenreOrientation = CO_AvisConseil;
  ligne.Ordre = 2;
  ligne.Commentaire = u"voeu 2";
  const uint32_t voeu = CreerLigne(*base->XiOrientationEleve(), ligne);
  EXPECT_TRUE(VlmOrientationEleve::AccederOrientationEleve(3, 2, CO_AvisConseil));
  EXPECT_EQ(NumeroCourant(base->XiOrientationEleve()), voeu);
  EXPECT_EQ(VersUtf8(base->XiOrientationEleve()->GestionCourant()->Contenu.Commentaire), "voeu 2");
  EXPECT_FALSE(VlmOrientationEleve::AccederOrientationEleve(3, 1, CO_AvisConseil));
  EXPECT_EQ(NumeroCourant(base->XiOrientationEleve()), 0u);
  EXPECT_FALSE(VlmOrientationEleve::AccederOrientationEleve(3, 2, CO_DecisionConseil));
}

}  // namespace VlmReferencesTest
