#include "queries/Requetes_CalculMoyenne.h"

#include <cmath>

#include "tables/settings/ParametresTrv_Notation.h"

MK_DEFINIR_CLASSE(TRequetesCalculMoyenne, TRequetesXi, nullptr)

using Type_Arrondi::TypeArrondi;
using Type_Note::EstNoteNumerique;

namespace {

// The positions in use, bounded by the slots that exist: counters set beyond
// the capacity never make a read go outside.
int32_t CalculMoyenne_DernierePosition(const TypeTableauDeNotes& ATableau) {
  int32_t derniere = ATableau.NombreTotalNotes;
  const int32_t longueurs[] = {ATableau.FTableNotes.Length(),
                               ATableau.FTableCoefficients.Length(),
                               ATableau.FTableBaremes.Length(),
                               ATableau.FTableFacultatifsBonus.Length(),
                               ATableau.FTableFacultatifsNotes.Length(),
                               ATableau.FTableSiSuperieuresA10.Length(),
                               ATableau.FTableRamenerSur20.Length()};
  for (int32_t longueur : longueurs)
    if (longueur < derniere) derniere = longueur;
  return derniere;
}

bool CalculMoyenne_EstMixte(const TypeTableauDeNotes& ATableau) { return ATableau.NombreNotesSurBaremeAutreQue20 > 0; }

// Bonus marks count as bonus (only their part above half of their scale) while
// the table holds ordinary or optional marks; a table of bonus marks alone
// treats them as ordinary marks.
bool CalculMoyenne_RegleBonus(const TypeTableauDeNotes& ATableau) {
  return ATableau.NombreNotes > 0 || ATableau.NombreNotesFacultativesNotes > 0;
}

bool CalculMoyenne_EstNormale(const TypeTableauDeNotes& ATableau, int32_t APosition) {
  return !ATableau.FacultatifBonus(APosition) && !ATableau.FacultatifNote(APosition);
}

// A numeric mark that the statistics consider: bonus marks are left out while
// the bonus rule is on.
bool CalculMoyenne_EstRetenue(const TypeTableauDeNotes& ATableau, int32_t APosition, bool ARegleBonus) {
  return EstNoteNumerique(ATableau.Note(APosition)) && !(ARegleBonus && ATableau.FacultatifBonus(APosition));
}

TypeNote CalculMoyenne_VersNote(TypeLongNote ANote) { return static_cast<TypeNote>(ANote); }

// The rounding alone, without Arrondir's guard of the codes and cap at the
// scale: gaps are distances, not marks.
TypeNote CalculMoyenne_Arrondi(TypeNote ANote, TypeArrondi AArrondi) {
  TypeNote resultat = ANote;
  Type_Note::Arrondir(resultat, AArrondi);
  return resultat;
}

}  // namespace

TRequetesCalculMoyenne::TRequetesCalculMoyenne(TParametresNotation* AParametresNotation)
    : FParametresNotation(AParametresNotation) {}

// ---- The default scale

TypeNote TRequetesCalculMoyenne::BaremeParDefaut() const {
  return static_cast<TypeNote>(FParametresNotation->GetBaremeServiceNotation() & 0xFFFF);
}

TypeNote TRequetesCalculMoyenne::MoitieBaremeParDefaut() const { return BaremeParDefaut() >> 1; }

TypeNote TRequetesCalculMoyenne::DeuxCinquiemesBaremeParDefaut() const {
  return static_cast<TypeNote>(uint32_t{BaremeParDefaut()} * 2 / 5);
}

TypeNote TRequetesCalculMoyenne::TroisCinquiemesBaremeParDefaut() const {
  return static_cast<TypeNote>(uint32_t{BaremeParDefaut()} * 3 / 5);
}

uint8_t TRequetesCalculMoyenne::PartieEntiereBaremeParDefaut() const {
  return static_cast<uint8_t>((BaremeParDefaut() >> 8) & 0xFF);
}

TypeNote TRequetesCalculMoyenne::MoitieBareme(TypeNote ABareme) const {
  if (ABareme == BaremeParDefaut()) return MoitieBaremeParDefaut();
  return CalculMoyenne_VersNote(Type_Note::DiviserNoteParEntier(ABareme, 2));
}

// ---- Filling a table

void TRequetesCalculMoyenne::AjouterNote(TypeNote ANote, TypeNote ACoefficient, bool AFacultatifNote,
                                         bool AFacultatifBonus, bool ASiSuperieureA10, TypeNote ABareme,
                                         bool ARamenerSur20, TypeTableauDeNotes& ATableau) const {
  if (ATableau.NombreTotalNotes >= ATableau.NombreMaxNotes)
    ATableau.SetNombreMaxNotes(static_cast<uint16_t>(ATableau.NombreTotalNotes + 5));
  ATableau.NombreTotalNotes++;
  const int32_t position = ATableau.NombreTotalNotes;
  ATableau.SetNote(position, ANote);
  TypeNote coefficient = ACoefficient;
  if (EstNoteNumerique(ANote)) {
    if (AFacultatifBonus) ATableau.NombreNotesFacultativesBonus++;
    if (AFacultatifNote) ATableau.NombreNotesFacultativesNotes++;
    if (!AFacultatifBonus && !AFacultatifNote) ATableau.NombreNotes++;
  } else {
    // A special code never weighs in a sum.
    coefficient = 0;
  }
  ATableau.SetCoefficient(position, coefficient);
  ATableau.SetFacultatifNote(position, AFacultatifNote);
  ATableau.SetFacultatifBonus(position, AFacultatifBonus);
  ATableau.SetSiSuperieureA10(position, ASiSuperieureA10);
  ATableau.SetBareme(position, ABareme);
  ATableau.SetRamenerSur20(position, ARamenerSur20);
  if (ABareme != BaremeParDefaut()) ATableau.NombreNotesSurBaremeAutreQue20++;
}

void TRequetesCalculMoyenne::ExtraireNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible, bool ATout,
                                           bool ANormales, bool AFacultatives, bool ABonusSuperieursALaMoitie,
                                           bool AAppliquerSeuil) const {
  if (ACible.EstVide()) {
    if (ATout) {
      TypeTableauDeNotes::Copier(ASource, ACible);
      return;
    }
    ACible.Reinitialiser();
  }
  const int32_t derniere = CalculMoyenne_DernierePosition(ASource);
  for (int32_t i = 1; i <= derniere; ++i) {
    const TypeNote note = ASource.Note(i);
    const TypeNote bareme = ASource.Bareme(i);
    bool retenue = ATout;
    if (!retenue) {
      retenue = (ANormales && CalculMoyenne_EstNormale(ASource, i)) || (AFacultatives && ASource.FacultatifNote(i)) ||
                (ABonusSuperieursALaMoitie && ASource.FacultatifBonus(i) && note > MoitieBareme(bareme));
    }
    if (retenue && AAppliquerSeuil && ASource.SiSuperieureA10(i)) retenue = note > MoitieBareme(bareme);
    if (!retenue) continue;
    AjouterNote(note, ASource.Coefficient(i), ASource.FacultatifNote(i), ASource.FacultatifBonus(i),
                ASource.SiSuperieureA10(i), bareme, ASource.RamenerSur20(i), ACible);
  }
}

// ---- Sums

TypeLongNote TRequetesCalculMoyenne::RamenerAuBareme(TypeNote ANote, TypeNote ABaremeNote, TypeNote ABareme) const {
  return Type_Note::DiviserNotes(Type_Note::MultiplierNotesEnReel(ANote, ABareme), ABaremeNote);
}

TypeLongNote TRequetesCalculMoyenne::SommeNotesPonderees(const TypeTableauDeNotes& ATableau, bool APondere) const {
  const TypeNote baremeParDefaut = BaremeParDefaut();
  const bool regleBonus = CalculMoyenne_RegleBonus(ATableau);
  const int32_t derniere = CalculMoyenne_DernierePosition(ATableau);
  TypeLongNote somme = 0;
  for (int32_t i = 1; i <= derniere; ++i) {
    const TypeNote note = ATableau.Note(i);
    if (!EstNoteNumerique(note)) continue;
    if (!APondere) {
      somme = Type_Note::AjouterNotes(somme, TypeLongNote{note});
      continue;
    }
    TypeLongNote valeur = note;
    TypeNote bareme = ATableau.Bareme(i);
    const TypeNote coefficient = ATableau.Coefficient(i);
    if (ATableau.RamenerSur20(i)) {
      valeur = RamenerAuBareme(note, bareme, baremeParDefaut);
      bareme = baremeParDefaut;
    }
    if (regleBonus && ATableau.FacultatifBonus(i)) {
      const TypeLongNote moitie = MoitieBareme(bareme);
      if (valeur > moitie)
        somme = Type_Note::AjouterNotes(somme,
                                        Type_Note::MultiplierNotes(Type_Note::EcartNotes(valeur, moitie), coefficient));
      continue;
    }
    somme =
        Type_Note::AjouterNotes(somme, Type_Note::MultiplierNotesEnReel(CalculMoyenne_VersNote(valeur), coefficient));
  }
  return somme;
}

TypeLongNote TRequetesCalculMoyenne::SommeBaremesPonderes(const TypeTableauDeNotes& ATableau, bool APondere) const {
  const TypeNote baremeParDefaut = BaremeParDefaut();
  const bool regleBonus = CalculMoyenne_RegleBonus(ATableau);
  const int32_t derniere = CalculMoyenne_DernierePosition(ATableau);
  TypeLongNote somme = 0;
  for (int32_t i = 1; i <= derniere; ++i) {
    if (!EstNoteNumerique(ATableau.Note(i))) continue;
    if (!APondere) {
      somme = Type_Note::AjouterNotes(somme, TypeLongNote{ATableau.Bareme(i)});
      continue;
    }
    if (regleBonus && ATableau.FacultatifBonus(i)) continue;
    const TypeNote bareme = ATableau.RamenerSur20(i) ? baremeParDefaut : ATableau.Bareme(i);
    somme = Type_Note::AjouterNotes(somme, Type_Note::MultiplierNotesEnReel(bareme, ATableau.Coefficient(i)));
  }
  return somme;
}

// ---- Averages

TypeNote TRequetesCalculMoyenne::MoyenneTravail(const TypeTableauDeNotes& ATableau, bool AMixte,
                                                TypeNote ABareme) const {
  const TypeLongNote numerateur = SommeNotesPonderees(ATableau, true);
  if (AMixte)
    return CalculMoyenne_VersNote(
        Type_Note::DiviserNotes(Type_Note::MultiplierNotes(numerateur, ABareme), SommeBaremesPonderes(ATableau, true)));
  return CalculMoyenne_VersNote(Type_Note::DiviserNotes(numerateur, TypeTableauDeNotes::SommeCoefficients(ATableau)));
}

bool TRequetesCalculMoyenne::EstSousLaMoitie(TypeNote ANote, TypeNote ABareme, bool AMixte) const {
  return ANote <= (AMixte ? MoitieBareme(ABareme) : MoitieBaremeParDefaut());
}

TypeNote TRequetesCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool ANette,
                                                 TypeNote ACoefficientNoteHaute, TypeNote ACoefficientNoteBasse,
                                                 TypeArrondi AArrondi) const {
  return CalculerMoyenneSurBareme(ATableau, ANette, ACoefficientNoteHaute, ACoefficientNoteBasse, AArrondi,
                                  BaremeParDefaut());
}

TypeNote TRequetesCalculMoyenne::CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool ANette,
                                                          TypeNote ACoefficientNoteHaute,
                                                          TypeNote ACoefficientNoteBasse, TypeArrondi AArrondi,
                                                          TypeNote ABareme) const {
  const int32_t nombre = CalculMoyenne_DernierePosition(ATableau);
  const bool mixte = CalculMoyenne_EstMixte(ATableau);
  if (nombre == 0) return cNoteIndefinie;

  if (nombre == 1) {
    const TypeNote note = ATableau.Note(1);
    const TypeNote bareme = ATableau.Bareme(1);
    if (ANette && ATableau.SiSuperieureA10(1) && EstSousLaMoitie(note, bareme, mixte)) return cNoteIndefinie;
    TypeNote resultat = note;
    if (mixte && EstNoteNumerique(note)) resultat = CalculMoyenne_VersNote(RamenerAuBareme(note, bareme, ABareme));
    if (ANette) Arrondir(resultat, AArrondi);
    return resultat;
  }

  if (ATableau.NombreNotes == 0 && ATableau.NombreNotesFacultativesNotes == 0 &&
      ATableau.NombreNotesFacultativesBonus == 0) {
    // No numeric mark: the code that every mark shares, -2 when they differ (-1
    // and -2 give way to any other code).
    TypeNote resultat = cNoteIndefinie;
    for (int32_t i = 1; i <= nombre; ++i) {
      const TypeNote note = ATableau.Note(i);
      if (note == cNoteIndefinie || note == resultat) continue;
      if (resultat == cNoteNonNotee || resultat == cNoteIndefinie) {
        resultat = note;
        continue;
      }
      if (note == cNoteNonNotee) continue;
      return cNoteIndefinie;
    }
    return resultat;
  }

  if (!ANette) {
    // The raw average: neither coefficients nor flags, never rounded.
    const TypeLongNote somme = SommeNotesPonderees(ATableau, false);
    if (mixte)
      return CalculMoyenne_VersNote(
          Type_Note::DiviserNotes(Type_Note::MultiplierNotes(somme, ABareme), SommeBaremesPonderes(ATableau, false)));
    const auto diviseur = static_cast<uint16_t>(ATableau.NombreNotes + ATableau.NombreNotesFacultativesNotes +
                                                ATableau.NombreNotesFacultativesBonus);
    return CalculMoyenne_VersNote(Type_Note::DiviserNoteParEntier(somme, diviseur));
  }

  TypeTableauDeNotes travail;
  travail.Reinitialiser();
  if (ATableau.NombreNotes > 0) {
    ExtraireNotes(ATableau, travail, false, true, false, false, true);
    TypeTableauDeNotes::AppliquerCoefficientsNotesHauteEtBasse(travail, ACoefficientNoteHaute, ACoefficientNoteBasse);
    if (ATableau.NombreNotesFacultativesNotes > 0) {
      // An optional mark counts only when it raises the average of the normal
      // marks, each compared with that same average.
      const TypeNote moyenne = MoyenneTravail(travail, mixte, ABareme);
      for (int32_t i = 1; i <= nombre; ++i) {
        const TypeNote note = ATableau.Note(i);
        if (!ATableau.FacultatifNote(i) || !EstNoteNumerique(note)) continue;
        const TypeNote bareme = ATableau.Bareme(i);
        if (ATableau.SiSuperieureA10(i) && EstSousLaMoitie(note, bareme, mixte)) continue;
        if (mixte) {
          if (RamenerAuBareme(note, bareme, ABareme) > moyenne)
            AjouterNote(note, ATableau.Coefficient(i), true, ATableau.FacultatifBonus(i), ATableau.SiSuperieureA10(i),
                        bareme, ATableau.RamenerSur20(i), travail);
        } else if (note > moyenne) {
          AjouterNote(note, ATableau.Coefficient(i), true, ATableau.FacultatifBonus(i), ATableau.SiSuperieureA10(i),
                      BaremeParDefaut(), false, travail);
        }
      }
    }
    if (ATableau.NombreNotesFacultativesBonus > 0) ExtraireNotes(ATableau, travail, false, false, false, true, true);
  } else if (ATableau.NombreNotesFacultativesNotes > 0) {
    ExtraireNotes(ATableau, travail, false, false, true, false, true);
    TypeTableauDeNotes::AppliquerCoefficientsNotesHauteEtBasse(travail, ACoefficientNoteHaute, ACoefficientNoteBasse);
    ExtraireNotes(ATableau, travail, false, false, false, true, true);
  } else {
    ExtraireNotes(ATableau, travail, true, false, false, false, false);
    TypeTableauDeNotes::AppliquerCoefficientsNotesHauteEtBasse(travail, ACoefficientNoteHaute, ACoefficientNoteBasse);
  }
  TypeNote resultat = MoyenneTravail(travail, mixte, ABareme);
  Arrondir(resultat, AArrondi);
  travail.Initialiser();
  return resultat;
}

void TRequetesCalculMoyenne::Arrondir(TypeNote& ANote, TypeArrondi AArrondi) const {
  // The codes (and the words just below them, which are no marks) stay as they
  // are.
  if (ANote >= 0xFFE1) return;
  Type_Note::Arrondir(ANote, AArrondi);
  // Compared by value: a negative result is never above the scale.
  if (Type_Note::NoteEnReel(ANote) > Type_Note::NoteEnReelSansSigne(BaremeParDefaut())) ANote = BaremeParDefaut();
}

TypeNote TRequetesCalculMoyenne::AppliquerPoints(TypeNote ANote, TypeNote APoints) const {
  if (!EstNoteNumerique(ANote) || !EstNoteNumerique(APoints)) return ANote;
  TypeLongNote resultat;
  if ((APoints & 0x8000) != 0) {
    const TypeNote retrait = Type_Note::ValeurAbsolue(APoints);
    resultat = retrait > ANote ? 0 : Type_Note::EcartNotes(TypeLongNote{ANote}, TypeLongNote{retrait});
  } else {
    resultat = Type_Note::AjouterNotes(ANote, APoints);
  }
  if (resultat > BaremeParDefaut()) resultat = BaremeParDefaut();
  return CalculMoyenne_VersNote(resultat);
}

// ---- Statistics

void TRequetesCalculMoyenne::CalculerEcarts(const TypeTableauDeNotes& ATableau, TypeNote& AEcartSuperieur,
                                            TypeNote& AEcartInferieur, TypeNote ANoteReference,
                                            TypeArrondi AArrondi) const {
  AEcartSuperieur = 0;
  AEcartInferieur = 0;
  if (!EstNoteNumerique(ANoteReference) || ATableau.NombreTotalNotes == 0 || ATableau.NombreNotes == 0) return;
  TypeLongNote sommeSuperieure = 0;
  TypeLongNote sommeInferieure = 0;
  uint16_t nombreSuperieures = 0;
  uint16_t nombreInferieures = 0;
  const int32_t derniere = CalculMoyenne_DernierePosition(ATableau);
  for (int32_t i = 1; i <= derniere; ++i) {
    const TypeNote note = ATableau.Note(i);
    if (!EstNoteNumerique(note)) continue;
    if (note > ANoteReference) {
      sommeSuperieure =
          Type_Note::AjouterNotes(sommeSuperieure, TypeLongNote{Type_Note::EcartNotes(note, ANoteReference)});
      ++nombreSuperieures;
    } else if (note < ANoteReference) {
      sommeInferieure =
          Type_Note::AjouterNotes(sommeInferieure, TypeLongNote{Type_Note::EcartNotes(note, ANoteReference)});
      ++nombreInferieures;
    }
  }
  if (nombreSuperieures > 0)
    AEcartSuperieur = CalculMoyenne_VersNote(Type_Note::DiviserNoteParEntier(sommeSuperieure, nombreSuperieures));
  if (nombreInferieures > 0)
    AEcartInferieur = CalculMoyenne_VersNote(Type_Note::DiviserNoteParEntier(sommeInferieure, nombreInferieures));
  AEcartSuperieur = CalculMoyenne_Arrondi(AEcartSuperieur, AArrondi);
  AEcartInferieur = CalculMoyenne_Arrondi(AEcartInferieur, AArrondi);
}

TypeNote TRequetesCalculMoyenne::NoteLaPlusHaute(const TypeTableauDeNotes& ATableau) const {
  if (ATableau.NombreTotalNotes == 0) return cNoteIndefinie;
  const bool regleBonus = CalculMoyenne_RegleBonus(ATableau);
  const bool mixte = CalculMoyenne_EstMixte(ATableau);
  const int32_t derniere = CalculMoyenne_DernierePosition(ATableau);
  TypeNote resultat = 0;
  TypeLongNote rapportRetenu = 0;
  for (int32_t i = 1; i <= derniere; ++i) {
    if (!CalculMoyenne_EstRetenue(ATableau, i, regleBonus)) continue;
    const TypeNote note = ATableau.Note(i);
    if (mixte) {
      const TypeLongNote rapport = Type_Note::DiviserNotes(note, ATableau.Bareme(i));
      if (rapport > rapportRetenu) {
        rapportRetenu = rapport;
        resultat = note;
      }
    } else if (note > resultat) {
      resultat = note;
    }
  }
  return resultat;
}

TypeNote TRequetesCalculMoyenne::NoteLaPlusBasse(const TypeTableauDeNotes& ATableau) const {
  const bool regleBonus = CalculMoyenne_RegleBonus(ATableau);
  const bool mixte = CalculMoyenne_EstMixte(ATableau);
  const int32_t derniere = CalculMoyenne_DernierePosition(ATableau);
  const TypeNote baremeParDefaut = BaremeParDefaut();
  TypeNote resultat = mixte ? baremeParDefaut : cNoteNonNotee;
  TypeLongNote rapportRetenu = Type_Note::DiviserNotes(baremeParDefaut, baremeParDefaut);
  for (int32_t i = 1; i <= derniere; ++i) {
    if (!CalculMoyenne_EstRetenue(ATableau, i, regleBonus)) continue;
    const TypeNote note = ATableau.Note(i);
    if (mixte) {
      const TypeLongNote rapport = Type_Note::DiviserNotes(note, ATableau.Bareme(i));
      if (rapport < rapportRetenu) {
        rapportRetenu = rapport;
        resultat = note;
      }
    } else if (note < resultat) {
      resultat = note;
    }
  }
  return resultat;
}

int32_t TRequetesCalculMoyenne::NombreNotesEntre(const TypeTableauDeNotes& ATableau, TypeNote ABorneInferieure,
                                                 TypeNote ABorneSuperieure) const {
  const bool regleBonus = CalculMoyenne_RegleBonus(ATableau);
  const int32_t derniere = CalculMoyenne_DernierePosition(ATableau);
  const TypeNote baremeParDefaut = BaremeParDefaut();
  int32_t nombre = 0;
  for (int32_t i = 1; i <= derniere; ++i) {
    if (!CalculMoyenne_EstRetenue(ATableau, i, regleBonus)) continue;
    const TypeNote note = ATableau.Note(i);
    const TypeNote bareme = ATableau.Bareme(i);
    const TypeLongNote valeur = bareme == baremeParDefaut ? note : RamenerAuBareme(note, bareme, baremeParDefaut);
    if (valeur >= ABorneInferieure && valeur <= ABorneSuperieure) ++nombre;
  }
  return nombre;
}

double TRequetesCalculMoyenne::PourcentageNotesEntre(const TypeTableauDeNotes& ATableau, TypeNote ABorneInferieure,
                                                     TypeNote ABorneSuperieure, int32_t ANombreDecimales) const {
  const int32_t nombre = NombreNotesEntre(ATableau, ABorneInferieure, ABorneSuperieure);
  if (ATableau.NombreNotes == 0) return 0;
  const long double puissance = std::pow(10.0L, static_cast<long double>(ANombreDecimales));
  // The divisor counts the normal marks only, while the count above takes
  // optional marks too: a share may exceed 100.
  const long double pourcentage =
      std::trunc(puissance * (static_cast<long double>(nombre) * 100) / static_cast<long double>(ATableau.NombreNotes));
  return static_cast<double>(pourcentage / puissance);
}

// ---- Transposition

TypeNote TRequetesCalculMoyenne::TransposerNote(TypeNote ANote, TypeNote APivot, TypeNote AEcartHaut,
                                                TypeNote AEcartBas, TypeNote ACible, TypeNote AEcartCibleHaut,
                                                TypeNote AEcartCibleBas) const {
  if (!EstNoteNumerique(ANote)) return ANote;
  if (ANote == APivot) return ACible;
  if (ANote > APivot) {
    if (AEcartHaut == 0) return ACible;
    const TypeLongNote ecart = Type_Note::DiviserNotes(
        Type_Note::MultiplierNotesEnReel(Type_Note::EcartNotes(ANote, APivot), AEcartCibleHaut), AEcartHaut);
    TypeLongNote resultat = Type_Note::AjouterNotes(TypeLongNote{ACible}, ecart);
    if (resultat > BaremeParDefaut()) resultat = BaremeParDefaut();
    return CalculMoyenne_VersNote(resultat);
  }
  if (AEcartBas == 0) return ACible;
  const TypeLongNote ecart = Type_Note::DiviserNotes(
      Type_Note::MultiplierNotesEnReel(Type_Note::EcartNotes(APivot, ANote), AEcartCibleBas), AEcartBas);
  if (ecart > ACible) return 0;
  return CalculMoyenne_VersNote(Type_Note::EcartNotes(TypeLongNote{ACible}, ecart));
}

void TRequetesCalculMoyenne::TransposerNoteEtEcarts(TypeNote ANote, TypeNote ANoteA, TypeNote ANoteB, TypeNote APivot,
                                                    TypeNote AEcartHaut, TypeNote AEcartBas, TypeNote ACible,
                                                    TypeNote AEcartCibleHaut, TypeNote AEcartCibleBas,
                                                    TypeNote& ANoteTransposee, TypeNote& ANoteAEchelle,
                                                    TypeNote& ANoteBEchelle) const {
  ANoteTransposee = TransposerNote(ANote, APivot, AEcartHaut, AEcartBas, ACible, AEcartCibleHaut, AEcartCibleBas);
  ANoteAEchelle = AEcartHaut == 0 ? 0
                                  : CalculMoyenne_VersNote(Type_Note::DiviserNotes(
                                        Type_Note::MultiplierNotesEnReel(ANoteA, AEcartCibleHaut), AEcartHaut));
  ANoteBEchelle = AEcartBas == 0 ? 0
                                 : CalculMoyenne_VersNote(Type_Note::DiviserNotes(
                                       Type_Note::MultiplierNotesEnReel(ANoteB, AEcartCibleBas), AEcartBas));
}
