#include "services/timetable/ImplServiceTrv_Salle.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationSalles.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/timetable/ImplServiceTrv_SalleInternes.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/timetable/TableTrv_Violation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSalle, IServiceSalle, DescriptionServiceSalle, cMasqueClientsTrvEtVlm)

namespace {

[[noreturn]] void LeverModificationImpossible() {
  throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
}

}  // namespace

TXiSalle& TServiceSalle::Xi() const { return *BaseTrv().XiSalle(); }

void TServiceSalle::CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) { ANumeroCree = Creation(Xi(), ASalle); }

void TServiceSalle::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSalle& ASalle) { ASalle.Nom = ANom; });
}

void TServiceSalle::ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) {
  TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroSalle);
  TypeSalle salle;
  Xi().LireArticle(ANumeroSalle, salle);
  DansTransaction([&] {
    const int32_t code = ControleNombreDOccurences(ANumeroSalle, ANombreDOccurences);
    if (code > 4) LeverModificationImpossible();
    salle.NombreDOccurences = ANombreDOccurences;
    Ecriture(Xi(), ANumeroSalle, salle);
    if (code == 4) {
      // Back to a single room: nobody is given a priority on it any more.
      SupprimerLignes<IServicePrioriteRessourceGroupeDeSalles>(
          BaseTrv().XiPrioriteRessourceGroupeDeSalles()->NumerosPrioritesDeGroupeDeSalles(ANumeroSalle).VersTableau());
    } else if (code == 1) {
      Service<IServicePrioriteRessourceGroupeDeSalles>()->MiseAJourDeGroupeDeSalles(ANumeroSalle);
    }
  });
}

void TServiceSalle::ModifierCapacite(uint32_t ANumeroSalle, uint32_t ACapacite) {
  Modification(Xi(), ANumeroSalle, [&](TypeSalle& ASalle) {
    if (ACapacite != 0) {
      // A group holds no more than the smallest of its rooms.
      TXiRelationSalles& relations = *BaseTrv().XiRelationSalles();
      TypeSalle autre;
      for (const uint32_t groupe : HierarchieSalles::GroupesDessus(relations, ANumeroSalle)) {
        Xi().LireArticle(groupe, autre);
        if (autre.Capacite != 0 && ACapacite < autre.Capacite) LeverModificationImpossible();
      }
      for (const uint32_t membre : HierarchieSalles::SallesDessous(relations, ANumeroSalle)) {
        Xi().LireArticle(membre, autre);
        if (autre.Capacite != 0 && ACapacite > autre.Capacite) LeverModificationImpossible();
      }
    }
    ASalle.Capacite = ACapacite;
  });
}

void TServiceSalle::ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) {
  TXi::VerifierArticleExiste(BaseTrv().XiSite(), ANumeroSite, true);
  TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroSalle);
  TypeSalle salle;
  Xi().LireArticle(ANumeroSalle, salle);
  DansTransaction([&] {
    salle.NumeroSite = ANumeroSite;
    Ecriture(Xi(), ANumeroSalle, salle);
    // A group's rooms stand where the group stands.
    if (salle.NombreDOccurences > 1) {
      const std::vector<uint32_t> membres =
          HierarchieSalles::SallesDessous(*BaseTrv().XiRelationSalles(), ANumeroSalle);
      if (!membres.empty())
        ModifierSiteTableau(TOpenArray<uint32_t>(membres.data(), static_cast<int32_t>(membres.size())), ANumeroSite,
                            OOT_AnnulerSiErreur);
    }
  });
}

void TServiceSalle::ModifierSalleGEP(uint32_t ANumeroSalle, uint32_t ANumeroSalleGEP) {
  TXi::VerifierArticleExiste(BaseTrv().XiSalleGEP(), ANumeroSalleGEP, true);
  ModificationChamp(Xi(), ANumeroSalle, &TypeSalle::NumeroSalleGEP, ANumeroSalleGEP);
}

void TServiceSalle::Supprimer(uint32_t ANumeroSalle) {
  SuppressionEnCascade(Xi(), ANumeroSalle, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    TXiRelationSalles& relations = *base.XiRelationSalles();
    const uint32_t groupe = relations.NumeroGroupeDeSalle(ANumeroSalle);
    // A group's members: into the group above it, after the rooms already
    // there, or out of any group.
    if (Xi().EstSalleMultiple(ANumeroSalle)) {
      const TDynArray<uint32_t> membres =
          relations.NumerosRelationsDeGroupe(ANumeroSalle, HierarchieSalles::cToutesRelations).VersTableau();
      if (groupe != 0) {
        EnUnAppel<IServiceRelationSalles>(membres, [&](IServiceRelationSalles& S, TOpenArray<uint32_t> N) {
          S.RaccrochementGroupeTableau(N, groupe, relations.PrioriteMaxDeGroupe(groupe), OOT_AnnulerSiErreur);
        });
      } else {
        SupprimerLignes<IServiceRelationSalles>(membres);
      }
    }
    if (groupe != 0)
      SupprimerLignes<IServiceRelationSalles>(relations.NumerosRelationsDeSalle(ANumeroSalle).VersTableau());
    TCardinalDynArray familles;
    base.XiRelationFamille()->NumerosRelationsDElement(ANumeroSalle, FAM_Salle, familles);
    SupprimerLignes<IServiceRelationFamille>(familles);
    TCardinalDynArray rencontres;
    base.XiRelationSessionRencontreProfSalle()->NumerosRelationsDeSalle(ANumeroSalle, rencontres);
    SupprimerLignes<IServiceRelationSessionRencontreProfSalle>(rencontres);
    SupprimerLignes<IServiceDisponibilite>(
        base.XiDisponibilite()->NumerosDisponibilitesDArticle(ANumeroSalle, GA_Salle).VersTableau());
    UnParUn<IServiceViolation>(
        base.XiViolation()->NumerosViolationsDeRessource(ANumeroSalle, TypeGenreRessource::Salle).VersTableau(),
        [](IServiceViolation& S, uint32_t N) { S.Supprimer(N); });
    SupprimerLignes<IServiceModificationRessource>(
        base.XiModificationRessource()->NumerosModificationsDeRessource(ANumeroSalle, SalleEx).VersTableau());
    SupprimerLignes<IServicePublication>(
        base.XiPublication()->GetPublicationsDeRessource(ANumeroSalle, SalleEx).VersTableau());
    SupprimerLignes<IServicePrioriteRessourceGroupeDeSalles>(
        base.XiPrioriteRessourceGroupeDeSalles()->NumerosPrioritesDeGroupeDeSalles(ANumeroSalle).VersTableau());
    SupprimerLignes<IServiceRelationPersonnelRessource>(
        base.XiRelationPersonnelRessource()
            ->GetRelationsDeRessource(ANumeroSalle, TypeGenreRessource::Salle)
            .VersTableau());
    SupprimerLignes<IServicePrecisionDroit>(
        base.XiPrecisionDroit()->GetPrecisionsSur(GPDS_Salle, ANumeroSalle).VersTableau());
  });
}

IPtr<IResultat> TServiceSalle::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Salle_Operations.inc"
