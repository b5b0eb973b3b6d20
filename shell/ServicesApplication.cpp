#include "shell/ServicesApplication.h"

#include <array>

MK_DEFINIR_CLASSE(TServicesApplication, TClasseFinalisable, nullptr);

namespace {

constexpr int kNombreGenres = 2;
constexpr int kNombrePriorites = 3;

using TListes = std::array<std::array<TInterfaceList, kNombrePriorites>, kNombreGenres>;
TListes* gListes = nullptr;

TListes& Listes() {
  if (gListes == nullptr) {
    gListes = new TListes();
    TClasseFinalisable::EnregistrerFinalisation<TServicesApplication>();
  }
  return *gListes;
}

}  // namespace

void TServicesApplication::Finaliser() {
  TListes* listes = gListes;
  gListes = nullptr;
  delete listes;
}

bool TServicesApplication::ListesCreees() { return gListes != nullptr; }

bool TServicesApplication::Ajouter(const IPtr<IServiceMorvane>& AServiceMorvane, TypeGenreService AGenreService,
                                   TypePriorite APriorite, bool AActiver) {
  const IPtr<IInterface> service(AServiceMorvane);
  bool nouveau = true;
  for (auto& genre : Listes())
    for (auto& liste : genre)
      if (liste.Remove(service) >= 0) nouveau = false;
  Listes()[AGenreService][APriorite].Add(service);
  if (AActiver) AServiceMorvane->SetServiceActif(true);
  return nouveau;
}

bool TServicesApplication::Enlever(const IPtr<IServiceMorvane>& AServiceMorvane) {
  if (gListes == nullptr) return false;
  const IPtr<IInterface> service(AServiceMorvane);
  bool trouve = false;
  for (auto& genre : *gListes)
    for (auto& liste : genre)
      if (liste.Remove(service) >= 0) {
        trouve = true;
        break;
      }
  return trouve;
}

void TServicesApplication::Invoquer(TypeGenreService AGenreService) {
  for (int priorite = PS_1; priorite <= PS_3; ++priorite) {
    TInterfaceList& liste = Listes()[AGenreService][priorite];
    const int32_t nombre = liste.Count();
    // A service may take itself or another out of the list while it runs:
    // the pass stops at the end of what is left.
    for (int32_t i = 0; i < nombre && i < liste.Count(); ++i) {
      const IPtr<IServiceMorvane> service = InterfaceComme<IServiceMorvane>(liste.Items(i).get());
      if (!service || !service->GetServiceActif()) continue;
      IPtr<IErreur> erreur;
      service->Invoquer(erreur);
    }
  }
}

void TServicesApplication::Arreter() {
  if (gListes == nullptr) return;
  for (auto& genre : *gListes)
    for (auto& liste : genre)
      for (int32_t i = 0; i < liste.Count(); ++i) {
        const IPtr<IServiceMorvane> service = Supports<IServiceMorvane>(liste.Items(i).get());
        if (service) service->SetServiceActif(false);
      }
}
