#include <gtest/gtest.h>

#include <memory>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/SessionDeTravail.h"
#include "link/CustomInstanciateurBase.h"
#include "link/tests/FichiersExternesEssai.h"
#include "platform/Exceptions.h"
#include "shell/Interlocuteur.h"
#include "storage/bases/NetBaseVlm.h"

namespace CustomInstanciateurBaseTest {

namespace {

class InstanciateurEssai : public TCustomInstanciateurBase {
 public:
  InstanciateurEssai() : TCustomInstanciateurBase(false) {}
  void InstancierBase(int32_t, TBaseXi*&, TNetBase*&) override {}
  void GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = FInterlocuteur; }
  IPtr<IInterlocuteur> FInterlocuteur;
};

// Two stored bases, numbers 0 and 1, and a second base of number 0.
struct BasesEssai {
  std::unique_ptr<TBaseXiTrvEssai> BaseXi0 = NouvelleBaseXiTrvEssai(0);
  std::unique_ptr<TBaseXiTrvEssai> BaseXi1 = NouvelleBaseXiTrvEssai(1);
  std::unique_ptr<TBaseXiTrvEssai> BaseXiAutre = NouvelleBaseXiTrvEssai(0);
  TNetBaseVlm Base0{0, nullptr, nullptr, nullptr, nullptr, 0, BaseXi0.get()};
  TNetBaseVlm Base1{1, nullptr, nullptr, nullptr, nullptr, 0, BaseXi1.get()};
  TNetBaseVlm Autre0{0, nullptr, nullptr, nullptr, nullptr, 0, BaseXiAutre.get()};
};

Chaine MessageBasePubliee(IInstanciateurBase& AInstanciateur) {
  try {
    AInstanciateur.GetBasePubliee();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"publiée";
}

TNetBase* NetBaseDuContexte(const IPtr<IInterface>& AContexte) {
  auto* contexte = dynamic_cast<TContexteSerialisationNetBase*>(AContexte.get());
  return contexte != nullptr ? contexte->GetNetBase() : nullptr;
}

}  // namespace

TEST(CustomInstanciateurBase, PublieLaBaseZeroApresLectureEtLaRetireALaFermeture) {
  BasesEssai bases;
  IPtr<InstanciateurEssai> instanciateur(new InstanciateurEssai());
  auto* interlocuteur = new TInterlocuteurEssai();
  instanciateur->FInterlocuteur = IPtr<IInterlocuteur>(interlocuteur);
  EXPECT_EQ(MessageBasePubliee(*instanciateur), u"Aucune base n'est publiée");

  // Only the base of number 0 is published.
  instanciateur->ApresLectureBase(&bases.Base1);
  EXPECT_EQ(MessageBasePubliee(*instanciateur), u"Aucune base n'est publiée");
  instanciateur->ApresLectureBase(&bases.Base0);
  EXPECT_EQ(instanciateur->GetBasePubliee(), &bases.Base0);
  EXPECT_EQ(NetBaseDuContexte(interlocuteur->FContexte), &bases.Base0);

  // The same base again changes nothing, not even the interlocutor's context.
  instanciateur->ApresLectureBase(&bases.Base0);
  EXPECT_EQ(interlocuteur->FNombreAffectations, 1);

  // Closing another base leaves the published one.
  instanciateur->AvantFermetureBase(&bases.Base1);
  EXPECT_EQ(instanciateur->GetBasePubliee(), &bases.Base0);
  instanciateur->AvantFermetureBase(&bases.Base0);
  EXPECT_EQ(MessageBasePubliee(*instanciateur), u"Aucune base n'est publiée");
  EXPECT_FALSE(interlocuteur->FContexte);
}

TEST(CustomInstanciateurBase, RefuseDeuxBasesPubliees) {
  BasesEssai bases;
  IPtr<InstanciateurEssai> instanciateur(new InstanciateurEssai());
  instanciateur->SetBasePubliee(&bases.Base0);
  try {
    instanciateur->ApresLectureBase(&bases.Autre0);
    FAIL() << "a second published base was accepted";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Impossible de publier deux bases");
  }
  EXPECT_EQ(instanciateur->GetBasePubliee(), &bases.Base0);
  // Once withdrawn, another base may be published; without interlocutor
  // nothing else happens.
  instanciateur->SetBasePubliee(nullptr);
  instanciateur->SetBasePubliee(&bases.Autre0);
  EXPECT_EQ(instanciateur->GetBasePubliee(), &bases.Autre0);
}

TEST(CustomInstanciateurBase, RepondSesDeuxInterfacesSansRegistreDeFormats) {
  IPtr<InstanciateurEssai> instanciateur(new InstanciateurEssai());
  EXPECT_TRUE(Supports<IInstanciateurBase>(instanciateur.get()));
  const IPtr<IPersonnalisationNetBase> personnalisation = Supports<IPersonnalisationNetBase>(instanciateur.get());
  ASSERT_TRUE(personnalisation);
  IPtr<IListeNetFormatterClass> liste;
  personnalisation->GetListeFormatterClass(liste);
  EXPECT_FALSE(liste);
  EXPECT_FALSE(instanciateur->AvecNetBasePubliee());
}

}  // namespace CustomInstanciateurBaseTest
