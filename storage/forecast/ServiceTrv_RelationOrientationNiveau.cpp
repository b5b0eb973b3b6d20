#include "storage/forecast/ServiceTrv_RelationOrientationNiveau.h"

namespace ServiceTrv_RelationOrientationNiveau {

namespace {
// Set once at start, read on the main thread only.
TChargeurOrientationsParDefaut GChargeurOrientationsParDefaut = nullptr;
}  // namespace

void DeclarerChargeurOrientationsParDefaut(TChargeurOrientationsParDefaut AChargeur) {
  GChargeurOrientationsParDefaut = AChargeur;
}

void ChargerOrientationsParDefaut(TBaseXiTrv* ABaseXi) {
  if (GChargeurOrientationsParDefaut == nullptr || ABaseXi == nullptr) return;
  try {
    GChargeurOrientationsParDefaut(ABaseXi);
  } catch (...) {
    // A default list that cannot be loaded leaves the orientations empty,
    // without report.
  }
}

}  // namespace ServiceTrv_RelationOrientationNiveau
