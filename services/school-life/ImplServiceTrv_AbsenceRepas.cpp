#include "services/school-life/ImplServiceTrv_AbsenceRepas.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "queries/Requetes_AbsenceRepas.h"
#include "queries/Requetes_Places.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ControleDemiPension.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/school-life/Aux_DossiersIncidents.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAbsenceRepas, IServiceAbsenceRepas, DescriptionServiceAbsenceRepas,
                         cMasqueClientsTrvEtVlm)

// A namespace of their own: the sources of a layer are compiled in batches.
namespace ImplAbsenceRepas {

// The enumerations come from callers as they are: a meal, a state or an
// action outside its type would index or set outside the row's sets.
TypeGenreRepasEleve Repas(TypeGenreRepasEleve ARepas) {
  if (ARepas > RepasSoir)
    throw EArgumentInvalide(u"Genre de repas invalide : " + UIntToStr(ARepas) + u" (0 ou 1 attendu)");
  return ARepas;
}

void VerifierEtat(TypeEtatAbsenceRepas AEtat) {
  if (AEtat > EAR_Validee)
    throw EArgumentInvalide(u"État d'absence au repas invalide : " + UIntToStr(AEtat) + u" (0 à 2 attendu)");
}

void VerifierAction(TypeGenreActionEtatAbsenceRepas AAction) {
  if (AAction > tGEAR_Ajoute)
    throw EArgumentInvalide(u"Action sur l'état d'absence au repas invalide : " + UIntToStr(AAction) +
                            u" (0 à 2 attendu)");
}

TypeGenreRepasEleve AutreRepas(TypeGenreRepasEleve ARepas) { return ARepas == RepasMidi ? RepasSoir : RepasMidi; }

}  // namespace ImplAbsenceRepas

TypeSetEtatAbsenceRepas EtatAbsenceRepasApresAction(TypeSetEtatAbsenceRepas ASet, TypeEtatAbsenceRepas AEtat,
                                                    TypeGenreActionEtatAbsenceRepas AAction, bool AAVenir,
                                                    bool APermettreEnleverPrevue) {
  const bool present = ASet.Contient(AEtat);
  switch (AAction) {
    case tGEAR_Change:
      if (present)
        ASet.Exclure(AEtat);
      else
        ASet.Inclure(AEtat);
      break;
    case tGEAR_Enleve:
      if (!present) return ASet;
      ASet.Exclure(AEtat);
      break;
    case tGEAR_Ajoute:
      if (present) return ASet;
      ASet.Inclure(AEtat);
      break;
  }
  const bool maintenant = ASet.Contient(AEtat);
  switch (AEtat) {
    case EAR_Prevue:
      if (maintenant)
        ASet.Inclure(EAR_Effective);
      else if (AAction == tGEAR_Enleve || !ASet.Contient(EAR_Validee))
        // A toggle keeps the observation that a validation stands behind.
        ASet.Exclure(EAR_Effective);
      break;
    case EAR_Effective:
      if (!maintenant) ASet.Exclure(EAR_Validee);
      break;
    case EAR_Validee:
      if (maintenant) {
        ASet.Inclure(EAR_Effective);
        if (AAVenir) ASet.Inclure(EAR_Prevue);
      } else {
        ASet.Exclure(EAR_Effective);
        if (AAVenir && (AAction == tGEAR_Change || APermettreEnleverPrevue)) ASet.Exclure(EAR_Prevue);
      }
      break;
  }
  return ASet;
}

TXiAbsenceRepas& TServiceAbsenceRepas::Xi() const { return *BaseTrv().XiAbsenceRepas(); }

void TServiceAbsenceRepas::InformerControle(TypeGenreRepasEleve AGenreRepas, TDateTime ADate,
                                            TypeSetEtatAbsenceRepas AAvant, TypeSetEtatAbsenceRepas AApres) const {
  ServiceListeBase<IServiceControleDemiPension>()->GererSurModificationGenreAbsenceRepasALaDate(AGenreRepas, ADate,
                                                                                                AAvant, AApres);
}

void TServiceAbsenceRepas::Creer(uint32_t ANumeroEleve, TDateTime ADateRepas, TypeGenreRepasEleve AGenreRepas,
                                 TypeSetEtatAbsenceRepas ASetEtatRepas, uint32_t& ANumeroCree) {
  const TypeGenreRepasEleve repas = ImplAbsenceRepas::Repas(AGenreRepas);
  DansTransaction([&] {
    ANumeroCree = CreationInitialisee(Xi(), [&](TypeAbsenceRepas& AAbsence) {
      AAbsence.NumeroEleve = ANumeroEleve;
      AAbsence.DateRepas = ADateRepas;
      AAbsence.GenreAbsenceRepas[repas] = ASetEtatRepas;
    });
    TypeAbsenceRepas absence;
    Xi().LireArticle(ANumeroCree, absence);
    const TypeSetEtatAbsenceRepas etats = absence.GenreAbsenceRepas[RepasMidi] + absence.GenreAbsenceRepas[RepasSoir];
    if (etats.Contient(EAR_Effective) && etats.Contient(EAR_Validee)) {
      DossiersIncidents::CreerSuivi(*this, ANumeroCree, GAR_AbsenceRepas);
    }
    InformerControle(repas, ADateRepas, TypeSetEtatAbsenceRepas{}, ASetEtatRepas);
  });
}

IPtr<IResultat> TServiceAbsenceRepas::CreerPourTableauEleves(TOpenArray<uint32_t> ATableauEleves, TDateTime ADateRepas,
                                                             TypeGenreRepasEleve AGenreRepas,
                                                             TypeSetEtatAbsenceRepas ASetEtatRepas,
                                                             TypeOptionOperationTableau AOption) {
  // The elements are pupils: the partial result names them in their own
  // table, so that a caller across the link finds the pupils that failed.
  return OperationTableau(GenreTableau::Creation, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t AEleve) {
                            uint32_t cree = 0;
                            Creer(AEleve, ADateRepas, AGenreRepas, ASetEtatRepas, cree);
                          });
}

void TServiceAbsenceRepas::Modifier(uint32_t ANumeroAbsenceRepas, TypeAbsenceRepas& AAbsenceRepas) {
  RemplacementSurModele(Xi(), ANumeroAbsenceRepas, AAbsenceRepas);
}

void TServiceAbsenceRepas::ModifierGenreRepas(uint32_t ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                                              TypeEtatAbsenceRepas AEtatRepas) {
  const TypeGenreRepasEleve repas = ImplAbsenceRepas::Repas(AGenreRepas);
  ImplAbsenceRepas::VerifierEtat(AEtatRepas);
  ModificationSansControle(Xi(), ANumeroAbsenceRepas, [&](TypeAbsenceRepas& AAbsence) {
    AAbsence.GenreAbsenceRepas[repas] = TypeSetEtatAbsenceRepas{AEtatRepas};
  });
}

void TServiceAbsenceRepas::ModifierGenresRepas(uint32_t ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                                               TypeSetEtatAbsenceRepas ASetEtatRepas) {
  const TypeGenreRepasEleve repas = ImplAbsenceRepas::Repas(AGenreRepas);
  ModificationSansControle(Xi(), ANumeroAbsenceRepas,
                           [&](TypeAbsenceRepas& AAbsence) { AAbsence.GenreAbsenceRepas[repas] = ASetEtatRepas; });
}

void TServiceAbsenceRepas::ModifierLettreType(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroLettreType) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
  ModificationChampSansControle(Xi(), ANumeroAbsenceRepas, &TypeAbsenceRepas::NumeroLettreType, ANumeroLettreType);
}

void TServiceAbsenceRepas::ModifierSMSType(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroSMSType) {
  BaseTrv().XiSMSType()->VerifierArticleExiste(ANumeroSMSType, true);
  ModificationChampSansControle(Xi(), ANumeroAbsenceRepas, &TypeAbsenceRepas::NumeroSMSType, ANumeroSMSType);
}

void TServiceAbsenceRepas::ModifierPourPublipostage(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroLettreType,
                                                    TDateTime ADateEcheance, bool AEnvoyerLettre) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
  ModificationSansControle(Xi(), ANumeroAbsenceRepas, [&](TypeAbsenceRepas& AAbsence) {
    AAbsence.NumeroLettreType = ANumeroLettreType;
    AAbsence.DateEcheance = ADateEcheance;
    AAbsence.EnvoyerLettre = AEnvoyerLettre;
  });
}

IPtr<IResultat> TServiceAbsenceRepas::CreerSupprimerOuModifierPourTableauElevesALaDate(
    TOpenArray<uint32_t> ATableauEleves, TDateTime ADate, const TypeGenreRepasEleve& AGenreDuRepas,
    const TypeEtatAbsenceRepas& AEtatDuRepas, const TypeGenreActionEtatAbsenceRepas& AGenreAction,
    bool ATjsPermettreEnleverEtatPrevu, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiEleve(), ATableauEleves,
                          AOption, [&](uint32_t AEleve) {
                            CreerSupprimerOuModifierPourEleveNumeroALaDate(AEleve, ADate, AGenreDuRepas, AEtatDuRepas,
                                                                           AGenreAction, ATjsPermettreEnleverEtatPrevu);
                          });
}

void TServiceAbsenceRepas::CreerSupprimerOuModifierPourEleveNumeroALaDate(
    uint32_t ANoEleve, TDateTime ADate, const TypeGenreRepasEleve& AGenreDuRepas,
    const TypeEtatAbsenceRepas& AEtatDuRepas, const TypeGenreActionEtatAbsenceRepas& AGenreAction,
    bool ATjsPermettreEnleverEtatPrevu) {
  const TypeGenreRepasEleve repas = ImplAbsenceRepas::Repas(AGenreDuRepas);
  const TypeEtatAbsenceRepas etat = AEtatDuRepas;
  const TypeGenreActionEtatAbsenceRepas action = AGenreAction;
  ImplAbsenceRepas::VerifierEtat(etat);
  ImplAbsenceRepas::VerifierAction(action);
  TBaseXiTrv& base = BaseTrv();
  // The kitchen's count of a locked meal is closed to announcements, and a
  // meal whose announcements are not in use takes none.
  if (etat == EAR_Prevue && (base.XiControleDemiPension()->EstRepasVerrouille(repas, ADate) ||
                             !base.ParametresConfiguration()->GetActivationParGenreRepas(repas)))
    return;
  DansTransaction([&] {
    const uint32_t numero = Xi().NumeroAbsenceRepasDEleveALaDate(ANoEleve, ADate);
    TypeAbsenceRepas absence;
    const bool existe = numero != 0 && Xi().TryLireArticle(numero, absence);
    const TypeSetEtatAbsenceRepas avant = existe ? absence.GenreAbsenceRepas[repas] : TypeSetEtatAbsenceRepas{};
    const bool aVenir = base.RequetesAbsenceRepas()->SaisieAbsenceRepasPossible(repas, ADate);
    const TypeSetEtatAbsenceRepas apres =
        EtatAbsenceRepasApresAction(avant, etat, action, aVenir, ATjsPermettreEnleverEtatPrevu);
    if (existe && apres.EstVide()) {
      if (absence.GenreAbsenceRepas[ImplAbsenceRepas::AutreRepas(repas)].EstVide())
        Supprimer(numero);
      else
        ModifierGenresRepas(numero, repas, TypeSetEtatAbsenceRepas{});
    } else if (existe) {
      ModifierGenresRepas(numero, repas, apres);
    } else if (!apres.EstVide()) {
      // A removal for a pupil without row leaves nothing to record: a row
      // with two empty sets would only stand in the canteen's lists.
      uint32_t cree = 0;
      Creer(ANoEleve, ADate, repas, apres, cree);
    }
  });
}

void TServiceAbsenceRepas::CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
    uint32_t ANoEleve, uint32_t APlaceDebut, uint32_t APlaceFin, bool APourCreation) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    TypeEleve eleve;
    if (!base.XiEleve()->TryLireArticle(ANoEleve, eleve)) return;
    TypeRegimeEleve regime;
    if (!base.XiRegimeEleve()->TryLireArticle(eleve.ScolariteActive.NumeroRegimeEleve, regime) ||
        regime.GenreRegime.EstVide())
      return;
    const TParametresGrille& grille = *base.ParametresGrille();
    const uint32_t placesParJour = grille.GetPlacesParSequence() * grille.GetSequencesParJour();
    if (placesParJour == 0) return;
    const TRequetesPlaces& places = *base.RequetesPlaces();
    const uint32_t premierJour = APlaceDebut / placesParJour;
    uint32_t dernierJour = APlaceFin / placesParJour;
    // An end past the year (an open absence's end, say) stops at its last
    // date: no canteen runs after it, and the walk stays bounded. A year
    // that ends before the grid's first day has no canteen day at all.
    const TDateTime derniereDate = std::trunc(base.ParametresAnnee()->GetDerniereDate());
    if (derniereDate < places.DateDePlace(0)) return;
    const uint32_t dernierJourAnnee = places.PlaceDeDate(derniereDate) / placesParJour;
    if (dernierJour > dernierJourAnnee) dernierJour = dernierJourAnnee;
    if (dernierJour < premierJour) return;
    const uint32_t matin = grille.GetPlaceDemiJourneeAbsence();
    // Compared signed: before the grid's first day the current place is
    // negative, and every meal is still ahead.
    const auto placeActuelle = static_cast<int32_t>(places.PlaceDeDateHeure(Now()));
    TXiControleDemiPension& controles = *base.XiControleDemiPension();
    for (uint32_t jour = premierJour; jour <= dernierJour; ++jour) {
      const TDateTime date = places.DateDePlace(jour * placesParJour);
      const uint32_t debutJour = places.PlaceDeDate(date);
      const uint32_t midi = debutJour + matin - 1;
      const uint32_t finJour = debutJour + placesParJour - 1;
      uint32_t de = debutJour;
      uint32_t a = finJour;
      if (jour == premierJour) {
        de = APlaceDebut;
        a = APlaceFin < finJour ? APlaceFin : finJour;
      } else if (jour == dernierJour) {
        a = APlaceFin < finJour ? APlaceFin : finJour;
      }
      const int32_t rang = grille.GetRangJourDeDate(date);
      const TypeRepasEleve repasDuJour = rang >= 0 && rang < static_cast<int32_t>(eleve.RegimeHebdomadaire.size())
                                             ? eleve.RegimeHebdomadaire[rang]
                                             : TypeRepasEleve{};
      const auto basculer = [&](TypeGenreRepasEleve ARepas, uint32_t APlaceRepas) {
        if (!repasDuJour.Contient(ARepas) || controles.EstRepasVerrouille(ARepas, date)) return;
        const bool aFaire = APourCreation ? placeActuelle < static_cast<int32_t>(APlaceRepas)
                                          : Xi().EstAbsencePrevueAuRepas(ANoEleve, ARepas, date);
        // Added or removed, never toggled: a meal the family had already
        // announced stays announced under a new absence, and one that
        // another absence still covers is planned again by its caller.
        if (aFaire)
          CreerSupprimerOuModifierPourEleveNumeroALaDate(ANoEleve, date, ARepas, EAR_Prevue,
                                                         APourCreation ? tGEAR_Ajoute : tGEAR_Enleve, true);
      };
      if (de <= midi && midi <= a) basculer(RepasMidi, midi);
      if (a == finJour) basculer(RepasSoir, a);
    }
  });
}

void TServiceAbsenceRepas::Supprimer(uint32_t ANumeroAbsenceRepas) {
  SuppressionEnCascade(Xi(), ANumeroAbsenceRepas, Controle::Existence, [&] {
    TypeAbsenceRepas absence;
    Xi().LireArticle(ANumeroAbsenceRepas, absence);
    TCardinalDynArray suivis;
    BaseTrv().XiSuiviAbsenceRetard()->NumerosSuivisDElement(ANumeroAbsenceRepas, GAR_AbsenceRepas, suivis);
    Service<IServiceSuiviAbsenceRetard>()->SupprimerTableau(suivis, OOT_AnnulerSiErreur);
    InformerControle(RepasMidi, absence.DateRepas, absence.GenreAbsenceRepas[RepasMidi], TypeSetEtatAbsenceRepas{});
    InformerControle(RepasSoir, absence.DateRepas, absence.GenreAbsenceRepas[RepasSoir], TypeSetEtatAbsenceRepas{});
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AbsenceRepas_Operations.inc"
