// The names of classes, groups and rooms, and durations in places.
#include "queries/RequetesVisu_Ressource.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/OutilDuree.h"
#include "queries/RequetesVisu_Places.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace RequetesVisu_RessourceTest {

namespace {

TEST(RequetesVisu_Ressource, NomsDesRessources) {
  const auto base = NouvelleBaseXiTrvEssai();
  TRequetesVisuRessource visu(base->XiClasse(), base->XiGroupe(), base->XiNiveau(), base->XiPartieDeClasse(),
                              base->XiPartition(), base->XiSalle(), nullptr, nullptr, nullptr);
  const uint32_t classe = CreerLigneAvec(*base->XiClasse(), &TypeClasse::Nom, Chaine(u"5B"));
  TypeGroupe groupe{};
  groupe.NomQEL = u"Latin 5e";
  groupe.NomVIRAMEL = u"autre nom";
  const uint32_t numeroGroupe = CreerLigne(*base->XiGroupe(), groupe);
  const uint32_t salle = CreerLigneAvec(*base->XiSalle(), &TypeSalle::Nom, Chaine(u"B12"));
  EXPECT_EQ(visu.NomClasse(classe), u"5B");
  EXPECT_EQ(visu.NomGroupe(numeroGroupe), u"Latin 5e");
  EXPECT_EQ(visu.NomSalle(salle), u"B12");
  EXPECT_EQ(visu.NomClasse(classe + 1), u"");
  EXPECT_EQ(visu.NomGroupe(numeroGroupe + 1), u"");
  EXPECT_EQ(visu.NomSalle(0), u"");
}

TEST(RequetesVisu_Ressource, DureeDePlaces) {
  const auto base = NouvelleBaseXiTrvEssai();
  TRequetesVisuPlaces visu(base->ParametresLibelle(), base->ParametresGrille(), nullptr, nullptr);
  const TypeDuree deux = base->ParametresGrille()->GetDureePlace() * 2.0;
  EXPECT_EQ(visu.DureeDePlaces(2), TOutilDuree::DureeEnChaine(deux));
  EXPECT_FALSE(visu.DureeDePlaces(2).empty());
}

}  // namespace

}  // namespace RequetesVisu_RessourceTest
