#include "services/structure/ImplServiceTrv_MEF.h"

#include <set>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationClasseMEF.h"
#include "services/interfaces/ServiceTrv_RelationClassePrevMEF.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/Type_GenreDureePrev.h"

MK_DEFINIR_CADRE_SERVICE(TServiceMEF, IServiceMEF, DescriptionServiceMEF, cMasqueClientsTrvEtVlm)

TXiMEF& TServiceMEF::Xi() const { return *BaseTrv().XiMEF(); }

void TServiceMEF::CreerSurModele(TypeMEF& AMEF, uint32_t& ANumeroCree) { ANumeroCree = Creation(Xi(), AMEF); }

void TServiceMEF::Creer(const Chaine& ACode, const Chaine& ACode2, const Chaine& ALibelle,
                        const Chaine& ALibelleLong, bool ACreationManuelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMEF& AMEF) {
    AMEF.Code = ACode;
    AMEF.Code2 = ACode2;
    AMEF.Libelle = ALibelle;
    AMEF.LibelleLong = ALibelleLong;
    AMEF.CreationManuelle = ACreationManuelle;
  });
}

void TServiceMEF::ModifierNiveau(uint32_t ANumeroMEF, uint32_t ANumeroNiveau) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(base.XiNiveau(), ANumeroNiveau, true);
  TypeMEF mef;
  Xi().LireArticle(ANumeroMEF, mef);
  mef.NumeroNiveau = ANumeroNiveau;
  DansTransaction([&] {
    Ecriture(Xi(), ANumeroMEF, mef);
    TXiRelationMatiereMEF& relations = *base.XiRelationMatiereMEF();
    // The mothers: the links other links name as theirs. A main link (its
    // own mother) with daughters is handled through them.
    std::set<uint32_t> meres;
    {
      TDynArray<uint32_t> toutes;
      relations.GetNumerosArticles(toutes);
      for (const uint32_t r : toutes) {
        TypeRelationMatiereMEF relation;
        relations.LireArticle(r, relation);
        if (relation.NumeroRelationMere != r) meres.insert(relation.NumeroRelationMere);
      }
    }
    const IPtr<IServiceRelationStructureMatiereMEF> structures = Service<IServiceRelationStructureMatiereMEF>();
    const IPtr<IServiceRelationMatiereMEF> serviceRelations = Service<IServiceRelationMatiereMEF>();
    for (const uint32_t r : relations.NumerosRelationsDeMEF(ANumeroMEF).VersTableau()) {
      TypeRelationMatiereMEF relation;
      relations.LireArticle(r, relation);
      if (relation.Desactivee) continue;
      if (relation.NumeroRelationMere == r && meres.count(r) != 0) continue;
      structures->DetacherStructuresTableau(
          base.XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(r).VersTableau(),
          OOT_AnnulerSiErreur);
      serviceRelations->CreerSiNecessaireStructurePRVPourDureesDuGenre(
          r, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
    }
  });
}

void TServiceMEF::ModifierMEFGEP(uint32_t ANumeroMEF, uint32_t ANumeroMEFGEP) {
  TXi::VerifierArticleExiste(BaseTrv().XiMEFGEP(), ANumeroMEFGEP, true);
  ModificationChampSansControle(Xi(), ANumeroMEF, &TypeMEF::NumeroMEFGEP, ANumeroMEFGEP);
}

void TServiceMEF::ModifierEffectifMEF(uint32_t ANumeroMEF, uint32_t AEffectifMEF) {
  TypeMEF mef;
  Xi().LireArticle(ANumeroMEF, mef);
  const uint32_t ancien = mef.EffectifMEF;
  mef.EffectifMEF = AEffectifMEF;
  DansTransaction([&] {
    Ecriture(Xi(), ANumeroMEF, mef);
    Service<IServiceRelationMatiereMEF>()->ModifierEffectifTableau(
        BaseTrv().XiRelationMatiereMEF()->NumerosRelationsDeMEFDEffectif(ANumeroMEF, ancien).VersTableau(),
        AEffectifMEF, OOT_AnnulerSiErreur);
  });
}

void TServiceMEF::Supprimer(uint32_t ANumeroMEF) {
  SuppressionEnCascade(Xi(), ANumeroMEF, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    const IPtr<IServiceEleve> eleves = Service<IServiceEleve>();
    eleves->ModifierMEFScolariteActiveTableau(base.XiEleve()->GetElevesDeMEF(ANumeroMEF).VersTableau(), 0,
                                              OOT_AnnulerSiErreur);
    eleves->ModifierMEFScolaritePrecedenteTableau(base.XiEleve()->GetElevesDeMEFPrecedent(ANumeroMEF).VersTableau(),
                                                  0, OOT_AnnulerSiErreur);
    Service<IServiceRelationClasseMEF>()->SupprimerTableau(
        base.XiRelationClasseMEF()->NumerosRelationsDeMEF(ANumeroMEF).VersTableau(), OOT_AnnulerSiErreur);
    Service<IServiceRelationMatiereMEF>()->SupprimerTableau(
        base.XiRelationMatiereMEF()->NumerosRelationsDeMEF(ANumeroMEF).VersTableau(), OOT_AnnulerSiErreur);
    Service<IServiceRelationClassePrevMEF>()->SupprimerTableau(
        base.XiRelationClassePrevMEF()->NumerosRelationsDeMEF(ANumeroMEF).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_MEF_Operations.inc"
