#include "domain/ServiceTrv_SequenceAbsence.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"

namespace ServiceTrv_SequenceAbsence {

namespace {

TBaseXiTrv* BaseSequences() { return BaseXiVlm::BaseXiCourante(); }

TXiSequenceAbsence* TableSequences() {
  return BaseSequences() != nullptr ? BaseSequences()->XiSequenceAbsence() : nullptr;
}

// The sequences of that kind in start order.
std::vector<TypeSequenceAbsence> SequencesDeGenre(TypeGenreSequence AGenre) {
  std::vector<TypeSequenceAbsence> sequences;
  TXiSequenceAbsence* table = TableSequences();
  if (table == nullptr) return sequences;
  TGardeCurseur garde(table);
  TypeSequenceAbsence cle{};
  cle.GenreSequence = AGenre;
  OutilsCurseur::ParcourirIndexDepuisCle<TypeSequenceAbsence>(
      table->GestionCourant(), table->FIndexGenreHeureDebut, cle,
      [&](const TypeSequenceAbsence& S) { return S.GenreSequence == AGenre; },
      [&](const TypeSequenceAbsence& S) {
        sequences.push_back(S);
        return false;
      });
  return sequences;
}

TDateTime DureeDeGenre(TypeGenreSequence AGenre) {
  const std::vector<TypeSequenceAbsence> sequences = SequencesDeGenre(AGenre);
  if (sequences.empty()) return 0;
  TDateTime duree = 0;
  TDateTime fin = sequences.front().HeureDebutSequence;
  for (const TypeSequenceAbsence& sequence : sequences) {
    if (fin <= sequence.HeureDebutSequence)
      duree += sequence.HeureFinSequence - sequence.HeureDebutSequence;
    else if (fin < sequence.HeureFinSequence)
      duree += sequence.HeureFinSequence - fin;
    fin = std::max(fin, sequence.HeureFinSequence);
  }
  return duree;
}

}  // namespace

bool CreerEtAcceder(const Chaine& ACodeSeq, const Chaine& AChaineHeureD, const Chaine& AChaineHeureF,
                    TypeGenreSequence AGenre) {
  uint32_t cree = 0;
  const bool fait = AppelService::Appeler(
      AppelService::ListeServicesCourante(), ServiceSequenceAbsence, u"ServiceTrv_SequenceAbsence.CreerEtAcceder",
      [&](IServiceSequenceAbsence& S) { S.Creer(ACodeSeq, AChaineHeureD, AChaineHeureF, AGenre, cree); });
  if (fait && TableSequences() != nullptr) TableSequences()->GestionCourant()->Acceder(cree);
  return fait;
}

bool SupprimerToutes() {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceSequenceAbsence,
                               u"ServiceTrv_SequenceAbsence.SupprimerToutes",
                               [&](IServiceSequenceAbsence& S) { return S.SupprimerToutes(OOT_ContinuerSiErreur); });
}

void CreerSequencesParDefaut() {
  TBaseXiTrv* base = BaseSequences();
  if (base == nullptr) return;
  SupprimerToutes();
  TParametresGrille* grille = base->ParametresGrille();
  TParametresLibelle* libelles = base->ParametresLibelle();
  const uint32_t placesMatin = grille->GetPlaceDemiJourneeAbsence();
  const uint32_t placesJour = grille->GetSequencesParJour() * grille->GetPlacesParSequence();
  for (uint32_t place = 0; place < placesJour; ++place)
    CreerEtAcceder(IntToStr(place + 1), libelles->GetStrLibelleHoraire(H_Debut, place),
                   libelles->GetStrLibelleHoraire(H_Fin, place), place < placesMatin ? SeqMatin : SeqSoir);
}

TDateTime DureeSequencesMatin() { return DureeDeGenre(SeqMatin); }

TDateTime DureeSequencesSoir() { return DureeDeGenre(SeqSoir); }

TDateTime HeureDebutMatin() {
  TXiSequenceAbsence* table = TableSequences();
  if (table == nullptr) return 0;
  TGardeCurseur garde(table);
  TypeSequenceAbsence premiere;
  if (!table->GestionCourant()->AccederAuPremier(table->FIndexGenreHeureDebut) ||
      !table->TryLireArticle(table->GestionCourant()->NumeroArticleCourant(), premiere))
    return 0;
  return premiere.GenreSequence == SeqMatin ? premiere.HeureDebutSequence : 0;
}

TDateTime HeureFinMatin() {
  const std::vector<TypeSequenceAbsence> sequences = SequencesDeGenre(SeqMatin);
  return sequences.empty() ? 0 : sequences.back().HeureFinSequence;
}

TDateTime HeureDebutSoir() {
  const std::vector<TypeSequenceAbsence> sequences = SequencesDeGenre(SeqSoir);
  return sequences.empty() ? 0 : sequences.front().HeureDebutSequence;
}

TDateTime HeureFinSoir() {
  const std::vector<TypeSequenceAbsence> sequences = SequencesDeGenre(SeqSoir);
  return sequences.empty() ? 0 : sequences.back().HeureFinSequence;
}

TypeGenreSequence GenreSequenceDeLHeure(bool AParLeDebut, TDateTime AHeure) {
  TXiSequenceAbsence* table = TableSequences();
  if (table == nullptr) return SeqMatin;
  const Chaine texte = FormatDateTime(u"hh", AHeure) + table->SeparateurHeure() + FormatDateTime(u"nn", AHeure);
  TGardeCurseur garde(table);
  TGestionCourant<TypeSequenceAbsence>* curseur = table->GestionCourant();
  curseur->Contenu = TypeSequenceAbsence{};
  if (AParLeDebut)
    curseur->Contenu.ChaineHeureDebut = texte;
  else
    curseur->Contenu.ChaineHeureFin = texte;
  curseur->Chercher(AParLeDebut ? table->FIndexChaineHeureDebut : table->FIndexChaineHeureFin);
  TypeSequenceAbsence sequence;
  // Past the last text no sequence stands under the cursor: the kind of no
  // row is the first kind.
  return table->TryLireArticle(curseur->NumeroArticleCourant(), sequence) ? sequence.GenreSequence : SeqMatin;
}

bool DemiJourneeTravaillee(bool AApresMidi, TDateTime ADate) {
  TBaseXiTrv* base = BaseSequences();
  if (base == nullptr || base->RequetesPlaces() == nullptr) return false;
  return base->RequetesPlaces()->EstDemiJourneeOuvree(AApresMidi ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin,
                                                      ADate);
}

}  // namespace ServiceTrv_SequenceAbsence
