#include "storage/common/ConvertisseurVilleDepartement.h"

#include "base/BaseXiTrv.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "storage/bases/OutilsCorrectionsVlm.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TConvertisseurVilleDepartement, TObject, nullptr)

TConvertisseurVilleDepartement::TConvertisseurVilleDepartement(TBaseXiTrv* ABaseXiTrv) : FBaseXiTrv(ABaseXiTrv) {}

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const Chaine& ACodeDepartement,
                                                             const Chaine& ALibelleVille,
                                                             uint32_t& ANumeroDepartement, uint32_t& ANumeroVille) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  if (FBaseXiTrv == nullptr) return;
  // A blank code would make a department without code.
  const Chaine code = TXiDepartement::FormaterCode(ACodeDepartement);
  if (!code.empty() && FBaseXiTrv->XiDepartement() != nullptr) {
    ANumeroDepartement = FBaseXiTrv->XiDepartement()->NumeroDepartementDeCodeFormate(code);
    if (ANumeroDepartement == 0 && !OutilsCorrectionsVlm::Essayer([&] {
          IPtr<IServiceDepartement> service;
          ServiceTrv_Departement::ServiceDepartement(FBaseXiTrv->Services(), service);
          service->Creer(code, Chaine(), ANumeroDepartement);
        }))
      ANumeroDepartement = 0;
  }
  const Chaine libelle = Trim(ALibelleVille);
  if (libelle.empty() || FBaseXiTrv->XiVille() == nullptr) return;
  TXiVille* villes = FBaseXiTrv->XiVille();
  ANumeroVille = villes->ChercherVille(libelle, ANumeroDepartement);
  if (ANumeroVille != 0) return;
  ANumeroVille = villes->ChercherVille(libelle, 0);
  if (ANumeroVille != 0) {
    // A refused move leaves the town where it was: it is still the one.
    if (ANumeroDepartement != 0)
      OutilsCorrectionsVlm::Essayer([&] {
        IPtr<IServiceVille> service;
        ServiceTrv_Ville::ServiceVille(FBaseXiTrv->Services(), service);
        service->ModifierDepartement(ANumeroVille, ANumeroDepartement);
      });
    return;
  }
  if (!OutilsCorrectionsVlm::Essayer([&] {
        IPtr<IServiceVille> service;
        ServiceTrv_Ville::ServiceVille(FBaseXiTrv->Services(), service);
        service->Creer(libelle, ANumeroDepartement, ANumeroVille);
      }))
    ANumeroVille = 0;
}

void TConvertisseurVilleDepartement::ConvertirDepuisLieu(const Chaine& ALieu, uint32_t& ANumeroDepartement,
                                                         uint32_t& ANumeroVille) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  Chaine ville, code;
  if (DecouperLieu(ALieu, ville, code)) ConvertirDepuisLibelles(code, ville, ANumeroDepartement, ANumeroVille);
}

bool TConvertisseurVilleDepartement::DecouperLieu(const Chaine& ALieu, Chaine& AVille, Chaine& ACodeDepartement) {
  AVille.clear();
  ACodeDepartement.clear();
  if (ALieu.empty()) return false;
  const size_t ouvrante = ALieu.find(u'(');
  const size_t fermante = ALieu.find(u')');
  if (ouvrante == Chaine::npos) {
    AVille = ALieu;
  } else {
    AVille = ALieu.substr(0, ouvrante);
    if (fermante != Chaine::npos && fermante > ouvrante)
      ACodeDepartement = ALieu.substr(ouvrante + 1, fermante - ouvrante - 1);
  }
  AVille = Trim(AVille);
  ACodeDepartement = Trim(ACodeDepartement);
  return !AVille.empty();
}
