#include "services/timetable/ImplServiceTrv_RelationSalles.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_RelationSalles.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationSalles, IServiceRelationSalles, DescriptionServiceRelationSalles,
                         cMasqueClientsTrvEtVlm)

TXiRelationSalles& TServiceRelationSalles::Xi() const { return *BaseTrv().XiRelationSalles(); }

void TServiceRelationSalles::CreerSurModele(TypeRelationSalles& ARelationSalles, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    const uint32_t numero = Creation(Xi(), ARelationSalles);
    // The group's availabilities now stand for the room's.
    const TDynArray<uint32_t> disponibilites =
        BaseTrv().XiDisponibilite()->NumerosDisponibilitesDArticle(ARelationSalles.NumeroSalle, GA_Salle).VersTableau();
    Service<IServiceDisponibilite>()->SupprimerTableau(disponibilites, OOT_AnnulerSiErreur);
    ANumeroCree = numero;
  });
}

void TServiceRelationSalles::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite,
                                   uint32_t& ANumeroCree) {
  TypeRelationSalles relation;
  Xi().InitialiserArticle(relation);
  relation.NumeroGroupe = ANumeroGroupe;
  relation.NumeroSalle = ANumeroSalle;
  relation.PrioriteSalle = APriorite;
  CreerSurModele(relation, ANumeroCree);
}

IPtr<IResultat> TServiceRelationSalles::MiseAJourPrioriteTableau(TOpenArray<uint32_t> ATableauRelationSalles,
                                                                 TypeOptionOperationTableau AOption) {
  uint32_t rang = 1;
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationSalles, AOption,
                          [&](uint32_t ANumero) {
                            TypeRelationSalles relation;
                            Xi().LireArticle(ANumero, relation);
                            if (relation.PrioriteSalle != rang) ModifierPrioriteSalle(ANumero, rang);
                            ++rang;
                          });
}

IPtr<IResultat> TServiceRelationSalles::RaccrochementGroupeTableau(TOpenArray<uint32_t> ATableauRelationSalles,
                                                                   uint32_t ANumeroGroupe, uint32_t APrioriteMax,
                                                                   TypeOptionOperationTableau AOption) {
  uint32_t derniere = APrioriteMax;
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationSalles, AOption,
                          [&](uint32_t ANumero) {
                            TypeRelationSalles relation;
                            Xi().LireArticle(ANumero, relation);
                            const uint32_t priorite = derniere + 1;
                            // The deletion and the new membership stand or
                            // fall together: a room is never left out of
                            // both groups.
                            DansTransaction([&] {
                              Supprimer(ANumero);
                              uint32_t cree = 0;
                              Creer(ANumeroGroupe, relation.NumeroSalle, priorite, cree);
                            });
                            derniere = priorite;
                          });
}

void TServiceRelationSalles::Supprimer(uint32_t ANumeroRelationSalles) {
  TypeRelationSalles relation;
  Xi().LireArticle(ANumeroRelationSalles, relation);
  DansTransaction([&] {
    // The room keeps the availabilities it had through the group; the
    // copies refused are let go.
    Service<IServiceDisponibilite>()->CopierArticle(GA_Salle, relation.NumeroGroupe, relation.NumeroSalle,
                                                    OOT_ContinuerSiErreur);
    Suppression(Xi(), ANumeroRelationSalles, Controle::Aucun);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationSalles_Operations.inc"
