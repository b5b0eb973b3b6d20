#include "services/administrative-import/ImplServiceTrv_CoordonneesMemoire.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"

MK_DEFINIR_CLASSE(TServiceCoordonneesMemoire, TServiceLocal, nullptr)

TServiceCoordonneesMemoire::TServiceCoordonneesMemoire(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                       TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceCoordonneesMemoire::EnregistrerProxies() { EnregistrerLocal(IServiceCoordonneesMemoire::IID); }

TXiCoordonneesMemoire& TServiceCoordonneesMemoire::Xi() const { return *BaseTrv().XiCoordonneesMemoire(); }

void TServiceCoordonneesMemoire::CreerMemoireSurModele(TypeCoordonnees& ACoordonneesMemoire, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeCoordonnees>(Xi(), ACoordonneesMemoire);
}

void TServiceCoordonneesMemoire::ModifierMemoireSurModele(uint32_t ANumeroCoordonneesMemoire,
                                                          const TypeCoordonnees& ACoordonneesMemoire) {
  TypeCoordonnees record = ACoordonneesMemoire;
  RemplacementSurModele<TypeCoordonnees>(Xi(), ANumeroCoordonneesMemoire, record);
}

void TServiceCoordonneesMemoire::SupprimerMemoire(uint32_t ANumeroCoordonneesMemoire) {
  Suppression(Xi(), ANumeroCoordonneesMemoire, Controle::Supprimable);
}

bool TServiceCoordonneesMemoire::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceCoordonneesMemoire, IServiceCoordonneesMemoire>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_CoordonneesMemoire_Operations.inc"
