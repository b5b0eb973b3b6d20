#include "queries/Requetes_Sconet.h"

#include "queries/TirageRequetes.h"
#include "tables/common/CleIndex.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TRequetesSconet, TRequetesXi, nullptr)

namespace {

// Identifiers of the ministry's database are below this bound; a stored value
// at or above it is a local one, to be brought below.
constexpr uint32_t cSconetBorneIdPrv = 100000;

// Steps 2 to 5 once the person's stored value and ident are known.
template <class TEstLibre>
int32_t Sconet_IdPrv(uint32_t AIdPrvStocke, uint32_t AIdent, bool& AStocke, TEstLibre AEstLibre) {
  if (AIdPrvStocke < cSconetBorneIdPrv) {
    AStocke = true;
    return static_cast<int32_t>(AIdPrvStocke);
  }
  AStocke = false;
  const uint32_t candidat = AIdPrvStocke == 0xFFFFFFFFu ? AIdent : AIdPrvStocke % cSconetBorneIdPrv;
  if (candidat < cSconetBorneIdPrv && AEstLibre(candidat)) return static_cast<int32_t>(candidat);
  for (uint32_t tirage = 0; tirage < cSconetBorneIdPrv; ++tirage) {
    const uint32_t valeur = TirageAleatoire(cSconetBorneIdPrv);
    if (AEstLibre(valeur)) return static_cast<int32_t>(valeur);
  }
  return TRequetesSconet::cIdPrvAucun;
}

}  // namespace

TRequetesSconet::TRequetesSconet(TXiResponsable* AResponsables, TXiEleve* AEleves)
    : FResponsables(AResponsables), FEleves(AEleves) {}

int32_t TRequetesSconet::IdPrvResponsable(uint32_t ANumeroResponsable, bool& AStocke) {
  const TypeResponsable* responsable = RecordSiExiste(*FResponsables, ANumeroResponsable);
  if (responsable == nullptr) return cIdPrvAucun;
  return Sconet_IdPrv(responsable->IdPrv, responsable->Ident, AStocke,
                      [&](uint32_t AIdPrv) { return EstLibreResponsable(AIdPrv, ANumeroResponsable); });
}

int32_t TRequetesSconet::IdPrvEleve(uint32_t ANumeroEleve, bool& AStocke) {
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumeroEleve);
  if (eleve == nullptr) return cIdPrvAucun;
  return Sconet_IdPrv(eleve->IdPrv, eleve->Ident, AStocke,
                      [&](uint32_t AIdPrv) { return EstLibreEleve(AIdPrv, ANumeroEleve); });
}

bool TRequetesSconet::EstLibreResponsable(uint32_t AIdPrv, uint32_t ANumeroResponsable) {
  const uint32_t titulaire = FResponsables->NumeroDIdPrv(AIdPrv);
  if (titulaire != 0 && titulaire != ANumeroResponsable) return false;
  if (AIdPrv >= cSconetBorneIdPrv) return true;
  const uint32_t titulaireLocal = FResponsables->NumeroDIdPrv(AIdPrv + cSconetBorneIdPrv);
  return titulaireLocal == 0 || titulaireLocal == ANumeroResponsable;
}

bool TRequetesSconet::EstLibreEleve(uint32_t AIdPrv, uint32_t ANumeroEleve) {
  const auto estTenuParAutrui = [&](uint32_t AValeur) {
    for (uint32_t numero : TableauNumerosDeCle(FEleves->FIndexIdPrv, {AValeur}))
      if (numero != ANumeroEleve) return true;
    return false;
  };
  if (estTenuParAutrui(AIdPrv)) return false;
  return AIdPrv >= cSconetBorneIdPrv || !estTenuParAutrui(AIdPrv + cSconetBorneIdPrv);
}
