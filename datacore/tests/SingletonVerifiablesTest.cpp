#include "datacore/SingletonVerifiables.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/Erreur.h"
#include "platform/Texte.h"
#include "shell/ApplicationDBMorvane.h"
#include "shell/EvenementsProgramme.h"

namespace SingletonVerifiablesTest {

namespace {

// Answers the error it holds; counts its runs.
class TVerifiableCompte : public TObjetInterfacable, public IVerifiable {
 public:
  explicit TVerifiableCompte(const char16_t* AErreur = nullptr) : TObjetInterfacable(true) {
    if (AErreur != nullptr) FErreur = IPtr<IErreur>(new TErreur(AErreur));
  }
  void ErreurDetectee(IOptionsVerification*, IErreur*) override {}
  bool GetVerificationActive() override { return true; }
  void SetVerificationActive(bool) override {}
  void Verifier(IOptionsVerification*, IPtr<IErreur>& AErreur) override {
    ++Executions;
    AErreur = FErreur;
  }
  int32_t Executions = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVerifiableCompte, IVerifiable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<IErreur> FErreur;
};

struct TRecepteur {
  void Sur(IErreur* AErreur) {
    Textes.push_back(VersUtf8(AErreur->GetMessage()));
    for (const IPtr<IResultat>& fils : AErreur->GetResultats()) Textes.push_back(VersUtf8(fils->GetMessage()));
  }
  std::vector<std::string> Textes;
};

}  // namespace

// Each thread has its list; the faults of a run go out together, under the
// service's title, through the program-wide event.
TEST(SingletonVerifiables, ListeParThreadEtEvenement) {
  auto* principal = new TVerifiableCompte(u"Fiche incohérente");
  auto* autre = new TVerifiableCompte(u"Vue d'un autre thread");
  const IPtr<IInterface> interfacePrincipal(principal->CommeInterface());
  const IPtr<IInterface> interfaceAutre(autre->CommeInterface());
  EXPECT_TRUE(TSingletonVerifiables::Ajouter(interfacePrincipal));
  std::thread thread([&] { EXPECT_TRUE(TSingletonVerifiables::Ajouter(interfaceAutre)); });
  thread.join();
  TRecepteur recepteur;
  const TErreurVerificationEvent gestionnaire(&recepteur, &TRecepteur::Sur);
  GestionnaireEvenementsProgramme().Event<TErreurVerificationEvent>().Add(gestionnaire);
  IPtr<IErreur> erreur;
  TSingletonVerifiables::Invoquer(erreur);
  GestionnaireEvenementsProgramme().Event<TErreurVerificationEvent>().Remove(gestionnaire);
  EXPECT_EQ(principal->Executions, 1);
  EXPECT_EQ(autre->Executions, 0);
  EXPECT_EQ(recepteur.Textes, std::vector<std::string>({"TServiceVerifiables.Verifier", "Fiche incohérente"}));
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(TSingletonVerifiables::Enlever(interfacePrincipal));
  // The other thread's list is its own: the main thread cannot remove from it.
  EXPECT_FALSE(TSingletonVerifiables::Enlever(interfaceAutre));
}

}  // namespace SingletonVerifiablesTest
