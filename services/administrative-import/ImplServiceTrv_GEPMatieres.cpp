#include "services/administrative-import/ImplServiceTrv_GEPMatieres.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_MEF.h"
#include "services/interfaces/ServiceTrv_Modalite.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/structure/TableTrv_Modalite.h"

namespace {

const TResourceString rsModaliteGEPNonTransferee{
    "services.ModaliteGEPNonTransferee",
    u"Transfert des modalités GEP : la modalité GEP %s (ident %d) n'a pas été transférée"};

// The code of the import modality that goes to the built-in general-course
// modality.
constexpr const char16_t* cCodeCoursGeneral = u"CG";

}  // namespace

// ---- subjects

MK_DEFINIR_CADRE_SERVICE(TServiceMatiereGEP, IServiceMatiereGEP, DescriptionServiceMatiereGEP, cMasqueClientsTrvEtVlm)

TXiMatiereGEP& TServiceMatiereGEP::Xi() const { return *BaseTrv().XiMatiereGEP(); }

void TServiceMatiereGEP::CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeMatiereGEP>(Xi(), AMatiereGEP);
}

void TServiceMatiereGEP::ModifierEtablissementBase(uint32_t ANumeroMatiereGEP, uint32_t ANumeroEtablissementBase) {
  BaseTrv().XiEtablissementBase()->VerifierArticleExiste(ANumeroEtablissementBase, false);
  ModificationChampSansControle(Xi(), ANumeroMatiereGEP, &TypeMatiereGEP::NumeroEtablissementBase,
                                ANumeroEtablissementBase);
}

void TServiceMatiereGEP::Supprimer(uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP) {
  SuppressionEnCascade(Xi(), ANumeroMatiereGEP, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TDynArray<uint32_t> liens =
        base.XiRelationMatiereMatiereGEP()->NumerosRelationsDeMatiereGEP(ANumeroMatiereGEP).VersTableau();
    const IPtr<IServiceRelationMatiereMatiereGEP> relations = Service<IServiceRelationMatiereMatiereGEP>();
    if (ADeleteRelationGEP)
      relations->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    else
      relations->DeferencerGEPTableau(liens, OOT_AnnulerSiErreur);
    Service<IServiceRelationMatiereEleveGEP>()->SupprimerTableau(
        base.XiRelationMatiereEleveGEP()->NumerosRelationsDeMatiereGEP(ANumeroMatiereGEP).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceRelationMatiereMEFGEP>()->SupprimerTableau(
        base.XiRelationMatiereMEFGEP()->NumerosRelationsDeMatiereGEP(ANumeroMatiereGEP).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceServiceGEP>()->SupprimerTableau(
        base.XiServiceGEP()->NumerosServicesDeMatiereGEP(ANumeroMatiereGEP).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// ---- MEF codes

MK_DEFINIR_CADRE_SERVICE(TServiceMEFGEP, IServiceMEFGEP, DescriptionServiceMEFGEP, cMasqueClientsTrvEtVlm)

TXiMEFGEP& TServiceMEFGEP::Xi() const { return *BaseTrv().XiMEFGEP(); }

void TServiceMEFGEP::CreerSurModele(TypeMEFGEP& AMEFGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeMEFGEP>(Xi(), AMEFGEP);
}

void TServiceMEFGEP::Supprimer(uint32_t ANumeroMEFGEP) {
  SuppressionEnCascade(Xi(), ANumeroMEFGEP, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceMEF>()->ModifierMEFGEPTableau(base.XiMEF()->GetMEFsDeMEFGEP(ANumeroMEFGEP).VersTableau(), 0,
                                                  OOT_AnnulerSiErreur);

    // Each pupil is read afresh before it is written: one that had the code
    // for both years has lost this year's when last year's goes.
    TXiEleveGEP& elevesGEP = *base.XiEleveGEP();
    IPtr<IServiceEleveGEPDirect> direct;
    const auto reecrire = [&](const TDynArray<uint32_t>& AEleves, auto AEffacer) {
      for (const uint32_t eleve : AEleves) {
        if (!direct) direct = ServiceListeBase<IServiceEleveGEPDirect>();
        TypeEleveGEP record;
        elevesGEP.LireArticle(eleve, record);
        AEffacer(record);
        direct->ModifierSurModele(eleve, record);
      }
    };
    reecrire(elevesGEP.GetElevesGEPDeMEFGEP(ANumeroMEFGEP).VersTableau(),
             [](TypeEleveGEP& AEleve) { AEleve.InfoAnneeEnCours.NumeroMEFGEP = 0; });
    reecrire(elevesGEP.GetElevesGEPDeMEFGEPPrecedent(ANumeroMEFGEP).VersTableau(),
             [](TypeEleveGEP& AEleve) { AEleve.InfoAnneePrecedente.NumeroMEFGEP = 0; });

    Service<IServiceRelationDivisionMEFGEP>()->SupprimerTableau(
        base.XiRelationDivisionMEFGEP()->NumerosRelationsDeMEF(ANumeroMEFGEP).VersTableau(), OOT_AnnulerSiErreur);
    Service<IServiceRelationMatiereMEFGEP>()->SupprimerTableau(
        base.XiRelationMatiereMEFGEP()->NumerosRelationsDeMEFGEP(ANumeroMEFGEP).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// ---- statistics codes

MK_DEFINIR_CADRE_SERVICE(TServiceMEFStat4GEP, IServiceMEFStat4GEP, DescriptionServiceMEFStat4GEP,
                         cMasqueClientsTrvEtVlm)

TXiMEFStat4GEP& TServiceMEFStat4GEP::Xi() const { return *BaseTrv().XiMEFStat4GEP(); }

void TServiceMEFStat4GEP::CreerSurModele(TypeMEFStat4GEP& AMEFStat4GEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeMEFStat4GEP>(Xi(), AMEFStat4GEP);
}

void TServiceMEFStat4GEP::Creer(const Chaine& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeMEFStat4GEP>(Xi(), [&](TypeMEFStat4GEP& ACodeStat) { ACodeStat.Code = ACode; });
}

void TServiceMEFStat4GEP::Supprimer(uint32_t ANumeroMEFStat4GEP) {
  SuppressionEnCascade(Xi(), ANumeroMEFStat4GEP, Controle::Existence, [&] {
    Service<IServiceMEFGEP>()->ModifierMEFStat4Tableau(
        BaseTrv().XiMEFGEP()->GetMEFGEPDeMEFStat4(ANumeroMEFStat4GEP).VersTableau(), 0, OOT_AnnulerSiErreur);
  });
}

// ---- modalities

MK_DEFINIR_CADRE_SERVICE(TServiceModaliteGEP, IServiceModaliteGEP, DescriptionServiceModaliteGEP,
                         cMasqueClientsTrvEtVlm)

TXiModaliteGEP& TServiceModaliteGEP::Xi() const { return *BaseTrv().XiModaliteGEP(); }

void TServiceModaliteGEP::CreerSurModele(TypeModaliteGEP& AModaliteGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeModaliteGEP>(Xi(), AModaliteGEP);
}

void TServiceModaliteGEP::Creer(const Chaine& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeModaliteGEP>(Xi(), [&](TypeModaliteGEP& AModalite) { AModalite.Code = ACode; });
}

uint32_t TServiceModaliteGEP::ModaliteCoursGeneral() {
  TXiModalite& modalites = *BaseTrv().XiModalite();
  uint32_t modalite = modalites.NumeroModaliteCG();
  if (modalite == 0) modalite = modalites.NumeroModaliteDOrigine(OCMod_Pre_CG);
  if (modalite == 0) Service<IServiceModalite>()->Creer(0, OCMod_Pre_CG, cCodeCoursGeneral, Chaine(), modalite);
  modalites.VerifierArticleExiste(modalite, false);
  return modalite;
}

void TServiceModaliteGEP::TransfererVersQeL() {
  DansTransaction([&] {
    TXiModalite& modalites = *BaseTrv().XiModalite();
    const IPtr<IServiceModalite> service = Service<IServiceModalite>();
    if (modalites.NumeroModaliteDeCode(Chaine()) == 0) {
      uint32_t vide = 0;
      service->Creer(0, OCMod_Vide, Chaine(), Chaine(), vide);
    }

    TXiModaliteGEP& modalitesGEP = Xi();
    TDynArray<uint32_t> numerosGEP;
    modalitesGEP.FIndexCode->GetNumeros(numerosGEP);
    std::vector<uint32_t> traitees;
    for (const uint32_t gep : numerosGEP) {
      TypeModaliteGEP modaliteGEP;
      modalitesGEP.LireArticle(gep, modaliteGEP);
      // A modality that fails is undone alone and left for the next
      // transfer; the administrator learns why from the journal.
      try {
        DansTransaction([&] {
          if (modaliteGEP.Code != cCodeCoursGeneral) {
            const uint32_t modalite = modalites.NumeroModaliteDeCode(modaliteGEP.Code);
            if (modalite != 0) {
              service->ModifierModaliteGEP(modalite, gep);
            } else {
              uint32_t creee = 0;
              service->Creer(gep, OCMod_Utilisateur, modaliteGEP.Code, Chaine(), creee);
            }
          } else {
            service->ModifierModaliteGEP(ModaliteCoursGeneral(), gep);
          }
        });
        traitees.push_back(gep);
      } catch (const Exception& e) {
        if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
          journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                                     LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                                     Format(LoadResString(rsModaliteGEPNonTransferee),
                                            {modaliteGEP.Code, static_cast<int64_t>(modaliteGEP.Ident)}),
                                     e.Message(), 1);
      }
    }
    if (!traitees.empty()) ModifierTraiteTableau(traitees, true, OOT_ContinuerSiErreur);
    service->TraiterCorrespondances();
  });
}

void TServiceModaliteGEP::Supprimer(uint32_t ANumeroModaliteGEP) {
  SuppressionEnCascade(Xi(), ANumeroModaliteGEP, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceModalite>()->ModifierModaliteGEPTableau(
        base.XiModalite()->NumerosModalitesDeModaliteGEP(ANumeroModaliteGEP), 0, OOT_AnnulerSiErreur);
    Service<IServiceServiceGEP>()->SupprimerTableau(
        base.XiServiceGEP()->NumerosServicesDeModaliteGEP(ANumeroModaliteGEP).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_MEFGEP_Operations.inc"
#include "services/interfaces/ServiceTrv_MEFStat4GEP_Operations.inc"
#include "services/interfaces/ServiceTrv_MatiereGEP_Operations.inc"
#include "services/interfaces/ServiceTrv_ModaliteGEP_Operations.inc"
