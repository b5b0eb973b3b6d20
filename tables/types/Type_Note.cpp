#include "tables/types/Type_Note.h"

#include <cmath>

#include "platform/Assertions.h"
#include "platform/Conversions.h"

namespace {

constexpr uint32_t cSansCentiemes = 0xFFFFFF00u;
constexpr uint16_t cBitSigne = 0x8000;

// A whole number held in a double, reduced to 32 bits as an integer
// conversion wraps it. The callers give finite values.
uint32_t VersMot32(double AEntier) {
  const double reste = std::fmod(AEntier, 4294967296.0);
  return static_cast<uint32_t>(static_cast<int64_t>(reste));
}

// Steps 2 to 5 of the conversion of a real: whole part W truncated toward
// zero, hundredths C truncated after adding 0.01 hundredth (which absorbs
// the floating-point error of a value just below a hundredth), a carry when
// C reaches 100, then C + 256 x W on 32 bits.
uint32_t ReelEnMot(double AValeur) {
  const double entiere = std::trunc(AValeur);
  double centiemes = std::trunc((AValeur - entiere) * 100 + 0.01);
  double partieEntiere = entiere;
  if (centiemes >= 100) {
    partieEntiere += 1;
    centiemes = 0;
  }
  // 256 x W on 32 bits only keeps W modulo 2^24; reducing W first keeps the
  // product finite whatever the value.
  return VersMot32(centiemes + 256 * std::fmod(partieEntiere, 16777216.0));
}

// The key by which marks on different scales are compared: the share of the
// scale when some scale is not the default one, else the word itself.
uint32_t CleDeNote(const TypeTableauDeNotes& ATableau, TypeNote ANote, uint16_t ABareme) {
  if (ATableau.NombreNotesSurBaremeAutreQue20 > 0) return Type_Note::DiviserNotes(ANote, ABareme);
  return ANote;
}

// Positions 1 to this are read: NombreTotalNotes, bounded by the slots that
// exist, so that counters set beyond the capacity never read outside.
int32_t DernierePosition(const TypeTableauDeNotes& ATableau) {
  int32_t derniere = ATableau.NombreTotalNotes;
  const int32_t longueurs[] = {ATableau.FTableNotes.Length(), ATableau.FTableCoefficients.Length(),
                               ATableau.FTableBaremes.Length(), ATableau.FTableFacultatifsBonus.Length()};
  for (int32_t longueur : longueurs)
    if (longueur < derniere) derniere = longueur;
  return derniere;
}

// A numeric mark that counts: bonus marks are left out while the table
// holds ordinary or optional marks.
bool EstCandidate(const TypeTableauDeNotes& ATableau, int32_t APosition, bool ASansBonus) {
  if (!Type_Note::EstNoteNumerique(ATableau.FTableNotes[APosition - 1])) return false;
  return !(ASansBonus && ATableau.FTableFacultatifsBonus[APosition - 1]);
}

bool SansBonus(const TypeTableauDeNotes& ATableau) {
  return ATableau.NombreNotes != 0 || ATableau.NombreNotesFacultativesNotes != 0;
}

// The position of the candidate mark that APreferer keeps over every one
// before it, walking the positions in order from the key ACleDepart; -1
// when no mark is a candidate.
template <class TPreferer>
int32_t IndiceNoteRetenue(const TypeTableauDeNotes& ATableau, uint32_t ACleDepart, TPreferer APreferer) {
  const bool sansBonus = SansBonus(ATableau);
  const int32_t derniere = DernierePosition(ATableau);
  uint32_t cleRetenue = ACleDepart;
  uint16_t coefficientRetenu = 0;
  int32_t indice = -1;
  for (int32_t position = 1; position <= derniere; ++position) {
    if (!EstCandidate(ATableau, position, sansBonus)) continue;
    const uint32_t cle =
        CleDeNote(ATableau, ATableau.FTableNotes[position - 1], ATableau.FTableBaremes[position - 1]);
    const uint16_t coefficient = ATableau.FTableCoefficients[position - 1];
    if (APreferer(cle, coefficient, cleRetenue, coefficientRetenu)) {
      cleRetenue = cle;
      coefficientRetenu = coefficient;
      indice = position;
    }
  }
  return indice;
}

template <class T>
bool PositionValide(const TDynArray<T>& ATableau, int32_t APosition) {
  const bool valide = APosition >= 1 && APosition <= ATableau.Length();
  MK_ASSERT(valide, u"Position hors du tableau de notes");
  return valide;
}

template <class T>
T Lire(const TDynArray<T>& ATableau, int32_t APosition) {
  if (!PositionValide(ATableau, APosition)) return T();
  return ATableau[APosition - 1];
}

template <class T>
void Ecrire(TDynArray<T>& ATableau, int32_t APosition, T AValeur) {
  if (!PositionValide(ATableau, APosition)) return;
  ATableau.Modifiable()[APosition - 1] = AValeur;
}

template <class T>
TDynArray<T> CopiePropre(const TDynArray<T>& ASource) {
  return TDynArray<T>(ASource.begin(), ASource.Length());
}

}  // namespace

namespace Type_Note {

TypeLongNote AjouterNotes(TypeNote ANote1, TypeNote ANote2) {
  return AjouterNotes(static_cast<TypeLongNote>(ANote1), static_cast<TypeLongNote>(ANote2));
}

TypeLongNote AjouterNotes(TypeLongNote ANote1, TypeLongNote ANote2) {
  uint32_t centiemes = Centiemes(ANote1) + Centiemes(ANote2);
  // 156 + 100 = 256: one whole point carried, the sum minus 100 left.
  if (centiemes >= 100) centiemes += 156;
  return (ANote1 & cSansCentiemes) + (ANote2 & cSansCentiemes) + centiemes;
}

TypeNote EcartNotes(TypeNote ANote1, TypeNote ANote2) {
  return static_cast<TypeNote>(EcartNotes(static_cast<TypeLongNote>(ANote1), static_cast<TypeLongNote>(ANote2)));
}

TypeLongNote EcartNotes(TypeLongNote ANote1, TypeLongNote ANote2) {
  const TypeLongNote diminuende = ANote1 >= ANote2 ? ANote1 : ANote2;
  const TypeLongNote diminuteur = ANote1 >= ANote2 ? ANote2 : ANote1;
  TypeLongNote ecart = (diminuende & cSansCentiemes) - (diminuteur & cSansCentiemes);
  uint32_t centiemesDiminuende = Centiemes(diminuende);
  const uint32_t centiemesDiminuteur = Centiemes(diminuteur);
  if (centiemesDiminuteur > centiemesDiminuende) {
    centiemesDiminuende += 100;
    ecart -= 256;
  }
  return ecart + centiemesDiminuende - centiemesDiminuteur;
}

TypeLongNote MultiplierNotes(TypeLongNote ANote1, TypeNote ANote2) {
  const uint64_t entiere1 = PartieEntiere(ANote1);
  const uint64_t centiemes1 = Centiemes(ANote1);
  const uint64_t entiere2 = PartieEntiere(ANote2);
  const uint64_t centiemes2 = Centiemes(ANote2);
  // A x hundredths of B, in hundredths; the ten-thousandths are dropped.
  uint64_t h = entiere1 * centiemes2;
  uint64_t t = centiemes1 * centiemes2;
  if (t >= 100) h += t / 100;
  const auto premiere = static_cast<TypeLongNote>((h / 100) * 256 + h % 100);
  // A x whole part of B, exactly.
  uint64_t u = entiere1 * entiere2;
  t = centiemes1 * entiere2;
  if (t >= 100) {
    u += t / 100;
    t %= 100;
  }
  const auto seconde = static_cast<TypeLongNote>(u * 256 + t);
  return AjouterNotes(seconde, premiere);
}

TypeLongNote MultiplierNotesEnReel(TypeNote ANote1, TypeNote ANote2) {
  return ReelEnLongNoteSansSigne(NoteEnReelSansSigne(ANote1) * NoteEnReelSansSigne(ANote2));
}

TypeLongNote DiviserNoteParEntier(TypeLongNote ANote, uint16_t ADiviseur) {
  if (ADiviseur == 0) return cNoteIndefinie;
  if (ADiviseur == 1) return ANote;
  uint64_t quotient = PartieEntiere(ANote) / ADiviseur;
  const uint64_t reste = PartieEntiere(ANote) % ADiviseur;
  uint64_t centiemes = (reste * 100 + Centiemes(ANote) + ADiviseur / 2) / ADiviseur;
  if (centiemes >= 100) {
    quotient += 1;
    centiemes = 0;
  }
  return static_cast<TypeLongNote>(quotient * 256 + centiemes);
}

TypeLongNote DiviserNotes(TypeLongNote ANote1, TypeLongNote ANote2) {
  if (ANote2 == 0) return cNoteIndefinie;
  const uint64_t dividende = uint64_t{PartieEntiere(ANote1)} * 100 + Centiemes(ANote1);
  const uint64_t diviseur = uint64_t{PartieEntiere(ANote2)} * 100 + Centiemes(ANote2);
  uint64_t quotient = dividende / diviseur;
  const uint64_t reste = dividende % diviseur;
  uint64_t centiemes = (reste * 100 + diviseur / 2) / diviseur;
  if (centiemes >= 100) {
    quotient += 1;
    centiemes = 0;
  }
  return static_cast<TypeLongNote>(quotient * 256 + centiemes);
}

double NoteEnReel(TypeNote ANote) {
  if (!EstNoteNumerique(ANote)) return 0;
  const double valeur = ((ANote >> 8) & 0x7F) + Centiemes(ANote) / 100.0;
  return (ANote & cBitSigne) != 0 ? -valeur : valeur;
}

// A value that is not a number, or infinite, has nothing to show: it gives
// the code the system produces for that, never an undefined conversion.
TypeNote ReelEnNote(double AValeur) {
  if (!std::isfinite(AValeur)) return cNoteIndefinie;
  const bool negative = AValeur < 0;
  auto note = static_cast<TypeNote>(ReelEnMot(std::fabs(AValeur)));
  if (negative) note |= cBitSigne;
  return note;
}

double LongNoteEnReel(TypeLongNote ANote) { return PartieEntiere(ANote) + Centiemes(ANote) / 100.0; }

TypeLongNote ReelEnLongNote(double AValeur) {
  if (!std::isfinite(AValeur)) return cNoteIndefinie;
  const bool negative = AValeur < 0;
  TypeLongNote note = ReelEnMot(std::fabs(AValeur));
  // A long word has no sign: a negative value takes its short form.
  if (negative) note = (note & 0xFFFF) | cBitSigne;
  return note;
}

double NoteEnReelSansSigne(TypeNote ANote) { return (ANote >> 8) + Centiemes(ANote) / 100.0; }

TypeNote ReelEnNoteSansSigne(double AValeur) {
  if (!std::isfinite(AValeur)) return cNoteIndefinie;
  return static_cast<TypeNote>(ReelEnMot(AValeur));
}

TypeLongNote ReelEnLongNoteSansSigne(double AValeur) {
  if (!std::isfinite(AValeur)) return cNoteIndefinie;
  return ReelEnMot(AValeur);
}

Chaine NoteEnChaine(TypeNote ANote, bool AAvecDecimales) {
  if (!EstNoteRenseignee(ANote)) return Chaine();
  return FormatFloat(AAvecDecimales ? u"0.00" : u"0", NoteEnReelSansSigne(ANote));
}

namespace {

// The roundings leave a special code as it is: turning "absent" into 0.00
// would lose the mark.

// Up to the next multiple of APas hundredths (10, 50 or 100). AMarge, a
// tenth of a hundredth short of APas, keeps a value already on a multiple
// where it is.
void ArrondirSuperieur(TypeNote& ANote, int64_t APas, double AMarge) {
  if (!EstNoteNumerique(ANote)) return;
  const int64_t t = Trunc(NoteEnReel(ANote) * 100 + AMarge) / APas;
  ANote = ReelEnNote(t / (100.0 / static_cast<double>(APas)));
}

// To the nearest 1/AFractions of a point; the ten-thousandth added settles a
// value that the binary form leaves just below a half.
double ArrondiLePlusProche(double AValeur, int32_t AFractions) {
  return Round(AValeur * AFractions + 0.0001) / static_cast<double>(AFractions);
}

void ArrondirLePlusProche(TypeNote& ANote, int32_t AFractions) {
  if (!EstNoteNumerique(ANote)) return;
  ANote = ReelEnNote(ArrondiLePlusProche(NoteEnReel(ANote), AFractions));
}

}  // namespace

void ArrondirDixiemePointSuperieur(TypeNote& ANote) { ArrondirSuperieur(ANote, 10, 9.9); }

void ArrondirDemiPointSuperieur(TypeNote& ANote) { ArrondirSuperieur(ANote, 50, 49.9); }

void ArrondirPointSuperieur(TypeNote& ANote) { ArrondirSuperieur(ANote, 100, 99.9); }

void ArrondirDemiPointLePlusProche(TypeNote& ANote) { ArrondirLePlusProche(ANote, 2); }

void ArrondirPointLePlusProche(TypeNote& ANote) { ArrondirLePlusProche(ANote, 1); }

void ArrondirDixiemePointLePlusProche(TypeNote& ANote) { ArrondirLePlusProche(ANote, 10); }

void ArrondirLongNoteDemiPointLePlusProche(TypeLongNote& ANote) {
  ANote = ReelEnLongNote(ArrondiLePlusProche(LongNoteEnReel(ANote), 2));
}

void Arrondir(TypeNote& ANote, Type_Arrondi::TypeArrondi AArrondi) {
  using Type_Arrondi::TypeArrondi;
  switch (AArrondi) {
    case TypeArrondi::PasDArrondi:
      return;
    case TypeArrondi::DemiPointSuperieur:
      return ArrondirDemiPointSuperieur(ANote);
    case TypeArrondi::PointSuperieur:
      return ArrondirPointSuperieur(ANote);
    case TypeArrondi::DixiemePointSuperieur:
      return ArrondirDixiemePointSuperieur(ANote);
    case TypeArrondi::DemiPointLePlusProche:
      return ArrondirDemiPointLePlusProche(ANote);
    case TypeArrondi::PointLePlusProche:
      return ArrondirPointLePlusProche(ANote);
    case TypeArrondi::DixiemePointLePlusProche:
      return ArrondirDixiemePointLePlusProche(ANote);
  }
  // A byte read from outside that names no rounding leaves the mark as it is.
}

}  // namespace Type_Note

void TypeTableauDeNotes::Initialiser() {
  FTableNotes.SetLength(0);
  FTableCoefficients.SetLength(0);
  FTableBaremes.SetLength(0);
  FTableFacultatifsBonus.SetLength(0);
  FTableFacultatifsNotes.SetLength(0);
  FTableSiSuperieuresA10.SetLength(0);
  FTableRamenerSur20.SetLength(0);
  NombreMaxNotes = 0;
  NombreNotes = 0;
  NombreNotesFacultativesBonus = 0;
  NombreNotesFacultativesNotes = 0;
  NombreNotesSurBaremeAutreQue20 = 0;
  NombreTotalNotes = 0;
}

void TypeTableauDeNotes::Reinitialiser() {
  Initialiser();
  SetNombreMaxNotes(5);
}

void TypeTableauDeNotes::SetNombreMaxNotes(uint16_t AN) {
  NombreMaxNotes = AN;
  FTableNotes.SetLength(AN);
  FTableCoefficients.SetLength(AN);
  FTableBaremes.SetLength(AN);
  FTableFacultatifsBonus.SetLength(AN);
  FTableFacultatifsNotes.SetLength(AN);
  FTableSiSuperieuresA10.SetLength(AN);
  FTableRamenerSur20.SetLength(AN);
}

bool TypeTableauDeNotes::EstVide() const { return FTableNotes.Length() == 0; }

void TypeTableauDeNotes::Copier(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination) {
  if (&ASource == &ADestination) return;
  ADestination.Initialiser();
  ADestination.NombreMaxNotes = ASource.NombreMaxNotes;
  ADestination.NombreNotes = ASource.NombreNotes;
  ADestination.NombreNotesFacultativesBonus = ASource.NombreNotesFacultativesBonus;
  ADestination.NombreNotesFacultativesNotes = ASource.NombreNotesFacultativesNotes;
  ADestination.NombreNotesSurBaremeAutreQue20 = ASource.NombreNotesSurBaremeAutreQue20;
  ADestination.NombreTotalNotes = ASource.NombreTotalNotes;
  if (ASource.NombreMaxNotes == 0) return;
  ADestination.FTableNotes = CopiePropre(ASource.FTableNotes);
  ADestination.FTableCoefficients = CopiePropre(ASource.FTableCoefficients);
  ADestination.FTableBaremes = CopiePropre(ASource.FTableBaremes);
  ADestination.FTableFacultatifsBonus = CopiePropre(ASource.FTableFacultatifsBonus);
  ADestination.FTableFacultatifsNotes = CopiePropre(ASource.FTableFacultatifsNotes);
  ADestination.FTableSiSuperieuresA10 = CopiePropre(ASource.FTableSiSuperieuresA10);
  ADestination.FTableRamenerSur20 = CopiePropre(ASource.FTableRamenerSur20);
}

TypeNote TypeTableauDeNotes::Note(int32_t APosition) const { return Lire(FTableNotes, APosition); }
void TypeTableauDeNotes::SetNote(int32_t APosition, TypeNote AValeur) { Ecrire(FTableNotes, APosition, AValeur); }
uint16_t TypeTableauDeNotes::Coefficient(int32_t APosition) const { return Lire(FTableCoefficients, APosition); }
void TypeTableauDeNotes::SetCoefficient(int32_t APosition, uint16_t AValeur) {
  Ecrire(FTableCoefficients, APosition, AValeur);
}
uint16_t TypeTableauDeNotes::Bareme(int32_t APosition) const { return Lire(FTableBaremes, APosition); }
void TypeTableauDeNotes::SetBareme(int32_t APosition, uint16_t AValeur) { Ecrire(FTableBaremes, APosition, AValeur); }
bool TypeTableauDeNotes::FacultatifBonus(int32_t APosition) const { return Lire(FTableFacultatifsBonus, APosition); }
void TypeTableauDeNotes::SetFacultatifBonus(int32_t APosition, bool AValeur) {
  Ecrire(FTableFacultatifsBonus, APosition, Boolean(AValeur));
}
bool TypeTableauDeNotes::FacultatifNote(int32_t APosition) const { return Lire(FTableFacultatifsNotes, APosition); }
void TypeTableauDeNotes::SetFacultatifNote(int32_t APosition, bool AValeur) {
  Ecrire(FTableFacultatifsNotes, APosition, Boolean(AValeur));
}
bool TypeTableauDeNotes::SiSuperieureA10(int32_t APosition) const { return Lire(FTableSiSuperieuresA10, APosition); }
void TypeTableauDeNotes::SetSiSuperieureA10(int32_t APosition, bool AValeur) {
  Ecrire(FTableSiSuperieuresA10, APosition, Boolean(AValeur));
}
bool TypeTableauDeNotes::RamenerSur20(int32_t APosition) const { return Lire(FTableRamenerSur20, APosition); }
void TypeTableauDeNotes::SetRamenerSur20(int32_t APosition, bool AValeur) {
  Ecrire(FTableRamenerSur20, APosition, Boolean(AValeur));
}

TypeLongNote TypeTableauDeNotes::SommeCoefficients(const TypeTableauDeNotes& ATableau) {
  TypeLongNote somme = 0;
  const bool sansBonus = SansBonus(ATableau);
  const int32_t derniere = DernierePosition(ATableau);
  for (int32_t position = 1; position <= derniere; ++position)
    if (EstCandidate(ATableau, position, sansBonus))
      somme = Type_Note::AjouterNotes(somme, TypeLongNote{ATableau.FTableCoefficients[position - 1]});
  return somme;
}

int32_t TypeTableauDeNotes::IndiceNoteHaute(const TypeTableauDeNotes& ATableau) {
  // Among equal marks the heaviest wins, and among those the last.
  return IndiceNoteRetenue(ATableau, 0, [](uint32_t ACle, uint16_t ACoefficient, uint32_t ACleRetenue,
                                           uint16_t ACoefficientRetenu) {
    return ACle > ACleRetenue || (ACle == ACleRetenue && ACoefficient >= ACoefficientRetenu);
  });
}

int32_t TypeTableauDeNotes::IndiceNoteBasse(const TypeTableauDeNotes& ATableau) {
  // Among equal marks the heaviest wins, and among those the first.
  return IndiceNoteRetenue(ATableau, 65535, [](uint32_t ACle, uint16_t ACoefficient, uint32_t ACleRetenue,
                                               uint16_t ACoefficientRetenu) {
    return ACle < ACleRetenue || (ACle == ACleRetenue && ACoefficient > ACoefficientRetenu);
  });
}

void TypeTableauDeNotes::AppliquerCoefficientsNotesHauteEtBasse(TypeTableauDeNotes& ATableau,
                                                                TypeNote ACoefficientNoteHaute,
                                                                TypeNote ACoefficientNoteBasse) {
  if (ATableau.NombreNotes == 0) return;
  if (ACoefficientNoteHaute != cNoteCoefficientNeutre) {
    const int32_t haute = IndiceNoteHaute(ATableau);
    if (haute != -1)
      ATableau.SetCoefficient(haute, static_cast<uint16_t>(Type_Note::MultiplierNotesEnReel(
                                         ATableau.FTableCoefficients[haute - 1], ACoefficientNoteHaute)));
  }
  if (ACoefficientNoteBasse != cNoteCoefficientNeutre) {
    const int32_t basse = IndiceNoteBasse(ATableau);
    if (basse != -1)
      ATableau.SetCoefficient(basse, static_cast<uint16_t>(Type_Note::MultiplierNotesEnReel(
                                         ATableau.FTableCoefficients[basse - 1], ACoefficientNoteBasse)));
  }
}

int32_t TypeTableauDeNotes::RangDeNote(TypeNote ANote, TypeNote ABareme, const TypeTableauDeNotes& ATableau) {
  if (!Type_Note::EstNoteNumerique(ANote)) return 0;
  const uint32_t cle = CleDeNote(ATableau, ANote, ABareme);
  const int32_t derniere = DernierePosition(ATableau);
  int32_t rang = 1;
  for (int32_t position = 1; position <= derniere; ++position) {
    if (!EstCandidate(ATableau, position, false)) continue;
    if (CleDeNote(ATableau, ATableau.FTableNotes[position - 1], ATableau.FTableBaremes[position - 1]) > cle) ++rang;
  }
  return rang;
}
