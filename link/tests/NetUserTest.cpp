#include <gtest/gtest.h>

#include <functional>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/LoginCrypte.h"
#include "link/InformationsConnexion.h"
#include "link/InstanciateurGestionnaireFichier.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/NetUser.h"
#include "link/TransfertFlux.h"
#include "shell/ApplicationMorvane.h"
#include "shell/ParametresServeurHttp.h"

namespace NetUserTest {

TEST(NetUser, LoginMemoriseKEEAuDepart) {
  // No test of this program changes it for good: each puts "KEE" back.
  EXPECT_EQ(NetUser::LoginMemorise().GetLogin(), u"KEE");
  TypeLoginCrypte kee;
  kee.SetLogin(u"KEE");
  EXPECT_EQ(NetUser::LoginMemorise().GetLogin(), kee.GetLogin());
}

// One getter: the interface it answers (as a raw pointer), the object to
// register and its GUID.
struct TCasGetter {
  const char* Nom;
  TGUID IID;
  std::function<IInterface*()> Getter;
};

template <class I, class F>
TCasGetter Cas(const char* ANom, F AGetter) {
  return {ANom, I::IID, [AGetter]() -> IInterface* {
            const IPtr<I> interface = AGetter();
            return interface ? static_cast<IInterface*>(interface.get()) : nullptr;
          }};
}

TEST(NetUser, GettersDesObjetsEnregistres) {
  auto* application = new TApplicationMorvane();
  ASSERT_TRUE(TInstanceApplicationMorvane::Enregistrer(application));
  IPtr<TMachineAEtatsServeurHttp> machine(new TMachineAEtatsServeurHttp());
  machine->AfterConstruction();
  IPtr<TInformationsConnexion> infos(new TInformationsConnexion());
  IPtr<TParametresServiceNTServeurHttp> parametres(new TParametresServiceNTServeurHttp(nullptr));
  IPtr<TGestionnaireTransfertFluxClient> transfert(new TGestionnaireTransfertFluxClient());
  IPtr<TInstanciateurGestionnaireFichier> instanciateur(new TInstanciateurGestionnaireFichier());
  const struct {
    TCasGetter Getter;
    IInterface* Objet;
    IInterface* Attendu;
  } cas[] = {
      {Cas<IMachineAEtatsClientMorvane>("IMachineAEtatsClientMorvane",
                                        I_MachineAEtatsClientMorvane::MachineAEtatsClientMorvane),
       machine->CommeInterface(), static_cast<IMachineAEtatsClientMorvane*>(machine.get())},
      {Cas<IInformationsConnexion>("IInformationsConnexion", I_InformationsConnexion::InformationsConnexion),
       infos->CommeInterface(), static_cast<IInformationsConnexion*>(infos.get())},
      {Cas<IGestionParametresServiceNT>("IGestionParametresServiceNT", NetUser::GetGestionParametresServiceNT),
       parametres->CommeInterface(), static_cast<IGestionParametresServiceNT*>(parametres.get())},
      {Cas<IGestionnaireTransfertFluxClient>("IGestionnaireTransfertFluxClient",
                                             TransfertFlux::GestionnaireTransfertFluxClient),
       transfert->CommeInterface(), static_cast<IGestionnaireTransfertFluxClient*>(transfert.get())},
      {Cas<IInstanciateurGestionnaireFichier>("IInstanciateurGestionnaireFichier", InstanciateurGestionnaireFichier),
       instanciateur->CommeInterface(), static_cast<IInstanciateurGestionnaireFichier*>(instanciateur.get())},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.Getter.Getter(), nullptr) << c.Getter.Nom;
    TSingletonDictionnaireExtensions::AjouterExtension(c.Getter.IID, IPtr<IInterface>(c.Objet));
    EXPECT_EQ(c.Getter.Getter(), c.Attendu) << c.Getter.Nom;
    TSingletonDictionnaireExtensions::SupprimerExtension(c.Getter.IID);
    EXPECT_EQ(c.Getter.Getter(), nullptr) << c.Getter.Nom;
  }
  machine->Arreter();
  machine.reset();
  TInstanceApplicationMorvane::Finaliser();
}

}  // namespace NetUserTest
