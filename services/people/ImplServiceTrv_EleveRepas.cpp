// The pupil's meal regime and the meals he takes on each day of the grid
// week, with the clean-up of the meal absences forecast for meals he no
// longer takes.
#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "queries/Requetes_AbsenceRepas.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"

namespace {

constexpr uint32_t cNombreJoursSemaine = 7;
const TypeRepasEleve cDeuxRepas{RepasMidi, RepasSoir};

}  // namespace

// ---- Meal regime and weekly meals

void TServiceEleve::ModifierRegimeEleve(uint32_t ANumeroEleve, uint32_t ANumeroRegimeEleve,
                                        bool ASupprimerPrevisionnelAbsenceRepas) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TXiRegimeEleve& regimes = *base.XiRegimeEleve();
    regimes.VerifierArticleExiste(ANumeroRegimeEleve, true);
    ModificationSansControle(*base.XiEleve(), ANumeroEleve,
                             [&](TypeEleve& AEleve) { AEleve.ScolariteActive.NumeroRegimeEleve = ANumeroRegimeEleve; });
    TypeRepasEleve repas;
    if (ANumeroRegimeEleve != 0) {
      TypeRegimeEleve regime;
      regimes.LireArticle(ANumeroRegimeEleve, regime);
      repas = regime.GenreRegime;
    }
    ModifierRegimeHebdomadaire(ANumeroEleve, repas, ASupprimerPrevisionnelAbsenceRepas);
  });
}

IPtr<IResultat> TServiceEleve::ModifierRegimeTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroRegimeEleve,
                                                     bool ASupprimerPrevisionnelAbsenceRepas,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierRegimeEleve(ANumero, ANumeroRegimeEleve, ASupprimerPrevisionnelAbsenceRepas); });
}

void TServiceEleve::ModifierRegimeHebdomadaire(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                                               bool ASupprimerPrevisionnelAbsenceRepas) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    const TypeDrapeauxJours& ouverts = base.ParametresGrille()->GetJoursOuvres();
    TypeRegimeHebdomadaire semaine{};
    ModificationSansControle(*base.XiEleve(), ANumeroEleve, [&](TypeEleve& AEleve) {
      for (uint32_t rang = 0; rang < cNombreJoursSemaine; ++rang)
        AEleve.RegimeHebdomadaire[rang] = ouverts[rang] ? ARegimeQuotidien : TypeRepasEleve();
      semaine = AEleve.RegimeHebdomadaire;
    });
    if (!ASupprimerPrevisionnelAbsenceRepas) return;
    for (uint32_t rang = 0; rang < cNombreJoursSemaine; ++rang)
      if (!(semaine[rang] == cDeuxRepas)) SupprimerPrevisionnelAbsenceRepas(ANumeroEleve, rang, semaine[rang]);
  });
}

void TServiceEleve::ModifierRegimeQuotidien(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                                            uint32_t ANumeroJour, bool ASupprimerPrevisionnelAbsenceRepas) {
  // The week holds seven days: another rank would be written outside it.
  if (ANumeroJour >= cNombreJoursSemaine)
    throw EArgumentInvalide(u"Jour de la semaine invalide : " + UIntToStr(ANumeroJour) + u" (0 à 6 attendu)");
  DansTransaction([&] {
    ModificationSansControle(*BaseTrv().XiEleve(), ANumeroEleve,
                             [&](TypeEleve& AEleve) { AEleve.RegimeHebdomadaire[ANumeroJour] = ARegimeQuotidien; });
    if (ASupprimerPrevisionnelAbsenceRepas)
      SupprimerPrevisionnelAbsenceRepas(ANumeroEleve, ANumeroJour, ARegimeQuotidien);
  });
}

IPtr<IResultat> TServiceEleve::ModifierRegimeQuotidienTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              TypeRepasEleve ARegimeQuotidien, uint32_t ANumeroJour,
                                                              bool ASupprimerPrevisionnelAbsenceRepas,
                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t ANumero) {
                            ModifierRegimeQuotidien(ANumero, ARegimeQuotidien, ANumeroJour,
                                                    ASupprimerPrevisionnelAbsenceRepas);
                          });
}

IPtr<IResultat> TServiceEleve::ModifierRepasMidiTableau(TOpenArray<uint32_t> ATableauEleves, bool AAjoutDeRepasMidi,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t ANumero) { ModifierRepasDeLaSemaine(ANumero, RepasMidi, AAjoutDeRepasMidi); });
}

IPtr<IResultat> TServiceEleve::ModifierRepasSoirTableau(TOpenArray<uint32_t> ATableauEleves, bool AAjoutDeRepasSoir,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t ANumero) { ModifierRepasDeLaSemaine(ANumero, RepasSoir, AAjoutDeRepasSoir); });
}

void TServiceEleve::ModifierRepasDeLaSemaine(uint32_t ANumeroEleve, TypeGenreRepasEleve ARepas, bool AAjout) {
  TypeEleve eleve;
  BaseTrv().XiEleve()->LireArticle(ANumeroEleve, eleve);
  for (uint32_t rang = 0; rang < cNombreJoursSemaine; ++rang) {
    TypeRepasEleve repas = eleve.RegimeHebdomadaire[rang];
    if (AAjout)
      repas.Inclure(ARepas);
    else
      repas.Exclure(ARepas);
    if (!(repas == eleve.RegimeHebdomadaire[rang])) ModifierRegimeQuotidien(ANumeroEleve, repas, rang, false);
  }
}

void TServiceEleve::SupprimerPrevisionnelAbsenceRepas(uint32_t ANumeroEleve, uint32_t ARangJour,
                                                      TypeRepasEleve ARepasDuJour) {
  if (ANumeroEleve == 0) return;
  TBaseXiTrv& base = BaseTrv();
  const TDateTime reference = base.ParametresAnnee()->BornerDate(0);
  const TParametresGrille& grille = *base.ParametresGrille();
  TXiAbsenceRepas& absences = *base.XiAbsenceRepas();
  const IPtr<IServiceAbsenceRepas> service = Service<IServiceAbsenceRepas>();
  std::vector<uint32_t> aSupprimer;
  for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
    if (ARepasDuJour.Contient(repas)) continue;
    TypeListeCardinal modifiables;
    base.RequetesAbsenceRepas()->AbsencesRepasModifiables(ANumeroEleve, repas, reference, modifiables);
    const TypeGenreRepasEleve autre = repas == RepasMidi ? RepasSoir : RepasMidi;
    for (int32_t i = 0; i < modifiables.Count(); ++i) {
      const uint32_t numero = modifiables.Element(i);
      TypeAbsenceRepas absence;
      absences.LireArticle(numero, absence);
      if (grille.GetRangJourDeDate(absence.DateRepas) != static_cast<int32_t>(ARangJour)) continue;
      TypeSetEtatAbsenceRepas etat = absence.GenreAbsenceRepas[repas];
      // Only a forecast with nothing else behind it goes; an absence also
      // observed, validated or forecast for the other meal keeps its row.
      if (etat == TypeSetEtatAbsenceRepas{EAR_Prevue} && absence.GenreAbsenceRepas[autre].EstVide()) {
        aSupprimer.push_back(numero);
        continue;
      }
      etat.Exclure(EAR_Prevue);
      service->ModifierGenresRepas(numero, repas, etat);
    }
  }
  if (!aSupprimer.empty())
    service->SupprimerTableau(TOpenArray<uint32_t>(aSupprimer.data(), static_cast<int32_t>(aSupprimer.size())),
                              OOT_AnnulerSiErreur);
}
