#include "services/administrative-import/ImplServiceTrv_GEPDivisions.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/administrative-import/TableTrv_ConstanteGEP.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"

// ---- constants

MK_DEFINIR_CADRE_SERVICE(TServiceConstanteGEP, IServiceConstanteGEP, DescriptionServiceConstanteGEP,
                         cMasqueClientsTrvEtVlm)

TXiConstanteGEP& TServiceConstanteGEP::Xi() const { return *BaseTrv().XiConstanteGEP(); }

void TServiceConstanteGEP::CreerSurModele(TypeConstanteGEP& AConstanteGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeConstanteGEP>(Xi(), AConstanteGEP);
}

void TServiceConstanteGEP::Supprimer(uint32_t ANumeroConstanteGEP) {
  SuppressionEnCascade(Xi(), ANumeroConstanteGEP, Controle::Existence, [] {});
}

IPtr<IResultat> TServiceConstanteGEP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  TDynArray<uint32_t> constantes;
  Xi().GetNumerosArticles(constantes);
  return SupprimerTableau(constantes, AOption);
}

// ---- disciplines

MK_DEFINIR_CADRE_SERVICE(TServiceDisciplineGEP, IServiceDisciplineGEP, DescriptionServiceDisciplineGEP,
                         cMasqueClientsTrvEtVlm)

TXiDisciplineGEP& TServiceDisciplineGEP::Xi() const { return *BaseTrv().XiDisciplineGEP(); }

void TServiceDisciplineGEP::CreerSurModele(TypeDisciplineGEP& ADisciplineGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeDisciplineGEP>(Xi(), ADisciplineGEP);
}

void TServiceDisciplineGEP::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreationInitialisee<TypeDisciplineGEP>(Xi(), [&](TypeDisciplineGEP& ADiscipline) { ADiscipline.Nom = ANom; });
}

// ---- divisions

MK_DEFINIR_CADRE_SERVICE(TServiceDivisionGEP, IServiceDivisionGEP, DescriptionServiceDivisionGEP,
                         cMasqueClientsTrvEtVlm)

TXiDivisionGEP& TServiceDivisionGEP::Xi() const { return *BaseTrv().XiDivisionGEP(); }

void TServiceDivisionGEP::CreerSurModele(TypeDivisionGEP& ADivisionGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeDivisionGEP>(Xi(), ADivisionGEP);
}

void TServiceDivisionGEP::ModifierProfesseurGEP(uint32_t ANumeroDivisionGEP, uint32_t ANumeroProfPrincipal) {
  BaseTrv().XiProfesseurGEP()->VerifierArticleExiste(ANumeroProfPrincipal, true);
  ModificationChampSansControle(Xi(), ANumeroDivisionGEP, &TypeDivisionGEP::NumeroProfPrincipal, ANumeroProfPrincipal);
}

void TServiceDivisionGEP::ModifierEtablissementBase(uint32_t ANumeroDivisionGEP, uint32_t ANumeroEtablissementBase) {
  BaseTrv().XiEtablissementBase()->VerifierArticleExiste(ANumeroEtablissementBase, false);
  ModificationChampSansControle(Xi(), ANumeroDivisionGEP, &TypeDivisionGEP::NumeroEtablissementBase,
                                ANumeroEtablissementBase);
}

void TServiceDivisionGEP::ModifierContrat(uint32_t ANumeroDivisionGEP, uint32_t ANumeroContrat) {
  BaseTrv().XiContrat()->VerifierArticleExiste(ANumeroContrat, true);
  ModificationChampSansControle(Xi(), ANumeroDivisionGEP, &TypeDivisionGEP::NumeroContrat, ANumeroContrat);
}

void TServiceDivisionGEP::Supprimer(uint32_t ANumeroDivisionGEP) {
  SuppressionEnCascade(Xi(), ANumeroDivisionGEP, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TypeDivisionGEP division;
    Xi().LireArticle(ANumeroDivisionGEP, division);

    Service<IServiceEleve>()->ModifierNomDivisionGEPTableau(
        base.XiEleve()->GetElevesDeDivisionGEP(ANumeroDivisionGEP).VersTableau(), Chaine(), OOT_AnnulerSiErreur);

    TXiEleveGEP& elevesGEP = *base.XiEleveGEP();
    const TDynArray<uint32_t> eleves = elevesGEP.GetElevesGEPDeDivision(ANumeroDivisionGEP).VersTableau();
    if (eleves.Length() > 0) {
      const IPtr<IServiceEleveGEPDirect> direct = ServiceListeBase<IServiceEleveGEPDirect>();
      for (const uint32_t eleve : eleves) {
        TypeEleveGEP record;
        elevesGEP.LireArticle(eleve, record);
        record.NumeroDivision = 0;
        direct->ModifierSurModele(eleve, record);
      }
    }

    const TDynArray<uint32_t> classes = base.XiClasse()->GetClassesDeDivisionGEP(ANumeroDivisionGEP).VersTableau();
    if (classes.Length() > 0) {
      const IPtr<IServiceClasse> service = Service<IServiceClasse>();
      for (const uint32_t classe : classes) service->ModifierDivisionGEP(classe, 0);
    }

    const TDynArray<uint32_t> parties =
        base.XiPartieDeClasse()->GetPartiesDeDivisionGEP(ANumeroDivisionGEP).VersTableau();
    if (parties.Length() > 0) {
      const IPtr<IServicePartieDeClasse> service = Service<IServicePartieDeClasse>();
      for (const uint32_t partie : parties) service->ModifierDivisionGEP(partie, 0);
    }

    Service<IServiceRelationDivisionMEFGEP>()->SupprimerTableau(
        base.XiRelationDivisionMEFGEP()->NumerosRelationsDeDivision(ANumeroDivisionGEP).VersTableau(),
        OOT_AnnulerSiErreur);

    TXiRelationGroupeDivisionGEP& relations = *base.XiRelationGroupeDivisionGEP();
    if (!division.Partie)
      SupprimerTableau(relations.NumerosPartiesDeDivision(ANumeroDivisionGEP).VersTableau(), OOT_ContinuerSiErreur);

    Service<IServiceRelationGroupeDivisionGEP>()->SupprimerTableau(
        relations.NumerosRelationsDeDivision(ANumeroDivisionGEP).VersTableau(), OOT_AnnulerSiErreur);

    Service<IServiceServiceGEP>()->SupprimerTableau(
        base.XiServiceGEP()->NumerosServicesDeDivisionGEP(ANumeroDivisionGEP).VersTableau(), OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceDivisionGEP::SupprimerTableau(TOpenArray<uint32_t> ATableauDivisionsGEP,
                                                      TypeOptionOperationTableau AOption) {
  TXiDivisionGEP& table = Xi();
  std::vector<uint32_t> absentes;
  std::vector<std::pair<int32_t, uint32_t>> presentes;
  for (const uint32_t numero : ATableauDivisionsGEP) {
    if (table.ArticleExiste(numero))
      presentes.emplace_back(table.FIndexPartieNom->RangDeNumero(numero), numero);
    else
      absentes.push_back(numero);
  }
  // From the last in the index's order to the first: parts before wholes.
  std::stable_sort(presentes.begin(), presentes.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
  std::vector<uint32_t> ordre = absentes;
  for (const auto& [rang, numero] : presentes) ordre.push_back(numero);
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, table, ordre, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// ---- groups

MK_DEFINIR_CADRE_SERVICE(TServiceGroupeGEP, IServiceGroupeGEP, DescriptionServiceGroupeGEP, cMasqueClientsTrvEtVlm)

TXiGroupeGEP& TServiceGroupeGEP::Xi() const { return *BaseTrv().XiGroupeGEP(); }

void TServiceGroupeGEP::CreerSurModele(TypeGroupeGEP& AGroupeGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeGroupeGEP>(Xi(), AGroupeGEP);
}

void TServiceGroupeGEP::Creer(uint32_t ANumeroEtablissementBase, const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeGroupeGEP>(Xi(), [&](TypeGroupeGEP& AGroupe) {
    AGroupe.NumeroEtablissementBase = ANumeroEtablissementBase;
    AGroupe.Nom = ANom;
  });
}

void TServiceGroupeGEP::ModifierEtablissementBase(uint32_t ANumeroGroupeGEP, uint32_t ANumeroEtablissementBase) {
  BaseTrv().XiEtablissementBase()->VerifierArticleExiste(ANumeroEtablissementBase, false);
  ModificationChampSansControle(Xi(), ANumeroGroupeGEP, &TypeGroupeGEP::NumeroEtablissementBase,
                                ANumeroEtablissementBase);
}

void TServiceGroupeGEP::ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) {
  BaseTrv().XiContrat()->VerifierArticleExiste(ANumeroContrat, true);
  ModificationChampSansControle(Xi(), ANumeroGroupeGEP, &TypeGroupeGEP::NumeroContrat, ANumeroContrat);
}

void TServiceGroupeGEP::Supprimer(uint32_t ANumeroGroupeGEP) {
  SuppressionEnCascade(Xi(), ANumeroGroupeGEP, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TDynArray<uint32_t> groupes = base.XiGroupe()->GetGroupesDeGroupeGEP(ANumeroGroupeGEP).VersTableau();
    if (groupes.Length() > 0) {
      const IPtr<IServiceGroupe> service = Service<IServiceGroupe>();
      for (const uint32_t groupe : groupes) service->ModifierGroupeGEP(groupe, 0);
    }
    Service<IServiceRelationGroupeDivisionGEP>()->SupprimerTableau(
        base.XiRelationGroupeDivisionGEP()
            ->NumerosRelationsDeGroupe(ANumeroGroupeGEP, tgr_GroupeComposante)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceRelationGroupeEleveGEP>()->SupprimerTableau(
        base.XiRelationGroupeEleveGEP()->NumerosRelationsDeGroupeGEP(ANumeroGroupeGEP).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceServiceGEP>()->SupprimerTableau(
        base.XiServiceGEP()->NumerosServicesDeGroupeGEP(ANumeroGroupeGEP).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ConstanteGEP_Operations.inc"
#include "services/interfaces/ServiceTrv_DisciplineGEP_Operations.inc"
#include "services/interfaces/ServiceTrv_DivisionGEP_Operations.inc"
#include "services/interfaces/ServiceTrv_GroupeGEP_Operations.inc"
