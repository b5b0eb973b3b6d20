#include "services/communication/ImplServiceCP_LiveEdu.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/communication/TableCP_LiveEdu.h"

MK_DEFINIR_CLASSE(TServiceLiveEdu, TServiceCP, nullptr)

TServiceLiveEdu::TServiceLiveEdu(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase*)
    : TServiceCP(AListe, ABase) {}

void TServiceLiveEdu::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceLiveEdu, cMasqueTousClients); }

bool TServiceLiveEdu::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceLiveEdu, IServiceLiveEdu>(this, AIID, AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

TXiLiveEdu& TServiceLiveEdu::Table() const { return *BaseTrv().XiLiveEdu(); }

void TServiceLiveEdu::Changer(uint32_t ANumeroLiveEdu, const std::function<void(TypeLiveEdu&)>& AChangement) {
  VerifierArticleModifiable(&Table(), ANumeroLiveEdu);
  DansTransaction([&] { ModificationSansControle(Table(), ANumeroLiveEdu, AChangement); });
}

void TServiceLiveEdu::Creer(const Chaine& AEmail, const Chaine& AMotDePasse, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    ANumeroCree = CreationInitialisee(Table(), [&](TypeLiveEdu& ACompte) {
      ACompte.Email = AEmail;
      ACompte.MotDePasse.SetMotDePasse(AMotDePasse);
      ACompte.Etat = ELE_DemandeCreation;
    });
  });
}

IPtr<IResultat> TServiceLiveEdu::ModifierSurSuccesCreation(uint32_t ANumeroLiveEdu, const Chaine& AGuid) {
  Changer(ANumeroLiveEdu, [&](TypeLiveEdu& ACompte) {
    ACompte.Guid = AGuid;
    ACompte.Etat = ELE_Normal;
  });
  return nullptr;
}

IPtr<IResultat> TServiceLiveEdu::ModifierSurEchecCreation(uint32_t ANumeroLiveEdu, const Chaine& AErreur) {
  Changer(ANumeroLiveEdu, [&](TypeLiveEdu& ACompte) {
    ACompte.Details = AErreur;
    ACompte.Etat = ELE_EchecCreation;
  });
  return nullptr;
}

IPtr<IResultat> TServiceLiveEdu::ModifierEmail(uint32_t ANumeroLiveEdu, const Chaine& AEmail) {
  Changer(ANumeroLiveEdu, [&](TypeLiveEdu& ACompte) { ACompte.Email = AEmail; });
  return nullptr;
}

IPtr<IResultat> TServiceLiveEdu::ModifierMotDePasse(uint32_t ANumeroLiveEdu, const Chaine& AMotDePasse) {
  Changer(ANumeroLiveEdu, [&](TypeLiveEdu& ACompte) { ACompte.MotDePasse.SetMotDePasse(AMotDePasse); });
  return nullptr;
}
