#include "tables/settings/ParametresTrv_Site.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresSite, TParametresBase, nullptr)

namespace {

bool EstPause(int64_t APause) { return APause >= 1 && APause <= TParametresSite::cNbPauses; }
bool EstGenre(int64_t AGenre) { return AGenre >= 0 && AGenre < TParametresSite::cNbGenresTransitions; }

}  // namespace

TParametresSite::TParametresSite() { Initialiser(); }

void TParametresSite::Initialiser() { Initialiser(0); }

void TParametresSite::Initialiser(uint32_t ANbPlacesParJour) {
  const uint32_t n = ANbPlacesParJour;
  FModeSites = 0;
  const std::array<uint32_t, cNbPauses> places =
      n < 2 ? std::array<uint32_t, cNbPauses>{1, 1, 1} : std::array<uint32_t, cNbPauses>{1, n / 2, n - 1};
  for (int32_t i = 0; i < cNbPauses; ++i) {
    FPauses[i].Active = false;
    FPauses[i].Place = places[i];
  }
  const int32_t max = n >= 2 && n <= 4 ? static_cast<int32_t>(n) - 1 : 3;
  FMaxTransitions.fill(max);
}

void TParametresSite::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationModeSites:
      SetModeSites(static_cast<uint8_t>(AParametres.GetCardinal(u"")));
      break;
    case cOperationPauseActive: {
      const uint32_t pause = AParametres.GetCardinal(u"PAU");
      const Boolean active = AParametres.GetBoolean(u"ACT");
      if (EstPause(pause)) SetPauseActive(static_cast<int32_t>(pause), active);
      break;
    }
    case cOperationPausePlace: {
      const uint32_t pause = AParametres.GetCardinal(u"PAU");
      const uint32_t place = AParametres.GetCardinal(u"POS");
      if (EstPause(pause)) SetPausePlace(static_cast<int32_t>(pause), place);
      break;
    }
    case cOperationMaxTransitions: {
      const uint32_t genre = AParametres.GetCardinal(u"GRES");
      const uint32_t max = AParametres.GetCardinal(u"MAX");
      if (EstGenre(genre)) SetMaxTransitions(static_cast<int32_t>(genre), static_cast<int32_t>(max));
      break;
    }
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresSite::SetModeSites(uint8_t AValeur) {
  if (AValeur == FModeSites) return;
  AvantModification();
  FModeSites = AValeur;
  if (SansEnregistrement()) return;
  EnregistrerOperation(cOperationModeSites, {CreerParametreCardinal(FModeSites, u"")}, false);
}

void TParametresSite::SetPauseActive(int32_t APause, Boolean AActive) {
  if (!EstPause(APause)) return;
  TypePauseSite& pause = FPauses[APause - 1];
  if (bool(pause.Active) == bool(AActive)) return;
  AvantModification();
  pause.Active = AActive;
  if (SansEnregistrement()) return;
  EnregistrerOperation(cOperationPauseActive,
                       {CreerParametreCardinal(static_cast<uint32_t>(APause), u"PAU"),
                        CreerParametreBooleen(pause.Active, u"ACT")},
                       false);
}

void TParametresSite::SetPausePlace(int32_t APause, uint32_t APlace) {
  if (!EstPause(APause)) return;
  TypePauseSite& pause = FPauses[APause - 1];
  if (pause.Place == APlace) return;
  AvantModification();
  pause.Place = APlace;
  if (SansEnregistrement()) return;
  EnregistrerOperation(cOperationPausePlace,
                       {CreerParametreCardinal(static_cast<uint32_t>(APause), u"PAU"),
                        CreerParametreCardinal(pause.Place, u"POS")},
                       false);
}

void TParametresSite::SetMaxTransitions(int32_t AGenre, int32_t AMax) {
  if (!EstGenre(AGenre) || FMaxTransitions[AGenre] == AMax) return;
  AvantModification();
  FMaxTransitions[AGenre] = AMax;
  if (SansEnregistrement()) return;
  // The maximum travels as the unsigned image of its 32 bits.
  EnregistrerOperation(cOperationMaxTransitions,
                       {CreerParametreCardinal(static_cast<uint32_t>(AGenre), u"GRES"),
                        CreerParametreCardinal(static_cast<uint32_t>(AMax), u"MAX")},
                       false);
}

const TypePauseSite& TParametresSite::GetPause(int32_t APause) const {
  if (!EstPause(APause)) throw ERangeError(Format(LoadResString(rsSitePauseIncorrecte), {APause}));
  return FPauses[APause - 1];
}

int32_t TParametresSite::GetMaxTransitions(int32_t AGenre) const {
  if (!EstGenre(AGenre)) throw ERangeError(Format(LoadResString(rsSiteGenreTransitionsIncorrect), {AGenre}));
  return FMaxTransitions[AGenre];
}
