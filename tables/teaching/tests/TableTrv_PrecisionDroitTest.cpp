// The precisions of rights: holders and targets by their kinds, one
// precision per target, holder and right, and the finders by holder and by
// target.
#include "tables/people/TableTrv_PrecisionDroit.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/teaching/tests/AbsencesRessourcesEssai.h"

namespace TableTrv_PrecisionDroitTest {

namespace {

struct TPrecisionsEssai {
  TPrecisionsEssai()
      : Utilisateurs(&Groupes),
        Salles(nullptr, Essai.BaseCours.Sites),
        Precisions(Essai.Professeurs.Autorisations.get(), &Groupes, &Utilisateurs, Essai.BaseCours.Cours,
                   Essai.Professeurs.Professeurs.get(), &Salles) {
    Assoc.Declarer(&TypeInfo_TypeGenrePrecisionDroitPour, GPDP_GroupeUtilisateur, &Groupes);
    Assoc.Declarer(&TypeInfo_TypeGenrePrecisionDroitPour, GPDP_Utilisateur, &Utilisateurs);
    Assoc.Declarer(&TypeInfo_TypeGenrePrecisionDroitPour, GPDP_ProfilProfesseur, Essai.Professeurs.Autorisations.get());
    Assoc.Declarer(&TypeInfo_TypeGenrePrecisionDroitPour, GPDP_Professeur, Essai.Professeurs.Professeurs.get());
    Assoc.Declarer(&TypeInfo_TypeGenrePrecisionDroitSur, GPDS_Cours, Essai.BaseCours.Cours);
    Assoc.Declarer(&TypeInfo_TypeGenrePrecisionDroitSur, GPDS_Salle, &Salles);
    Precisions.SetAssocParGenreValeurEtTable(&Assoc);
    Precisions.DeclarerReferences();
    TypeCopieGroupeUtilisateur groupe{};
    groupe.Nom = u"Vie scolaire";
    Groupe = CreerLigne(Groupes, groupe);
    TypeCopieUtilisateur utilisateur{};
    utilisateur.Nom = u"CPE";
    Utilisateur = CreerLigne(Utilisateurs, utilisateur);
    TypeSalle salle{};
    salle.Nom = u"Salle 12";
    salle.NumeroSite = Essai.BaseCours.Sites->NumeroSitePrincipal();
    Salle = CreerLigne(Salles, salle);
    Prof = Essai.CreerProfesseur(u"DUPONT");
    Cours = Essai.CreerCours();
  }

  uint32_t Creer(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour APour, uint32_t ANumeroPour,
                 TypeGenrePrecisionDroitSur ASur, uint32_t ANumeroSur) {
    TypePrecisionDroit precision;
    Precisions.InitialiserArticle(precision);
    precision.Genre = AGenre;
    precision.Pour.Genre = APour;
    precision.Pour.NumeroPour = ANumeroPour;
    precision.Sur.Genre = ASur;
    precision.Sur.NumeroSur = ANumeroSur;
    return Precisions.Creer(precision);
  }

  TAbsencesRessourcesEssai Essai;
  TXiCopieGroupeUtilisateur Groupes;
  TXiCopieUtilisateur Utilisateurs;
  TXiSalle Salles;
  TXiPrecisionDroit Precisions;
  TAssocParGenreValeurEtTable Assoc;
  uint32_t Groupe = 0, Utilisateur = 0, Salle = 0, Prof = 0, Cours = 0;
};

}  // namespace

TEST(TableTrv_PrecisionDroit, ReferencesParGenreEtCleUnique) {
  TPrecisionsEssai e;
  EXPECT_NE(e.Creer(GPD_ReservationSalleHebdo, GPDP_Professeur, e.Prof, GPDS_Salle, e.Salle), 0u);
  EXPECT_THROW(e.Creer(GPD_ReservationSalleHebdo, GPDP_Professeur, e.Prof, GPDS_Salle, e.Salle),
               EExceptionCreationImpossible);
  // The holder and the target must exist in the tables of their kinds.
  EXPECT_THROW(e.Creer(GPD_SuppressionCours, GPDP_Utilisateur, 0, GPDS_Cours, e.Cours),
               EExceptionReferencementInvalide);
  EXPECT_THROW(e.Creer(GPD_SuppressionCours, GPDP_Utilisateur, e.Utilisateur + 50, GPDS_Cours, e.Cours),
               EExceptionReferencementInvalide);
  EXPECT_THROW(e.Creer(GPD_SuppressionCours, GPDP_Utilisateur, e.Utilisateur, GPDS_Cours, e.Cours + 50),
               EExceptionReferencementInvalide);
  EXPECT_NE(e.Creer(GPD_SuppressionCours, GPDP_Utilisateur, e.Utilisateur, GPDS_Cours, e.Cours), 0u);
  EXPECT_THROW(e.Salles.Supprimer(e.Salle), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_PrecisionDroit, PrecisionsPourEtSur) {
  TPrecisionsEssai e;
  const uint32_t profil = e.Essai.Professeurs.Profil1;
  const uint32_t a = e.Creer(GPD_SuppressionCours, GPDP_Professeur, e.Prof, GPDS_Salle, e.Salle);
  const uint32_t b = e.Creer(GPD_ReservationSalleHebdo, GPDP_Utilisateur, e.Utilisateur, GPDS_Salle, e.Salle);
  const uint32_t c = e.Creer(GPD_ReservationSalleHebdo, GPDP_GroupeUtilisateur, e.Groupe, GPDS_Salle, e.Salle);
  const uint32_t d = e.Creer(GPD_ReservationSalleHebdo, GPDP_Professeur, e.Prof, GPDS_Salle, e.Salle);
  const uint32_t f = e.Creer(GPD_SuppressionCours, GPDP_ProfilProfesseur, profil, GPDS_Cours, e.Cours);
  const uint32_t g = e.Creer(GPD_SuppressionCours, GPDP_Professeur, e.Prof, GPDS_Cours, e.Cours);
  auto texte = [](const TypeListeCardinal& L) { return TexteListeAbsences(L); };
  auto liste = [](std::initializer_list<uint32_t> N) {
    TypeListeCardinal l;
    for (uint32_t n : N) l.Ajouter(n);
    return TexteListeAbsences(l);
  };
  // On the room: every holder's booking and deletion precisions, grouped by
  // holder kind and number, then by right.
  EXPECT_EQ(texte(e.Precisions.GetPrecisionsSur(GPDS_Salle, e.Salle)), liste({c, b, d, a}));
  EXPECT_EQ(texte(e.Precisions.GetPrecisionsSur(GPDS_Cours, e.Cours)), liste({f, g}));
  // Of the teacher: by right, then by target kind.
  EXPECT_EQ(texte(e.Precisions.GetPrecisionsPour(GPDP_Professeur, e.Prof)), liste({d, g, a}));
  EXPECT_EQ(texte(e.Precisions.GetPrecisionsPour(GPDP_Utilisateur, e.Utilisateur + 1)), "[]");
}

}  // namespace TableTrv_PrecisionDroitTest
