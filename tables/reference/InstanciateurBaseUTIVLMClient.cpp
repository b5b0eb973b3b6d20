#include "tables/reference/InstanciateurBaseUTIVLMClient.h"

#include <memory>

#include "datacore/FichierReseau.h"
#include "foundation/BinaryFormatter.h"
#include "tables/reference/BaseXiUtilisateurs.h"
#include "tables/reference/NetBaseUtilisateurs.h"
#include "tables/reference/NetFormatterBaseUtilisateurs.h"
#include "tables/reference/TableUTI_ProfilServeur.h"

MK_DEFINIR_CLASSE(TInstanciateurBaseUTIVLMClient, TObjetInterfacable, nullptr)

TInstanciateurBaseUTIVLMClient::TInstanciateurBaseUTIVLMClient() : TObjetInterfacable(true) {}

void TInstanciateurBaseUTIVLMClient::CreerBase(uint32_t ANumeroBase, TMulticastEventsManager* AEvenementsProgramme,
                                               TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) {
  std::unique_ptr<TBaseXiUtilisateurs> baseXi(TBaseXi::Creer<TBaseXiUtilisateurs>(static_cast<int32_t>(ANumeroBase)));
  auto* netBase = new TNetBaseUtilisateurs(ANumeroBase, nullptr,
                                           ClasseFichierParametres<TNetFichierParametresUtilisateurs>(),
                                           AEvenementsProgramme, CommeInterface(), ClasseFormatter<TBinaryFormatter>(),
                                           0, baseXi.get());
  baseXi->ProfilsServeur()->SetCopieProfilCourant(true);
  netBase->DeclarerVersion(u"VIRAMEL", 1);
  ABaseXi = baseXi.release();
  ANetBase = netBase;
}

void TInstanciateurBaseUTIVLMClient::AvantLectureBase(TNetBase*) {}

void TInstanciateurBaseUTIVLMClient::ApresLectureBase(TNetBase*) {}

void TInstanciateurBaseUTIVLMClient::AvantFermetureBase(TNetBase*) {}

void TInstanciateurBaseUTIVLMClient::SurDechargementBase(TNetBase*) {}

void TInstanciateurBaseUTIVLMClient::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) {
  AListe = IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassBaseUtilisateurs());
}

bool TInstanciateurBaseUTIVLMClient::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurBaseUTIVLMClient, IPersonnalisationNetBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
