// The meeting service's operations over a pupil's, a class's or a session's
// meetings: guardians replaced, split or joined, the generation run, the
// meetings of pupils who left the session removed, places moved or handed
// to the calculator.
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_EquipePedagogique.h"
#include "queries/Requetes_Rencontres.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/meetings/I_CalculateurRencontres.h"
#include "services/meetings/ImplServiceTrv_Rencontre.h"
#include "services/meetings/ImplServiceTrv_RencontreInternes.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace {

const TResourceString rsRencontreHorsJournee{
    "services.RencontreHorsJournee",
    u"Le début de session %d ferait sortir la rencontre (ident %d) de sa journée : aucune place n'a été décalée"};

// The pupil's legal guardians (ranks 1 and 2) in the order of his
// relations with guardians.
TypeListeCardinal ResponsablesLegauxEnOrdre(TBaseXiTrv& ABase, uint32_t ANumeroEleve) {
  TXiRelationEleveResponsable& relations = *ABase.XiRelationEleveResponsable();
  const TypeListeCardinal legales = relations.GetRelationsLegalesDEleve(ANumeroEleve);
  TypeListeCardinal responsables;
  for (int32_t i = 0; i < legales.Count(); ++i) {
    TypeRelationEleveResponsable relation;
    relations.LireArticle(legales.Element(i), relation);
    if (relation.ResponsableLegal == 1 || relation.ResponsableLegal == 2) responsables.Ajouter(relation.NumeroResponsable);
  }
  return responsables;
}

}  // namespace

// ---- Guardians

void TServiceRencontre::RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve, uint32_t ANumeroAncienResponsable,
                                                         uint32_t ANumeroNouveauResponsable) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiResponsable()->VerifierArticleExiste(ANumeroAncienResponsable, false);
  base.XiResponsable()->VerifierArticleExiste(ANumeroNouveauResponsable, false);
  DansTransaction([&] {
    // A session of today has begun, or is about to: its meetings stay as
    // the families were told.
    const TDateTime aujourdhui = Date();
    const TypeListeCardinal rencontres = Xi().NumerosRencontresDEleve(ANumeroEleve);
    for (int32_t i = 0; i < rencontres.Count(); ++i) {
      const uint32_t rencontre = rencontres.Element(i);
      if (aujourdhui >= std::floor(Xi().JourDeRencontre(rencontre))) continue;
      const uint32_t relation =
          base.XiRelationRencontreResponsable()->NumeroRelation(rencontre, ANumeroAncienResponsable);
      if (relation == 0) continue;
      ServiceResponsables()->ModifierResponsable(relation, ANumeroNouveauResponsable);
      DepositionnerSiResponsable(rencontre, ANumeroNouveauResponsable);
    }
  });
}

void TServiceRencontre::SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiSessionRencontre()->VerifierArticleExiste(ANumeroSession, false);
  if (!base.RequetesRencontres()->RencontreCommuneDesResponsables(ANumeroEleve, ANumeroSession)) return;
  DansTransaction([&] {
    const TypeListeCardinal responsables = ResponsablesLegauxEnOrdre(base, ANumeroEleve);
    if (responsables.Count() < 2) return;
    const TypeListeCardinal rencontres = base.XiRelationRencontreResponsable()->NumerosRencontresDeResponsablePourEleve(
        responsables.Element(0), ANumeroEleve, ANumeroSession);
    for (int32_t i = 0; i < rencontres.Count(); ++i) SeparerRencontre(rencontres.Element(i), responsables.Element(1));
  });
}

void TServiceRencontre::SeparerRencontre(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
  const IPtr<IServiceRelationRencontreResponsable> responsables = ServiceResponsables();
  const uint32_t relation = BaseTrv().XiRelationRencontreResponsable()->NumeroRelation(ANumeroRencontre,
                                                                                      ANumeroResponsable);
  if (relation != 0) responsables->Supprimer(relation);
  uint32_t copie = 0;
  Dupliquer(ANumeroRencontre, copie);
  uint32_t nouvelle = 0;
  responsables->Creer(copie, ANumeroResponsable, nouvelle);
}

void TServiceRencontre::ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiSessionRencontre()->VerifierArticleExiste(ANumeroSession, false);
  DansTransaction([&] {
    TXiRelationRencontreResponsable& relations = *base.XiRelationRencontreResponsable();
    uint32_t garde = base.XiRelationEleveResponsable()->NumeroPremierResponsableLegal(ANumeroEleve);
    uint32_t rejoint = base.XiRelationEleveResponsable()->NumeroSecondResponsableLegal(ANumeroEleve);
    if (garde == 0 || rejoint == 0) return;
    if (relations.NumerosRencontresDeResponsablePourEleve(garde, ANumeroEleve, ANumeroSession).Count() == 0)
      std::swap(garde, rejoint);
    const TypeListeCardinal aQuitter =
        relations.NumerosRencontresDeResponsablePourEleve(rejoint, ANumeroEleve, ANumeroSession);
    for (int32_t i = 0; i < aQuitter.Count(); ++i) SupprimerOuDetacherResponsable(aQuitter.Element(i), rejoint);
    const TypeListeCardinal communes =
        relations.NumerosRencontresDeResponsablePourEleve(garde, ANumeroEleve, ANumeroSession);
    const IPtr<IServiceRelationRencontreResponsable> responsables = ServiceResponsables();
    for (int32_t i = 0; i < communes.Count(); ++i) {
      uint32_t relation = 0;
      responsables->Creer(communes.Element(i), rejoint, relation);
      DepositionnerSiResponsable(communes.Element(i), rejoint);
    }
  });
}

// ---- Generation and removal

void TServiceRencontre::MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                             uint32_t AChoixResponsable) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  DansTransaction([&] {
    TInternesServiceRencontre generation(BaseTrv(), Liste());
    generation.CompleterRencontresDeElevePourSession(ANumeroSession, AChoixResponsable, ANumeroEleve);
  });
}

void TServiceRencontre::ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
  TBaseXiTrv& base = BaseTrv();
  base.XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  base.XiSessionRencontre()->VerifierArticleExiste(ANumeroSession, false);
  DansTransaction([&] {
    if (base.XiRelationClasseSessionRencontre()->EstClasseDeSession(ANumeroClasse, ANumeroSession)) {
      TInternesServiceRencontre generation(base, Liste());
      generation.CompleterRencontresDeClassePourSession(ANumeroSession, ANumeroClasse);
    } else {
      RetirerClasseDeSession(ANumeroClasse, ANumeroSession);
    }
  });
}

void TServiceRencontre::RetirerClasseDeSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
  const TypeEnsembleCardinal eleves =
      BaseTrv().XiRelationRessourceEleve()->GetElevesDeRessource(ANumeroClasse, TypeGenreRessource::Classe);
  for (int32_t i = 0; i < eleves.Count(); ++i) RetirerEleveDeSession(eleves.Element(i), ANumeroSession);
}

void TServiceRencontre::RetirerEleveDeSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  TBaseXiTrv& base = BaseTrv();
  const TypeListeCardinal responsables = ResponsablesLegauxEnOrdre(base, ANumeroEleve);
  TypeListeCardinal disponibilites;
  for (int32_t i = 0; i < responsables.Count(); ++i) {
    const uint32_t responsable = responsables.Element(i);
    const uint32_t disponibilite =
        base.XiDisponibiliteRencontre()->NumeroDisponibilite(ANumeroSession, GR_Responsable, responsable);
    // A guardian who still meets teachers for another child keeps his
    // availabilities.
    if (disponibilite != 0 &&
        !base.RequetesRencontres()->ResponsableAAutreRencontre(responsable, ANumeroEleve, ANumeroSession))
      disponibilites.Ajouter(disponibilite);
  }
  Service<IServiceDisponibiliteRencontre>()->SupprimerTableau(disponibilites.VersTableau(), OOT_AnnulerSiErreur);
  SupprimerTableau(Xi().NumerosRencontresDEleveDansSession(ANumeroEleve, ANumeroSession).VersTableau(),
                   OOT_AnnulerSiErreur);
}

void TServiceRencontre::ActualiserDeSession(uint32_t ANumeroSession) {
  BaseTrv().XiSessionRencontre()->VerifierArticleExiste(ANumeroSession, false);
  DansTransaction([&] {
    SupprimerRencontresHorsEquipe(ANumeroSession);
    TCardinalDynArray classes;
    BaseTrv().XiRelationClasseSessionRencontre()->NumerosClassesDeSession(ANumeroSession, classes);
    for (const uint32_t classe : classes) ActualiserDeClassePourSession(classe, ANumeroSession);
  });
}

void TServiceRencontre::SupprimerRencontresHorsEquipe(uint32_t ANumeroSession) {
  TBaseXiTrv& base = BaseTrv();
  TypeDomaine domaine;
  base.RequetesRencontres()->DomaineSessionRencontre(ANumeroSession, domaine);
  for (const uint32_t eleve : NumerosArticles(*base.XiEleve())) {
    const TypeListeCardinal rencontres = Xi().NumerosRencontresDEleveDansSession(eleve, ANumeroSession);
    if (rencontres.Count() == 0) continue;
    TypeEnsembleCardinal equipe;
    base.RequetesEquipePedagogique()->EquipeDEleve(eleve, domaine, false, false, 0, nullptr, equipe);
    for (int32_t i = 0; i < rencontres.Count(); ++i) {
      TypeRencontre rencontre;
      Xi().LireArticle(rencontres.Element(i), rencontre);
      if (!rencontre.CreationManuelle && !equipe.Contient(rencontre.NumeroProfesseur)) Supprimer(rencontres.Element(i));
    }
  }
}

// ---- Places

void TServiceRencontre::DepositionnerRencontresDeSession(uint32_t ANumeroSession, bool AHorsSessionSeulement) {
  TypeSessionRencontre session;
  BaseTrv().XiSessionRencontre()->LireArticle(ANumeroSession, session);
  DansTransaction([&] {
    const TypeListeCardinal rencontres = Xi().NumerosRencontresDeSession(ANumeroSession);
    for (int32_t i = 0; i < rencontres.Count(); ++i) {
      const uint32_t rencontre = rencontres.Element(i);
      if (AHorsSessionSeulement &&
          !Xi().EstHorsPlage(rencontre, session.DebutSession, session.DebutSession + session.Duree))
        continue;
      Depositionner(rencontre);
    }
  });
}

void TServiceRencontre::DepositionnerHorsSession(uint32_t ANumeroSession) {
  DepositionnerRencontresDeSession(ANumeroSession, true);
}

void TServiceRencontre::DepositionnerSession(uint32_t ANumeroSession) {
  DepositionnerRencontresDeSession(ANumeroSession, false);
}

void TServiceRencontre::RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) {
  TypeSessionRencontre session;
  BaseTrv().XiSessionRencontre()->LireArticle(ANumeroSession, session);
  DansTransaction([&] {
    const int64_t decalage = static_cast<int64_t>(ADebut) - static_cast<int64_t>(session.DebutSession);
    const TypeListeCardinal rencontres = Xi().NumerosRencontresDeSession(ANumeroSession);
    // Every new place is known before the first is written: a start that
    // leaves one meeting no room on its day moves none.
    std::vector<std::pair<uint32_t, uint32_t>> places;
    for (int32_t i = 0; i < rencontres.Count(); ++i) {
      TypeRencontre rencontre;
      Xi().LireArticle(rencontres.Element(i), rencontre);
      const bool placee = rencontre.Etat == TypeEtatCours::Impose || rencontre.Etat == TypeEtatCours::Pose;
      if (!placee || rencontre.Place >= TXiRencontre::cPlaceAucune) continue;
      // A meeting taken before midnight keeps its distance from it.
      const uint64_t place = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(rencontre.Place) + decalage));
      // One taken past midnight, or across it, would hold a place that
      // reads as no place, or a day it does not belong to.
      if (place != rencontre.Place && place + rencontre.Duree > TXiRencontre::cPlaceAucune)
        throw EArgumentInvalide(Format(LoadResString(rsRencontreHorsJournee),
                                       {static_cast<int64_t>(ADebut), static_cast<int64_t>(rencontre.Ident)}));
      places.emplace_back(rencontres.Element(i), static_cast<uint32_t>(place));
    }
    for (const auto& [rencontre, place] : places) RecalerPlace(rencontre, place);
  });
}

void TServiceRencontre::RecalerPlace(uint32_t ANumeroRencontre, uint32_t APlace) {
  ModifierPlace(ANumeroRencontre, APlace);
  const IPtr<ICalculateurRencontres> calculateur = I_CalculateurRencontres::CalculateurRencontres();
  if (calculateur && (calculateur->DoitDepositionnerPourPlace(BaseTrv(), ANumeroRencontre, APlace) ||
                      Xi().EstAChevalSurDeuxHeures(ANumeroRencontre)))
    Depositionner(ANumeroRencontre);
}
