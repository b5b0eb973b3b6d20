#include "tables/lesson-book/TableTrv_TravailAFaire.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiTravailAFaire_Base, TXiClientServeur<TypeTravailAFaire>, nullptr)
MK_DEFINIR_CLASSE(TXiTravailAFaire, TXiTravailAFaire_Base, nullptr)

TXiTravailAFaire_Base::TXiTravailAFaire_Base() { FIndexDate = DeclarerIndex(false, {u"Date"}); }

TXiTravailAFaire::TXiTravailAFaire() {}

TypeGenreTravailAFaire TXiTravailAFaire::GenreTAFDeTravail(uint32_t ANumero) {
  const TypeTravailAFaire* travail = RecordSiExiste(*this, ANumero);
  return travail != nullptr ? travail->GenreTAF : G0_Tous;
}

bool TXiTravailAFaire::EstAApprendre(uint32_t ANumero) { return GenreTAFDeTravail(ANumero) == G1_AApprendre; }

bool TXiTravailAFaire::EstAFaire(uint32_t ANumero) { return GenreTAFDeTravail(ANumero) == G2_AFaire; }

TypeListeCardinal TXiTravailAFaire::NumerosTravauxEntreDates(TDateTime ADateDebut, TDateTime ADateFin) {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexDate, {ADateDebut});
  TypeTravailAFaire travail;
  while (ParcoursSuivantEtLire(parcours, travail)) {
    if (travail.Date < ADateDebut || travail.Date > ADateFin) break;
    liste.Ajouter(parcours.NumeroCourant);
  }
  return liste;
}
