#include "domain/Types_TraitementEmploiDuTemps.h"

namespace Types_TraitementEmploiDuTemps {

namespace {

void AjouterEntreeRefus(TypeRefusMultiple& ARefus, const TypeEntreeRefus& AEntree) {
  const int32_t n = ARefus.Length();
  ARefus.SetLength(n + 1);
  ARefus.Modifiable()[n] = AEntree;
}

}  // namespace

void RefusMultipleVersRefus(const TypeRefusMultiple& ARefus, TypeRefus& AEnsemble) {
  AEnsemble = TypeRefus{};
  for (const TypeEntreeRefus& entree : ARefus)
    if (entree.Code <= cCodeRefusMax) AEnsemble.Inclure(entree.Code);
}

void AjouterCodeRefus(TypeRefusMultiple& ARefus, uint8_t ACode) {
  for (int32_t i = 0; i < ARefus.Length(); ++i)
    if (ARefus[i].Code == ACode) {
      ARefus.Modifiable()[i].Nombre += 1;
      return;
    }
  AjouterEntreeRefus(ARefus, TypeEntreeRefus{ACode, 1});
}

bool AjouterRefus(TypeRefusMultiple& ARefus, const TypeRefus& AEnsemble) {
  if (AEnsemble.EstVide()) return true;
  for (int code = 0; code <= cCodeRefusMax; ++code)
    if (AEnsemble.Contient(uint8_t(code))) AjouterCodeRefus(ARefus, uint8_t(code));
  return false;
}

void AjouterRefusMultiple(TypeRefusMultiple& ARefus, const TypeRefusMultiple& AAutre) {
  for (const TypeEntreeRefus& autre : AAutre) {
    bool trouve = false;
    for (int32_t i = 0; i < ARefus.Length() && !trouve; ++i)
      if (ARefus[i].Code == autre.Code) {
        ARefus.Modifiable()[i].Nombre += autre.Nombre;
        trouve = true;
      }
    if (!trouve) AjouterEntreeRefus(ARefus, autre);
  }
}

void InitialiserResultatPlacement(TypeResultatPlacement& AResultat) {
  AResultat.CousinsGenants = TDynArray<uint32_t>();
  AResultat.ConditionsBloquantes = TDynArray<uint32_t>();
  AResultat.Refus = TypeRefus{};
}

}  // namespace Types_TraitementEmploiDuTemps
