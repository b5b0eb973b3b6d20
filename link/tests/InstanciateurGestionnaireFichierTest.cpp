#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "link/InstanciateurGestionnaireFichier.h"
#include "platform/ErreursClasses.h"

namespace InstanciateurGestionnaireFichierTest {

namespace {

class AutreObjet : public TObjetInterfacable {
 public:
  AutreObjet() : TObjetInterfacable(true) {}
};

}  // namespace

TEST(InstanciateurGestionnaireFichier, LeDefautNeFabriqueRienEtLeRegistreLeDonne) {
  EXPECT_FALSE(InstanciateurGestionnaireFichier());
  auto* instanciateur = new TInstanciateurGestionnaireFichier();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurGestionnaireFichier::IID,
      IPtr<IInterface>(&static_cast<IInstanciateurGestionnaireFichier&>(*instanciateur)));
  const IPtr<IInstanciateurGestionnaireFichier> enregistre = InstanciateurGestionnaireFichier();
  ASSERT_EQ(enregistre.get(), static_cast<IInstanciateurGestionnaireFichier*>(instanciateur));
  EXPECT_EQ(enregistre->Instancier(u"/srv/bases/College.vlm", nullptr, nullptr), nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);

  TSingletonDictionnaireExtensions::AjouterExtension(IInstanciateurGestionnaireFichier::IID,
                                                     IPtr<IInterface>(new AutreObjet()));
  EXPECT_THROW(InstanciateurGestionnaireFichier(), EIntfCastError);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
}

}  // namespace InstanciateurGestionnaireFichierTest
