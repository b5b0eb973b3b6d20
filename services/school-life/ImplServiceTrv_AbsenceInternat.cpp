#include "services/school-life/ImplServiceTrv_AbsenceInternat.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/school-life/Aux_DossiersIncidents.h"
#include "tables/reference/ParametresTrv_Grille.h"
#include "tables/teaching/TableTrv_AbsenceInternat.h"
#include "tables/teaching/TableTrv_JourFerie.h"
#include "tables/teaching/TableTrv_SuiviAbsenceRetard.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAbsenceInternat, IServiceAbsenceInternat, DescriptionServiceAbsenceInternat,
                         cMasqueClientsTrvEtVlm)

namespace {

// The days of the calendar on which no boarder is expected: the week days
// the grid closes and the holidays.
class TJoursFermes {
 public:
  explicit TJoursFermes(TBaseXiTrv& ABase) : FGrille(*ABase.ParametresGrille()), FFeries(*ABase.XiJourFerie()) {}
  bool EstFerme(TDateTime ADate) const { return !FGrille.EstJourOuvre(ADate) || FFeries.EstJourFerie(ADate); }

 private:
  const TParametresGrille& FGrille;
  TXiJourFerie& FFeries;
};

}  // namespace

TXiAbsenceInternat& TServiceAbsenceInternat::Xi() const { return *BaseTrv().XiAbsenceInternat(); }

void TServiceAbsenceInternat::Creer(uint32_t ANumeroEleve, TDateTime ADateDebutAbsence, TDateTime ADateFinAbsence,
                                    uint32_t ANumeroMotif, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TypeAbsenceInternat absence;
    Xi().InitialiserArticle(absence);
    absence.NumeroEleve = ANumeroEleve;
    absence.DateDebut = ADateDebutAbsence;
    absence.DateFin = ADateFinAbsence;
    absence.NumeroMotif = ANumeroMotif;
    ANumeroCree = Xi().Creer(absence);
    if (ANumeroCree == 0) return;
    DossiersIncidents::CreerSuivi(*this, ANumeroCree, GAR_AbsenceInternat);
  });
}

void TServiceAbsenceInternat::ModifierDateDebut(uint32_t ANumeroAbsenceInternat, TDateTime ADateDebutAbsence) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::DateDebut, ADateDebutAbsence);
}

void TServiceAbsenceInternat::ModifierDateFin(uint32_t ANumeroAbsenceInternat, TDateTime ADateFinAbsence) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::DateFin, ADateFinAbsence);
}

void TServiceAbsenceInternat::ModifierMotif(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroMotif) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::NumeroMotif, ANumeroMotif);
}

IPtr<IResultat> TServiceAbsenceInternat::ModifierMotifTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                                              uint32_t ANumeroMotif,
                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsencesInternat, AOption,
                          [&](uint32_t ANumero) { ModifierMotif(ANumero, ANumeroMotif); });
}

void TServiceAbsenceInternat::ModifierReglement(uint32_t ANumeroAbsenceInternat, bool AReglement) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::Reglee, Boolean(AReglement));
}

IPtr<IResultat> TServiceAbsenceInternat::ModifierReglementTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                                                  bool AReglement, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsencesInternat, AOption,
                          [&](uint32_t ANumero) { ModifierReglement(ANumero, AReglement); });
}

void TServiceAbsenceInternat::ModifierDateEcheance(uint32_t ANumeroAbsenceInternat, TDateTime ADateEcheance) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::DateEcheance, ADateEcheance);
}

IPtr<IResultat> TServiceAbsenceInternat::ModifierDateEcheanceTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                                                     TDateTime ADateEcheance,
                                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsencesInternat, AOption,
                          [&](uint32_t ANumero) { ModifierDateEcheance(ANumero, ADateEcheance); });
}

void TServiceAbsenceInternat::ModifierLettreType(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroLettreType) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::NumeroLettreType,
                                ANumeroLettreType);
}

IPtr<IResultat> TServiceAbsenceInternat::ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                                                   uint32_t ANumeroLettreType,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsencesInternat, AOption,
                          [&](uint32_t ANumero) { ModifierLettreType(ANumero, ANumeroLettreType); });
}

void TServiceAbsenceInternat::ModifierSMSType(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroSMSType) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::NumeroSMSType, ANumeroSMSType);
}

IPtr<IResultat> TServiceAbsenceInternat::ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                                                uint32_t ANumeroSMSType,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsencesInternat, AOption,
                          [&](uint32_t ANumero) { ModifierSMSType(ANumero, ANumeroSMSType); });
}

void TServiceAbsenceInternat::ModifierEnvoyerLettre(uint32_t ANumeroAbsenceInternat, bool AEnvoyerLettre) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::EnvoyerLettre,
                                Boolean(AEnvoyerLettre));
}

IPtr<IResultat> TServiceAbsenceInternat::ModifierEnvoyerLettreTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                                                      bool AEnvoyerLettre,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsencesInternat, AOption,
                          [&](uint32_t ANumero) { ModifierEnvoyerLettre(ANumero, AEnvoyerLettre); });
}

void TServiceAbsenceInternat::ModifierEnvoyerSMS(uint32_t ANumeroAbsenceInternat, bool AEnvoyerSMS) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceInternat, &TypeAbsenceInternat::EnvoyerSMS, Boolean(AEnvoyerSMS));
}

IPtr<IResultat> TServiceAbsenceInternat::ModifierEnvoyerSMSTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                                                   bool AEnvoyerSMS,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsencesInternat, AOption,
                          [&](uint32_t ANumero) { ModifierEnvoyerSMS(ANumero, AEnvoyerSMS); });
}

void TServiceAbsenceInternat::ConvertirSuivantJoursOuvresEtFeries() {
  const TJoursFermes fermes(BaseTrv());
  for (const uint32_t numero : NumerosArticles(Xi())) {
    TypeAbsenceInternat absence;
    Xi().LireArticle(numero, absence);
    const TDateTime debut = absence.DateDebut;
    const TDateTime fin = absence.DateFin;
    if (debut == fin) {
      if (fermes.EstFerme(debut)) Supprimer(numero);
      continue;
    }
    TDateTime date = debut;
    while (fermes.EstFerme(date) && date <= fin) date += 1;
    // Every date of the span closed: the scans would leave the start after
    // the end, an absence no boarder can have; it goes like a one-date
    // absence on a closed day. (A row stored with its start after its end
    // is not such a span: it is rewritten as it is.)
    if (debut <= fin && date > fin) {
      Supprimer(numero);
      continue;
    }
    ModifierDateDebut(numero, date);
    if (date == fin) continue;
    TDateTime dernier = fin;
    while (fermes.EstFerme(dernier) && dernier >= debut) dernier -= 1;
    ModifierDateFin(numero, dernier);
  }
}

void TServiceAbsenceInternat::Supprimer(uint32_t ANumeroAbsenceInternat) {
  SuppressionEnCascade(Xi(), ANumeroAbsenceInternat, Controle::Existence, [&] {
    TCardinalDynArray suivis;
    BaseTrv().XiSuiviAbsenceRetard()->NumerosSuivisDElement(ANumeroAbsenceInternat, GAR_AbsenceInternat, suivis);
    Service<IServiceSuiviAbsenceRetard>()->SupprimerTableau(suivis, OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceAbsenceInternat::SupprimerTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauAbsencesInternat, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
