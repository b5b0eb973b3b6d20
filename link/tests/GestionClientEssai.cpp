#include "link/tests/GestionClientEssai.h"

#include "link/ParametresClient.h"

namespace GestionClientEssai {

TGestionClientEssai::TGestionClientEssai() : TObjetInterfacable(true), FClient(std::make_unique<TMkClientDonnees>()) {}

TGestionClientEssai::~TGestionClientEssai() = default;

void TGestionClientEssai::EnregistrerParametres() {
  ++FEnregistrements;
  ParametresClient::EnregistrerParametresClient(this);
}

bool TGestionClientEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionClientEssai, IGestionClient>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

}  // namespace GestionClientEssai
