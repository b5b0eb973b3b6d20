#include "queries/RequetesVisuVlm_Cours.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/OutilDuree.h"
#include "platform/DateHeure.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace RequetesVisuVlm_CoursTest {

namespace {

class RequetesVisuVlm_CoursTest : public ::testing::Test {
 protected:
  RequetesVisuVlm_CoursTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiCours(), Base->XiRelationCoursRessource(), Base->ParametresLibelle(),
                 Base->ParametresGrille(), nullptr, nullptr, nullptr) {
    Base->ParametresLibelle()->InitialiserLibellesHeures(EncodeTime(8, 0, 0, 0));
  }

  uint32_t Cours(TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree, TypeParenteCours AParente = CoursSimple,
                 uint32_t APere = 0) {
    TypeCours cours{};
    cours.Etat = AEtat;
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.Parente = AParente;
    cours.NumeroCoursPere = APere;
    return CreerLigne(*Base->XiCours(), cours);
  }

  uint32_t PlacesParJour() const { return Base->ParametresGrille()->GetPlacesParJour(); }
  Chaine Debut(uint32_t APlace) const { return Base->ParametresLibelle()->GetLibelleHoraire(APlace); }
  Chaine Fin(uint32_t APlace) const { return Base->ParametresLibelle()->GetLibelleFinPlace(APlace); }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesVisuCours Requetes;
};

TEST_F(RequetesVisuVlm_CoursTest, HeuresDUnCoursPlace) {
  ASSERT_GE(PlacesParJour(), 4u);
  // The second day, from the second slot, for two slots.
  const uint32_t cours = Cours(TypeEtatCours::Pose, PlacesParJour() + 1, 2);
  ASSERT_FALSE(Debut(1).empty());
  EXPECT_EQ(Requetes.HeureCours(cours, false), Debut(1));
  EXPECT_EQ(Requetes.HeureCours(cours, true), Fin(2));
  EXPECT_NE(Requetes.HeureCours(cours, false), Requetes.HeureCours(cours, true));
  EXPECT_EQ(Requetes.HeureCours(Cours(TypeEtatCours::Impose, 0, 1), false), Debut(0));
}

TEST_F(RequetesVisuVlm_CoursTest, CoursNonPlaceOuAbsent) {
  EXPECT_EQ(Requetes.HeureCours(Cours(TypeEtatCours::APoser, 1, 1), false), u"");
  EXPECT_EQ(Requetes.HeureCours(Cours(TypeEtatCours::EnEchec, 1, 1), true), u"");
  EXPECT_EQ(Requetes.HeureCours(99, false), u"");
  EXPECT_EQ(Requetes.DureeCours(99), u"");
}

TEST_F(RequetesVisuVlm_CoursTest, CoursFilsSelonSonPere) {
  const uint32_t pere = Cours(TypeEtatCours::Pose, PlacesParJour() * 2, 3, CoursPere);
  // A child's place is relative to its father's, and it answers its
  // father's state.
  const uint32_t fils = Cours(TypeEtatCours::APoser, 1, 1, CoursFils, pere);
  EXPECT_EQ(Requetes.HeureCours(fils, false), Debut(1));
  EXPECT_EQ(Requetes.HeureCours(fils, true), Fin(1));
  const uint32_t pereNonPlace = Cours(TypeEtatCours::APoser, 0, 3, CoursPere);
  EXPECT_EQ(Requetes.HeureCours(Cours(TypeEtatCours::Pose, 1, 1, CoursFils, pereNonPlace), false), u"");
  // A child whose father is gone is not placed.
  EXPECT_EQ(Requetes.HeureCours(Cours(TypeEtatCours::Pose, 1, 1, CoursFils, 999), false), u"");
}

TEST_F(RequetesVisuVlm_CoursTest, Duree) {
  const TypeDuree place = Base->ParametresGrille()->GetDureePlace();
  EXPECT_EQ(Requetes.DureeCours(Cours(TypeEtatCours::Pose, 0, 3)), TOutilDuree::DureeEnChaine(place * 3.0));
  EXPECT_NE(Requetes.DureeCours(Cours(TypeEtatCours::APoser, 0, 2)), Requetes.DureeCours(Cours(TypeEtatCours::Pose, 0, 3)));
}

}  // namespace

}  // namespace RequetesVisuVlm_CoursTest
