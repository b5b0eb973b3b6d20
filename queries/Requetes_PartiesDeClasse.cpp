#include "queries/Requetes_PartiesDeClasse.h"

#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CLASSE(TRequetesPartiesDeClasse, TRequetesXi, nullptr)

namespace {

TypeEnsembleCardinal RequetesPartiesDeClasseGroupesDePartie(TXiRelationGroupeComposante& ARelations,
                                                            uint32_t APartie) {
  TypeEnsembleCardinal groupes;
  const TypeListeCardinal numeros = ARelations.GetNumerosGroupesDeComposante(TypeGenreRessource::PartieDivision, APartie);
  for (int32_t i = 0; i < numeros.Count(); ++i) groupes.Ajouter(numeros.Element(i));
  return groupes;
}

}  // namespace

TRequetesPartiesDeClasse::TRequetesPartiesDeClasse(TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                                   TXiRelationCoursRessource* ARelationsCoursRessource,
                                                   TXiCours* ACours, TXiPartieDeClasse* APartiesDeClasse,
                                                   TRequetesCoursDeRessource* ARequetesCoursDeRessource)
    : FRelationsGroupeComposante(ARelationsGroupeComposante),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FCours(ACours),
      FPartiesDeClasse(APartiesDeClasse),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource) {}

bool TRequetesPartiesDeClasse::PartiesIncompatibles(uint32_t APartie1, uint32_t APartie2, bool ATous,
                                                    bool& AMemePartition, TypeEnsembleCardinal& AGroupes,
                                                    TypeEnsembleCardinal& ACours) {
  AGroupes.Vider();
  ACours.Vider();
  AMemePartition = false;
  if (APartie1 == APartie2) return false;

  AMemePartition = FPartiesDeClasse->EstPartieGAEV(APartie1) && FPartiesDeClasse->ArticleExiste(APartie2) &&
                   FPartiesDeClasse->GetNumeroPartition(APartie2) == FPartiesDeClasse->GetNumeroPartition(APartie1);

  AGroupes = RequetesPartiesDeClasseGroupesDePartie(*FRelationsGroupeComposante, APartie1);
  AGroupes.Intersection(RequetesPartiesDeClasseGroupesDePartie(*FRelationsGroupeComposante, APartie2));

  bool resultat = AMemePartition || AGroupes.Count() > 0;
  if (!ATous && resultat) return resultat;

  // The links of the second part to ordinary lessons, in the link table's
  // order; a link whose course is missing is skipped.
  const TypeListeCardinal relations =
      FRelationsCoursRessource->NumerosRelationsDeRessource(APartie2, TypeGenreRessource::PartieDivision);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t relation = relations.Element(i);
    const TypeCours* cours = RecordSiExiste(*FCours, RecordDe(*FRelationsCoursRessource, relation).NumeroCours);
    if (cours == nullptr || cours->StatutCours != EnseignementNormal) continue;
    if (!RelationOccupePartie(relation, APartie1)) continue;
    ACours.Ajouter(RecordDe(*FRelationsCoursRessource, relation).NumeroCours);
    resultat = true;
    if (!ATous) break;
  }
  return resultat;
}

bool TRequetesPartiesDeClasse::PartiesEnConflit(uint32_t APartie1, uint32_t APartie2, bool& AMemePartition,
                                                bool& AAvecCours) {
  TypeEnsembleCardinal groupes;
  TypeEnsembleCardinal cours;
  const bool resultat = PartiesIncompatibles(APartie1, APartie2, false, AMemePartition, groupes, cours);
  AAvecCours = cours.Count() > 0;
  return resultat;
}

bool TRequetesPartiesDeClasse::RelationOccupePartie(uint32_t ARelation, uint32_t APartie) {
  const TypeRelationCoursRessource* relation = RecordSiExiste(*FRelationsCoursRessource, ARelation);
  if (relation == nullptr) return false;
  const uint32_t numeroCours = relation->NumeroCours;
  const TypeCours* cours = RecordSiExiste(*FCours, numeroCours);
  if (cours == nullptr) return false;
  const TypePartieDeClasse* partie = RecordSiExiste(*FPartiesDeClasse, APartie);
  if (partie == nullptr || partie->HorsEnseignement) return false;

  const TypeDomaine semainesRelation = relation->DomaineRelation;
  const TypeListeCardinal aucuneExclue;
  if (cours->Parente != CoursPere &&
      FRequetesCoursDeRessource->RessourceDansCours(TypeGenreRessource::PartieDivision, APartie, numeroCours,
                                                    semainesRelation, false, aucuneExclue))
    return true;
  if (cours->Parente == CoursFils) {
    // A sibling taught at the same time in compatible weeks occupies the
    // part as well.
    const TDynArray<uint32_t> freres = FCours->NumerosCoursFilsChevauchants(numeroCours);
    for (int32_t i = 0; i < freres.Length(); ++i) {
      const TypeCours* frere = RecordSiExiste(*FCours, freres[i]);
      if (frere == nullptr) continue;
      const bool periodesCompatibles =
          frere->Periode == SemaineAB || cours->Periode == SemaineAB || frere->Periode == cours->Periode;
      if (periodesCompatibles &&
          FRequetesCoursDeRessource->RessourceDansCours(TypeGenreRessource::PartieDivision, APartie, freres[i],
                                                        semainesRelation, false, aucuneExclue))
        return true;
    }
  }
  if (cours->Parente == CoursPere || !EstCoursPlaceSansErreur(*FCours, numeroCours)) return false;

  if (cours->Parente == CoursFils && !FCours->ArticleExiste(cours->NumeroCoursPere)) return false;
  const uint32_t place = FCours->PlaceReelle(*cours);
  const TypePlaceEtDuree placeEtDuree =
      TypePlaceEtDuree::Create(place, cours->Duree, cours->Periode, cours->DomaineCours * semainesRelation);
  const TypeEnsembleStatutsCours tousStatuts{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                                             EnseignementAnnule, EnseignementPermanence};
  if (FRelationsCoursRessource->NumerosCoursDeRessourceSurPlace(TypeGenreRessource::PartieDivision, APartie,
                                                                tousStatuts, placeEtDuree)
          .Count() > 0)
    return true;
  return FRelationsCoursRessource
             ->NumerosCoursDeRessourceSurPlace(TypeGenreRessource::Classe, partie->NumeroClasse, tousStatuts,
                                               placeEtDuree)
             .Count() > 0;
}
