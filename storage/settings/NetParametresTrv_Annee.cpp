#include "storage/settings/NetParametresTrv_Annee.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/settings/NetParametresTrv_DEP.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"

namespace {

constexpr TypePeriodeNotationOfficielle cNetParametresAnneePeriodes[] = {
    TypePeriodeNotationOfficielle::PremierTrimestre, TypePeriodeNotationOfficielle::SecondTrimestre,
    TypePeriodeNotationOfficielle::TroisiemeTrimestre, TypePeriodeNotationOfficielle::PremierSemestre,
    TypePeriodeNotationOfficielle::SecondSemestre, TypePeriodeNotationOfficielle::PeriodeContinue};

constexpr TypeFrequencePlace cNetParametresAnneeFrequences[] = {TypeFrequencePlace::H, TypeFrequencePlace::QZ1,
                                                                TypeFrequencePlace::QZ2};

}  // namespace

MK_DEFINIR_CLASSE(TNetParametresAnnee, TNetParametresBaseTarvik, nullptr)

TNetParametresAnnee::TNetParametresAnnee(TNetBase* ANetBase, TParametresAnnee* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresAnnee), FBloc(AParametres) {}

void TNetParametresAnnee::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  if (Produit() == PMK_VIRAMEL && VersionAvant(12)) {
    LireAncienVLM(AFormatter);
    return;
  }
  const double premiere = LireF(AFormatter);
  const double derniere = LireF(AFormatter);
  FBloc->SetPremiereEtDerniereDate(premiere, derniere, true);
  FBloc->SetNombreSemaines(LireC(AFormatter));
  VerifierCanary(AFormatter);
  // The grades product kept no frequencies before the products shared
  // their base: its three week sets mean nothing.
  const bool ignorerFrequences = Produit() == PMK_VIRAMEL && VersionAvant(20);
  for (const TypeFrequencePlace frequence : cNetParametresAnneeFrequences) {
    const TypeDomaine domaine = TypeDomaine::DepuisImage(LireQ(AFormatter));
    if (!ignorerFrequences) FBloc->SetDomaineFrequence(frequence, domaine);
  }
  VerifierCanary(AFormatter);
  for (uint32_t frequence = 1; frequence <= 4; ++frequence)
    FBloc->SetCouleurFrequence(TParametresAnnee::cNumerateurAlternance, frequence, LireI(AFormatter));
  VerifierCanary(AFormatter);
  FBloc->SetFrequenceActive(TParametresAnnee::cNumerateurAlternance, LireB(AFormatter));
  if (VersionAvant(20)) TNetParametresDEP::LireJoursEtDemiJournees(AFormatter, GetBaseXiTrv()->ParametresDEP());
  VerifierCanary(AFormatter);
  VerifierCanary(AFormatter);
  for (const TypePeriodeNotationOfficielle periode : cNetParametresAnneePeriodes)
    FBloc->SetDateFinPeriodeNotationOfficielle(periode, LireD(AFormatter));
  VerifierCanary(AFormatter);
  VerifierCanary(AFormatter);
  FBloc->SetDateNotationDebut(LireD(AFormatter));
  VerifierCanary(AFormatter);
  FBloc->SetDateNotationFin(LireD(AFormatter));
  VerifierCanary(AFormatter);
  FBloc->SetAnneeScolaire(LireT(AFormatter));
}

void TNetParametresAnnee::LireAncienVLM(IFormatter* AFormatter) {
  const TDateTime premiere = LireD(AFormatter);
  const TDateTime derniere = LireD(AFormatter);
  FBloc->SetPremiereEtDerniereDate(premiere, derniere, false);
  LireAncienDatesPeriodes(AFormatter);
  FBloc->SetDateNotationDebut(LireD(AFormatter));
  FBloc->SetDateNotationFin(LireD(AFormatter));
  LireAncienAnneeScolaire(AFormatter);
  LireAnciensJoursOuverts(AFormatter);
  LireAnciennesDemiJourneesTravaillees(AFormatter);
  AppliquerAnciensJours();
}

void TNetParametresAnnee::LireAncienDatesPeriodes(IFormatter* AFormatter) {
  if (VersionAvant(11)) {
    uint8_t dates[48];
    LireR(AFormatter, dates, sizeof(dates));
    for (int i = 0; i < 6; ++i)
      FBloc->SetDateFinPeriodeNotationOfficielle(cNetParametresAnneePeriodes[i],
                                                 LireNonAligne<double>(dates + 8 * i));
    return;
  }
  VerifierCanary(AFormatter);
  for (const TypePeriodeNotationOfficielle periode : cNetParametresAnneePeriodes)
    FBloc->SetDateFinPeriodeNotationOfficielle(periode, LireD(AFormatter));
  VerifierCanary(AFormatter);
}

void TNetParametresAnnee::LireAncienAnneeScolaire(IFormatter* AFormatter) {
  if (VersionAvant(11)) {
    uint8_t texte[13];
    LireR(AFormatter, texte, sizeof(texte));
    FBloc->SetAnneeScolaire(ChaineCourte::ChaineCourteAnsiEnChaine(texte, 12));
    return;
  }
  FBloc->SetAnneeScolaire(LireT(AFormatter));
}

void TNetParametresAnnee::LireAnciensJoursOuverts(IFormatter* AFormatter) {
  if (VersionAvant(11)) {
    LireR(AFormatter, FAnciensJoursOuverts.data(), 7);
    return;
  }
  VerifierCanary(AFormatter);
  for (uint8_t& jour : FAnciensJoursOuverts) jour = LireB(AFormatter).Octet;
  VerifierCanary(AFormatter);
}

void TNetParametresAnnee::LireAnciennesDemiJourneesTravaillees(IFormatter* AFormatter) {
  if (VersionAvant(11)) {
    uint8_t octets[14];
    LireR(AFormatter, octets, sizeof(octets));
    for (int i = 0; i < 7; ++i) FAnciennesDemiJourneesTravaillees[i] = {octets[2 * i], octets[2 * i + 1]};
    return;
  }
  VerifierCanary(AFormatter);
  for (auto& jour : FAnciennesDemiJourneesTravaillees)
    for (uint8_t& demiJournee : jour) demiJournee = LireB(AFormatter).Octet;
  VerifierCanary(AFormatter);
}

void TNetParametresAnnee::AppliquerAnciensJours() {
  AppliquerJoursAncienneGrille(FAnciensJoursOuverts, FAnciennesDemiJourneesTravaillees);
}

void TNetParametresAnnee::AppliquerJoursAncienneGrille(const std::array<uint8_t, 7>& AOuverts,
                                                       const std::array<std::array<uint8_t, 2>, 7>& ATravailles) {
  TParametresGrille* grille = GetBaseXiTrv()->ParametresGrille();
  const uint32_t premierJour = grille->GetPremierJourSemaine() % 7;
  const auto jourGrille = [premierJour](uint32_t AJourStocke) { return (AJourStocke + 9 - premierJour) % 7; };
  TypeDrapeauxJours ouverts{};
  for (uint32_t i = 0; i < 7; ++i) ouverts[jourGrille(i)] = Boolean::DepuisOctet(AOuverts[i]);
  grille->SetJoursOuvres(ouverts);
  TypeDemiJoursLibres libres{};
  for (uint32_t i = 0; i < 7; ++i) {
    const uint32_t jour = jourGrille(i);
    if (!ouverts[jour]) continue;
    uint32_t position = 0;
    for (uint32_t j = 0; j < jour; ++j)
      if (ouverts[j]) ++position;
    for (int h = 0; h < 2; ++h) libres[h][position] = ATravailles[i][h] == 0;
  }
  for (int h = 0; h < 2; ++h)
    for (uint32_t k = 0; k < 7; ++k)
      grille->SetJourLibre(h == 0 ? TypeDemiJournee::Matin : TypeDemiJournee::ApresMidi, k, libres[h][k]);
}

void TNetParametresAnnee::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireF(AFormatter, std::trunc(FBloc->GetPremiereDate()));
  EcrireF(AFormatter, std::trunc(FBloc->GetDerniereDate()));
  EcrireC(AFormatter, FBloc->GetNombreSemaines());
  EcrireCanary(AFormatter);
  for (const TypeFrequencePlace frequence : cNetParametresAnneeFrequences)
    EcrireQ(AFormatter, FBloc->GetDomaineFrequence(frequence).Image());
  EcrireCanary(AFormatter);
  for (uint32_t frequence = 1; frequence <= 4; ++frequence)
    EcrireI(AFormatter, FBloc->GetCouleurFrequence(TParametresAnnee::cNumerateurAlternance, frequence));
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetFrequenceActive(TParametresAnnee::cNumerateurAlternance));
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  for (const TypePeriodeNotationOfficielle periode : cNetParametresAnneePeriodes)
    EcrireD(AFormatter, FBloc->GetDateFinPeriodeNotationOfficielle(periode));
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  EcrireD(AFormatter, FBloc->GetDateNotationDebut());
  EcrireCanary(AFormatter);
  EcrireD(AFormatter, FBloc->GetDateNotationFin());
  EcrireCanary(AFormatter);
  EcrireT(AFormatter, FBloc->GetAnneeScolaire());
}
