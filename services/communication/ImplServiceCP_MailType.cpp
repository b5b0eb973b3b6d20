#include "services/communication/ImplServiceCP_MailType.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/communication/TableTrv_MailType.h"

MK_DEFINIR_CLASSE(TServiceMailTypeCP, TServiceCP, nullptr)

TServiceMailTypeCP::TServiceMailTypeCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase*)
    : TServiceCP(AListe, ABase) {}

void TServiceMailTypeCP::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceMailTypeCP, cMasqueTousClients); }

bool TServiceMailTypeCP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceMailTypeCP, IServiceMailTypeCP>(this, AIID, AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

TXiMailType& TServiceMailTypeCP::Table() const { return *BaseTrv().XiMailType(); }

IPtr<IResultat> TServiceMailTypeCP::ModifierLibelle(uint32_t ANumeroMailType, const Chaine& ALibelle) {
  ModificationChamp(Table(), ANumeroMailType, &TypeMailTypeCP::Libelle, ALibelle);
  return nullptr;
}

IPtr<IResultat> TServiceMailTypeCP::ModifierObjet(uint32_t ANumeroMailType, const Chaine& AObjet) {
  ModificationChamp(Table(), ANumeroMailType, &TypeMailTypeCP::Objet, AObjet);
  return nullptr;
}

IPtr<IResultat> TServiceMailTypeCP::ModifierTexte(uint32_t ANumeroMailType, const Chaine& ATexte) {
  ModificationChamp(Table(), ANumeroMailType, &TypeMailTypeCP::Texte, ATexte);
  return nullptr;
}

IPtr<IResultat> TServiceMailTypeCP::Supprimer(uint32_t ANumeroMailType) {
  TServiceLocal::Suppression(Table(), ANumeroMailType, Controle::Supprimable);
  return nullptr;
}
