#include "storage/settings/NetParametresTrv_Site.h"

#include <cstddef>

#include "foundation/LectureNonAlignee.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Site.h"

namespace {

// The raw block of timetable-product bases below 16.
#pragma pack(push, 1)
struct NetParametresSiteBlocQELAvant1600 {
  uint8_t ModeSites;
  uint8_t Bourrage1[3];
  struct {
    uint8_t Active;
    uint8_t Bourrage[3];
    uint32_t Place;
  } Pauses[3];
  uint8_t Inutilise[4];
  uint32_t MaxTransitions[2];
};
#pragma pack(pop)
static_assert(sizeof(NetParametresSiteBlocQELAvant1600) == 40);
static_assert(offsetof(NetParametresSiteBlocQELAvant1600, Pauses) == 4);
static_assert(offsetof(NetParametresSiteBlocQELAvant1600, MaxTransitions) == 32);

}  // namespace

MK_DEFINIR_CLASSE(TNetParametresSite, TNetParametresBaseTarvik, nullptr)

TNetParametresSite::TNetParametresSite(TNetBase* ANetBase, TParametresSite* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresSite), FBloc(AParametres) {}

void TNetParametresSite::Lire(IFormatter* AFormatter) {
  if (Produit() == PMK_QEL && VersionAvant(16)) {
    uint8_t octets[sizeof(NetParametresSiteBlocQELAvant1600)];
    LireR(AFormatter, octets, sizeof(octets));
    FBloc->SetModeSites(octets[0]);
    for (int32_t pause = 1; pause <= TParametresSite::cNbPauses; ++pause) {
      const size_t debut = 4 + 8 * static_cast<size_t>(pause - 1);
      FBloc->SetPauseActive(pause, Boolean::DepuisOctet(octets[debut]));
      FBloc->SetPausePlace(pause, LireNonAligne<uint32_t>(octets + debut + 4));
    }
    for (int32_t genre = 0; genre < TParametresSite::cNbGenresTransitions; ++genre)
      FBloc->SetMaxTransitions(genre, LireNonAligne<int32_t>(octets + 32 + 4 * genre));
    return;
  }
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetModeSites(static_cast<uint8_t>(LireC(AFormatter)));
  for (int32_t pause = 1; pause <= TParametresSite::cNbPauses; ++pause) {
    FBloc->SetPauseActive(pause, LireB(AFormatter));
    FBloc->SetPausePlace(pause, LireC(AFormatter));
  }
  for (int32_t genre = 0; genre < TParametresSite::cNbGenresTransitions; ++genre)
    FBloc->SetMaxTransitions(genre, static_cast<int32_t>(LireC(AFormatter)));
}

void TNetParametresSite::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireC(AFormatter, FBloc->GetModeSites());
  for (int32_t pause = 1; pause <= TParametresSite::cNbPauses; ++pause) {
    EcrireB(AFormatter, FBloc->GetPause(pause).Active);
    EcrireC(AFormatter, FBloc->GetPause(pause).Place);
  }
  for (int32_t genre = 0; genre < TParametresSite::cNbGenresTransitions; ++genre)
    EcrireC(AFormatter, static_cast<uint32_t>(FBloc->GetMaxTransitions(genre)));
}
