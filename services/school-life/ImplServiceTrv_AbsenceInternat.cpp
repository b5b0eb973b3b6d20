#include "services/school-life/ImplServiceTrv_AbsenceInternat.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/school-life/Aux_DossiersIncidents.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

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

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AbsenceInternat_Operations.inc"
