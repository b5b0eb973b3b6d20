#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/ErreursClasses.h"
#include "shell/I_GestionParametresENT.h"

namespace I_GestionParametresENTTest {

namespace {

// Only its identity matters: the getter never calls it.
class ParametresENTEssai : public TObjetInterfacable, public IGestionParametresENT {
 public:
  ParametresENTEssai() : TObjetInterfacable(true) {}
  bool GetActivationCAS() override { return false; }
  void SetActivationCAS(bool) override {}
  bool GetAccesDirectAuxEspaces() override { return false; }
  void SetAccesDirectAuxEspaces(bool) override {}
  bool GetActivationLogCAS() override { return false; }
  void SetActivationLogCAS(bool) override {}
  bool GetLogEchecUniquement() override { return false; }
  void SetLogEchecUniquement(bool) override {}
  TypeMotDePasseCrypte GetMotDePasseCAS() override { return {}; }
  void SetMotDePasseCAS(const TypeMotDePasseCrypte&) override {}
  bool GetDesactivationCryptage() override { return false; }
  void SetDesactivationCryptage(bool) override {}
  std::vector<Chaine> GetIPsAutoriseesCAS() override { return {}; }
  int32_t AjouterIPAutoriseeCAS(const Chaine&) override { return -1; }
  void SupprimerIPAutoriseeCAS(const Chaine&) override {}
  int32_t ModifierIPAutoriseeCAS(const Chaine&, const Chaine&) override { return -1; }
  bool AvecMotDePasseCAS() override { return false; }
  void GetParamAuthCas(TypeParamAuthCas&) override {}
  void SetParamAuthCas(const TypeParamAuthCas&) override {}
  void SetActivationSansCAS(bool) override {}
  bool GetActivationSansCAS() override { return false; }
  Chaine GetPortPriveWebService() override { return {}; }
  void SetPortPriveWebService(const Chaine&) override {}
  Chaine GetAdressePubliqueEspaces() override { return {}; }
  void SetAdressePubliqueEspaces(const Chaine&) override {}
  Chaine GetPortPublicEspaces() override { return {}; }
  void SetPortPublicEspaces(const Chaine&) override {}
  Chaine GetAdressePubliqueWebService() override { return {}; }
  void SetAdressePubliqueWebService(const Chaine&) override {}
  Chaine GetPortPublicWebService() override { return {}; }
  void SetPortPublicWebService(const Chaine&) override {}
  Chaine GetIPsAutoriseesSansCAS() override { return {}; }
  void SetIPsAutoriseesSansCAS(const Chaine&) override {}
  bool GetLogTotalWebService() override { return false; }
  void SetLogTotalWebService(bool) override {}
  TypeMotDePasseCrypte GetMotDePasseWebService() override { return {}; }
  void SetMotDePasseWebService(const TypeMotDePasseCrypte&) override {}
  Chaine GetLoginWebService() override { return {}; }
  void SetLoginWebService(const Chaine&) override {}
  bool GetPublierRessource(TypeRessourceENT) override { return false; }
  void SetPublierRessource(TypeRessourceENT, bool) override {}
  uint32_t GetTypeIdentifiantRessource(TypeRessourceENT) override { return 0; }
  void SetTypeIdentifiantRessource(TypeRessourceENT, uint32_t) override {}
  int32_t NombreRessources() override { return 3; }
  bool AvecMotDePasseWebService() override { return false; }
  bool AvecAuthentificationWebService() override { return false; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<ParametresENTEssai, IGestionParametresENT>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class AutreObjet : public TObjetInterfacable {
 public:
  AutreObjet() : TObjetInterfacable(true) {}
};

}  // namespace

TEST(I_GestionParametresENT, GetterDuRegistre) {
  EXPECT_FALSE(GestionParametresENT());
  auto* parametres = new ParametresENTEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(&static_cast<IGestionParametresENT&>(*parametres)));
  EXPECT_EQ(GestionParametresENT().get(), static_cast<IGestionParametresENT*>(parametres));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  // An object without the interface under its GUID is a programming error.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID, IPtr<IInterface>(new AutreObjet()));
  EXPECT_THROW(GestionParametresENT(), EIntfCastError);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
}

}  // namespace I_GestionParametresENTTest
