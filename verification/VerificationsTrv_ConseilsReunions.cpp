#include "verification/VerificationsTrv_ConseilsReunions.h"

#include <functional>

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeurType.h"
#include "foundation/Erreur.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionConseil.h"
#include "tables/timetable/TableTrv_TrajetSite.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurGenreParticipantDeConvocationConseil, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurConvocationDePersonnell, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificationPlacesIndisponibiliteConseil, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificationDoublonIndisponibiliteConseil, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPlacesDeIndisponibiliteConseil, TVerificationPlacesIndisponibiliteConseil, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDoublonIndisponibiliteConseil, TVerificationDoublonIndisponibiliteConseil, nullptr)
MK_DEFINIR_CLASSE(TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPlacesDeIndisponibiliteParticipantConseil, TVerificationPlacesIndisponibiliteConseil,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurDoublonIndisponibiliteParticipantConseil, TVerificationDoublonIndisponibiliteConseil,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurPlaceDeRencontreSiPlace, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPlaceDeRencontreSiNonPlace, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurGenreElementDeDisponibiliteRencontre, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurSiteAEtBDeTrajetSite, TVerificationArticleTrvCorrectionSuppression, nullptr)

namespace VerifConseils {

// The places of a council session; 0 when it does not exist.
uint32_t PlacesDeSession(TBaseXiTrv* ABaseXi, uint32_t ANumeroSession) {
  TypeSessionConseil session;
  return ABaseXi->XiSessionConseil()->TryLireArticle(ANumeroSession, session) ? session.PlacesDansSession : 0;
}

// Places out of order, or running to the session's end or beyond.
bool HorsSession(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t APlacesSession) {
  return APlaceFin < APlaceDebut || APlaceFin >= APlacesSession;
}

// Only an unavailability that starts inside the session and ends beyond is
// cut to it; the others are left as they are (and deleted after).
void RamenerDansSession(uint32_t APlaceDebut, uint32_t& APlaceFin, uint32_t APlacesSession) {
  if (APlaceDebut <= APlaceFin && APlaceDebut < APlacesSession && APlaceFin >= APlacesSession)
    APlaceFin = APlacesSession - 1;
}

// The places of one unavailability; False when it cannot be read.
using TLecturePlaces = std::function<bool(uint32_t ANumero, uint32_t& APlaceDebut, uint32_t& APlaceFin)>;

// From the places of ANumero, every other of AAutres whose places meet the
// merged ones joins them, walk after walk, until a walk adds nothing: the
// meeting is followed through chains ([2, 4], [4, 6] and [6, 9] all join).
void Fusionner(uint32_t ANumero, const TCardinalDynArray& AAutres, const TLecturePlaces& ALire,
               uint32_t& APlaceDebutMin, uint32_t& APlaceFinMax, TypeEnsembleCardinal& AFusionnees) {
  AFusionnees.Vider();
  if (!ALire(ANumero, APlaceDebutMin, APlaceFinMax)) return;
  bool ajout = true;
  while (ajout) {
    ajout = false;
    for (int32_t i = 0; i < AAutres.Length(); ++i) {
      const uint32_t autre = AAutres[i];
      if (autre == ANumero || AFusionnees.Contient(autre)) continue;
      uint32_t debut = 0, fin = 0;
      if (!ALire(autre, debut, fin)) continue;
      if (debut > APlaceFinMax || fin < APlaceDebutMin) continue;
      if (debut < APlaceDebutMin) APlaceDebutMin = debut;
      if (fin > APlaceFinMax) APlaceFinMax = fin;
      AFusionnees.Ajouter(autre);
      ajout = true;
    }
  }
}

// The duplicate test over the unavailabilities of one table (a council's
// or a participant's, both with PlaceDebut and PlaceFin): the merge from
// ANumeroArticle through AAutres, reported with ATexte when any joined.
template <class T>
void TesterDoublons(TVerificationDoublonIndisponibiliteConseil& AVerification, const TXiClientServeur<T>* ATable,
                    uint32_t ANumeroArticle, const TCardinalDynArray& AAutres, const TResourceString& ATexte,
                    IPtr<IErreur>& AErreur) {
  Fusionner(
      ANumeroArticle, AAutres,
      [ATable](uint32_t ANumero, uint32_t& ADebut, uint32_t& AFin) {
        T ligne;
        if (!ATable->TryLireArticle(ANumero, ligne)) return false;
        ADebut = ligne.PlaceDebut;
        AFin = ligne.PlaceFin;
        return true;
      },
      AVerification.FPlaceDebutMin, AVerification.FPlaceFinMax, AVerification.FTableauDisponibilites);
  if (AVerification.FTableauDisponibilites.Count() > 0) ErreurVerificationNumerotee(ATexte, ANumeroArticle, AErreur);
}

// The duplicate correction: on the first pass the article takes the merged
// places and the merged ones go (the answer is the same whatever the
// services answer: a refusal shows at the test that follows); on a later
// pass the article's checks stop.
void CorrigerDoublons(TVerificationDoublonIndisponibiliteConseil& AVerification, uint32_t ANumeroArticle,
                      IOptionsVerification* AOptions,
                      const std::function<void(uint32_t, uint32_t, uint32_t)>& AModifierPlaces,
                      const std::function<void(const TCardinalDynArray&)>& ASupprimer, const TResourceString& ATexte,
                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!CorrectionRepetee(AOptions)) {
    AModifierPlaces(ANumeroArticle, AVerification.FPlaceDebutMin, AVerification.FPlaceFinMax);
    ASupprimer(AVerification.FTableauDisponibilites.VersTableau());
    ErreurVerificationNumerotee(ATexte, ANumeroArticle, AErreur);
    RetesterArticle(AOptions);
    return;
  }
  AVerification.FTableauDisponibilites.Vider();
  AOptions->SetArret(true);
}

}  // namespace VerifConseils

void TVerificateurGenreParticipantDeConvocationConseil::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  TypeConvocationConseil convocation;
  TranstyperObjet<TXiConvocationConseil_Base>(FXiObj)->LireArticle(ANumeroArticle, convocation);
  if (convocation.GenreConvoque > GCC_AutrePersonnel)
    ErreurVerificationNumerotee(rsVerifGenreConvoque, ANumeroArticle, AErreur);
}

void TVerificateurConvocationDePersonnell::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiConvocationConseil_Base>(FXiObj);
  TypeConvocationConseil convocation;
  table->LireArticle(ANumeroArticle, convocation);
  if (convocation.GenreConvoque != GCC_AutrePersonnel) return;
  if (table->NumeroConvocation(GCC_President, convocation.NumeroConvoque, convocation.NumeroConseil) != 0)
    ErreurVerificationNumerotee(rsVerifConvocationPersonnel, ANumeroArticle, AErreur);
}

void TVerificateurPlacesDeIndisponibiliteConseil::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                         IPtr<IErreur>& AErreur) {
  TypeIndisponibiliteConseil indisponibilite;
  TranstyperObjet<TXiIndisponibiliteConseil_Base>(FXiObj)->LireArticle(ANumeroArticle, indisponibilite);
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeConseilDeClasse conseil;
  FNbPlacesSession = base->XiConseilDeClasse()->TryLireArticle(indisponibilite.NumeroConseil, conseil)
                         ? VerifConseils::PlacesDeSession(base, conseil.NumeroSession)
                         : 0;
  if (VerifConseils::HorsSession(indisponibilite.PlaceDebut, indisponibilite.PlaceFin, FNbPlacesSession))
    ErreurVerificationNumerotee(rsVerifDebordementIndisponibiliteConseil, ANumeroArticle, AErreur);
}

void TVerificateurPlacesDeIndisponibiliteConseil::CorrigerArticle(void* ARecord) {
  auto& indisponibilite = *static_cast<TypeIndisponibiliteConseil*>(ARecord);
  VerifConseils::RamenerDansSession(indisponibilite.PlaceDebut, indisponibilite.PlaceFin, FNbPlacesSession);
}

void TVerificateurDoublonIndisponibiliteConseil::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                        IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiIndisponibiliteConseil_Base>(FXiObj);
  TypeIndisponibiliteConseil indisponibilite;
  table->LireArticle(ANumeroArticle, indisponibilite);
  TCardinalDynArray autres;
  table->NumerosIndisponibilitesDeConseil(indisponibilite.NumeroConseil, autres);
  VerifConseils::TesterDoublons(*this, table, ANumeroArticle, autres, rsVerifDoublonsIndisponibiliteConseil, AErreur);
}

void TVerificateurDoublonIndisponibiliteConseil::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                          IPtr<IErreur>& AErreur) {
  TListeProxiesServicesInvocables* liste = FBaseXi->Services();
  VerifConseils::CorrigerDoublons(
      *this, ANumeroArticle, AOptions,
      [liste](uint32_t ANumero, uint32_t ADebut, uint32_t AFin) {
        ServiceTrv_IndisponibiliteConseil::ModifierPlacesIndisponibiliteConseil(liste, ANumero, ADebut, AFin);
      },
      [liste](const TCardinalDynArray& ANumeros) {
        ServiceTrv_IndisponibiliteConseil::SupprimerIndisponibilitesConseil(liste, ANumeros);
      },
      rsVerifSuppressionDoublonsIndisponibiliteConseil, AErreur);
}

void TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil::Tester(uint32_t ANumeroArticle,
                                                                              IOptionsVerification*,
                                                                              IPtr<IErreur>& AErreur) {
  TypeIndisponibiliteParticipantConseil indisponibilite;
  TranstyperObjet<TXiIndisponibiliteParticipantConseil_Base>(FXiObj)->LireArticle(ANumeroArticle, indisponibilite);
  if (indisponibilite.GenreParticipant > PC_Personnel)
    ErreurVerificationNumerotee(rsVerifGenreParticipant, ANumeroArticle, AErreur);
}

void TVerificateurPlacesDeIndisponibiliteParticipantConseil::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                    IPtr<IErreur>& AErreur) {
  TypeIndisponibiliteParticipantConseil indisponibilite;
  TranstyperObjet<TXiIndisponibiliteParticipantConseil_Base>(FXiObj)->LireArticle(ANumeroArticle, indisponibilite);
  FNbPlacesSession = VerifConseils::PlacesDeSession(GetBaseXiTrv(), indisponibilite.NumeroSession);
  if (VerifConseils::HorsSession(indisponibilite.PlaceDebut, indisponibilite.PlaceFin, FNbPlacesSession))
    ErreurVerificationNumerotee(rsVerifDebordementIndisponibiliteParticipant, ANumeroArticle, AErreur);
}

void TVerificateurPlacesDeIndisponibiliteParticipantConseil::CorrigerArticle(void* ARecord) {
  auto& indisponibilite = *static_cast<TypeIndisponibiliteParticipantConseil*>(ARecord);
  VerifConseils::RamenerDansSession(indisponibilite.PlaceDebut, indisponibilite.PlaceFin, FNbPlacesSession);
}

void TVerificateurDoublonIndisponibiliteParticipantConseil::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                   IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiIndisponibiliteParticipantConseil_Base>(FXiObj);
  TypeIndisponibiliteParticipantConseil indisponibilite;
  table->LireArticle(ANumeroArticle, indisponibilite);
  const TCardinalDynArray autres =
      table
          ->NumerosIndisponibilitesDeParticipant(indisponibilite.NumeroParticipant, indisponibilite.GenreParticipant,
                                                 indisponibilite.NumeroSession)
          .VersTableau();
  VerifConseils::TesterDoublons(*this, table, ANumeroArticle, autres, rsVerifDoublonsIndisponibiliteParticipant,
                                AErreur);
}

void TVerificateurDoublonIndisponibiliteParticipantConseil::Corriger(uint32_t ANumeroArticle,
                                                                     IOptionsVerification* AOptions,
                                                                     IPtr<IErreur>& AErreur) {
  TListeProxiesServicesInvocables* liste = FBaseXi->Services();
  VerifConseils::CorrigerDoublons(
      *this, ANumeroArticle, AOptions,
      [liste](uint32_t ANumero, uint32_t ADebut, uint32_t AFin) {
        ServiceTrv_IndisponibiliteParticipantConseil::ModifierPlacesIndisponibiliteParticipant(liste, ANumero, ADebut,
                                                                                               AFin);
      },
      [liste](const TCardinalDynArray& ANumeros) {
        ServiceTrv_IndisponibiliteParticipantConseil::SupprimerIndisponibilitesParticipant(liste, ANumeros);
      },
      rsVerifSuppressionDoublonsIndisponibiliteParticipant, AErreur);
}

namespace VerifConseils {

bool EstPlacee(const TypeRencontre& ARencontre) {
  return ARencontre.Etat == TypeEtatCours::Impose || ARencontre.Etat == TypeEtatCours::Pose;
}

}  // namespace VerifConseils

void TVerificateurPlaceDeRencontreSiPlace::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiRencontre>(FXiObj);
  TypeRencontre rencontre;
  table->LireArticle(ANumeroArticle, rencontre);
  if (!VerifConseils::EstPlacee(rencontre)) return;
  // In 64 bits: a place and a length near the top of their range must not wrap.
  const bool correcte = rencontre.Place < TXiRencontre::cPlaceAucune &&
                        static_cast<uint64_t>(rencontre.Place) + rencontre.Duree <= TXiRencontre::cPlaceAucune &&
                        !table->EstAChevalSurDeuxHeures(ANumeroArticle);
  if (!correcte) ErreurVerificationNumerotee(rsVerifPlaceRencontrePlacee, ANumeroArticle, AErreur);
}

void TVerificateurPlaceDeRencontreSiPlace::CorrigerArticle(void* ARecord) {
  auto& rencontre = *static_cast<TypeRencontre*>(ARecord);
  rencontre.Etat = TypeEtatCours::APoser;
  rencontre.Place = TXiRencontre::cPlaceAucune;
}

void TVerificateurPlaceDeRencontreSiNonPlace::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                     IPtr<IErreur>& AErreur) {
  TypeRencontre rencontre;
  TranstyperObjet<TXiRencontre_Base>(FXiObj)->LireArticle(ANumeroArticle, rencontre);
  if (!VerifConseils::EstPlacee(rencontre) && rencontre.Place != TXiRencontre::cPlaceAucune)
    ErreurVerificationNumerotee(rsVerifPlaceRencontreNonPlacee, ANumeroArticle, AErreur);
}

void TVerificateurPlaceDeRencontreSiNonPlace::CorrigerArticle(void* ARecord) {
  static_cast<TypeRencontre*>(ARecord)->Place = TXiRencontre::cPlaceAucune;
}

void TVerificateurGenreElementDeDisponibiliteRencontre::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  TypeDisponibiliteRencontre disponibilite;
  TranstyperObjet<TXiDisponibiliteRencontre_Base>(FXiObj)->LireArticle(ANumeroArticle, disponibilite);
  if (disponibilite.GenreElement > GR_Rencontre)
    ErreurVerificationNumerotee(rsVerifGenreElementDisponibiliteRencontre, ANumeroArticle, AErreur);
}

void TVerificateurSiteAEtBDeTrajetSite::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  TypeTrajetSite trajet;
  TranstyperObjet<TXiTrajetSite_Base>(FXiObj)->LireArticle(ANumeroArticle, trajet);
  if (trajet.NumeroSiteA == trajet.NumeroSiteB)
    GenerationErreurStandard(LoadResString(rsVerifSitesTrajetIdentiques), ANumeroArticle, AErreur);
}

bool ServiceTrv_IndisponibiliteConseil::ModifierPlacesIndisponibiliteConseil(TListeProxiesServicesInvocables* AListe,
                                                                             uint32_t ANumero, uint32_t APlaceDebut,
                                                                             uint32_t APlaceFin) {
  return AppelReussi([&] {
    IPtr<IServiceIndisponibiliteConseil> service;
    ServiceIndisponibiliteConseil(AListe, service);
    service->ModifierPlaces(ANumero, APlaceDebut, APlaceFin);
  });
}

bool ServiceTrv_IndisponibiliteConseil::SupprimerIndisponibilitesConseil(TListeProxiesServicesInvocables* AListe,
                                                                         const TCardinalDynArray& ANumeros) {
  bool sansErreur = false;
  const bool appel = AppelReussi([&] {
    IPtr<IServiceIndisponibiliteConseil> service;
    ServiceIndisponibiliteConseil(AListe, service);
    const IPtr<IResultat> resultat = service->SupprimerTableau(ANumeros, OOT_ContinuerSiErreur);
    sansErreur = !resultat || !resultat->EstErreur();
  });
  return appel && sansErreur;
}

bool ServiceTrv_IndisponibiliteParticipantConseil::ModifierPlacesIndisponibiliteParticipant(
    TListeProxiesServicesInvocables* AListe, uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) {
  return AppelReussi([&] {
    IPtr<IServiceIndisponibiliteParticipantConseil> service;
    ServiceIndisponibiliteParticipantConseil(AListe, service);
    service->ModifierPlaces(ANumero, APlaceDebut, APlaceFin);
  });
}

bool ServiceTrv_IndisponibiliteParticipantConseil::SupprimerIndisponibilitesParticipant(
    TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros) {
  bool sansErreur = false;
  const bool appel = AppelReussi([&] {
    IPtr<IServiceIndisponibiliteParticipantConseil> service;
    ServiceIndisponibiliteParticipantConseil(AListe, service);
    const IPtr<IResultat> resultat = service->SupprimerTableau(ANumeros, OOT_ContinuerSiErreur);
    sansErreur = !resultat || !resultat->EstErreur();
  });
  return appel && sansErreur;
}

void EnregistrerVerificationsConseilsReunions() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGenreParticipantDeConvocationConseil>(
      u"TVerificateurGenreParticipantDeConvocationConseil");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurConvocationDePersonnell>(
      u"TVerificateurConvocationDePersonnell");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPlacesDeIndisponibiliteConseil>(
      u"TVerificateurPlacesDeIndisponibiliteConseil");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDoublonIndisponibiliteConseil>(
      u"TVerificateurDoublonIndisponibiliteConseil");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil>(
      u"TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPlacesDeIndisponibiliteParticipantConseil>(
      u"TVerificateurPlacesDeIndisponibiliteParticipantConseil");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDoublonIndisponibiliteParticipantConseil>(
      u"TVerificateurDoublonIndisponibiliteParticipantConseil");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPlaceDeRencontreSiPlace>(
      u"TVerificateurPlaceDeRencontreSiPlace");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPlaceDeRencontreSiNonPlace>(
      u"TVerificateurPlaceDeRencontreSiNonPlace");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGenreElementDeDisponibiliteRencontre>(
      u"TVerificateurGenreElementDeDisponibiliteRencontre");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSiteAEtBDeTrajetSite>(
      u"TVerificateurSiteAEtBDeTrajetSite");
}
