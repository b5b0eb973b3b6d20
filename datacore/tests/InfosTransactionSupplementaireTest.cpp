#include "datacore/InfosTransactionSupplementaire.h"

#include <gtest/gtest.h>

namespace InfosTransactionSupplementaireTest {

namespace {

class TInfosEssai : public TInfosTransactionSupplementaire {
 public:
  TInfosEssai() : TInfosTransactionSupplementaire(u"INFOSESSAI") {}
  void Rollback(IInterface*, TObject*) override { ++FAnnulations; }
  int32_t FAnnulations = 0;
};

}  // namespace

TEST(InfosTransactionSupplementaire, NomEtCommitParDefaut) {
  TInfosEssai infos;
  EXPECT_EQ(infos.Nom(), u"INFOSESSAI");
  infos.Commit();
  infos.Rollback(nullptr, nullptr);
  EXPECT_EQ(infos.FAnnulations, 1);
}

}  // namespace InfosTransactionSupplementaireTest
