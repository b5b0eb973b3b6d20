// The stored group "LIBL": read after the grid, one entry per sequence of
// the grid's day.
#include "storage/NetParametresTrv_Libelle.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/reference/ParametresTrv_Grille.h"
#include "tables/reference/ParametresTrv_Libelle.h"

namespace NetParametresTrv_LibelleTest {

TEST(NetParametresTrv_Libelle, AutantDeSequencesQueLaGrille) {
  TContexteParametresTrv source;
  source.Xi->ParametresGrille()->SetSequencesParJour(8);
  source.Xi->ParametresGrille()->CalculerTailles();
  source.Xi->ParametresLibelle()->SetSequences(TSequenceDynArray(8));
  source.Xi->ParametresLibelle()->SetLibelleSemaineA(u"Semaine A");
  ASSERT_EQ(source.Xi->ParametresLibelle()->GetSequences().size(), 8u);
  source.Xi->ParametresLibelle()->SetStrSequence(7, u"Dernière");
  TFluxParametresTrv ecriture;
  source.Groupe(u"LIBL")->Ecrire(&ecriture.Formatter);

  TContexteParametresTrv cible;
  cible.Xi->ParametresGrille()->SetSequencesParJour(8);
  cible.Xi->ParametresGrille()->CalculerTailles();
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"LIBL")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  ASSERT_EQ(cible.Xi->ParametresLibelle()->GetSequences().size(), 8u);
  EXPECT_EQ(cible.Xi->ParametresLibelle()->GetSequences()[7].StrSequence, u"Dernière");
  EXPECT_EQ(cible.Xi->ParametresLibelle()->GetLibelleSemaineA(), u"Semaine A");

  // A grid of 7 sequences stops one entry short: the final canary is not
  // where it should be.
  TContexteParametresTrv autre;
  autre.Xi->ParametresGrille()->SetSequencesParJour(7);
  autre.Xi->ParametresGrille()->CalculerTailles();
  TFluxParametresTrv decale(ecriture.Octets());
  EXPECT_THROW(autre.Groupe(u"LIBL")->Lire(&decale.Formatter), Exception);
}

}  // namespace NetParametresTrv_LibelleTest
