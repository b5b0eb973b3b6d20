#include "services/marks/ImplServiceTrv_NiveauDAcquisition.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceNiveauDAcquisition, IServiceNiveauDAcquisition, DescriptionServiceNiveauDAcquisition,
                         cMasqueClientsTrvEtVlm)

TXiNiveauDAcquisition& TServiceNiveauDAcquisition::Xi() const { return *BaseTrv().XiNiveauDAcquisition(); }

void TServiceNiveauDAcquisition::CreerSurModele(TypeNiveauDAcquisition& ANiveauDAcquisition, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ANiveauDAcquisition);
}

void TServiceNiveauDAcquisition::Creer(const Chaine& ALibelle, int32_t AOrdre, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeNiveauDAcquisition& ANiveau) {
    ANiveau.Libelle = ALibelle;
    ANiveau.Ordre = AOrdre;
  });
}

void TServiceNiveauDAcquisition::Modifier(uint32_t ANumeroNiveauDAcquisition,
                                          TypeNiveauDAcquisition& ANiveauDAcquisition) {
  // A copy takes the stored Ident: the caller's record stays as it was
  // passed. The read raises for an absent row before anything is written.
  TypeNiveauDAcquisition copie = ANiveauDAcquisition;
  RemplacementSurModele(Xi(), ANumeroNiveauDAcquisition, copie);
}

void TServiceNiveauDAcquisition::ModifierModifiable(uint32_t ANumeroNiveauDAcquisition, bool AModifiable) {
  // Checked like the other fields: an unmodifiable level stays so.
  ModificationChamp(Xi(), ANumeroNiveauDAcquisition, &TypeNiveauDAcquisition::Modifiable, Boolean(AModifiable));
}

void TServiceNiveauDAcquisition::Supprimer(uint32_t ANumeroNiveauDAcquisition) {
  const uint32_t niveau = ANumeroNiveauDAcquisition;
  SuppressionEnCascade(Xi(), niveau, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    // Each step goes on past a row it cannot clear or delete: the level's
    // own deletion, last, fails while such a row still names it.
    const TypeOptionOperationTableau option = OOT_ContinuerSiErreur;
    const TypeListeCardinal infos = base.XiInfosBrevetEleve()->NumerosInfosDeNiveauDAcquisition(niveau);
    if (infos.Count() != 0)
      Service<IServiceInfosBrevetEleve>()->ModifierNiveauDAcquisitionSocleTableau(infos.VersTableau(), 0, option);
    const TypeListeCardinal competences =
        base.XiRelationEleveCompetence()->NumerosRelationsDeNiveauDAcquisition(niveau);
    if (competences.Count() != 0)
      Service<IServiceRelationEleveCompetence>()->SupprimerTableau(competences.VersTableau(), option);
    const TypeListeCardinal elements =
        base.XiRelationEleveElementPilier()->NumerosRelationsDeNiveauDAcquisition(niveau);
    if (elements.Count() != 0)
      Service<IServiceRelationEleveElementPilier>()->SupprimerTableau(elements.VersTableau(), option);
    const TypeListeCardinal piliers =
        base.XiRelationElevePilierDeCompetence()->NumerosRelationsDeNiveauDAcquisition(niveau);
    if (piliers.Count() != 0)
      Service<IServiceRelationElevePilierDeCompetence>()->ModifierNiveauDAcquisitionTableau(piliers.VersTableau(), 0,
                                                                                            option);
    const TypeListeCardinal sousItems = base.XiRelationEleveSousItem()->NumerosRelationsDeNiveauDAcquisition(niveau);
    if (sousItems.Count() != 0)
      Service<IServiceRelationEleveSousItem>()->SupprimerTableau(sousItems.VersTableau(), option);
    const TypeListeCardinal evaluations =
        base.XiRelationEvaluationEleve()->NumerosRelationsDeNiveauDAcquisition(niveau);
    if (evaluations.Count() != 0)
      Service<IServiceRelationEvaluationEleve>()->SupprimerTableau(evaluations.VersTableau(), option);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_NiveauDAcquisition_Operations.inc"
