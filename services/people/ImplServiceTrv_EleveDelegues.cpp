// The pupil service: the delegate status, with the council convocations and
// unavailabilities it brings, and the detachment of a pupil from his
// guardians (a guardian left with no pupil deleted on request, the parents'
// meetings of the pupil following the detached guardian).
#include "base/BaseXiTrv.h"
#include "queries/Requetes_Conseils.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"

void TServiceEleve::ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) {
  ModificationChampSansControle(*BaseTrv().XiEleve(), ANumeroEleve, &TypeEleve::EstDelegue, Boolean(AEstDelegue));
}

IPtr<IResultat> TServiceEleve::ModifierEstDelegueTableau(TOpenArray<uint32_t> ATableauEleves, bool AEstDelegue,
                                                         TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiEleve(), ATableauEleves,
                          AOption, [&](uint32_t ANumero) { ModifierEstDelegue(ANumero, AEstDelegue); });
}

void TServiceEleve::ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue, bool AGestionParEleve,
                                         bool ALaisserDelegueDansAnciensConseils) {
  TXiEleve& eleves = *BaseTrv().XiEleve();
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  if (static_cast<bool>(eleve.EstDelegue) == AEstDelegue) return;
  DansTransaction([&] {
    if (AEstDelegue) {
      ModifierEstDelegue(ANumeroEleve, true);
      return;
    }
    // A base whose pupils are all delegates holds nothing but delegates (a
    // council-only base): a pupil who is no longer one has no reason to stay.
    if (AGestionParEleve || eleves.NbDelegues() != static_cast<int32_t>(eleves.NbArticles())) {
      ModifierEstDelegue(ANumeroEleve, false);
      EnleverContraintesDelegue(ANumeroEleve, ALaisserDelegueDansAnciensConseils);
    } else {
      Service<IServiceEleve>()->Supprimer(ANumeroEleve, false, true);
    }
  });
}

IPtr<IResultat> TServiceEleve::ChangerStatutDelegueTableau(TOpenArray<uint32_t> ATableauEleves, bool AEstDelegue,
                                                           bool AGestionParEleve,
                                                           bool ALaisserDelegueDansAnciensConseils,
                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiEleve(), ATableauEleves,
                          AOption, [&](uint32_t ANumero) {
                            ChangerStatutDelegue(ANumero, AEstDelegue, AGestionParEleve,
                                                 ALaisserDelegueDansAnciensConseils);
                          });
}

void TServiceEleve::EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
    TDynArray<uint32_t> convocations;
    if (ALaisserDelegueDansAnciensConseils) {
      // The councils already held keep their record of who was convoked.
      TypeEnsembleCardinal aVenir;
      base.RequetesConseils()->ConvocationsAVenir(GCC_Eleve, ANumeroEleve, aVenir);
      convocations = aVenir.VersTableau();
    } else {
      convocations = base.XiConvocationConseil()->NumerosConvocationsDe(ANumeroEleve, GCC_Eleve).VersTableau();
    }
    Service<IServiceConvocationConseil>()->SupprimerTableau(convocations, OOT_AnnulerSiErreur);
    Service<IServiceIndisponibiliteParticipantConseil>()->SupprimerTableau(
        base.XiIndisponibiliteParticipantConseil()
            ->GetIndisponibilitesDeParticipant(ANumeroEleve, PC_Eleve)
            .VersTableau(),
        OOT_AnnulerSiErreur);
  });
}

void TServiceEleve::DetacherDeSesResponsables(uint32_t ANumeroEleve, bool ASupprimerResponsableSiSansEleve) {
  DansTransaction([&] {
    DetacherDeSonResponsableLegal(ANumeroEleve, 1, ASupprimerResponsableSiSansEleve);
    DetacherDeSonResponsableLegal(ANumeroEleve, 2, ASupprimerResponsableSiSansEleve);
    TXiRelationEleveResponsable& relations = *BaseTrv().XiRelationEleveResponsable();
    const TypeListeCardinal autres = relations.GetResponsablesDEleveParRang(ANumeroEleve, 0);
    for (const uint32_t responsable : autres.VersTableau()) {
      if (ASupprimerResponsableSiSansEleve && relations.NombreElevesDeResponsable(responsable) == 1)
        Service<IServiceResponsable>()->Supprimer(responsable);
      else
        Service<IServiceRelationEleveResponsable>()->Supprimer(relations.NumeroRelation(ANumeroEleve, responsable));
    }
  });
}

void TServiceEleve::DetacherDeSonResponsableLegal(uint32_t ANumeroEleve, uint32_t AIndiceResponsable,
                                                  bool ASupprimerResponsableSiSansEleve) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  if (AIndiceResponsable != 1 && AIndiceResponsable != 2) return;
  TXiRelationEleveResponsable& relations = *base.XiRelationEleveResponsable();
  const uint32_t responsable = relations.NumeroResponsableLegal(ANumeroEleve, AIndiceResponsable);
  if (responsable == 0) return;
  base.XiResponsable()->VerifierArticleExiste(responsable, false);
  if (ASupprimerResponsableSiSansEleve && relations.NombreElevesDeResponsable(responsable) == 1) {
    Service<IServiceResponsable>()->Supprimer(responsable);
    return;
  }
  DansTransaction([&] {
    DetacherRencontresDuResponsable(ANumeroEleve, responsable);
    Service<IServiceRelationEleveResponsable>()->Supprimer(relations.NumeroRelation(ANumeroEleve, responsable));
  });
}

IPtr<IResultat> TServiceEleve::DetacherDeSonResponsableLegalTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                    uint32_t AIndiceResponsable,
                                                                    bool ASupprimerResponsableSiSansEleve,
                                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiEleve(), ATableauEleves,
                          AOption, [&](uint32_t ANumero) {
                            DetacherDeSonResponsableLegal(ANumero, AIndiceResponsable,
                                                          ASupprimerResponsableSiSansEleve);
                          });
}

void TServiceEleve::DetacherRencontresDuResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationRencontreResponsable& liens = *base.XiRelationRencontreResponsable();
  TXiRencontre& rencontres = *base.XiRencontre();
  // Taken once: the deletions below change the list.
  const TypeListeCardinal numeros = liens.NumerosRelationsDeResponsable(ANumeroResponsable);
  for (const uint32_t numero : numeros.VersTableau()) {
    TypeRelationRencontreResponsable lien;
    if (!liens.TryLireArticle(numero, lien)) continue;
    TypeRencontre rencontre;
    rencontres.LireArticle(lien.NumeroRencontre, rencontre);
    if (rencontre.NumeroEleve != ANumeroEleve) continue;
    // A meeting with this guardian alone has no one left to meet.
    if (liens.NumerosResponsablesDeRencontre(lien.NumeroRencontre).Count() == 1)
      Service<IServiceRencontre>()->Supprimer(lien.NumeroRencontre);
    else
      Service<IServiceRelationRencontreResponsable>()->Supprimer(numero);
  }
}
