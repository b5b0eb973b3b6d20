#include "storage/bases/DeclarationsStockage.h"

#include <gtest/gtest.h>

#include "foundation/Instanciateur.h"
#include "foundation/MetaInfo.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "storage/common/ArrayOfObject.h"

namespace DeclarationsStockageTest {

// The entry registered under a class name, nil when there is none or more
// than one.
IPtr<IMetaInfoClasse> DeclarationsStockageTest_Entree(const Chaine& ANom) {
  IPtr<IMetaInfo> entree;
  TSingletonMetaInfo::GetMetaInfoParNom(ANom, entree);
  return Supports<IMetaInfoClasse>(entree);
}

TEST(DeclarationsStockage, ClassesConnuesParLeurNomUneSeuleFois) {
  // Declared twice, as a program that starts the layer again would: each
  // class keeps a single entry under its name.
  DeclarerStockage();
  DeclarerStockage();
  IPtr<IMetaInfoClasse> exception = DeclarationsStockageTest_Entree(u"EOrdrePlusPetitQueUn");
  ASSERT_TRUE(exception);
  EXPECT_EQ(exception->GetClasse(), EOrdrePlusPetitQueUn::StaticClass());
  // A reply carrying the exception can create it on the calling side.
  EXPECT_TRUE(Supports<IInstanciateur>(exception));
  IPtr<IMetaInfoClasse> tableau = DeclarationsStockageTest_Entree(u"TArrayOfObject");
  ASSERT_TRUE(tableau);
  EXPECT_EQ(tableau->GetClasse(), TArrayOfObject::StaticClass());
  EXPECT_TRUE(Supports<IInstanciateur>(tableau));
}

}  // namespace DeclarationsStockageTest
