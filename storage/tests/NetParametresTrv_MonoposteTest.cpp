// The stored group "MON": the last byte of the first-kind entries written
// twice, and the raw form of grades bases below 20.
#include "storage/settings/NetParametresTrv_Monoposte.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "foundation/MotDePasseCrypte.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Monoposte.h"

namespace NetParametresTrv_MonoposteTest {

TEST(NetParametresTrv_Monoposte, DernierOctetEcritDeuxFois) {
  TContexteParametresTrv c;
  TypeOptionsModeMonoposte options;
  options.Nombres = {3, 4};
  options.DrapeauxFin = {Boolean(false), Boolean(true)};
  c.Xi->ParametresMonoposte()->SetOptionsMode(1, options);
  TFluxParametresTrv ecriture;
  c.Groupe(u"MON")->Ecrire(&ecriture.Formatter);
  // Tag (7), flag (1), two records (56), entry 0 (20): entry 1 begins at 84.
  const std::string hex = ecriture.Hex();
  EXPECT_EQ(hex.substr(2 * (84 + 9), 2 * 11), "0300000004000000000101");
}

TEST(NetParametresTrv_Monoposte, NotesAvant20Brut) {
  TContexteParametresTrv c(PMK_VIRAMEL, {19, 0, 0, 0});
  const std::string record(56, 'A');
  const std::string entree = std::string("010000000000000000") + "000000" + "07000000" + "08000000" + "0001" + "0000";
  TFluxParametresTrv lecture(HexTexteParametresTrv("MON") + "01" + record + entree + record + entree);
  c.Groupe(u"MON")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  const TypeOptionsModeMonoposte& options = c.Xi->ParametresMonoposte()->GetOptionsMode(1);
  EXPECT_TRUE(options.Drapeaux[0]);
  EXPECT_EQ(options.Nombres[0], 7);
  EXPECT_EQ(options.Nombres[1], 8);
  EXPECT_TRUE(options.DrapeauxFin[1]);
  EXPECT_EQ(c.Xi->ParametresMonoposte()->GetMotDePasse(2).FValeurCryptee[27], 0xAA);
}

}  // namespace NetParametresTrv_MonoposteTest
