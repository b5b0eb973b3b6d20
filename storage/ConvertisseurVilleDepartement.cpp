#include "storage/ConvertisseurVilleDepartement.h"

#include "base/BaseXiTrv.h"
#include "platform/Chaines.h"
#include "storage/ServiceTrv_Departement.h"
#include "storage/ServiceTrv_Ville.h"
#include "tables/reference/TableTrv_Departement.h"
#include "tables/reference/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TConvertisseurVilleDepartement, TObject, nullptr)

TConvertisseurVilleDepartement::TConvertisseurVilleDepartement(TBaseXiTrv* ABaseXiTrv) : FBaseXiTrv(ABaseXiTrv) {}

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const Chaine& ACodeDepartement,
                                                             const Chaine& ALibelleVille, uint32_t& ANumeroVille,
                                                             uint32_t& ANumeroDepartement) {
  ANumeroDepartement = Departement(Trim(ACodeDepartement));
  ANumeroVille = Ville(Trim(ALibelleVille), ANumeroDepartement);
}

uint32_t TConvertisseurVilleDepartement::Departement(const Chaine& ACode) {
  if (ACode.empty() || FBaseXiTrv == nullptr || FBaseXiTrv->XiDepartement() == nullptr) return 0;
  TXiDepartement* departements = FBaseXiTrv->XiDepartement();
  const uint32_t numero = departements->NumeroDepartementDeCode(ACode);
  if (numero != 0) return numero;
  try {
    IPtr<IServiceDepartement> service;
    ServiceTrv_Departement::ServiceDepartement(FBaseXiTrv->Services(), service);
    uint32_t cree = 0;
    service->Creer(TXiDepartement::FormaterCode(ACode), ACode, cree);
    return cree;
  } catch (...) {
    // The address is still converted, without department.
    return 0;
  }
}

uint32_t TConvertisseurVilleDepartement::Ville(const Chaine& ALibelle, uint32_t ANumeroDepartement) {
  if (ALibelle.empty() || FBaseXiTrv == nullptr || FBaseXiTrv->XiVille() == nullptr) return 0;
  TXiVille* villes = FBaseXiTrv->XiVille();
  uint32_t numero = villes->ChercherVille(ALibelle, ANumeroDepartement);
  if (numero != 0) return numero;
  numero = villes->NumeroVilleDeLibelle(ALibelle, false);
  // The town known elsewhere joins the department the address names; an
  // address without department leaves the town's own in place.
  if (numero != 0 && ANumeroDepartement == 0) return numero;
  try {
    if (numero != 0) {
      // The towns' service offers no change of department to the storage
      // layer: the row is changed in the table itself, with its checks.
      TypeVille trouvee;
      villes->LireArticle(numero, trouvee);
      if (trouvee.NumeroDepartement != ANumeroDepartement) {
        trouvee.NumeroDepartement = ANumeroDepartement;
        villes->Modifier(numero, trouvee);
      }
    } else {
      IPtr<IServiceVille> service;
      ServiceTrv_Ville::ServiceVille(FBaseXiTrv->Services(), service);
      service->Creer(ALibelle, ANumeroDepartement, numero);
    }
  } catch (...) {
    // The address is still converted: a town found keeps its number and its
    // department, a town that could not be created is none.
  }
  return numero;
}
