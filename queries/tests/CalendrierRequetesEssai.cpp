#include "queries/tests/CalendrierRequetesEssai.h"

#include "platform/DateHeure.h"

MK_DEFINIR_CLASSE(TBaseXiCalendrierRequetesEssai, TBaseXi, nullptr)

void TBaseXiCalendrierRequetesEssai::CreerTables() {
  Calendriers = new TXiCalendrier();
  AjouterTable(Calendriers);
  Alternances = new TXiAlternance();
  AjouterTable(Alternances);
  PeriodesCalendrier = new TXiPeriodeCalendrier();
  AjouterTable(PeriodesCalendrier);
  Relations = new TXiRelationAlternancePeriodeCalendrierCalendrier(Alternances, Calendriers, PeriodesCalendrier);
  AjouterTable(Relations);
  JoursFeries = new TXiJourFerie();
  AjouterTable(JoursFeries);
}

TCalendrierRequetesEssai::TCalendrierRequetesEssai() : Base(TBaseXi::Creer<TBaseXiCalendrierRequetesEssai>(0)) {
  Grille.Initialiser();
  Grille.SetPremierJourSemaine(2);
  TypeDrapeauxJours ouverts{};
  for (int rang = 0; rang < 5; ++rang) ouverts[rang] = Boolean(true);
  Grille.SetJoursOuvres(ouverts);
  Annee.SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), Boolean(true));
}

uint32_t TCalendrierRequetesEssai::CreerPeriodeAnneeComplete() {
  TypePeriodeCalendrier periode;
  Base->PeriodesCalendrier->InitialiserArticle(periode);
  periode.Libelle = u"Année";
  periode.DomainePeriode = DomaineComplet;
  periode.OrigineCreation = OCPC_Pre_AnneeComplete;
  const uint32_t numero = Base->PeriodesCalendrier->Creer(periode);
  Base->PeriodesCalendrier->SetNumeroPeriodeAnneeComplete(numero);
  return numero;
}

uint32_t TCalendrierRequetesEssai::CreerPeriode(const char16_t* ALibelle, const TypeDomaine& ADomaine) {
  TypePeriodeCalendrier periode;
  Base->PeriodesCalendrier->InitialiserArticle(periode);
  periode.Libelle = ALibelle;
  periode.DomainePeriode = ADomaine;
  return Base->PeriodesCalendrier->Creer(periode);
}

uint32_t TCalendrierRequetesEssai::CreerCalendrier(const char16_t* ALibelle, uint32_t ARang) {
  TypeCalendrier calendrier;
  Base->Calendriers->InitialiserArticle(calendrier);
  calendrier.Libelle = ALibelle;
  calendrier.Rang = ARang;
  return Base->Calendriers->Creer(calendrier);
}

uint32_t TCalendrierRequetesEssai::CreerAlternance(const char16_t* ACode, const TypeDomaine& ADomaine,
                                                   std::initializer_list<TypeFrequencePlace> AFrequences,
                                                   uint32_t ANumerateur, TypeOrigineCreationAlternance AOrigine) {
  TypeAlternance alternance;
  Base->Alternances->InitialiserArticle(alternance);
  alternance.Code = ACode;
  alternance.DomaineAlternance = ADomaine;
  alternance.ChoixFrequence = TypeChoixFrequencePlace(AFrequences);
  alternance.Numerateur = ANumerateur;
  alternance.OrigineCreation = AOrigine;
  const uint32_t numero = Base->Alternances->Creer(alternance);
  if (AOrigine != OCA_Utilisateur) Base->Alternances->SetNumeroAlternancePredefinie(AOrigine, numero);
  return numero;
}

uint32_t TCalendrierRequetesEssai::CreerRelation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
  TypeRelationAlternancePeriodeCalendrierCalendrier relation;
  Base->Relations->InitialiserArticle(relation);
  relation.NumeroAlternance = AAlternance;
  relation.NumeroPeriodeCalendrier = APeriode;
  relation.NumeroCalendrier = ACalendrier;
  return Base->Relations->Creer(relation);
}

uint32_t TCalendrierRequetesEssai::CreerJourFerie(TDateTime ADateDebut, TDateTime ADateFin) {
  TypeJourFerie jour;
  Base->JoursFeries->InitialiserArticle(jour);
  jour.DateDebut = ADateDebut;
  jour.DateFin = ADateFin;
  return Base->JoursFeries->Creer(jour);
}

TypeDomaine SemainesEssai(uint8_t APremiere, uint8_t ADerniere) {
  TypeDomaine domaine;
  domaine.InclurePlage(APremiere, ADerniere);
  return domaine;
}

TypeDomaine SemainesDeListeEssai(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

TypeDomaine SemainesUneSurDeuxEssai(uint8_t APremiere, uint8_t ADerniere) {
  TypeDomaine domaine;
  for (uint8_t semaine = APremiere; semaine <= ADerniere; semaine += 2) domaine.Inclure(semaine);
  return domaine;
}
