#include "services/timetable/ImplServiceTrv_RelationAssouplissementMatiereRessource.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationAssouplissementMatiereRessource,
                         IServiceRelationAssouplissementMatiereRessource,
                         DescriptionServiceRelationAssouplissementMatiereRessource, cMasqueClientsTrvEtVlm)

TXiRelationAssouplissementMatiereRessource& TServiceRelationAssouplissementMatiereRessource::Xi() const {
  return *BaseTrv().XiRelationAssouplissementMatiereRessource();
}

void TServiceRelationAssouplissementMatiereRessource::CreerSurModele(
    TypeRelationAssouplissementMatiereRessource& ARelationAssouplissementMatiereRessource, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationAssouplissementMatiereRessource);
}

void TServiceRelationAssouplissementMatiereRessource::Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource,
                                                            TypeGenreRessource AGenreRessource,
                                                            uint32_t ANumeroMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationAssouplissementMatiereRessource& ARelation) {
    ARelation.Diagnostic = ADiagnostic;
    ARelation.GenreRessource = AGenreRessource;
    ARelation.NumeroRessource = ANumeroRessource;
    ARelation.NumeroMatiere = ANumeroMatiere;
  });
}

void TServiceRelationAssouplissementMatiereRessource::Supprimer(
    uint32_t ANumeroRelationAssouplissementMatiereRessource) {
  Suppression(Xi(), ANumeroRelationAssouplissementMatiereRessource, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationAssouplissementMatiereRessource::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsAssoupMatRessources, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauRelationsAssoupMatRessources,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
