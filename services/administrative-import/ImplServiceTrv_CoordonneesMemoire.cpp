#include "services/administrative-import/ImplServiceTrv_CoordonneesMemoire.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/reference/TableTrv_CoordonneesMemoire.h"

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

void TServiceCoordonneesMemoire::ModifierVilleMemoire(uint32_t ANumeroCoordonneesMemoire, uint32_t ANumeroVille) {
  ModificationChamp(Xi(), ANumeroCoordonneesMemoire, &TypeCoordonnees::NumeroVille, ANumeroVille);
}

IPtr<IResultat> TServiceCoordonneesMemoire::ModifierVilleTableauMemoire(TOpenArray<uint32_t> ATableauCoordonneesMemoire,
                                                                        uint32_t ANumeroVille,
                                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauCoordonneesMemoire, AOption,
                          [&](uint32_t ANumero) { ModifierVilleMemoire(ANumero, ANumeroVille); });
}

void TServiceCoordonneesMemoire::ModifierPaysMemoire(uint32_t ANumeroCoordonneesMemoire, uint32_t ANumeroPays) {
  ModificationChamp(Xi(), ANumeroCoordonneesMemoire, &TypeCoordonnees::NumeroPays, ANumeroPays);
}

IPtr<IResultat> TServiceCoordonneesMemoire::ModifierPaysTableauMemoire(TOpenArray<uint32_t> ATableauCoordonneesMemoire,
                                                                       uint32_t ANumeroPays,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauCoordonneesMemoire, AOption,
                          [&](uint32_t ANumero) { ModifierPaysMemoire(ANumero, ANumeroPays); });
}

void TServiceCoordonneesMemoire::SupprimerMemoire(uint32_t ANumeroCoordonneesMemoire) {
  Suppression(Xi(), ANumeroCoordonneesMemoire, Controle::Supprimable);
}

IPtr<IResultat> TServiceCoordonneesMemoire::SupprimerTableauMemoire(TOpenArray<uint32_t> ATableauCoordonneesMemoire,
                                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauCoordonneesMemoire, AOption,
                          [&](uint32_t ANumero) { SupprimerMemoire(ANumero); });
}

bool TServiceCoordonneesMemoire::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceCoordonneesMemoire, IServiceCoordonneesMemoire>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}
