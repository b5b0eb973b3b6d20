#include "foundation/CustomTime.h"

#include <cmath>
#include <limits>

#include "foundation/ChaineUtil.h"
#include "foundation/ChiffresTexte.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"

namespace {

struct TUnitesTemps {
  Char Heures;
  Chaine Minutes;
  Char Secondes;
  Char SeparateurDecimal;
};

// Fixed on first use: the separator is the program's setting of that moment,
// so that a later change of the settings does not change these texts.
const TUnitesTemps& Unites() {
  static const TUnitesTemps unites{u'h', u"mn", u's', FormatSettings().DecimalSeparator};
  return unites;
}

Chaine EnTexte(uint64_t AValeur) { return UIntToStr(AValeur); }

int32_t VersEntier32(int64_t AValeur, ChaineVue ATexte) {
  if (AValeur > std::numeric_limits<int32_t>::max() || AValeur < std::numeric_limits<int32_t>::min())
    throw ERangeError(Format(LoadResString(rsValeurHorsLimites), {ATexte}));
  return int32_t(AValeur);
}

// Reads "[-]<a><sep><b>" as a x AFacteur + b; the part before the first "-"
// is dropped. A separator in first position leaves b alone.
int32_t LireDeuxParties(ChaineVue AChaine, Char ASeparateur, Char ASeparateurSecours, int64_t AFacteur) {
  ChaineVue texte = AChaine;
  bool negatif = false;
  const size_t tiret = texte.find(u'-');
  if (tiret != ChaineVue::npos) {
    texte = texte.substr(tiret + 1);
    negatif = true;
  }
  size_t position = texte.find(ASeparateur);
  if (position == ChaineVue::npos && ASeparateurSecours != 0) position = texte.find(ASeparateurSecours);
  int64_t total;
  if (position == ChaineVue::npos)
    total = StrToInt(texte);
  else if (position == 0)
    total = StrToInt(texte.substr(1));
  else
    total = int64_t(StrToInt(texte.substr(0, position))) * AFacteur + StrToInt(texte.substr(position + 1));
  return VersEntier32(negatif ? -total : total, AChaine);
}

}  // namespace

Char TCustomTime::UniteHeures() { return Unites().Heures; }
const Chaine& TCustomTime::UniteMinutes() { return Unites().Minutes; }
Char TCustomTime::UniteSecondes() { return Unites().Secondes; }
Char TCustomTime::SeparateurDecimal() { return Unites().SeparateurDecimal; }

Char TCustomTime::SeparateurHeureEtranger() { return UniteHeures() == u'h' ? u'.' : u'h'; }

void FormaterNombreMasque(ChaineVue APicture, Chaine& AResultat, int64_t ANombre) {
  AResultat.clear();
  uint64_t n = Magnitude(ANombre);
  const size_t etoile = APicture.find(u'*');
  const ptrdiff_t premiereEtoile = etoile == ChaineVue::npos ? -1 : ptrdiff_t(etoile);
  ptrdiff_t i = ptrdiff_t(APicture.size()) - 1;
  // Once the picture is used up, every further digit is written as by "*".
  while (i >= 0 || n > 0) {
    const Char c = i >= 0 ? APicture[size_t(i)] : u'*';
    switch (c) {
      case u'0':
        AResultat.insert(0, 1, Char(u'0' + n % 10));
        n /= 10;
        break;
      case u'#':
        AResultat.insert(0, 1, n != 0 ? Char(u'0' + n % 10) : u' ');
        n /= 10;
        break;
      case u'*':
        if (n != 0) AResultat.insert(0, 1, Char(u'0' + n % 10));
        n /= 10;
        // "*" stands for all the remaining digits: once they are written the
        // reading goes on to the left of the first "*".
        if (n == 0) i = premiereEtoile;
        break;
      case u']':
        if (n == 0) {
          int niveau = 1;
          while (--i >= 0) {
            if (APicture[size_t(i)] == u']')
              ++niveau;
            else if (APicture[size_t(i)] == u'[' && --niveau == 0)
              break;
          }
        }
        break;
      case u'[':
        break;
      default:
        AResultat.insert(0, 1, c);
        break;
    }
    --i;
  }
}

Chaine TCustomTime::FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, ChaineVue ASeparateur,
                                  ChaineVue AStrFormatH, ChaineVue AStrFormatM, ChaineVue AStrFormatS) {
  const uint64_t s = Magnitude(ASecondes);
  const uint64_t h = s / 3600;
  const uint64_t m = (s % 3600) / 60;
  const uint64_t sec = s % 60;
  const ChaineVue formatH = AStrFormatH.empty() ? ChaineVue(u"0") : AStrFormatH;
  const ChaineVue formatM = AStrFormatM.empty() ? ChaineVue(u"00") : AStrFormatM;
  const ChaineVue formatS = AStrFormatS.empty() ? ChaineVue(u"00") : AStrFormatS;
  Chaine texteH, texteM, texteS;
  FormaterNombreMasque(formatH, texteH, int64_t(h));
  Chaine texte;
  switch (AFormat) {
    case FH_HeuresMinutesSecondes:
      FormaterNombreMasque(formatM, texteM, int64_t(m));
      FormaterNombreMasque(formatS, texteS, int64_t(sec));
      texte = texteH + Chaine(ASeparateur) + texteM + Chaine(ASeparateur) + texteS;
      break;
    case FH_HeuresMinutes:
      // The seconds are dropped, not rounded.
      FormaterNombreMasque(formatM, texteM, int64_t(m));
      texte = texteH + Chaine(ASeparateur) + texteM;
      break;
    case FH_CentiemesHeures: {
      const ChaineVue separateur = ASeparateur.empty() ? ChaineVue(u",") : ASeparateur;
      const uint64_t centiemes = ((m * 60 + sec) * 100) / 3600;
      FormaterNombreMasque(formatM, texteM, int64_t(centiemes));
      texte = texteH + Chaine(separateur) + texteM;
      break;
    }
  }
  if (ASecondes < 0) texte.insert(0, u"-");
  return texte;
}

void TCustomTime::TempsEnChaine(int64_t ASecondes, ChaineVue Remplissage, bool EnCentiemes, bool AvecMn,
                                Chaine& AChaine, ChaineVue CaracHeure, bool AvecSepMilliers) {
  const Chaine caracHeure = CaracHeure.empty() ? Chaine(1, UniteHeures()) : Chaine(CaracHeure);
  const uint64_t s = Magnitude(ASecondes);
  // A remainder of exactly thirty seconds is dropped.
  const uint64_t minutes = s / 60 + (s % 60 > 30 ? 1 : 0);
  const uint64_t heures = minutes / 60;
  uint64_t mm = minutes % 60;
  if (EnCentiemes) mm = mm * 10 / 6;
  Chaine texte = AvecSepMilliers ? GrouperMilliers(EnTexte(heures), u" ") : EnTexte(heures);
  if (EnCentiemes) {
    texte.push_back(SeparateurDecimal());
    texte += DeuxChiffres(mm);
  } else {
    texte += caracHeure + DeuxChiffres(mm);
    // The seconds went into the minutes: they always read 00.
    if (AvecMn) texte += UniteMinutes() + u"00" + Chaine(1, UniteSecondes());
  }
  if (heures < 10) texte.insert(0, Remplissage);
  if (ASecondes < 0) texte.insert(0, u"-");
  AChaine = texte;
}

Chaine TCustomTime::HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, ChaineVue CarSepar) {
  Chaine separateur;
  if (Format) {
    if (EnCentiemes)
      separateur = Chaine(1, SeparateurDecimal());
    else
      separateur = CarSepar.empty() ? Chaine(1, UniteHeures()) : Chaine(CarSepar);
  }
  const uint64_t n = Magnitude(HeureCentieme);
  const uint64_t reste = n % 100;
  Chaine texte = EnTexte(n / 100) + separateur + DeuxChiffres(EnCentiemes ? reste : (reste * 60 + 50) / 100);
  if (HeureCentieme < 0) texte.insert(0, u"-");
  return texte;
}

Chaine TCustomTime::DureePlaceEnChaine(bool EnHeure, uint32_t PlacesHeure, int32_t NbPlaces) {
  if (EnHeure) {
    // Below 1 or above 36 places an hour a thousandth of a place is no
    // whole number of tenths of a second: the text would read 00h00.
    if (PlacesHeure < 1 || PlacesHeure > 36)
      throw EArgumentException(Format(LoadResString(rsPlacesParHeureIncorrect), {int64_t(PlacesHeure)}));
    const int64_t f = 36 / PlacesHeure;
    const int64_t produit = int64_t(NbPlaces) * f;
    const int64_t secondes = produit > std::numeric_limits<int32_t>::max() ? (NbPlaces / 10) * f : produit / 10;
    Chaine texte;
    TempsEnChaine(secondes, u"0", false, false, texte, u"", false);
    return texte;
  }
  if (PlacesHeure == 0)
    throw EArgumentException(Format(LoadResString(rsPlacesParHeureIncorrect), {int64_t(PlacesHeure)}));
  const uint64_t n = Magnitude(NbPlaces);
  const uint64_t parHeure = uint64_t(PlacesHeure) * 1000;
  uint64_t heures = n / parHeure;
  const uint64_t reste = n % parHeure;
  const uint64_t e = uint64_t(PlacesHeure) * 10;
  // e is even: an exact half is dropped.
  uint64_t centiemes = reste / e + (reste % e > e / 2 ? 1 : 0);
  if (centiemes >= 100) {
    heures += centiemes / 100;
    centiemes %= 100;
  }
  Chaine texte = EnTexte(heures) + Chaine(1, SeparateurDecimal()) + DeuxChiffres(centiemes);
  if (NbPlaces < 0) texte.insert(0, u"-");
  return texte;
}

Chaine TCustomTime::DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme) {
  const int32_t centiemes = ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree);
  return HeureEnChaine(centiemes, AFormatCentieme, true, u"");
}

int32_t TCustomTime::StringToMinute(ChaineVue AChaine) {
  return LireDeuxParties(AChaine, UniteHeures(), SeparateurHeureEtranger(), 60);
}

Chaine TCustomTime::MinuteToString(int32_t AMinutes) {
  const uint64_t m = Magnitude(AMinutes);
  Chaine texte = EnTexte(m / 60) + Chaine(1, UniteHeures()) + DeuxChiffres(m % 60);
  if (AMinutes < 0) texte.insert(0, u"-");
  return texte;
}

int32_t TCustomTime::CentihourToMinute(int32_t ACentihours) {
  const int64_t c = int64_t(Magnitude(ACentihours));
  const int64_t minutes = c / 100 * 60 + (c % 100 * 60 + 50) / 100;
  return int32_t(ACentihours < 0 ? -minutes : minutes);
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes) {
  const int64_t m = int64_t(Magnitude(AMinutes));
  const int64_t centiemes = m / 60 * 100 + (m % 60 * 100 + 30) / 60;
  return VersEntier32(AMinutes < 0 ? -centiemes : centiemes, IntToStr(AMinutes));
}

double TCustomTime::MinuteToHour(int32_t AMinutes) { return MinuteToCentihour(AMinutes) / 100.0; }

int32_t TCustomTime::StringToCentihour(ChaineVue AChaine) {
  return LireDeuxParties(AChaine, SeparateurDecimal(), 0, 100);
}

Chaine TCustomTime::CentihourToString(int32_t ACentihours, bool Minimiser) {
  const uint64_t n = Magnitude(ACentihours);
  const uint64_t reste = n % 100;
  Chaine texte = EnTexte(n / 100);
  if (!Minimiser)
    texte += Chaine(1, SeparateurDecimal()) + DeuxChiffres(reste);
  else if (reste % 10 == 0 && reste != 0)
    texte += Chaine(1, SeparateurDecimal()) + EnTexte(reste / 10);
  else if (reste != 0)
    texte += Chaine(1, SeparateurDecimal()) + DeuxChiffres(reste);
  if (ACentihours < 0) texte.insert(0, u"-");
  return texte;
}

namespace {

struct TEcart {
  int64_t Jours16;  // whole days, modulo 65536
  int Heures, Minutes, Secondes, Millisecondes;
};

TEcart Ecart(TDateTime D1, TDateTime D2) {
  const double x = std::fabs(D2 - D1);
  TEcart ecart{};
  ecart.Jours16 = Trunc(x) & 0xFFFF;
  DecodeTime(x, ecart.Heures, ecart.Minutes, ecart.Secondes, ecart.Millisecondes);
  return ecart;
}

}  // namespace

int32_t TCustomTime::DifferenceDateTime(TDateTime D1, TDateTime D2) {
  const TEcart e = Ecart(D1, D2);
  return int32_t(e.Jours16 * 1440 + e.Heures * 60 + e.Minutes);
}

int32_t TCustomTime::DifferenceDateTimeMS(TDateTime D1, TDateTime D2) {
  const TEcart e = Ecart(D1, D2);
  const int64_t total = e.Jours16 * 8640000 + int64_t(e.Heures) * 360000 + int64_t(e.Minutes) * 6000 +
                        int64_t(e.Secondes) * 100 + e.Millisecondes;
  // Large gaps wrap around 32 bits, as the count always did.
  return int32_t(uint32_t(uint64_t(total)));
}

bool TCustomTime::ValideTime(Chaine& AChaine, Char AAbreviationHeure) {
  if (AChaine.size() < 5) return false;
  if (AnsiLowerCase(Chaine(1, AChaine[2])) != AnsiLowerCase(Chaine(1, AAbreviationHeure))) return false;
  if (AChaine[0] == u' ' && AChaine[1] == u' ' && AChaine[3] == u' ' && AChaine[4] == u' ') return false;
  if (ChaineUtil::EstChiffre(AChaine[0]) && AChaine[1] == u' ') {
    AChaine[1] = AChaine[0];
    AChaine[0] = u' ';
  } else if (AChaine[0] != u'0' && AChaine[0] != u'1' && AChaine[0] != u'2' && AChaine[0] != u' ') {
    // Whatever the second character: "90h00" is no time of day.
    return false;
  }
  if (AChaine[1] == u' ')
    AChaine[1] = u'0';
  else if (!ChaineUtil::EstChiffre(AChaine[1]) || (AChaine[0] == u'2' && AChaine[1] > u'3'))
    return false;
  if (AChaine[3] == u' ')
    AChaine[3] = u'0';
  else if (AChaine[3] < u'0' || AChaine[3] > u'5')
    return false;
  if (AChaine[4] == u' ')
    AChaine[4] = u'0';
  else if (!ChaineUtil::EstChiffre(AChaine[4]))
    return false;
  return true;
}

bool TCustomTime::ValideTime(Chaine& AChaine) { return ValideTime(AChaine, UniteHeures()); }

bool TCustomTime::EmptyTime(Chaine& AChaine) {
  if (AChaine.size() < 5) return false;
  if (AChaine[0] != u' ' || AChaine[1] != u' ' || AChaine[3] != u' ' || AChaine[4] != u' ') return false;
  AChaine.clear();
  return true;
}

TDateTime TCustomTime::EncoderHeures(uint16_t AHeures, uint16_t AMinutes) {
  if (AHeures > 23) return 1.0;
  return EncodeTime(AHeures, AMinutes, 0, 0);
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
  int heures, minutes, secondes, millisecondes;
  DecodeTime(ADateTime, heures, minutes, secondes, millisecondes);
  return heures * 60 + minutes;
}

TDateTime TCustomTime::MinutesEnDateTime(int32_t AMinutes) {
  if (AMinutes < 0) throw EArgumentException(Format(LoadResString(rsNombreMinutesNegatif), {AMinutes}));
  if (AMinutes >= 1440) return 1.0;
  return EncoderHeures(uint16_t(AMinutes / 60), uint16_t(AMinutes % 60));
}
