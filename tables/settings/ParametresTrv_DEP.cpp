#include "tables/settings/ParametresTrv_DEP.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresDEP, TParametresBase, nullptr)

namespace {

// Two hours, in days.
constexpr double cSeuilDEPParDefaut = 2 * (1.0 / 24);

TypeDemiJournee DemiJourneeDepuisCardinal(uint32_t AValeur) {
  if (AValeur > static_cast<uint32_t>(TypeDemiJournee::ApresMidi))
    throw ERangeError(Format(LoadResString(rsDEPDemiJourneeIncorrecte), {static_cast<long long>(AValeur)}));
  return static_cast<TypeDemiJournee>(AValeur);
}

}  // namespace

TParametresDEP::TParametresDEP() : FJoursFermeture(new TArrayDemiJourOfTDateTime(false)) { Initialiser(); }

TParametresDEP::~TParametresDEP() { delete FJoursFermeture; }

void TParametresDEP::Initialiser() {
  FSeuilDEP = cSeuilDEPParDefaut;
  FNbDemiJourneesOuvrees = 0;
}

void TParametresDEP::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationSeuilDEP:
      SetSeuilDEP(AParametres.GetReal(u""));
      break;
    case cOperationJourFermeture: {
      const TDateTime jour = AParametres.GetDateTime(u"JO");
      const bool ajoute = bool(AParametres.GetBoolean(u"OA"));
      SetJourFermeture(DemiJourneeDepuisCardinal(AParametres.GetCardinal(u"DJ")), jour, ajoute);
      break;
    }
    case cOperationNbDemiJourneesOuvrees:
      SetNbDemiJourneesOuvrees(AParametres.GetInteger(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresDEP::SetSeuilDEP(double AValeur) { ChangerReal(FSeuilDEP, AValeur, cOperationSeuilDEP); }

void TParametresDEP::SetJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) {
  const TypeDemiJournee demiJournee = DemiJourneeDepuisCardinal(static_cast<uint32_t>(ADemiJournee));
  AvantModification();
  FJoursFermeture->Modifier(demiJournee, AOnAjoute, AJour);
  // Recorded even when the set did not change: the peer's set may differ.
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(static_cast<uint32_t>(demiJournee), u"DJ"), nombre);
  AjouterParametre(valeurs, CreerParametreDateTime(AJour, u"JO"), nombre);
  AjouterParametre(valeurs, CreerParametreBooleen(AOnAjoute, u"OA"), nombre);
  EnregistrerParametres(cOperationJourFermeture, valeurs, nombre);
}

void TParametresDEP::SetNbDemiJourneesOuvrees(int32_t AValeur) {
  if (AValeur == FNbDemiJourneesOuvrees) return;
  AvantModification();
  FNbDemiJourneesOuvrees = AValeur;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreInteger(AValeur, u""), nombre);
  EnregistrerParametres(cOperationNbDemiJourneesOuvrees, valeurs, nombre);
}

void TParametresDEP::SetJoursFermeture(const TArrayDemiJourOfTDateTime& AJours) {
  AvantModification();
  FJoursFermeture->Assigner(AJours);
}
