#include "services/timetable/ImplServiceTrv_JourFerie.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/settings/ParametresTrv_Annee.h"

MK_DEFINIR_CADRE_SERVICE(TServiceJourFerie, IServiceJourFerie, DescriptionServiceJourFerie, cMasqueClientsTrvEtVlm)

TXiJourFerie& TServiceJourFerie::Xi() const { return *BaseTrv().XiJourFerie(); }

uint32_t TServiceJourFerie::Fusionner(uint32_t AVue) {
  TXiJourFerie& table = Xi();
  // Every period, by first day (the table keeps first days unique).
  std::vector<uint32_t> ordre;
  for (const uint32_t numero : NumerosArticles(table)) ordre.push_back(numero);
  std::sort(ordre.begin(), ordre.end(), [&](uint32_t A, uint32_t B) {
    return table.GetArticle(A, 1)->Contenu.DateDebut < table.GetArticle(B, 1)->Contenu.DateDebut;
  });
  uint32_t tete = 0;
  TDateTime fin = 0;
  for (const uint32_t numero : ordre) {
    TypeJourFerie jour;
    table.LireArticle(numero, jour);
    // A period that starts by the day after the group's last day belongs
    // to it: no school day lies between them.
    if (tete == 0 || jour.DateDebut > fin + 1) {
      tete = numero;
      fin = jour.DateFin;
      continue;
    }
    if (numero == AVue) AVue = tete;
    // Deleted before the head takes its last day: the table keeps last
    // days unique too.
    Suppression(table, numero, Controle::Aucun);
    if (jour.DateFin > fin) {
      fin = jour.DateFin;
      ModificationChampSansControle(table, tete, &TypeJourFerie::DateFin, fin);
    }
  }
  return AVue;
}

void TServiceJourFerie::CreerSurModele(TypeJourFerie& AJourFerie, bool AAvecRegroupement, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AJourFerie);
  if (AAvecRegroupement) ANumeroCree = Fusionner(ANumeroCree);
}

void TServiceJourFerie::Creer(TDateTime ADateDebut, TDateTime ADateFin, bool AAvecRegroupement, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeJourFerie& AJour) {
    AJour.DateDebut = ADateDebut;
    AJour.DateFin = ADateFin;
  });
  if (AAvecRegroupement) ANumeroCree = Fusionner(ANumeroCree);
}

void TServiceJourFerie::Modifier(uint32_t ANumeroJourFerie, TypeJourFerie& AJourFerie) {
  RemplacementSurModele(Xi(), ANumeroJourFerie, AJourFerie);
}

void TServiceJourFerie::ModifierDates(uint32_t ANumeroJourFerie, TDateTime ADateDebut, TDateTime ADateFin) {
  ModificationSansControle(Xi(), ANumeroJourFerie, [&](TypeJourFerie& AJour) {
    AJour.DateDebut = ADateDebut;
    AJour.DateFin = ADateFin;
  });
  Fusionner(ANumeroJourFerie);
}

void TServiceJourFerie::VerifierPourAnnee() {
  const TParametresAnnee& annee = *BaseTrv().ParametresAnnee();
  const TDateTime premiere = annee.GetPremiereDate();
  const TDateTime derniere = annee.GetDerniereDate();
  TXiJourFerie& table = Xi();
  for (const uint32_t numero : NumerosArticles(table)) {
    if (!table.ArticleExiste(numero)) continue;
    TypeJourFerie jour;
    table.LireArticle(numero, jour);
    if (jour.DateFin < premiere || jour.DateDebut > derniere)
      Supprimer(numero);
    else if (jour.DateDebut < premiere)
      ModifierDateDebut(numero, premiere);
    else if (jour.DateFin > derniere)
      ModifierDateFin(numero, derniere);
  }
}

void TServiceJourFerie::Regrouper() { Fusionner(0); }

void TServiceJourFerie::MettreAJourSurModificationAnneeScolaireEnCours(TDateTime ADateDebutAnnee,
                                                                       TDateTime ADateFinAnnee) {
  TXiJourFerie& table = Xi();
  for (const uint32_t numero : NumerosArticles(table)) {
    if (!table.ArticleExiste(numero)) continue;
    TypeJourFerie jour;
    table.LireArticle(numero, jour);
    if (jour.DateFin < ADateDebutAnnee || jour.DateDebut > ADateFinAnnee) {
      Suppression(table, numero, Controle::Aucun);
      continue;
    }
    if (jour.DateDebut < ADateDebutAnnee) {
      jour.DateDebut = ADateDebutAnnee;
      Ecriture(table, numero, jour);
    }
    if (jour.DateFin > ADateFinAnnee) {
      jour.DateFin = ADateFinAnnee;
      Ecriture(table, numero, jour);
    }
  }
}

void TServiceJourFerie::Supprimer(uint32_t ANumeroJourFerie) {
  Suppression(Xi(), ANumeroJourFerie, Controle::Existence);
}

IPtr<IResultat> TServiceJourFerie::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_JourFerie_Operations.inc"
