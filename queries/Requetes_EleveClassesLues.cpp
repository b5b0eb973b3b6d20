#include "queries/Requetes_EleveClassesLues.h"

#include <algorithm>

#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

TClassesDElevesLues::TClassesDElevesLues(TXiRelationRessourceEleve& ARelations) : FRelations(ARelations) {}

void TClassesDElevesLues::LireAppartenances(uint32_t AEleve, std::vector<TAppartenance>& AAppartenances) const {
  const size_t premiere = AAppartenances.size();
  const TypeListeCardinal relations = FRelations.GetRelationsDeGenreDEleve(TypeGenreRessource::Classe, AEleve);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationRessourceEleve& relation = RecordDe(FRelations, relations.Element(i));
    // A membership that starts after its end holds no date.
    if (relation.DateDebut <= relation.DateFin)
      AAppartenances.push_back({relation.DateDebut, relation.DateFin, relation.NumeroRessource});
  }
  std::sort(AAppartenances.begin() + static_cast<std::ptrdiff_t>(premiere), AAppartenances.end(),
            [](const TAppartenance& A, const TAppartenance& B) { return A.Classe < B.Classe; });
}

uint32_t TClassesDElevesLues::ClasseParmi(const TAppartenance* ADebut, const TAppartenance* AFin, TDateTime ADate) {
  // By ascending class: the first that holds the date is the smallest.
  for (const TAppartenance* appartenance = ADebut; appartenance != AFin; ++appartenance)
    if (appartenance->Debut <= ADate && appartenance->Fin >= ADate) return appartenance->Classe;
  return 0;
}

uint32_t TClassesDElevesLues::ClasseALaDate(uint32_t AEleve, TDateTime ADate) {
  if (AEleve >= cNumerosRetenus) {
    FHorsPlages.clear();
    LireAppartenances(AEleve, FHorsPlages);
    return ClasseParmi(FHorsPlages.data(), FHorsPlages.data() + FHorsPlages.size(), ADate);
  }
  if (AEleve >= FPlages.size()) FPlages.resize(static_cast<size_t>(AEleve) + 1, TPlage{0, cNonLu});
  TPlage& plage = FPlages[AEleve];
  if (plage.Nombre == cNonLu) {
    const size_t debut = FAppartenances.size();
    LireAppartenances(AEleve, FAppartenances);
    plage = {static_cast<uint32_t>(debut), static_cast<uint32_t>(FAppartenances.size() - debut)};
  }
  const TAppartenance* debut = FAppartenances.data() + plage.Debut;
  return ClasseParmi(debut, debut + plage.Nombre, ADate);
}

void TClassesDElevesLues::Oublier() {
  FPlages.clear();
  FAppartenances.clear();
}
