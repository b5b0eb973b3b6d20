#include "services/meetings/ImplServiceTrv_SessionConseil.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/I_Resultat.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_SessionsConseil.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_CoursGenantSession.h"
#include "services/interfaces/ServiceTrv_HoraireSession.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/meetings/TableTrv_HoraireSession.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSessionConseil, IServiceSessionConseil, DescriptionServiceSessionConseil,
                         cMasqueClientsTrvEtVlm)

namespace {

[[noreturn]] void LeverContexteIncorrect() {
  IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseContexteIncorrect()))->Lever();
}

// The day of a session place and its place in that day. A session without
// places per day has a single day: its places are then taken as they are,
// where a division would fail.
int64_t JourDePlace(uint32_t APlace, uint32_t ADureeParJour) { return ADureeParJour == 0 ? 0 : APlace / ADureeParJour; }
int64_t PlaceDansJour(uint32_t APlace, uint32_t ADureeParJour) {
  return ADureeParJour == 0 ? APlace : APlace % ADureeParJour;
}

bool EstEtatPoseOuImpose(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

// A range of places [ADebut, AFin] of the old day grid (ADureeParJour places
// a day) cut into one range per day in the new grid (ALongueur places a day,
// the old places moved by -ADecalage), each clipped to the new day; the
// empty parts are left out.
struct TPlage {
  uint32_t Debut;
  uint32_t Fin;
};
std::vector<TPlage> PlagesParJour(uint32_t ADebut, uint32_t AFin, uint32_t ADureeParJour, int64_t ADecalage,
                                  int64_t ALongueur) {
  std::vector<TPlage> plages;
  const int64_t premierJour = JourDePlace(ADebut, ADureeParJour);
  const int64_t dernierJour = JourDePlace(AFin, ADureeParJour);
  for (int64_t jour = premierJour; jour <= dernierJour; ++jour) {
    int64_t debut = (jour == premierJour ? PlaceDansJour(ADebut, ADureeParJour) : 0) - ADecalage;
    int64_t fin = (jour == dernierJour ? PlaceDansJour(AFin, ADureeParJour) : static_cast<int64_t>(ADureeParJour) - 1) -
                  ADecalage;
    debut = std::max<int64_t>(debut, 0);
    fin = std::min<int64_t>(fin, ALongueur - 1);
    if (debut > fin) continue;
    plages.push_back({static_cast<uint32_t>(jour * ALongueur + debut), static_cast<uint32_t>(jour * ALongueur + fin)});
  }
  return plages;
}

}  // namespace

TXiSessionConseil& TServiceSessionConseil::Xi() const { return *BaseTrv().XiSessionConseil(); }

void TServiceSessionConseil::CreerSurModele(TypeSessionConseil& ASessionConseil, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASessionConseil);
}

void TServiceSessionConseil::Creer(const Chaine& ALibelle, TDateTime ADateDebut, TDateTime ADateFin,
                                   uint32_t APlaceRelativeAQeL, uint32_t APlacesParSequence, uint32_t ADureeParJour,
                                   uint32_t AJoursDansSession, uint32_t APlacesDansSession, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSessionConseil& ASession) {
    ASession.Libelle = ALibelle;
    ASession.DateDebut = ADateDebut;
    ASession.DateFin = ADateFin;
    ASession.PlaceRelativeAQeL = APlaceRelativeAQeL;
    ASession.PlacesParSequence = APlacesParSequence;
    ASession.DureeParJour = ADureeParJour;
    ASession.JoursDansSession = AJoursDansSession;
    ASession.PlacesDansSession = APlacesDansSession;
  });
}

void TServiceSessionConseil::ModifierSurModele(uint32_t ANumeroSessionConseil, TypeSessionConseil& ASessionConseil) {
  RemplacementSurModele(Xi(), ANumeroSessionConseil, ASessionConseil);
}

void TServiceSessionConseil::ModifierDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin) {
  ModificationSansControle(Xi(), ANumeroSessionConseil, [&](TypeSessionConseil& ASession) {
    ASession.DateDebut = ADateDebut;
    ASession.DateFin = ADateFin;
  });
}

void TServiceSessionConseil::ModifierJoursEtPlaces(uint32_t ANumeroSessionConseil, uint32_t AJoursDansSession,
                                                   uint32_t APlacesDansSession) {
  ModificationSansControle(Xi(), ANumeroSessionConseil, [&](TypeSessionConseil& ASession) {
    ASession.JoursDansSession = AJoursDansSession;
    ASession.PlacesDansSession = APlacesDansSession;
  });
}

void TServiceSessionConseil::ModifierPeriodeNotation(uint32_t ANumeroSessionConseil, uint32_t ANumeroPeriodeNotation) {
  BaseTrv().XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, true);
  ModificationChampSansControle(Xi(), ANumeroSessionConseil, &TypeSessionConseil::NumeroPeriodeNotation,
                                ANumeroPeriodeNotation);
}

void TServiceSessionConseil::TraiterSurModificationPlageDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut,
                                                              TDateTime ADateFin, bool ASansVerificationVerrouillage) {
  TBaseXiTrv& base = BaseTrv();
  TypeSessionConseil session;
  Xi().LireArticle(ANumeroSessionConseil, session);
  const TParametresGrille& grille = *base.ParametresGrille();
  DansTransaction([&] {
    // The councils are dated by the session as it still is.
    TypeListesConseilsHorsDates horsDates;
    horsDates.DateDebut = ADateDebut;
    horsDates.DateFin = ADateFin;
    base.RequetesSessionsConseil()->ConseilsHorsDates(horsDates, ANumeroSessionConseil, ASansVerificationVerrouillage);
    std::vector<uint32_t> cours;
    for (const uint32_t conseil : horsDates.Conseils.VersTableau()) {
      TypeConseilDeClasse ligne;
      base.XiConseilDeClasse()->LireArticle(conseil, ligne);
      cours.push_back(ligne.NumeroCours);
    }
    if (!cours.empty())
      Service<IServiceCoursConseilDeClasse>()->DepositionnerTableau(TOpenArray<uint32_t>(cours), OOT_AnnulerSiErreur);

    // Signed shifts in open days: a start moved later takes days off the
    // front, an end moved earlier takes days off the back.
    int32_t decalageDebut = 0;
    if (ADateDebut > session.DateDebut)
      decalageDebut = grille.NombreJoursOuvresEntre(session.DateDebut, ADateDebut - 1);
    else if (ADateDebut < session.DateDebut)
      decalageDebut = -grille.NombreJoursOuvresEntre(ADateDebut, session.DateDebut - 1);
    int32_t decalageFin = 0;
    if (ADateFin > session.DateFin)
      decalageFin = grille.NombreJoursOuvresEntre(session.DateFin + 1, ADateFin);
    else if (ADateFin < session.DateFin)
      decalageFin = -grille.NombreJoursOuvresEntre(ADateFin + 1, session.DateFin);

    const TDynArray<uint32_t> conseils =
        base.XiConseilDeClasse()->NumerosConseilsDeSession(ANumeroSessionConseil).VersTableau();
    EnUnAppel<IServiceConseilDeClasse>(conseils, [&](IServiceConseilDeClasse& S, TOpenArray<uint32_t> N) {
      S.TraiterTableauSurModificationPlageDates(N, ADateDebut, ADateFin, decalageDebut, decalageFin,
                                                OOT_AnnulerSiErreur);
    });

    const int32_t jours = grille.NombreJoursOuvresEntre(ADateDebut, ADateFin);
    const int64_t places = static_cast<int64_t>(jours) * session.DureeParJour;
    const int64_t derniere = places == 0 ? 0 : places - 1;
    const int64_t decalage = static_cast<int64_t>(decalageDebut) * session.DureeParJour;
    TXiIndisponibiliteParticipantConseil& indisponibilites = *base.XiIndisponibiliteParticipantConseil();
    const TDynArray<uint32_t> lignes =
        indisponibilites.NumerosIndisponibilitesDeSession(ANumeroSessionConseil).VersTableau();
    UnParUn<IServiceIndisponibiliteParticipantConseil>(
        lignes, [&](IServiceIndisponibiliteParticipantConseil& S, uint32_t ANumero) {
          TypeIndisponibiliteParticipantConseil ligne;
          indisponibilites.LireArticle(ANumero, ligne);
          const int64_t debut = static_cast<int64_t>(ligne.PlaceDebut) - decalage;
          const int64_t fin = static_cast<int64_t>(ligne.PlaceFin) - decalage;
          if (fin < 0 || debut > derniere)
            S.Supprimer(ANumero);
          else
            S.ModifierPlaces(ANumero, static_cast<uint32_t>(std::max<int64_t>(debut, 0)),
                             static_cast<uint32_t>(std::min(fin, derniere)));
        });

    ModifierDates(ANumeroSessionConseil, ADateDebut, ADateFin);
    ModifierJoursEtPlaces(ANumeroSessionConseil, static_cast<uint32_t>(jours), static_cast<uint32_t>(places));
  });
}

void TServiceSessionConseil::TraiterSurModificationPlageHoraire(uint32_t ANumeroSessionConseil,
                                                                uint32_t ANouvellePlaceDebut,
                                                                uint32_t ANouvellePlaceFin,
                                                                uint32_t ANouvellePlaceParSequence) {
  TBaseXiTrv& base = BaseTrv();
  TypeSessionConseil session;
  Xi().LireArticle(ANumeroSessionConseil, session);
  // An inverted span would give a negative day and places past any session.
  if (ANouvellePlaceFin < ANouvellePlaceDebut) LeverContexteIncorrect();
  const int64_t longueur = static_cast<int64_t>(ANouvellePlaceFin) - ANouvellePlaceDebut;
  const int64_t debutSession = base.RequetesSessionsConseil()->ConvertirNombrePlaces(
      static_cast<int32_t>(session.PlaceRelativeAQeL), static_cast<int32_t>(ANouvellePlaceParSequence), 0);
  const int64_t decalage = static_cast<int64_t>(ANouvellePlaceDebut) - debutSession;
  const uint32_t dureeParJour = session.DureeParJour;
  DansTransaction([&] {
    TXiCours& tableCours = *base.XiCours();
    const TDynArray<uint32_t> conseils =
        base.XiConseilDeClasse()->NumerosConseilsDeSession(ANumeroSessionConseil).VersTableau();
    for (const uint32_t conseil : conseils) {
      TypeConseilDeClasse ligneConseil;
      base.XiConseilDeClasse()->LireArticle(conseil, ligneConseil);
      TypeCours cours;
      tableCours.LireArticle(ligneConseil.NumeroCours, cours);
      TypeEtatCours etat = cours.Etat;
      int64_t duree = cours.Duree;
      // The council keeps its day and its place in the day; only the start
      // of the day moves under it.
      const int64_t creneau = PlaceDansJour(cours.Place, dureeParJour) - decalage;
      if (EstEtatPoseOuImpose(etat) && (creneau < 0 || creneau + duree > longueur)) etat = TypeEtatCours::APoser;
      if (duree > longueur) duree = longueur;
      const int64_t place =
          EstEtatPoseOuImpose(etat) ? creneau + longueur * JourDePlace(cours.Place, dureeParJour) : cPlaceNonPlacee;
      if (etat != cours.Etat || place != cours.Place || duree != cours.Duree)
        Service<IServiceCoursConseilDeClasse>()->ModifieEtatPlaceEtDuree(
            ligneConseil.NumeroCours, etat, static_cast<uint32_t>(place), static_cast<uint32_t>(duree));
    }

    TXiIndisponibiliteParticipantConseil& participants = *base.XiIndisponibiliteParticipantConseil();
    UnParUn<IServiceIndisponibiliteParticipantConseil>(
        participants.NumerosIndisponibilitesDeSession(ANumeroSessionConseil).VersTableau(),
        [&](IServiceIndisponibiliteParticipantConseil& S, uint32_t ANumero) {
          TypeIndisponibiliteParticipantConseil ligne;
          participants.LireArticle(ANumero, ligne);
          S.Supprimer(ANumero);
          for (const TPlage& plage :
               PlagesParJour(ligne.PlaceDebut, ligne.PlaceFin, dureeParJour, decalage, longueur)) {
            uint32_t cree = 0;
            S.Creer(ANumeroSessionConseil, plage.Debut, plage.Fin, ligne.GenreParticipant, ligne.NumeroParticipant,
                    cree);
          }
        });

    TXiIndisponibiliteConseil& indisponibilitesConseils = *base.XiIndisponibiliteConseil();
    TCardinalDynArray lignesConseils;
    indisponibilitesConseils.NumerosIndisponibilitesDeSessionConseil(ANumeroSessionConseil, lignesConseils);
    UnParUn<IServiceIndisponibiliteConseil>(lignesConseils, [&](IServiceIndisponibiliteConseil& S, uint32_t ANumero) {
      TypeIndisponibiliteConseil ligne;
      indisponibilitesConseils.LireArticle(ANumero, ligne);
      S.Supprimer(ANumero);
      for (const TPlage& plage : PlagesParJour(ligne.PlaceDebut, ligne.PlaceFin, dureeParJour, decalage, longueur)) {
        TypeIndisponibiliteConseil copie = ligne;
        copie.PlaceDebut = plage.Debut;
        copie.PlaceFin = plage.Fin;
        uint32_t cree = 0;
        S.CreerSurModele(copie, cree);
      }
    });
  });
}

IPtr<IResultat> TServiceSessionConseil::TraiterTableauSurModificationPlageHoraire(
    TOpenArray<uint32_t> ATableauSessionConseil, uint32_t ANouvellePlaceDebut, uint32_t ANouvellePlaceFin,
    uint32_t ANouvellePlaceParSequence, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauSessionConseil, AOption, [&](uint32_t ANumero) {
        TraiterSurModificationPlageHoraire(ANumero, ANouvellePlaceDebut, ANouvellePlaceFin, ANouvellePlaceParSequence);
      });
}

void TServiceSessionConseil::TraiterSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil,
                                                               bool AConserverLesConseils,
                                                               bool ADepositionnerLesConseils,
                                                               TDateTime AAnciennePremiereDate) {
  TBaseXiTrv& base = BaseTrv();
  TypeSessionConseil session;
  Xi().LireArticle(ANumeroSessionConseil, session);
  DansTransaction([&] {
    if (!AConserverLesConseils) {
      Supprimer(ANumeroSessionConseil);
      return;
    }
    const TParametresAnnee& annee = *base.ParametresAnnee();
    const double ecart = static_cast<double>(Trunc(annee.GetPremiereDate()) - Trunc(AAnciennePremiereDate));
    const TDateTime premiere = session.DateDebut + ecart;
    const TDateTime derniere = std::min<TDateTime>(session.DateFin + ecart, annee.GetDerniereDate());
    // A one-day session starts and ends on the same date: only one that
    // would end before it starts goes.
    if (derniere < premiere) {
      Supprimer(ANumeroSessionConseil);
      return;
    }
    ModifierDates(ANumeroSessionConseil, premiere, derniere);
    // The session keeps the length it had, in open days.
    const int32_t jours = base.ParametresGrille()->NombreJoursOuvresEntre(session.DateDebut, session.DateFin);
    const uint32_t places = static_cast<uint32_t>(jours) * session.DureeParJour;
    ModifierJoursEtPlaces(ANumeroSessionConseil, static_cast<uint32_t>(jours), places);
    const TDynArray<uint32_t> conseils =
        base.XiConseilDeClasse()->NumerosConseilsDeSession(ANumeroSessionConseil).VersTableau();
    EnUnAppel<IServiceConseilDeClasse>(conseils, [&](IServiceConseilDeClasse& S, TOpenArray<uint32_t> N) {
      S.TraiterTableauSurChangementAnneeScolaire(N, ADepositionnerLesConseils, places, OOT_AnnulerSiErreur);
    });

    // Those wholly past the session go first: a participant's rows never
    // overlap, so each cut below then touches its own row alone.
    TXiIndisponibiliteParticipantConseil& indisponibilites = *base.XiIndisponibiliteParticipantConseil();
    std::vector<TypeIndisponibiliteParticipantConseil> aCouper;
    UnParUn<IServiceIndisponibiliteParticipantConseil>(
        indisponibilites.NumerosIndisponibilitesDeSession(ANumeroSessionConseil).VersTableau(),
        [&](IServiceIndisponibiliteParticipantConseil& S, uint32_t ANumero) {
          TypeIndisponibiliteParticipantConseil ligne;
          indisponibilites.LireArticle(ANumero, ligne);
          if (ligne.PlaceDebut >= places)
            S.Supprimer(ANumero);
          else if (ligne.PlaceFin >= places)
            aCouper.push_back(ligne);
        });
    if (aCouper.empty()) return;
    const IPtr<IServiceIndisponibiliteParticipantConseil> service =
        Service<IServiceIndisponibiliteParticipantConseil>();
    for (const TypeIndisponibiliteParticipantConseil& ligne : aCouper)
      service->EnleverAuParticipantConseil(ANumeroSessionConseil, ligne.GenreParticipant, ligne.NumeroParticipant,
                                           places, ligne.PlaceFin);
  });
}

IPtr<IResultat> TServiceSessionConseil::TraiterTableauSurChangementAnneeScolaire(
    TOpenArray<uint32_t> ATableauSessionConseil, bool AConserverLesConseils, bool ADepositionnerLesConseils,
    TDateTime AAnciennePremiereDate, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauSessionConseil, AOption,
                          [&](uint32_t ANumero) {
                            TraiterSurChangementAnneeScolaire(ANumero, AConserverLesConseils, ADepositionnerLesConseils,
                                                              AAnciennePremiereDate);
                          });
}

void TServiceSessionConseil::TraiterSurModification(uint32_t ANumeroSessionConseil,
                                                    const TypeSessionConseil& ASessionConseil, int32_t APlaceDebut,
                                                    int32_t APlaceFin) {
  Xi().VerifierArticleExiste(ANumeroSessionConseil, false);
  if (APlaceDebut < 0 || APlaceFin < 0) LeverContexteIncorrect();
  DansTransaction([&] {
    TraiterSurModificationPlageDates(ANumeroSessionConseil, ASessionConseil.DateDebut, ASessionConseil.DateFin, false);
    TraiterSurModificationPlageHoraire(ANumeroSessionConseil, static_cast<uint32_t>(APlaceDebut),
                                       static_cast<uint32_t>(APlaceFin), ASessionConseil.PlacesParSequence);
    TypeSessionConseil copie = ASessionConseil;
    ModifierSurModele(ANumeroSessionConseil, copie);
  });
}

void TServiceSessionConseil::Dupliquer(uint32_t ANumeroSessionConseil, const Chaine& ANouveauLibelle,
                                       TDateTime ANouvelleDate, bool ASupprimerIndispos, bool ADepositionnerConseils,
                                       uint32_t& ANoSessionCree) {
  TBaseXiTrv& base = BaseTrv();
  Xi().VerifierArticleExiste(ANumeroSessionConseil, false);
  TypeSessionConseil session;
  Xi().LireArticle(ANumeroSessionConseil, session);
  // Unavailabilities are counted in places from the first day: on another
  // week day they would fall on other days of the week.
  const bool garderIndispos = !ASupprimerIndispos && DayOfWeek(ANouvelleDate) == DayOfWeek(session.DateDebut);
  uint32_t nouvelle = 0;
  DansTransaction([&] {
    TypeSessionConseil copie = session;
    copie.Libelle = ANouveauLibelle;
    copie.DateDebut = ANouvelleDate;
    copie.DateFin =
        base.ParametresGrille()->AjouterJoursOuvres(static_cast<int32_t>(session.JoursDansSession) - 1, ANouvelleDate);
    Service<IServiceSessionConseil>()->CreerSurModele(copie, nouvelle);

    TXiCoursGenantSession& coursGenants = *base.XiCoursGenantSession();
    UnParUn<IServiceCoursGenantSession>(coursGenants.NumerosCoursGenantsDeSession(ANumeroSessionConseil).VersTableau(),
                                        [&](IServiceCoursGenantSession& S, uint32_t ANumero) {
                                          TypeCoursGenantSession ligne;
                                          coursGenants.LireArticle(ANumero, ligne);
                                          uint32_t cree = 0;
                                          S.Creer(nouvelle, ligne.NumeroCours, ligne.Priorite, cree);
                                        });
    TXiHoraireSession& horaires = *base.XiHoraireSession();
    UnParUn<IServiceHoraireSession>(horaires.NumerosHorairesDeSession(ANumeroSessionConseil).VersTableau(),
                                    [&](IServiceHoraireSession& S, uint32_t ANumero) {
                                      TypeHoraireSession ligne;
                                      horaires.LireArticle(ANumero, ligne);
                                      ligne.NumeroSession = nouvelle;
                                      uint32_t cree = 0;
                                      S.CreerSurModele(ligne, cree);
                                    });
    if (garderIndispos) {
      TXiIndisponibiliteParticipantConseil& indisponibilites = *base.XiIndisponibiliteParticipantConseil();
      UnParUn<IServiceIndisponibiliteParticipantConseil>(
          indisponibilites.NumerosIndisponibilitesDeSession(ANumeroSessionConseil).VersTableau(),
          [&](IServiceIndisponibiliteParticipantConseil& S, uint32_t ANumero) {
            TypeIndisponibiliteParticipantConseil ligne;
            indisponibilites.LireArticle(ANumero, ligne);
            uint32_t cree = 0;
            S.Creer(nouvelle, ligne.PlaceDebut, ligne.PlaceFin, ligne.GenreParticipant, ligne.NumeroParticipant, cree);
          });
    }
    UnParUn<IServiceConseilDeClasse>(
        base.XiConseilDeClasse()->NumerosConseilsDeSession(ANumeroSessionConseil).VersTableau(),
        [&](IServiceConseilDeClasse& S, uint32_t ANumero) {
          uint32_t cree = 0;
          S.DupliquerDansSession(ANumero, nouvelle, ADepositionnerConseils, garderIndispos, cree);
        });
  });
  ANoSessionCree = nouvelle;
}

void TServiceSessionConseil::Supprimer(uint32_t ANumeroSessionConseil) {
  SuppressionEnCascade(Xi(), ANumeroSessionConseil, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    SupprimerLignes<IServiceConseilDeClasse>(
        base.XiConseilDeClasse()->NumerosConseilsDeSession(ANumeroSessionConseil).VersTableau());
    SupprimerLignes<IServiceCoursGenantSession>(
        base.XiCoursGenantSession()->NumerosCoursGenantsDeSession(ANumeroSessionConseil).VersTableau());
    SupprimerLignes<IServiceHoraireSession>(
        base.XiHoraireSession()->NumerosHorairesDeSession(ANumeroSessionConseil).VersTableau());
    SupprimerLignes<IServiceIndisponibiliteParticipantConseil>(
        base.XiIndisponibiliteParticipantConseil()
            ->NumerosIndisponibilitesDeSession(ANumeroSessionConseil)
            .VersTableau());
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SessionConseil_Operations.inc"
