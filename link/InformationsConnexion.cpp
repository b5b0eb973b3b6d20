#include "link/InformationsConnexion.h"

#include <cmath>

#include "foundation/DictionnaireExtensions.h"

MK_DEFINIR_CLASSE(TInformationsConnexion, TObjetInterfacable, nullptr)

namespace {

constexpr double cMinutesParJour = 1440.0;

double MinutesEntre(TDateTime A, TDateTime B) { return std::fabs(B - A) * cMinutesParJour; }

}  // namespace

TInformationsConnexion::TInformationsConnexion(std::function<TDateTime()> AHorloge)
    : TObjetInterfacable(true), FHorloge(std::move(AHorloge)) {}

bool TInformationsConnexion::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInformationsConnexion, IInformationsConnexion>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TDateTime TInformationsConnexion::Maintenant() const { return FHorloge ? FHorloge() : Now(); }

void TInformationsConnexion::SetConnecte(bool AValeur) {
  FConnecte = AValeur;
  if (!AValeur) return;
  FConnexionAutorisee = true;
  FDebutConnexion = Maintenant();
  FDerniereActivite = FDebutConnexion;
}

void TInformationsConnexion::SignalerActivite() {
  if (FConnecte) FDerniereActivite = Maintenant();
}

bool TInformationsConnexion::ConnexionValide(bool AMemeDuree, double ALimiteInactivite, double ALimiteTotale) {
  if (!FConnecte) return false;
  const TDateTime maintenant = Maintenant();
  if (ALimiteTotale > 0 && MinutesEntre(FDebutConnexion, maintenant) > ALimiteTotale) {
    SetConnecte(false);
    return false;
  }
  const double inactivite = MinutesEntre(FDerniereActivite, maintenant);
  const double activite = MinutesEntre(FDebutConnexion, FDerniereActivite);
  if (activite <= 0) return true;
  if (ALimiteInactivite > 0 && !AMemeDuree) return inactivite >= ALimiteInactivite;
  if (AMemeDuree) return inactivite >= activite;
  return true;
}

namespace I_InformationsConnexion {

IPtr<IInformationsConnexion> InformationsConnexion() { return GetExtensionTypee<IInformationsConnexion>(); }

}  // namespace I_InformationsConnexion
