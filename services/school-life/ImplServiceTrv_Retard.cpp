#include "services/school-life/ImplServiceTrv_Retard.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Places.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/school-life/Aux_DossiersIncidents.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRetard, IServiceRetard, DescriptionServiceRetard, cMasqueClientsTrvEtVlm)

TXiRetard& TServiceRetard::Xi() const { return *BaseTrv().XiRetard(); }

uint32_t TServiceRetard::LettreTypeParDefaut() const {
  TBaseXiTrv& base = BaseTrv();
  return base.XiLettreType()->GetNumeroDIdent(base.ParametresAbsenceEleve()->GetLettreTypeRetardDeMotifInconnu());
}

uint32_t TServiceRetard::CreationAvecSuivi(TypeRetard& ARetard) {
  const uint32_t numero = Xi().Creer(ARetard);
  if (numero > 0) {
    DossiersIncidents::CreerSuivi(*this, numero, GAR_Retard);
  }
  return numero;
}

// ------------------------------------------------------------ creations

void TServiceRetard::CreerSurModele(TypeRetard& ARetard, uint32_t& ANumeroCree) {
  DansTransaction([&] { ANumeroCree = CreationAvecSuivi(ARetard); });
}

void TServiceRetard::Creer(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
                           uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, true);
  base.XiMotifRetard()->VerifierArticleExiste(ANumeroMotif, true);
  DansTransaction([&] {
    TypeRetard retard;
    Xi().InitialiserArticle(retard);
    retard.NumeroEleve = ANumeroEleve;
    retard.Place = APlace;
    retard.NumeroMotif = ANumeroMotif;
    // Asked only when an SMS template is to be given.
    const auto joignableParSMS = [&] {
      return !base.XiRelationEleveResponsable()->SansResponsableJoignableParSMS(ANumeroEleve);
    };
    if (ANumeroMotif > 0) {
      TypeMotifRetard motif;
      base.XiMotifRetard()->LireArticle(ANumeroMotif, motif);
      retard.NumeroLettreType = motif.NumeroLettreType;
      if (joignableParSMS()) retard.NumeroSMSType = motif.NumeroSMSType;
    } else {
      // The default templates of a late arrival without reason are kept as
      // idents.
      retard.NumeroLettreType = LettreTypeParDefaut();
      if (joignableParSMS())
        retard.NumeroSMSType =
            base.XiSMSType()->GetNumeroDIdent(base.ParametresAbsenceEleve()->GetSMSTypeRetardDeMotifInconnu());
    }
    retard.DateEcheance = DossiersIncidents::EcheancePourLettre(retard.NumeroLettreType);
    retard.Duree = ADuree;
    retard.NumeroProfesseur = ANumeroProfesseur;
    ANumeroCree = CreationAvecSuivi(retard);
  });
}

// ------------------------------------------------------------ setters

void TServiceRetard::Modifier(uint32_t ANumeroRetard, TypeRetard& ARetard) {
  RemplacementSurModele(Xi(), ANumeroRetard, ARetard);
}

void TServiceRetard::ModifierMotifRetard(uint32_t ANumeroRetard, uint32_t ANumeroMotif) {
  TBaseXiTrv& base = BaseTrv();
  base.XiMotifRetard()->VerifierArticleExiste(ANumeroMotif, true);
  ModificationSansControle(Xi(), ANumeroRetard, [&](TypeRetard& ARetard) {
    ARetard.NumeroMotif = ANumeroMotif;
    if (ANumeroMotif > 0) {
      TypeMotifRetard motif;
      base.XiMotifRetard()->LireArticle(ANumeroMotif, motif);
      ARetard.NumeroLettreType = motif.NumeroLettreType;
    } else {
      ARetard.NumeroLettreType = LettreTypeParDefaut();
    }
    ARetard.DateEcheance = DossiersIncidents::EcheancePourLettre(ARetard.NumeroLettreType);
  });
}

void TServiceRetard::ModifierLettreType(uint32_t ANumeroRetard, uint32_t ANumeroLettreType) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
  ModificationChampSansControle(Xi(), ANumeroRetard, &TypeRetard::NumeroLettreType, ANumeroLettreType);
}

void TServiceRetard::ModifierLettreTypeEntreprise(uint32_t ANumeroRetard, uint32_t ANumeroLettreTypeEntreprise) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreTypeEntreprise, true);
  ModificationChampSansControle(Xi(), ANumeroRetard, &TypeRetard::NumeroLettreTypeEntreprise,
                                ANumeroLettreTypeEntreprise);
}

void TServiceRetard::ModifierSMSType(uint32_t ANumeroRetard, uint32_t ANumeroSMSType) {
  BaseTrv().XiSMSType()->VerifierArticleExiste(ANumeroSMSType, true);
  ModificationChampSansControle(Xi(), ANumeroRetard, &TypeRetard::NumeroSMSType, ANumeroSMSType);
}

void TServiceRetard::ModifierPourPublipostage(uint32_t ANumeroRetard, uint32_t ANumeroLettreType,
                                              TDateTime ADateEcheance, bool AEnvoyerLettre) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
  ModificationSansControle(Xi(), ANumeroRetard, [&](TypeRetard& ARetard) {
    ARetard.NumeroLettreType = ANumeroLettreType;
    ARetard.DateEcheance = ADateEcheance;
    ARetard.EnvoyerLettre = Boolean(AEnvoyerLettre);
  });
}

// ------------------------------------------------------------ deletions

void TServiceRetard::ConvertirSuivantJoursOuvresEtFeries() {
  const TRequetesPlaces& places = *BaseTrv().RequetesPlaces();
  for (const uint32_t numero : NumerosArticles(Xi())) {
    TypeRetard retard;
    Xi().LireArticle(numero, retard);
    // Off the year, on a closed week day or on a holiday; a free half-day
    // of an open day is still a day the pupil came to school.
    if (!places.EstPlaceDeJourOuvre(retard.Place)) Supprimer(numero);
  }
}

void TServiceRetard::Supprimer(uint32_t ANumeroRetard) {
  SuppressionEnCascade(Xi(), ANumeroRetard, Controle::Existence, [&] {
    DossiersIncidents::SupprimerElementsEtSuivis(*this, ANumeroRetard, GE_Retard, GAR_Retard);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Retard_Operations.inc"
