// The guardians' service: the parents' delegate status with the council
// convocations and unavailabilities it brings, the general information
// flag, the reservation of the private id towards the ministry's pupil
// base, the recomputation of who may receive SMS, and the deletion of a
// guardian with every row that names it.
#include "base/BaseXiTrv.h"
#include "queries/Requetes_Conseils.h"
#include "queries/Requetes_Sconet.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/people/ImplServiceTrv_Responsable.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace ResponsableDelegues {

// A private id below this bound is attributed by this base; the same id
// plus the bound is its reserved form, not yet sent to the ministry.
constexpr uint32_t cBorneIdPrvReserve = 100000;

}  // namespace ResponsableDelegues

// ---- Delegates and general information

IPtr<IResultat> TServiceResponsable::ModifierEstDelegueTableau(TOpenArray<uint32_t> ATableauResponsables,
                                                               bool AEstDelegue, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauResponsables, AOption,
      [&](uint32_t ANumero) { ModifierEstDelegue(ANumero, AEstDelegue); }, Capture::EResultatSeul);
}

IPtr<IResultat> TServiceResponsable::ModifierDestinataireInfosGeneralesTableau(
    TOpenArray<uint32_t> ATableauResponsables, bool ADestinataireInfosGenerales, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauResponsables, AOption,
      [&](uint32_t ANumero) { ModifierDestinataireInfosGenerales(ANumero, ADestinataireInfosGenerales); },
      Capture::EResultatSeul);
}

void TServiceResponsable::EnleverContraintesDelegue(uint32_t ANumeroResponsable, bool ALaisserDansAnciensConseils) {
  Xi().VerifierArticleExiste(ANumeroResponsable, false);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TDynArray<uint32_t> convocations;
    if (ALaisserDansAnciensConseils) {
      // The councils already held keep their record of who was convoked.
      TypeEnsembleCardinal aVenir;
      base.RequetesConseils()->ConvocationsAVenir(GCC_Responsable, ANumeroResponsable, aVenir);
      convocations = aVenir.VersTableau();
    } else {
      convocations =
          base.XiConvocationConseil()->NumerosConvocationsDe(ANumeroResponsable, GCC_Responsable).VersTableau();
    }
    SupprimerLignes<IServiceConvocationConseil>(convocations);
    SupprimerLignes<IServiceIndisponibiliteParticipantConseil>(
        base.XiIndisponibiliteParticipantConseil()
            ->GetIndisponibilitesDeParticipant(ANumeroResponsable, PC_Responsable)
            .VersTableau());
  });
}

void TServiceResponsable::ChangerStatutDelegue(uint32_t ANumeroResponsable, bool AEstDelegue, bool AGestionParEleve,
                                               bool ALaisserDansAnciensConseils) {
  DansTransaction([&] {
    const TypeResponsable responsable = Lire(ANumeroResponsable);
    if (!responsable.EstDelegue || AEstDelegue) {
      ModifierEstDelegue(ANumeroResponsable, AEstDelegue);
      return;
    }
    // A base whose guardians are all delegates holds them for its councils
    // only: one who is no longer a delegate has no reason to stay, unless
    // the guardians are managed from the pupils.
    TXiResponsable& responsables = Xi();
    if (AGestionParEleve || responsables.NombreDelegues() != static_cast<int32_t>(responsables.NbArticles())) {
      ModifierEstDelegue(ANumeroResponsable, false);
      EnleverContraintesDelegue(ANumeroResponsable, ALaisserDansAnciensConseils);
    } else {
      Supprimer(ANumeroResponsable);
    }
  });
}

IPtr<IResultat> TServiceResponsable::ChangerStatutDelegueTableau(TOpenArray<uint32_t> ATableauResponsables,
                                                                 bool AEstDelegue, bool AGestionParEleve,
                                                                 bool ALaisserDansAnciensConseils,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauResponsables, AOption,
      [&](uint32_t ANumero) {
        ChangerStatutDelegue(ANumero, AEstDelegue, AGestionParEleve, ALaisserDansAnciensConseils);
      },
      Capture::EResultatSeul);
}

// ---- Private id

void TServiceResponsable::ReserverIdPrvSiNonAttribue(uint32_t ANumeroResponsable, uint32_t& AIdPrvTrouve) {
  using ResponsableDelegues::cBorneIdPrvReserve;
  DansTransaction([&] {
    VerifierArticleModifiable(&Xi(), ANumeroResponsable);
    const TypeResponsable responsable = Lire(ANumeroResponsable);
    bool attribue = false;
    const int32_t id = BaseTrv().RequetesSconet()->IdPrvResponsable(ANumeroResponsable, attribue);
    AIdPrvTrouve = static_cast<uint32_t>(id);
    // No free id found is nothing to reserve.
    if (attribue || id == TRequetesSconet::cIdPrvAucun || static_cast<uint32_t>(id) >= cBorneIdPrvReserve) return;
    const uint32_t reserve = static_cast<uint32_t>(id) + cBorneIdPrvReserve;
    if (responsable.IdPrv != reserve) ModifierIdPrv(ANumeroResponsable, reserve);
  });
}

// ---- SMS recipients

void TServiceResponsable::ReinitialiserDestinatairesSMSDe(const TypeEnsembleCardinal* ARestriction) {
  TBaseXiTrv& base = BaseTrv();
  TXiResponsable& responsables = Xi();
  TXiRelationEleveResponsable& relations = *base.XiRelationEleveResponsable();
  TypeEnsembleCardinal autorises;
  TypeEnsembleCardinal refuses;
  for (const uint32_t numero : NumerosArticles(relations)) {
    TypeRelationEleveResponsable relation;
    if (!relations.TryLireArticle(numero, relation)) continue;
    const uint32_t responsable = relation.NumeroResponsable;
    if (autorises.Contient(responsable)) continue;
    if (!responsables.AvecTelephonePortable(responsable)) continue;
    if (relation.ResponsableLegal == 1) {
      autorises.Ajouter(responsable);
    } else if (relation.ResponsableLegal == 2) {
      // A second legal guardian living with the first is reached through
      // the first.
      const uint32_t premier = relations.NumeroPremierResponsableLegal(relation.NumeroEleve);
      if (premier == 0 || responsables.AdressesDifferentes(premier, responsable)) autorises.Ajouter(responsable);
    }
  }
  for (const uint32_t responsable : NumerosArticles(responsables))
    if (!autorises.Contient(responsable)) refuses.Ajouter(responsable);
  if (ARestriction != nullptr) {
    autorises.Intersection(*ARestriction);
    refuses.Intersection(*ARestriction);
  }
  // Each guardian on its own: one that fails keeps its consent, the others
  // go on.
  if (autorises.Count() > 0) ModifierAutorisationSMSTableau(autorises.VersTableau(), true, OOT_ContinuerSiErreur);
  if (refuses.Count() > 0) ModifierAutorisationSMSTableau(refuses.VersTableau(), false, OOT_ContinuerSiErreur);
}

void TServiceResponsable::ReinitialiserDestinatairesSMS() { ReinitialiserDestinatairesSMSDe(nullptr); }

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsablesDEleves(TOpenArray<uint32_t> ATableauEleves) {
  TXiRelationEleveResponsable& relations = *BaseTrv().XiRelationEleveResponsable();
  TypeEnsembleCardinal restriction;
  for (const uint32_t eleve : ATableauEleves) restriction.UnionTableau(relations.GetResponsablesDEleve(eleve).VersTableau());
  // Pupils without guardian restrict to nobody: the other families' choices
  // are not theirs to reset.
  if (restriction.Count() == 0) return;
  ReinitialiserDestinatairesSMSDe(&restriction);
}

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsables(TOpenArray<uint32_t> ATableauResponsables) {
  if (ATableauResponsables.Length() == 0) return;
  TypeEnsembleCardinal restriction;
  restriction.AjouterTableau(ATableauResponsables);
  ReinitialiserDestinatairesSMSDe(&restriction);
}

// ---- Deletion

IPtr<IResultat> TServiceResponsable::SupprimerNonDeleguesSansEleve(TypeOptionOperationTableau AOption) {
  TXiRelationEleveResponsable& relations = *BaseTrv().XiRelationEleveResponsable();
  TXiResponsable& responsables = Xi();
  TypeEnsembleCardinal aSupprimer;
  for (const uint32_t responsable : NumerosArticles(responsables))
    if (relations.NombreElevesDeResponsable(responsable) == 0 && !responsables.EstDelegue(responsable))
      aSupprimer.Ajouter(responsable);
  return SupprimerTableau(aSupprimer.VersTableau(), AOption);
}

void TServiceResponsable::Supprimer(uint32_t ANumeroResponsable) {
  Verifier(&Xi(), ANumeroResponsable, Controle::Existence);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    const TypeResponsable responsable = Lire(ANumeroResponsable);
    SupprimerLignes<IServiceRelationEleveResponsable>(
        base.XiRelationEleveResponsable()->GetRelationsDeResponsable(ANumeroResponsable).VersTableau());
    TXiStatsUtilisateurInternet& stats = *base.XiStatsUtilisateurInternet();
    for (const TypeGenreEspace espace : {Espace_Parent, Mobile_Parent})
      UnParUn<IServiceStatsUtilisateurInternet>(
          stats.GetStatsDUtilisateur(espace, ANumeroResponsable).VersTableau(),
          [](IServiceStatsUtilisateurInternet& S, uint32_t N) { S.Supprimer(N); });
    SupprimerLignes<IServiceInternetRelationActualitePublic>(
        base.XiInternetRelationActualitePublic()
            ->GetRelationsDePublic(ANumeroResponsable, InternetPublic_Parent)
            .VersTableau());
    EnleverContraintesDelegue(ANumeroResponsable, false);
    TCardinalDynArray disponibilites;
    base.XiDisponibiliteRencontre()->NumerosDisponibilitesDeResponsable(ANumeroResponsable, disponibilites);
    SupprimerLignes<IServiceDisponibiliteRencontre>(disponibilites);
    EnUnAppel<IServiceRencontre>(
        base.XiRelationRencontreResponsable()->NumerosRencontresDeResponsable(ANumeroResponsable).VersTableau(),
        [&](IServiceRencontre& S, TOpenArray<uint32_t> N) {
          S.SupprimerOuDetacherResponsableTableau(N, ANumeroResponsable, OOT_AnnulerSiErreur);
        });
    SupprimerLignes<IServiceModificationRessource>(
        base.XiModificationRessource()->NumerosModificationsDeRessource(ANumeroResponsable, ResponsableEx).VersTableau());
    SupprimerLignes<IServicePublication>(
        base.XiPublication()->GetPublicationsDeRessource(ANumeroResponsable, ResponsableEx).VersTableau());
    Service<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(GIM_Responsable, ANumeroResponsable);
    Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GIM_Responsable, ANumeroResponsable);
    if (!Xi().Supprimer(ANumeroResponsable)) LeverResultatArticleParDefaut(&Xi());
    // The guardian gone, its contact row and credentials belong to nobody;
    // their services find no holder to re-equip.
    if (base.XiCoordonnees()->ArticleExiste(responsable.NumeroCoordonnees))
      Service<IServiceCoordonnees>()->Supprimer(responsable.NumeroCoordonnees);
    const TXiAuthentifiant& authentifiants = *base.XiAuthentifiant();
    for (const uint32_t authentifiant :
         {responsable.NumeroAuthentifiant, responsable.NumeroAuthentifiantENT, responsable.NumeroAuthentifiantCAS})
      if (authentifiants.ArticleExiste(authentifiant)) Service<IServiceAuthentifiant>()->Supprimer(authentifiant);
  });
}
