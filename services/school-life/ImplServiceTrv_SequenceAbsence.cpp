#include "services/school-life/ImplServiceTrv_SequenceAbsence.h"

#include "base/BaseXiTrv.h"
#include "platform/DateHeure.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSequenceAbsence, IServiceSequenceAbsence, DescriptionServiceSequenceAbsence,
                         cMasqueClientsTrvEtVlm)

namespace {

bool EstChiffre(char16_t ACaractere) { return ACaractere >= u'0' && ACaractere <= u'9'; }

// The number the digits of [ADebut, AFin) of AChaine write; false when the
// span is empty, longer than two digits or holds anything else.
bool NombreDe(const Chaine& AChaine, size_t ADebut, size_t AFin, int& ANombre) {
  if (AFin <= ADebut || AFin - ADebut > 2) return false;
  ANombre = 0;
  for (size_t i = ADebut; i < AFin; ++i) {
    if (!EstChiffre(AChaine[i])) return false;
    ANombre = ANombre * 10 + (AChaine[i] - u'0');
  }
  return true;
}

}  // namespace

bool TServiceSequenceAbsence::HeureDeChaine(const Chaine& AChaine, TDateTime& AHeure) {
  Chaine texte = AChaine;
  if (texte.size() == 4) texte.insert(texte.begin(), u'0');
  if (texte.size() == 5 && texte[2] != u'h') texte[2] = u'h';
  if (texte.size() < 3) return false;
  // The third character separates the hours from the minutes, whatever it
  // is, as in "08:30:00" once the seconds are added.
  int heures = 0;
  int minutes = 0;
  if (!NombreDe(texte, 0, 2, heures) || !NombreDe(texte, 3, texte.size(), minutes)) return false;
  return TryEncodeTime(heures, minutes, 0, 0, AHeure);
}

TXiSequenceAbsence& TServiceSequenceAbsence::Xi() const { return *BaseTrv().XiSequenceAbsence(); }

void TServiceSequenceAbsence::CreerSurModele(TypeSequenceAbsence& ASequenceAbsence, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASequenceAbsence);
}

void TServiceSequenceAbsence::Creer(const Chaine& ACodeSeq, const Chaine& AChaineHeureD, const Chaine& AChaineHeureF,
                                    TypeGenreSequence AGenre, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSequenceAbsence& ASequence) {
    ASequence.CodeSequence = ACodeSeq;
    ASequence.ChaineHeureDebut = AChaineHeureD;
    ASequence.ChaineHeureFin = AChaineHeureF;
    ASequence.GenreSequence = AGenre;
    TDateTime debut = 0;
    TDateTime fin = 0;
    // One unreadable text and neither time is kept: a slot with only one
    // end would mislead every duration computed from it.
    if (HeureDeChaine(AChaineHeureD, debut) && HeureDeChaine(AChaineHeureF, fin)) {
      ASequence.HeureDebutSequence = debut;
      ASequence.HeureFinSequence = fin;
    } else {
      ASequence.HeureDebutSequence = 0;
      ASequence.HeureFinSequence = 0;
    }
  });
}

void TServiceSequenceAbsence::Supprimer(uint32_t ANumeroSequenceAbsence) {
  Suppression(Xi(), ANumeroSequenceAbsence, Controle::Existence);
}

IPtr<IResultat> TServiceSequenceAbsence::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SequenceAbsence_Operations.inc"
