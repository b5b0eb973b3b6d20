#include "services/people/ImplServiceTrv_ProfesseurHistorique.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/types/Type_GenreIndividu.h"

MK_DEFINIR_CADRE_SERVICE(TServiceProfesseurHistorique, IServiceProfesseurHistorique,
                         DescriptionServiceProfesseurHistorique, cMasqueClientsTrvEtVlm)

TXiProfesseurHistorique& TServiceProfesseurHistorique::Xi() const { return *BaseTrv().XiProfesseurHistorique(); }

void TServiceProfesseurHistorique::Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t ANumeroCivilite,
                                         uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeProfesseurHistorique& AProfesseur) {
    AProfesseur.Nom = ANom;
    AProfesseur.Prenom = APrenom;
    AProfesseur.NumeroCivilite = ANumeroCivilite;
  });
}

void TServiceProfesseurHistorique::Supprimer(uint32_t ANumeroProfesseurHistorique) {
  SuppressionEnCascade(Xi(), ANumeroProfesseurHistorique, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    // A row that cannot be changed here shows through the final refusal
    // only: these cascades go on past it and their partial results are not
    // kept.
    Service<IServiceRelationEleveCompetence>()->ModifierIndividuTableau(
        base.XiRelationEleveCompetence()
            ->NumerosRelationsDIndividu(ANumeroProfesseurHistorique, tGI_ProfesseurHistorique)
            .VersTableau(),
        tGI_Administratif, 0, OOT_ContinuerSiErreur);
    Service<IServiceRelationEleveSousItem>()->ModifierIndividuTableau(
        base.XiRelationEleveSousItem()
            ->NumerosRelationsDIndividu(ANumeroProfesseurHistorique, tGI_ProfesseurHistorique)
            .VersTableau(),
        tGI_Administratif, 0, OOT_ContinuerSiErreur);
    Service<IServiceEvaluationHistorique>()->SupprimerTableau(
        base.XiEvaluationHistorique()
            ->NumerosEvaluationsDIndividu(ANumeroProfesseurHistorique, tGI_ProfesseurHistorique)
            .VersTableau(),
        OOT_ContinuerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ProfesseurHistorique_Operations.inc"
