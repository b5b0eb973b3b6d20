#include "services/structure/ImplServiceTrv_ParametresCascades.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplParametresCascades {

const TResourceString rsGenreAppreciationIncorrect{"services.GenreAppreciationIncorrect",
                                                   u"Genre d'appréciation incorrect (%d)"};

}  // namespace ImplParametresCascades

// ---- pupils' absences

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresAbsenceEleve, IServiceParametresAbsence,
                              DescriptionServiceParametresAbsence, cMasqueClientsTrvEtVlm, TParametresAbsenceEleve,
                              ParametresAbsenceEleve)

void TServiceParametresAbsenceEleve::ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) {
  Bloc().SetDemiJourneeBruteBulletin(ADemiJourneeBruteBulletin);
}

void TServiceParametresAbsenceEleve::ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) {
  Bloc().SetReglementAbsenceAuto(AReglementAbsenceAuto);
}

void TServiceParametresAbsenceEleve::ChangerModeleMotifInconnu(TXiClientServeur_& ATable, uint32_t ANumero,
                                                               uint32_t TypeModelesMotifInconnu::*AMembre) {
  TypeModelesMotifInconnu modeles = Bloc().GetModelesMotifInconnu();
  modeles.*AMembre = ATable.GetIdentDeNumeroAvecException(ANumero);
  Bloc().SetModelesMotifInconnu(modeles);
}

void TServiceParametresAbsenceEleve::ModifierLettreTypeAbsenceDeMotifInconnu(uint32_t ANumeroLettreType) {
  ChangerModeleMotifInconnu(*BaseTrv().XiLettreType(), ANumeroLettreType,
                            &TypeModelesMotifInconnu::LettreTypeAbsenceDeMotifInconnu);
}

void TServiceParametresAbsenceEleve::ModifierLettreTypeRetardDeMotifInconnu(uint32_t ANumeroLettreType) {
  ChangerModeleMotifInconnu(*BaseTrv().XiLettreType(), ANumeroLettreType,
                            &TypeModelesMotifInconnu::LettreTypeRetardDeMotifInconnu);
}

void TServiceParametresAbsenceEleve::ModifierSMSTypeAbsenceDeMotifInconnu(uint32_t ANumeroSMSType) {
  ChangerModeleMotifInconnu(*BaseTrv().XiSMSType(), ANumeroSMSType,
                            &TypeModelesMotifInconnu::SMSTypeAbsenceDeMotifInconnu);
}

void TServiceParametresAbsenceEleve::ModifierSMSTypeRetardDeMotifInconnu(uint32_t ANumeroSMSType) {
  ChangerModeleMotifInconnu(*BaseTrv().XiSMSType(), ANumeroSMSType,
                            &TypeModelesMotifInconnu::SMSTypeRetardDeMotifInconnu);
}

void TServiceParametresAbsenceEleve::ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) {
  Bloc().SetPriseEnCompteCoursCalculDansDJ(APriseEnCompteCoursCalculDansDJ);
}

void TServiceParametresAbsenceEleve::ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) {
  // One transaction: a profile or an absence that fails part-way leaves
  // neither the flag nor the profiles already rewritten changed.
  DansTransaction([&] {
    Bloc().SetSaisieAbsOuverteAutorisee(ASaisieAbsOuverteAutorisee);
    TBaseXiTrv& base = BaseTrv();
    TXiAutorisationProfesseur& profils = *base.XiAutorisationProfesseur();
    const IPtr<IServiceAutorisationProfesseur> autorisations = ServiceListeBase<IServiceAutorisationProfesseur>();
    for (const uint32_t numero : NumerosArticles(profils)) {
      TypeAutorisationProfesseur profil;
      profils.LireArticle(numero, profil);
      profil.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = ASaisieAbsOuverteAutorisee;
      profil.AutInternet.AutAbsence.SaisieAbsenceOuverte = ASaisieAbsOuverteAutorisee;
      autorisations->ModifierSurModele(numero, profil);
    }
    if (Bloc().GetSaisieAbsOuverteAutorisee()) return;
    TXiAbsenceEleve& absences = *base.XiAbsenceEleve();
    std::vector<uint32_t> ouvertes;
    for (const uint32_t numero : NumerosArticles(absences)) {
      TypeAbsenceEleve absence;
      absences.LireArticle(numero, absence);
      if (absence.PlaceFin == TXiAbsenceEleve::cPlaceFinAbsenceOuverte) ouvertes.push_back(numero);
    }
    if (ouvertes.empty()) return;
    const IPtr<IServiceAbsenceEleve> service = ServiceListeBase<IServiceAbsenceEleve>();
    for (const uint32_t numero : ouvertes) service->Fermer(numero, 0);
  });
}

void TServiceParametresAbsenceEleve::ModifierDureeRetardDefaut(uint32_t ADureeRetardDefaut) {
  Bloc().SetDureeRetardDefaut(ADureeRetardDefaut);
}

void TServiceParametresAbsenceEleve::ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) {
  Bloc().SetAutorisationProfASupprimerAbsenceVS(AAutoriser);
}

void TServiceParametresAbsenceEleve::ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) {
  Bloc().SetSaisieAbsDElevesEnStageAutorise(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) {
  Bloc().SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(AValeur);
}

// ---- contact

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresContact, IServiceParametresContact, DescriptionServiceParametresContact,
                              cMasqueClientsTrvEtVlm, TParametresContact, ParametresContact)

void TServiceParametresContact::ModifierIndicatifTelephonique(const Chaine& AIndicatifTelephonique,
                                                              bool AMiseAjourDonnees) {
  DansTransaction([&] {
    // The numbers already stored are compared with the prefix in force
    // before the change; under OOT_AnnulerSiErreur a failure raises, so
    // the answer tells nothing more.
    if (AMiseAjourDonnees)
      Service<IServiceCoordonnees>()->MettreAJourIndicatifsTelephonique(Bloc().GetIndicatifTelephonique(),
                                                                        AIndicatifTelephonique, OOT_AnnulerSiErreur);
    Bloc().SetIndicatifTelephonique(AIndicatifTelephonique);
  });
}

// ---- marking

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresNotation, IServiceParametresNotation,
                              DescriptionServiceParametresNotation, cMasqueClientsVlm, TParametresNotation,
                              ParametresNotation)

void TServiceParametresNotation::ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AGenre) {
  Bloc().SetGenreHyperNoteParDefaut(AGenre);
}

void TServiceParametresNotation::ModifierEcartHyperNoteHaut(uint32_t AEcart) { Bloc().SetEcartHyperNoteHaut(AEcart); }

void TServiceParametresNotation::ModifierEcartHyperNoteBas(uint32_t AEcart) { Bloc().SetEcartHyperNoteBas(AEcart); }

void TServiceParametresNotation::ModifierResultatAfficherRegroupement(bool AAfficher) {
  Bloc().SetResultatAfficherRegroupement(AAfficher);
}

void TServiceParametresNotation::ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) {
  Bloc().SetNotationParDefaut(ANotationParDefaut);
}

void TServiceParametresNotation::ModifierBaremeServiceNotation(uint32_t ABaremeServiceNotation) {
  Bloc().SetBaremeServiceNotation(ABaremeServiceNotation);
}

void TServiceParametresNotation::ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) {
  Bloc().SetAfficherMoyenneAnnuelleDesServices(AAfficher);
}

void TServiceParametresNotation::ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) {
  Bloc().SetAfficherMoyenneGeneraleSuiviPluriannuel(AAfficher);
}

void TServiceParametresNotation::ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) {
  Bloc().SetAfficherAbbreviationNiveauDAcquisition(AAfficher);
}

void TServiceParametresNotation::ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation,
                                                               uint32_t ATailleMax) {
  TypeTaillesMaxAppreciation tailles = Bloc().GetTailleMaxAppreciation();
  const auto genre = static_cast<size_t>(AGenreAppreciation);
  if (genre >= tailles.size())
    throw ERangeError(
        Format(LoadResString(ImplParametresCascades::rsGenreAppreciationIncorrect), {static_cast<int64_t>(genre)}));
  tailles[genre] = ATailleMax;
  Bloc().SetTailleMaxAppreciation(tailles);
}

void TServiceParametresNotation::ModifierAfficherMoyenneGenerale(bool AAfficher) {
  DansTransaction([&] {
    Bloc().SetAfficherMoyenneGenerale(AAfficher);
    const Boolean afficher = Bloc().GetAfficherMoyenneGenerale();
    TXiBulletin& bulletins = *BaseTrv().XiBulletin();
    for (const uint32_t numero : NumerosArticles(bulletins)) {
      TypeBulletin bulletin;
      bulletins.LireArticle(numero, bulletin);
      bulletin.AfficherMoyenneGenerale = afficher;
      Ecriture<TypeBulletin>(bulletins, numero, bulletin);
    }
  });
}
