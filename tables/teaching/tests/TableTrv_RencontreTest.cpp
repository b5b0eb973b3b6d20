// The parent meetings: defaults of a new meeting, the empty teacher refused
// once a base is read, the placement order of a session, the lists, and the
// tests on places.
#include "tables/meetings/TableTrv_Rencontre.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_RencontreTest {

namespace {

using V = std::vector<uint32_t>;

struct TRencontresEssai : TConseilsEtRencontresEssai {
  TRencontresEssai() {
    CreerLignesVides();
    Rencontres->DeclarerValeursInterdites();
    Session = CreerSessionRencontre(u"S1");
    AutreSession = CreerSessionRencontre(u"S2");
    Eleve = Services.CreerEleve(u"Eleve");
    AutreEleve = Services.CreerEleve(u"Autre");
    Prof = Services.CreerProfesseur(u"Prof");
    AutreProf = Services.CreerProfesseur(u"AutreProf");
  }
  uint32_t Session, AutreSession, Eleve, AutreEleve, Prof, AutreProf;
};

}  // namespace

TEST(TableTrv_Rencontre, NouvelleRencontre) {
  TRencontresEssai essai;
  TypeRencontre rencontre;
  rencontre.NonUrgence = 4;
  rencontre.NumeroEleve = 3;
  essai.Rencontres->InitialiserArticle(rencontre);
  EXPECT_EQ(rencontre.Place, 1440u);
  EXPECT_EQ(rencontre.MeilleurePlace, 1440u);
  EXPECT_EQ(rencontre.Duree, 5u);
  EXPECT_EQ(rencontre.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(rencontre.VoeuEleve, TypeVoeuRencontre::Souhaite);
  EXPECT_EQ(rencontre.VoeuProfesseur, TypeVoeuRencontre::Souhaite);
  EXPECT_TRUE(rencontre.EstExtraite);
  EXPECT_TRUE(rencontre.EstIndispensable);
  EXPECT_FALSE(rencontre.CreationManuelle);
  EXPECT_EQ(rencontre.NumeroClasse, essai.Classes->GetNumeroClasseVide());
  EXPECT_EQ(rencontre.NumeroProfesseur, essai.Professeurs->GetNumeroProfesseurVide());
  EXPECT_NE(rencontre.NumeroProfesseur, 0u);
  EXPECT_EQ(rencontre.NumeroSessionRencontre, 0u);
  EXPECT_EQ(rencontre.NumeroEleve, 0u);
  EXPECT_EQ(rencontre.NonUrgence, 0);
  EXPECT_EQ(rencontre.RaisonEchec, 0u);
}

TEST(TableTrv_Rencontre, RefuseeTantQueLeProfesseurEstVide) {
  TRencontresEssai essai;
  const uint32_t vide = essai.Professeurs->GetNumeroProfesseurVide();
  EXPECT_THROW(essai.CreerRencontre(essai.Session, essai.Eleve, vide), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRencontre(0, essai.Eleve, essai.Prof), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRencontre(essai.Session, 0, essai.Prof), EExceptionReferencementInvalide);
  const uint32_t rencontre = essai.CreerRencontre(essai.Session, essai.Eleve, essai.Prof);
  EXPECT_NE(rencontre, 0u);
  TypeRencontre lue;
  essai.Rencontres->LireArticle(rencontre, lue);
  lue.NumeroProfesseur = vide;
  EXPECT_THROW(essai.Rencontres->Modifier(rencontre, lue), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.SessionsRencontre->Supprimer(essai.Session), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Rencontre, OrdreDePlacementDUneSession) {
  TRencontresEssai essai;
  auto creer = [&](bool AExtraite, TypeEtatCours AEtat, int32_t ANonUrgence, uint32_t AEleve) {
    return essai.CreerRencontre(essai.Session, AEleve, essai.Prof, [=](TypeRencontre& ARencontre) {
      ARencontre.EstExtraite = AExtraite;
      ARencontre.Etat = AEtat;
      ARencontre.NonUrgence = ANonUrgence;
    });
  };
  const uint32_t nonExtraiteEchec = creer(false, TypeEtatCours::EnEchec, -5, essai.Eleve);
  const uint32_t aPoser = creer(true, TypeEtatCours::APoser, -9, essai.Eleve);
  const uint32_t echec2 = creer(true, TypeEtatCours::EnEchec, 2, essai.AutreEleve);
  const uint32_t echecNegatif = creer(true, TypeEtatCours::EnEchec, -1, essai.AutreEleve);
  const uint32_t pose = creer(true, TypeEtatCours::Pose, 0, essai.Eleve);
  const uint32_t ailleurs = essai.CreerRencontre(essai.AutreSession, essai.Eleve, essai.Prof);
  EXPECT_EQ(Vecteur(essai.Rencontres->NumerosRencontresDeSession(essai.Session)),
            (V{echecNegatif, echec2, pose, aPoser, nonExtraiteEchec}));
  EXPECT_EQ(Vecteur(essai.Rencontres->NumerosRencontresDeSession(essai.AutreSession)), (V{ailleurs}));
}

TEST(TableTrv_Rencontre, Listes) {
  TRencontresEssai essai;
  const uint32_t a = essai.CreerRencontre(essai.Session, essai.Eleve, essai.AutreProf);
  const uint32_t b = essai.CreerRencontre(essai.AutreSession, essai.Eleve, essai.Prof);
  const uint32_t c = essai.CreerRencontre(essai.Session, essai.Eleve, essai.Prof);
  const uint32_t d = essai.CreerRencontre(essai.Session, essai.AutreEleve, essai.Prof);
  // Teacher 0: every teacher; a teacher: at most those with that teacher.
  EXPECT_EQ(Vecteur(essai.Rencontres->NumerosRencontresDeSessionEtEleve(essai.Session, essai.Eleve, 0)),
            (V{c, a}));
  EXPECT_EQ(Vecteur(essai.Rencontres->NumerosRencontresDeSessionEtEleve(essai.Session, essai.Eleve, essai.Prof)),
            (V{c}));
  EXPECT_EQ(Vecteur(essai.Rencontres->NumerosRencontresDEleveDansSession(essai.Eleve, essai.Session)), (V{c, a}));
  EXPECT_EQ(Vecteur(essai.Rencontres->NumerosRencontresDEleve(essai.Eleve)), (V{c, a, b}));
  EXPECT_EQ(Vecteur(essai.Rencontres->NumerosRencontresDeProfesseur(essai.Prof)), (V{c, d, b}));
  EXPECT_EQ(Vecteur(essai.Rencontres->NumerosRencontresDeClasse(essai.Classes->GetNumeroClasseVide())),
            (V{a, c, d, b}));
  EXPECT_TRUE(Vecteur(essai.Rencontres->NumerosRencontresDEleve(999)).empty());
}

TEST(TableTrv_Rencontre, PlacesEtHeures) {
  TRencontresEssai essai;
  auto creer = [&](TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree, uint32_t AEleve) {
    return essai.CreerRencontre(essai.Session, AEleve, essai.Prof, [=](TypeRencontre& ARencontre) {
      ARencontre.Etat = AEtat;
      ARencontre.Place = APlace;
      ARencontre.Duree = ADuree;
    });
  };
  const uint32_t surLHeure = creer(TypeEtatCours::Pose, 17 * 60 + 55, 5, essai.Eleve);
  const uint32_t aCheval = creer(TypeEtatCours::Impose, 17 * 60 + 58, 5, essai.AutreEleve);
  const uint32_t aPoser = creer(TypeEtatCours::APoser, 600, 5, essai.Services.CreerEleve(u"Troisieme"));
  EXPECT_FALSE(essai.Rencontres->EstAChevalSurDeuxHeures(surLHeure));
  EXPECT_TRUE(essai.Rencontres->EstAChevalSurDeuxHeures(aCheval));
  EXPECT_FALSE(essai.Rencontres->EstAChevalSurDeuxHeures(999));

  EXPECT_FALSE(essai.Rencontres->EstHorsPlage(surLHeure, 1020, 1080));
  EXPECT_TRUE(essai.Rencontres->EstHorsPlage(surLHeure, 1020, 1079));
  EXPECT_TRUE(essai.Rencontres->EstHorsPlage(aCheval, 1080, 1200));
  // Not placed: never outside, whatever its stored place.
  EXPECT_FALSE(essai.Rencontres->EstHorsPlage(aPoser, 1020, 1080));
  EXPECT_FALSE(essai.Rencontres->EstHorsPlage(999, 1020, 1080));

  EXPECT_EQ(essai.Rencontres->NombreRencontresIndispensables(), 3);
  TypeRencontre rencontre;
  essai.Rencontres->LireArticle(aPoser, rencontre);
  rencontre.EstIndispensable = false;
  essai.Rencontres->Modifier(aPoser, rencontre);
  EXPECT_EQ(essai.Rencontres->NombreRencontresIndispensables(), 2);
}

TEST(TableTrv_Rencontre, JourDeRencontre) {
  TRencontresEssai essai;
  TypeSessionRencontre session;
  essai.SessionsRencontre->LireArticle(essai.Session, session);
  session.Jour = EncodeDate(2027, 1, 14);
  essai.SessionsRencontre->Modifier(essai.Session, session);
  const uint32_t rencontre = essai.CreerRencontre(essai.Session, essai.Eleve, essai.Prof);
  EXPECT_EQ(essai.Rencontres->JourDeRencontre(rencontre), EncodeDate(2027, 1, 14));
  EXPECT_THROW(essai.Rencontres->JourDeRencontre(999), EExceptionArticleInexistant);
}

}  // namespace TableTrv_RencontreTest
