#include "tables/settings/ParametresTrv_Libelle.h"

#include "foundation/CustomTime.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/settings/OutilsParametresTrv.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresLibelle, TParametresBase, nullptr)

namespace {

constexpr double cMinutesParJour = 1440.0;

const Chaine cCleHorairePos = u"HORAIREPOS";
const Chaine cCleHorairePlace = u"HORAIREPLACE";
const Chaine cCleHoraireHeure = u"HORAIREHEURE";
const Chaine cCleHoraireSortie = u"HORAIRESORTIE";
const Chaine cCleHoraireVisible = u"HORAIREVISIBLE";
const Chaine cCleHoraireRepercuter = u"HORAIREREPERCUTER";
const Chaine cCleHoraireDepuisSaisie = u"HORAIREDEPUISSAISIE";
const Chaine cCleHoraireStrHeure = u"HORAIRESTRHEURE";
const Chaine cCleSequence = u"PL";
const Chaine cCleStrSequence = u"ST";
const Chaine cCleSortieSequence = u"TS";
const Chaine cCleAffichageSequence = u"AF";

// Values received from a peer are checked before they index anything.
TypePositionPlage PositionDepuisCardinal(uint32_t AValeur) {
  if (AValeur > H_Fin)
    throw ERangeError(Format(LoadResString(rsLibellePositionIncorrecte), {static_cast<long long>(AValeur)}));
  return static_cast<TypePositionPlage>(AValeur);
}

TypeSortie SortieDepuisCardinal(uint32_t AValeur) {
  if (AValeur > static_cast<uint32_t>(TypeSortie::Imprimante))
    throw ERangeError(Format(LoadResString(rsLibelleSortieIncorrecte), {static_cast<long long>(AValeur)}));
  return static_cast<TypeSortie>(AValeur);
}

size_t IndiceSortie(TypeSortie ASortie) { return static_cast<size_t>(ASortie); }

constexpr TypeSortie cSorties[] = {TypeSortie::Ecran, TypeSortie::Imprimante};

}  // namespace

TParametresLibelle::TParametresLibelle(TParametresGrille* AGrille) : FGrille(AGrille) {}

uint32_t TParametresLibelle::NbPlacesParJour() const { return FGrille->GetPlacesParJour(); }

uint32_t TParametresLibelle::SequencesParJour() const { return FGrille->GetSequencesParJour(); }

TypeInfosLibelleHoraire& TParametresLibelle::Entree(TypePositionPlage APosition, uint32_t APlace) {
  TypeLibellesHoraire& libelles = FLibellesHoraire[PositionDepuisCardinal(APosition)];
  if (APlace >= libelles.size())
    throw ERangeError(Format(LoadResString(rsLibellePlaceIncorrecte),
                             {static_cast<long long>(APlace), static_cast<long long>(libelles.size())}));
  return libelles[APlace];
}

const TypeInfosLibelleHoraire* TParametresLibelle::EntreeSiPresente(TypePositionPlage APosition,
                                                                    uint32_t APlace) const {
  if (APosition > H_Fin) return nullptr;
  const TypeLibellesHoraire& libelles = FLibellesHoraire[APosition];
  return APlace < libelles.size() ? &libelles[APlace] : nullptr;
}

TypeSequence& TParametresLibelle::Sequence(uint32_t ASequence) {
  if (ASequence >= FSequences.size())
    throw ERangeError(Format(LoadResString(rsLibelleSequenceIncorrecte),
                             {static_cast<long long>(ASequence), static_cast<long long>(FSequences.size())}));
  return FSequences[ASequence];
}

void TParametresLibelle::Initialiser() {
  FLibelleSemaineA = u"Q1";
  FLibelleSemaineB = u"Q2";
  ViderLibellesHoraire();
  RemplirLibelleHeures(0, H_Debut, false, false, cHuitHeures);
  FSequences.assign(SequencesParJour(), TypeSequence{});
  RemplirSequencesParDefaut();
}

void TParametresLibelle::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationLibelleSemaineA:
      SetLibelleSemaineA(AParametres.GetChaine(u""));
      break;
    case cOperationLibelleSemaineB:
      SetLibelleSemaineB(AParametres.GetChaine(u""));
      break;
    case cOperationViderLibellesHoraire:
      ViderLibellesHoraire();
      break;
    case cOperationHeureLibelleHoraire: {
      uint32_t position = 0, place = 0;
      TDateTime heure = 0;
      if (AParametres.TryGetCardinal(cCleHorairePos, position) && AParametres.TryGetCardinal(cCleHorairePlace, place) &&
          AParametres.TryGetDateTime(cCleHoraireHeure, heure))
        SetHeureLibelleHoraire(PositionDepuisCardinal(position), place, heure);
      break;
    }
    case cOperationAfficherHeureLibelleHoraire: {
      uint32_t position = 0, place = 0, sortie = 0;
      Boolean visible;
      if (AParametres.TryGetCardinal(cCleHorairePos, position) && AParametres.TryGetCardinal(cCleHorairePlace, place) &&
          AParametres.TryGetCardinal(cCleHoraireSortie, sortie) && AParametres.TryGetBoolean(cCleHoraireVisible, visible))
        SetAfficherHeureLibelleHoraire(PositionDepuisCardinal(position), place, SortieDepuisCardinal(sortie),
                                       bool(visible));
      break;
    }
    case cOperationRemplirLibelleHeures: {
      uint32_t place = 0, position = 0;
      Boolean repercuter, depuisSaisie;
      TDateTime heure = 0;
      if (AParametres.TryGetCardinal(cCleHorairePlace, place) && AParametres.TryGetCardinal(cCleHorairePos, position) &&
          AParametres.TryGetBoolean(cCleHoraireRepercuter, repercuter) &&
          AParametres.TryGetBoolean(cCleHoraireDepuisSaisie, depuisSaisie) &&
          AParametres.TryGetDateTime(cCleHoraireHeure, heure))
        RemplirLibelleHeures(place, PositionDepuisCardinal(position), bool(repercuter), bool(depuisSaisie), heure);
      break;
    }
    case cOperationStrLibelleHoraire: {
      uint32_t position = 0, place = 0;
      Chaine libelle;
      if (AParametres.TryGetCardinal(cCleHorairePos, position) && AParametres.TryGetCardinal(cCleHorairePlace, place) &&
          AParametres.TryGetChaine(cCleHoraireStrHeure, libelle))
        SetStrLibelleHoraire(PositionDepuisCardinal(position), place, libelle);
      break;
    }
    case cOperationStrSequence: {
      const uint32_t sequence = AParametres.GetCardinal(cCleSequence);
      SetStrSequence(sequence, AParametres.GetChaine(cCleStrSequence));
      break;
    }
    case cOperationAffichageSequence: {
      const uint32_t sequence = AParametres.GetCardinal(cCleSequence);
      const TypeSortie sortie = SortieDepuisCardinal(AParametres.GetCardinal(cCleSortieSequence));
      SetAffichageSequence(sequence, sortie, bool(AParametres.GetBoolean(cCleAffichageSequence)));
      break;
    }
    case cOperationRemplirSequencesParDefaut:
      RemplirSequencesParDefaut();
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresLibelle::SetLibelleSemaineA(const Chaine& AValeur) {
  ChangerChaine(FLibelleSemaineA, AValeur, cOperationLibelleSemaineA);
}

void TParametresLibelle::SetLibelleSemaineB(const Chaine& AValeur) {
  ChangerChaine(FLibelleSemaineB, AValeur, cOperationLibelleSemaineB);
}

void TParametresLibelle::ViderLibellesHoraire() {
  AvantModification();
  const size_t nombre = size_t(NbPlacesParJour()) + 1;
  for (TypeLibellesHoraire& libelles : FLibellesHoraire) libelles.assign(nombre, TypeInfosLibelleHoraire{});
  TTableauParametres valeurs;
  EnregistrerParametres(cOperationViderLibellesHoraire, valeurs, 0);
}

void TParametresLibelle::SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire) {
  TypeInfosLibelleHoraire& entree = Entree(APosition, APlace);
  const Chaine libelle = FormaterHeure(AHoraire);
  if (entree.Heure == AHoraire && entree.StrHeure == libelle) return;
  AvantModification();
  entree.Heure = AHoraire;
  entree.StrHeure = libelle;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(APosition, cCleHorairePos), nombre);
  AjouterParametre(valeurs, CreerParametreCardinal(APlace, cCleHorairePlace), nombre);
  AjouterParametre(valeurs, CreerParametreDateTime(AHoraire, cCleHoraireHeure), nombre);
  EnregistrerParametres(cOperationHeureLibelleHoraire, valeurs, nombre);
}

void TParametresLibelle::SetAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                        TypeSortie ASortie, bool AVisible) {
  TypeInfosLibelleHoraire& entree = Entree(APosition, APlace);
  Boolean& drapeau = entree.AffichageHeure[IndiceSortie(SortieDepuisCardinal(static_cast<uint32_t>(ASortie)))];
  if (bool(drapeau) == AVisible) return;
  AvantModification();
  drapeau = AVisible;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(APosition, cCleHorairePos), nombre);
  AjouterParametre(valeurs, CreerParametreCardinal(APlace, cCleHorairePlace), nombre);
  AjouterParametre(valeurs, CreerParametreCardinal(static_cast<uint32_t>(ASortie), cCleHoraireSortie), nombre);
  AjouterParametre(valeurs, CreerParametreBooleen(AVisible, cCleHoraireVisible), nombre);
  EnregistrerParametres(cOperationAfficherHeureLibelleHoraire, valeurs, nombre);
}

void TParametresLibelle::RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APosition, bool ARepercuter,
                                              bool ADepuisSaisie, TDateTime AHoraire) {
  const uint32_t derniere = NbPlacesParJour();
  // The first place is checked before anything changes.
  Entree(APosition, APlaceDebut);
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(APlaceDebut, cCleHorairePlace), nombre);
  AjouterParametre(valeurs, CreerParametreCardinal(APosition, cCleHorairePos), nombre);
  AjouterParametre(valeurs, CreerParametreBooleen(ARepercuter, cCleHoraireRepercuter), nombre);
  AjouterParametre(valeurs, CreerParametreBooleen(ADepuisSaisie, cCleHoraireDepuisSaisie), nombre);
  AjouterParametre(valeurs, CreerParametreDateTime(AHoraire, cCleHoraireHeure), nombre);

  if (ADepuisSaisie && (AHoraire == 0 || !ARepercuter)) {
    SetHeureLibelleHoraire(APosition, APlaceDebut, AHoraire);
  } else if (ADepuisSaisie) {
    // A time typed by the user and passed on: every later boundary moves by
    // the same amount; editing the end of a place leaves its start alone.
    const TDateTime ancienne = GetHoraire(APosition, APlaceDebut);
    if (AHoraire == ancienne) return;
    const TDateTime decalage = AHoraire - ancienne;
    for (uint32_t i = APlaceDebut; i <= derniere; ++i) {
      if (i > APlaceDebut || APosition == H_Debut)
        SetHeureLibelleHoraire(H_Debut, i, GetHoraire(H_Debut, i) + decalage);
      SetHeureLibelleHoraire(H_Fin, i, GetHoraire(H_Fin, i) + decalage);
    }
  } else {
    const double duree = static_cast<double>(FGrille->GetDureePlace());
    const uint32_t parSequence = FGrille->GetPlacesParSequence() == 0 ? 1 : FGrille->GetPlacesParSequence();
    const uint32_t finDemiPension = FGrille->GetDemiPensionFin();
    const uint32_t decalageApresMidi = finDemiPension % parSequence;
    uint32_t k = 0;
    for (uint32_t i = APlaceDebut; i <= derniere; ++i) {
      // Full hours in the afternoon: the sequences restart at the end of the
      // half-board period.
      const bool heuresPleines =
          FGrille->GetAvecHeuresPleinesApresMidi() && i >= finDemiPension && decalageApresMidi != 0;
      const uint32_t reste = heuresPleines ? decalageApresMidi : 0;
      for (TypeSortie sortie : cSorties) {
        SetAfficherHeureLibelleHoraire(H_Debut, i, sortie, i % parSequence == reste);
        SetAfficherHeureLibelleHoraire(H_Fin, i, sortie, (i + 1) % parSequence == reste);
      }
      if (heuresPleines && i == finDemiPension) SetAfficherHeureLibelleHoraire(H_Fin, i - 1, TypeSortie::Imprimante, true);
      SetHeureLibelleHoraire(H_Debut, i, AHoraire + k * duree);
      SetHeureLibelleHoraire(H_Fin, i, AHoraire + (k + 1) * duree);
      ++k;
    }
  }
  AvantModification();
  EnregistrerParametres(cOperationRemplirLibelleHeures, valeurs, nombre);
}

void TParametresLibelle::SetStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const Chaine& AStrHeure) {
  TypeInfosLibelleHoraire& entree = Entree(APosition, APlace);
  if (entree.StrHeure == AStrHeure) return;
  AvantModification();
  entree.StrHeure = AStrHeure;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(APosition, cCleHorairePos), nombre);
  AjouterParametre(valeurs, CreerParametreCardinal(APlace, cCleHorairePlace), nombre);
  AjouterParametre(valeurs, CreerParametreChaine(AStrHeure, cCleHoraireStrHeure), nombre);
  EnregistrerParametres(cOperationStrLibelleHoraire, valeurs, nombre);
}

void TParametresLibelle::SetStrSequence(uint32_t ASequence, const Chaine& AValeur) {
  TypeSequence& sequence = Sequence(ASequence);
  if (sequence.StrSequence == AValeur) return;
  AvantModification();
  sequence.StrSequence = AValeur;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(ASequence, cCleSequence), nombre);
  AjouterParametre(valeurs, CreerParametreChaine(AValeur, cCleStrSequence), nombre);
  EnregistrerParametres(cOperationStrSequence, valeurs, nombre);
}

void TParametresLibelle::SetAffichageSequence(uint32_t ASequence, TypeSortie ASortie, bool AValeur) {
  TypeSequence& sequence = Sequence(ASequence);
  Boolean& drapeau = sequence.AffichageSequence[IndiceSortie(SortieDepuisCardinal(static_cast<uint32_t>(ASortie)))];
  if (bool(drapeau) == AValeur) return;
  AvantModification();
  drapeau = AValeur;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(ASequence, cCleSequence), nombre);
  AjouterParametre(valeurs, CreerParametreCardinal(static_cast<uint32_t>(ASortie), cCleSortieSequence), nombre);
  AjouterParametre(valeurs, CreerParametreBooleen(AValeur, cCleAffichageSequence), nombre);
  EnregistrerParametres(cOperationAffichageSequence, valeurs, nombre);
}

void TParametresLibelle::RemplirSequencesParDefaut() {
  AvantModification();
  for (size_t i = 0; i < FSequences.size(); ++i) {
    FSequences[i].StrSequence = IntToStr(static_cast<int32_t>(i + 1));
    FSequences[i].AffichageSequence = {true, true};
  }
  TTableauParametres valeurs;
  EnregistrerParametres(cOperationRemplirSequencesParDefaut, valeurs, 0);
}

void TParametresLibelle::SetSequences(const TSequenceDynArray& ASequences) {
  AvantModification();
  const size_t nombre = SequencesParJour();
  FSequences.assign(nombre, TypeSequence{});
  for (size_t i = 0; i < nombre && i < ASequences.size(); ++i) FSequences[i] = ASequences[i];
}

void TParametresLibelle::InitialiserLibellesHeures(TDateTime AHeureDebut) {
  // Announced so that an open transaction can restore the labels.
  AvantModification();
  const uint32_t derniere = NbPlacesParJour();
  const uint32_t parSequence = FGrille->GetPlacesParSequence() == 0 ? 1 : FGrille->GetPlacesParSequence();
  const int32_t minutesParPlace = FGrille->GetDureeSequenceEnMinutes() / static_cast<int32_t>(parSequence);
  for (TypeLibellesHoraire& libelles : FLibellesHoraire) libelles.assign(size_t(derniere) + 1, TypeInfosLibelleHoraire{});
  for (uint32_t i = 0; i <= derniere; ++i) {
    TypeInfosLibelleHoraire& debut = FLibellesHoraire[H_Debut][i];
    TypeInfosLibelleHoraire& fin = FLibellesHoraire[H_Fin][i];
    const bool debutAffiche = i % parSequence == 0;
    const bool finAffichee = (i + 1) % parSequence == 0;
    debut.AffichageHeure = {debutAffiche, debutAffiche};
    fin.AffichageHeure = {finAffichee, finAffichee};
    debut.Heure = AHeureDebut + double(minutesParPlace) * i / cMinutesParJour;
    fin.Heure = AHeureDebut + double(minutesParPlace) * (i + 1) / cMinutesParJour;
    debut.StrHeure = FormaterHeure(debut.Heure);
    fin.StrHeure = FormaterHeure(fin.Heure);
  }
}

TDateTime TParametresLibelle::GetHoraire(TypePositionPlage APosition, uint32_t APlace) const {
  const TypeInfosLibelleHoraire* entree = EntreeSiPresente(APosition, APlace);
  return entree ? entree->Heure : 0;
}

Chaine TParametresLibelle::GetStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const {
  const TypeInfosLibelleHoraire* entree = EntreeSiPresente(APosition, APlace);
  return entree ? entree->StrHeure : Chaine();
}

bool TParametresLibelle::GetAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                        TypeSortie ASortie) const {
  const TypeInfosLibelleHoraire* entree = EntreeSiPresente(APosition, APlace);
  if (!entree || ASortie > TypeSortie::Imprimante) return false;
  return bool(entree->AffichageHeure[IndiceSortie(ASortie)]);
}

Chaine TParametresLibelle::GetLibelleHoraire(uint32_t APlace) const {
  const uint32_t places = NbPlacesParJour();
  if (APlace == places) return GetStrLibelleHoraire(H_Fin, places - 1);
  return GetStrLibelleHoraire(H_Debut, APlace);
}

Chaine TParametresLibelle::GetLibelleFinPlace(uint32_t APlace) const {
  const uint32_t places = NbPlacesParJour();
  if (places > 0 && APlace == places - 1) return GetStrLibelleHoraire(H_Fin, APlace);
  if (APlace == places) return GetStrLibelleHoraire(H_Fin, APlace - 1);
  return GetStrLibelleHoraire(H_Debut, APlace + 1);
}

Chaine TParametresLibelle::FormaterHeure(TDateTime AHeure) { return FormatDateTime(u"hh:nn", AHeure); }

TDateTime TParametresLibelle::HeureDepuisLibelle(const Chaine& ALibelle) {
  if (ALibelle.empty()) return 0;
  Chaine heures = ALibelle;
  Chaine minutes = u"0";
  const size_t separateur = ALibelle.find(u'h');
  if (separateur != Chaine::npos) {
    heures = ALibelle.substr(0, separateur);
    minutes = ALibelle.substr(separateur + 1);
    if (minutes.empty()) minutes = u"0";
  }
  int32_t h = 0;
  int32_t m = 0;
  if (!TryStrToInt(Trim(heures), h) || !TryStrToInt(Trim(minutes), m)) {
    h = 0;
    m = 0;
  }
  // A negative number is no time of day; the encoder refuses minutes above 59.
  if (h < 0 || m < 0 || h > 0xFFFF || m > 0xFFFF)
    throw EConvertError(Format(LoadResString(rsLibelleHeureIncorrecte), {ALibelle}));
  return TCustomTime::EncoderHeures(static_cast<uint16_t>(h), static_cast<uint16_t>(m));
}

void TParametresLibelle::NormaliserLibelleHeure(Chaine& ALibelle) {
  if (ALibelle.size() == 4) ALibelle.insert(ALibelle.begin(), u'0');
  if (ALibelle.size() == 5 && ALibelle[2] != u'h') ALibelle[2] = u'h';
}
