#include "services/people/ImplServiceTrv_Profession.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationProfessionSituation.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceProfession, IServiceProfession, DescriptionServiceProfession, cMasqueClientsTrvEtVlm)

TXiProfession& TServiceProfession::Xi() const { return *BaseTrv().XiProfession(); }

void TServiceProfession::CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AProfession);
}

void TServiceProfession::Creer(const Chaine& ALibelleLong, const Chaine& ACodeSconet, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeProfession& AProfession) {
    AProfession.LibelleLong = ALibelleLong;
    AProfession.CodeSconet = ACodeSconet;
  });
}

void TServiceProfession::Supprimer(uint32_t ANumeroProfession) {
  const uint32_t profession = ANumeroProfession;
  SuppressionEnCascade(Xi(), profession, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    SupprimerLignes<IServiceRelationProfessionSituation>(
        base.XiRelationProfessionSituation()->GetRelationsDeProfession(profession).VersTableau());
    EnUnAppel<IServiceResponsable>(
        base.XiResponsable()->GetResponsablesDeProfession(profession).VersTableau(),
        [](IServiceResponsable& S, TOpenArray<uint32_t> N) { S.ModifierProfessionTableau(N, 0, OOT_AnnulerSiErreur); });
    EnUnAppel<IServiceResponsableGEP>(
        base.XiResponsableGEP()->NumerosResponsablesDeProfession(profession).VersTableau(),
        [](IServiceResponsableGEP& S, TOpenArray<uint32_t> N) {
          S.ModifierProfessionTableau(N, 0, OOT_AnnulerSiErreur);
        });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Profession_Operations.inc"
