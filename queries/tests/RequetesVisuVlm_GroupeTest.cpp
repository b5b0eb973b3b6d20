#include "queries/RequetesVisuVlm_Groupe.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/reference/tests/LignesEssai.h"

namespace RequetesVisuVlm_GroupeTest {

namespace {

TEST(RequetesVisuVlm_Groupe, NomGroupeDuProduit) {
  auto base = NouvelleBaseXiTrvEssai();
  TRequetesVisuGroupe requetes(base->XiGroupe());
  TypeGroupe groupe{};
  groupe.NomQEL = u"nom de l'emploi du temps";
  groupe.NomVIRAMEL = u"G1";
  const uint32_t numero = CreerLigne(*base->XiGroupe(), groupe);
  EXPECT_EQ(requetes.NomGroupeDeNumero(numero), u"G1");
  EXPECT_EQ(requetes.NomGroupe(RecordDe(*base->XiGroupe(), numero)), u"G1");
  EXPECT_EQ(requetes.NomGroupeDeNumero(0), u"");
  EXPECT_EQ(requetes.NomGroupeDeNumero(numero + 1), u"");
}

}  // namespace

}  // namespace RequetesVisuVlm_GroupeTest
