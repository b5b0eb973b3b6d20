#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/lesson-book/NetTableTrv_RelationTravailAFaireEleve.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace NetTableTrv_RelationTravailAFaireEleveTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

TEST(NetTableTrv_RelationTravailAFaireEleve, EnregistrementEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({15}), [](TNetBase* ANetBase) {
    TInstanciateurRelationTravailAFaireEleve::Instancier(ANetBase);
  });
  TBaseXiTrv* base = contexte.BaseXi.get();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeTravailAFaire travail{};
  travail.Libelle = u"Exercice 3";
  const uint32_t numeroTravail = CreerLigne(*base->XiTravailAFaire(), travail);
  TypeRelationTravailAFaireEleve relation{};
  relation.Ident = 12;
  relation.NumeroEleve = numeroEleve;
  relation.NumeroTravailAFaire = numeroTravail;
  relation.DateRealisation = 2.0;
  const std::string hex = contexte.Ecrire(u"RELATIONTRAVAILAFAIREELEVE", &relation);
  EXPECT_EQ(hex, "0C000000" + HexCardinal(eleve.Ident) + HexCardinal(travail.Ident) + "0000000000000040");
  TypeRelationTravailAFaireEleve lu{};
  contexte.Lire(u"RELATIONTRAVAILAFAIREELEVE", hex, &lu);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroTravailAFaire, numeroTravail);
  EXPECT_EQ(lu.DateRealisation, 2.0);
  // Both references are required.
  EXPECT_THROW(contexte.Lire(u"RELATIONTRAVAILAFAIREELEVE", "0C000000" + HexCardinal(eleve.Ident) + "63000000" +
                                                              "0000000000000040",
                             &lu),
               Exception);
}

}  // namespace NetTableTrv_RelationTravailAFaireEleveTest
