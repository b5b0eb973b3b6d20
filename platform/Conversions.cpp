#include "platform/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/ErreursCalcul.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

namespace {

// ---------------------------------------------------------------------------
// Integers

Chaine DepuisAscii(const char* ADebut, const char* AFin) { return Chaine(ADebut, AFin); }

int ValeurChiffre(Char c, bool AHexa) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (AHexa && c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (AHexa && c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads an integer as the runtime does. Decimal texts must fit in
// [AMinimum, AMaximum]; hexadecimal texts may use every bit of the unsigned
// type of the same width (StrToInt("$FFFFFFFF") is -1).
bool LireEntier(ChaineVue AChaine, int64_t AMinimum, int64_t AMaximum, uint64_t AMasqueHexa,
                int64_t& AValeur) {
  size_t i = 0;
  while (i < AChaine.size() && AChaine[i] == u' ') ++i;
  bool negatif = false;
  if (i < AChaine.size() && (AChaine[i] == u'+' || AChaine[i] == u'-')) {
    negatif = AChaine[i] == u'-';
    ++i;
  }
  bool hexa = false;
  if (i < AChaine.size() && (AChaine[i] == u'$' || AChaine[i] == u'x' || AChaine[i] == u'X')) {
    hexa = true;
    ++i;
  } else if (i + 1 < AChaine.size() && AChaine[i] == u'0' && (AChaine[i + 1] == u'x' || AChaine[i + 1] == u'X')) {
    hexa = true;
    i += 2;
  }
  if (i >= AChaine.size()) return false;
  const uint64_t base = hexa ? 16 : 10;
  // The largest magnitude accepted: the hexadecimal mask, or the bound of the
  // sign read.
  const uint64_t limite = hexa      ? AMasqueHexa
                          : negatif ? static_cast<uint64_t>(-(AMinimum + 1)) + 1
                                    : static_cast<uint64_t>(AMaximum);
  uint64_t valeur = 0;
  for (; i < AChaine.size(); ++i) {
    const int chiffre = ValeurChiffre(AChaine[i], hexa);
    if (chiffre < 0) return false;
    if (valeur > (limite - static_cast<uint64_t>(chiffre)) / base) return false;
    valeur = valeur * base + static_cast<uint64_t>(chiffre);
  }
  int64_t resultat;
  if (hexa) {
    // Reinterpreted in the signed type of the mask's width.
    resultat = AMasqueHexa == 0xFFFFFFFFu ? static_cast<int32_t>(static_cast<uint32_t>(valeur))
                                          : static_cast<int64_t>(valeur);
    if (negatif) resultat = static_cast<int64_t>(0 - static_cast<uint64_t>(resultat));
    if (AMasqueHexa == 0xFFFFFFFFu) resultat = static_cast<int32_t>(static_cast<uint32_t>(resultat));
  } else {
    resultat = negatif ? static_cast<int64_t>(0 - valeur) : static_cast<int64_t>(valeur);
  }
  AValeur = resultat;
  return true;
}

[[noreturn]] void LeverEntierInvalide(ChaineVue AChaine) {
  throw EConvertError(Format(LoadResString(rsEntierInvalide), {AChaine}));
}

[[noreturn]] void LeverReelInvalide(ChaineVue AChaine) {
  throw EConvertError(Format(LoadResString(rsReelInvalide), {AChaine}));
}

// ---------------------------------------------------------------------------
// Reals: the decimal digits of a value, then their layout.

// Value = 0.Chiffres x 10^Exposant; Chiffres has no trailing zero and is empty
// for zero.
struct TDecimal {
  bool Negatif = false;
  int Exposant = 0;
  std::string Chiffres;
};

constexpr int kPrecisionMax = 18;
constexpr int kSansLimite = 9999;

// The digits of AValeur rounded to APrecision significant digits and to
// ADecimales places after the point, whichever keeps fewer. The value is first
// read to 18 significant digits, then rounded half away from zero, as the
// runtime does on its 18-digit decimal form.
TDecimal VersDecimal(double AValeur, int APrecision, int ADecimales) {
  TDecimal d;
  if (APrecision > kPrecisionMax) APrecision = kPrecisionMax;
  if (APrecision < 1) APrecision = 1;
  if (AValeur == 0) return d;
  d.Negatif = AValeur < 0;
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.*e", kPrecisionMax - 1, std::fabs(AValeur));
  std::string texte(tampon);
  const size_t e = texte.find('e');
  std::string chiffres;
  for (size_t i = 0; i < e; ++i)
    if (texte[i] != '.') chiffres.push_back(texte[i]);
  d.Exposant = std::atoi(texte.c_str() + e + 1) + 1;
  long garder = APrecision;
  if (ADecimales < kSansLimite) garder = std::min<long>(garder, static_cast<long>(d.Exposant) + ADecimales);
  if (garder < 0) {
    d.Chiffres.clear();
  } else {
    const bool arrondirHaut = static_cast<size_t>(garder) < chiffres.size() && chiffres[static_cast<size_t>(garder)] >= '5';
    if (static_cast<size_t>(garder) < chiffres.size()) chiffres.resize(static_cast<size_t>(garder));
    if (arrondirHaut) {
      long i = garder - 1;
      while (i >= 0 && chiffres[static_cast<size_t>(i)] == '9') chiffres[static_cast<size_t>(i--)] = '0';
      if (i >= 0) {
        ++chiffres[static_cast<size_t>(i)];
      } else {
        chiffres.insert(chiffres.begin(), '1');
        ++d.Exposant;
      }
    }
    while (!chiffres.empty() && chiffres.back() == '0') chiffres.pop_back();
    d.Chiffres = chiffres;
  }
  if (d.Chiffres.empty()) {
    d.Negatif = false;
    d.Exposant = 0;
  }
  return d;
}

char ChiffreA(const TDecimal& ADecimal, int AIndex) {
  return AIndex >= 0 && static_cast<size_t>(AIndex) < ADecimal.Chiffres.size()
             ? ADecimal.Chiffres[static_cast<size_t>(AIndex)]
             : '0';
}

void AjouterExposant(Chaine& AResultat, int AExposant, int AChiffresMin, bool APlusVisible) {
  AResultat.push_back(u'E');
  if (AExposant < 0) {
    AResultat.push_back(u'-');
    AExposant = -AExposant;
  } else if (APlusVisible) {
    AResultat.push_back(u'+');
  }
  std::string chiffres = std::to_string(AExposant);
  while (static_cast<int>(chiffres.size()) < AChiffresMin) chiffres.insert(chiffres.begin(), '0');
  AResultat.append(chiffres.begin(), chiffres.end());
}

Chaine FormeGenerale(const TDecimal& ADecimal, int APrecision, int AChiffresExposant,
                     const TFormatSettings& AParametres) {
  if (ADecimal.Chiffres.empty()) return u"0";
  Chaine resultat;
  if (ADecimal.Negatif) resultat.push_back(u'-');
  const int n = static_cast<int>(ADecimal.Chiffres.size());
  if (ADecimal.Exposant > APrecision || ADecimal.Exposant < -3) {
    resultat.push_back(static_cast<Char>(ADecimal.Chiffres[0]));
    if (n > 1) {
      resultat.push_back(AParametres.DecimalSeparator);
      resultat.append(ADecimal.Chiffres.begin() + 1, ADecimal.Chiffres.end());
    }
    AjouterExposant(resultat, ADecimal.Exposant - 1, AChiffresExposant, false);
    return resultat;
  }
  if (ADecimal.Exposant <= 0) {
    resultat.push_back(u'0');
    resultat.push_back(AParametres.DecimalSeparator);
    resultat.append(static_cast<size_t>(-ADecimal.Exposant), u'0');
    resultat.append(ADecimal.Chiffres.begin(), ADecimal.Chiffres.end());
    return resultat;
  }
  for (int i = 0; i < ADecimal.Exposant; ++i) resultat.push_back(static_cast<Char>(ChiffreA(ADecimal, i)));
  if (n > ADecimal.Exposant) {
    resultat.push_back(AParametres.DecimalSeparator);
    resultat.append(ADecimal.Chiffres.begin() + ADecimal.Exposant, ADecimal.Chiffres.end());
  }
  return resultat;
}

Chaine FormeExposant(const TDecimal& ADecimal, int APrecision, int AChiffresExposant,
                     const TFormatSettings& AParametres) {
  Chaine resultat;
  if (ADecimal.Negatif) resultat.push_back(u'-');
  resultat.push_back(static_cast<Char>(ChiffreA(ADecimal, 0)));
  if (APrecision > 1) {
    resultat.push_back(AParametres.DecimalSeparator);
    for (int i = 1; i < APrecision; ++i) resultat.push_back(static_cast<Char>(ChiffreA(ADecimal, i)));
  }
  AjouterExposant(resultat, ADecimal.Chiffres.empty() ? 0 : ADecimal.Exposant - 1, AChiffresExposant, true);
  return resultat;
}

// Integer part, optionally grouped by thousands, then ADecimales decimals.
Chaine FormeFixeSansSigne(const TDecimal& ADecimal, int ADecimales, bool AMilliers,
                          const TFormatSettings& AParametres) {
  Chaine resultat;
  const int entiers = ADecimal.Exposant > 0 ? ADecimal.Exposant : 0;
  if (entiers == 0) resultat.push_back(u'0');
  for (int i = 0; i < entiers; ++i) {
    resultat.push_back(static_cast<Char>(ChiffreA(ADecimal, i)));
    const int restants = entiers - 1 - i;
    if (AMilliers && restants > 0 && restants % 3 == 0 && AParametres.ThousandSeparator != 0)
      resultat.push_back(AParametres.ThousandSeparator);
  }
  if (ADecimales > 0) {
    resultat.push_back(AParametres.DecimalSeparator);
    for (int i = 0; i < ADecimales; ++i)
      resultat.push_back(static_cast<Char>(ChiffreA(ADecimal, ADecimal.Exposant + i)));
  }
  return resultat;
}

Chaine FormeMonetaire(const TDecimal& ADecimal, int ADecimales, const TFormatSettings& AParametres) {
  const Chaine nombre = FormeFixeSansSigne(ADecimal, ADecimales, true, AParametres);
  const Chaine& s = AParametres.CurrencyString;
  if (!ADecimal.Negatif) {
    switch (AParametres.CurrencyFormat) {
      case 0: return s + nombre;
      case 1: return nombre + s;
      case 2: return s + u' ' + nombre;
      default: return nombre + u' ' + s;
    }
  }
  switch (AParametres.NegCurrFormat) {
    case 0: return u'(' + s + nombre + u')';
    case 1: return u'-' + s + nombre;
    case 2: return s + u'-' + nombre;
    case 3: return s + nombre + u'-';
    case 4: return u'(' + nombre + s + u')';
    case 5: return u'-' + nombre + s;
    case 6: return nombre + u'-' + s;
    case 7: return nombre + s + u'-';
    case 9: return u'-' + s + u' ' + nombre;
    case 10: return nombre + u' ' + s + u'-';
    case 11: return s + u' ' + nombre + u'-';
    case 12: return s + u' ' + u'-' + nombre;
    case 13: return nombre + u'-' + u' ' + s;
    case 14: return u'(' + s + u' ' + nombre + u')';
    case 15: return u'(' + nombre + u' ' + s + u')';
    default: return u'-' + nombre + u' ' + s;
  }
}

bool FormeSpeciale(double AValeur, Chaine& AResultat) {
  if (std::isnan(AValeur)) {
    AResultat = u"NAN";
    return true;
  }
  if (std::isinf(AValeur)) {
    AResultat = AValeur < 0 ? u"-INF" : u"INF";
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// FormatFloat pictures.

// What one section of a picture asks for.
struct TSection {
  ChaineVue Texte;
  int Chiffres = 0;        // digit placeholders, exponent digits excluded
  int IndexDecimal = -1;   // placeholders before the decimal point
  int PremierZero = 32767; // placeholder index of the first '0'
  int DernierZero = 0;     // placeholder index after the last '0'
  bool Milliers = false;
  bool Scientifique = false;
};

// Calls AVisiter(position, caractere) for each character of the picture that
// is outside quotes, and skips quoted texts.
template <typename F>
void Parcourir(ChaineVue ATexte, F&& AVisiter) {
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    if (c == u'"' || c == u'\'') {
      const size_t fin = ATexte.find(c, i + 1);
      i = fin == ChaineVue::npos ? ATexte.size() : fin;
      continue;
    }
    i = AVisiter(i, c);
  }
}

bool EstMarqueExposant(ChaineVue ATexte, size_t i) {
  return (ATexte[i] == u'E' || ATexte[i] == u'e') && i + 1 < ATexte.size() &&
         (ATexte[i + 1] == u'+' || ATexte[i + 1] == u'-');
}

TSection AnalyserSection(ChaineVue ATexte) {
  TSection s;
  s.Texte = ATexte;
  Parcourir(ATexte, [&](size_t i, Char c) {
    switch (c) {
      case u'#': ++s.Chiffres; break;
      case u'0':
        if (s.Chiffres < s.PremierZero) s.PremierZero = s.Chiffres;
        ++s.Chiffres;
        s.DernierZero = s.Chiffres;
        break;
      case u'.':
        if (s.IndexDecimal < 0) s.IndexDecimal = s.Chiffres;
        break;
      case u',': s.Milliers = true; break;
      default:
        if (EstMarqueExposant(ATexte, i) && !s.Scientifique) {
          s.Scientifique = true;
          i += 2;
          while (i < ATexte.size() && ATexte[i] == u'0') ++i;
          return i - 1;
        }
    }
    return i;
  });
  if (s.IndexDecimal < 0) s.IndexDecimal = s.Chiffres;
  return s;
}

// Splits the picture into its (up to three) sections.
std::vector<ChaineVue> Sections(ChaineVue APicture) {
  std::vector<ChaineVue> sections;
  size_t debut = 0;
  Parcourir(APicture, [&](size_t i, Char c) {
    if (c == u';' && sections.size() < 2) {
      sections.push_back(APicture.substr(debut, i - debut));
      debut = i + 1;
    }
    return i;
  });
  sections.push_back(APicture.substr(debut));
  return sections;
}

Chaine AppliquerSection(const TSection& ASection, double AValeur, bool AAvecSigne,
                        const TFormatSettings& AParametres) {
  const TSection& s = ASection;
  TDecimal d;
  Chaine entier;    // digits of the integer part, before grouping
  Chaine decimales; // decimals kept
  int exposant = 0;
  const int decimalesMax = s.Chiffres - s.IndexDecimal;
  const int decimalesMin = std::max(s.DernierZero - s.IndexDecimal, 0);
  const int entiersMin = s.IndexDecimal - std::min(s.PremierZero, s.IndexDecimal);
  if (s.Scientifique) {
    d = VersDecimal(AValeur, std::max(s.Chiffres, 1), kSansLimite);
    if (!d.Chiffres.empty()) exposant = d.Exposant - s.IndexDecimal;
    for (int i = 0; i < s.IndexDecimal; ++i) entier.push_back(static_cast<Char>(ChiffreA(d, i)));
    for (int i = 0; i < decimalesMax; ++i) decimales.push_back(static_cast<Char>(ChiffreA(d, s.IndexDecimal + i)));
  } else {
    d = VersDecimal(AValeur, kPrecisionMax, decimalesMax);
    for (int i = 0; i < d.Exposant; ++i) entier.push_back(static_cast<Char>(ChiffreA(d, i)));
    for (int i = 0; i < decimalesMax; ++i) decimales.push_back(static_cast<Char>(ChiffreA(d, d.Exposant + i)));
    while (static_cast<int>(entier.size()) < entiersMin) entier.insert(entier.begin(), u'0');
  }
  while (static_cast<int>(decimales.size()) > decimalesMin && decimales.back() == u'0') decimales.pop_back();

  Chaine resultat;
  if (AAvecSigne && d.Negatif) resultat.push_back(u'-');
  const int nbEntier = static_cast<int>(entier.size());
  int placeholder = 0;  // index of the next digit placeholder
  int prochainEntier = 0;
  auto emettreEntier = [&](int ANombre) {
    for (int k = 0; k < ANombre && prochainEntier < nbEntier; ++k, ++prochainEntier) {
      resultat.push_back(entier[static_cast<size_t>(prochainEntier)]);
      const int restants = nbEntier - 1 - prochainEntier;
      if (s.Milliers && !s.Scientifique && restants > 0 && restants % 3 == 0 && AParametres.ThousandSeparator != 0)
        resultat.push_back(AParametres.ThousandSeparator);
    }
  };
  bool pointEcrit = false;
  ChaineVue texte = s.Texte;
  for (size_t i = 0; i < texte.size(); ++i) {
    const Char c = texte[i];
    if (c == u'"' || c == u'\'') {
      const size_t fin = texte.find(c, i + 1);
      const size_t finTexte = fin == ChaineVue::npos ? texte.size() : fin;
      resultat.append(texte.substr(i + 1, finTexte - i - 1));
      i = finTexte;
      continue;
    }
    if (c == u'0' || c == u'#') {
      if (placeholder < s.IndexDecimal) {
        // The first integer placeholder also takes the digits the picture has
        // no room for.
        const int avant = s.IndexDecimal - placeholder;  // placeholders left, this one included
        const int aEmettre = placeholder == 0 ? nbEntier - (s.IndexDecimal - 1) : (nbEntier - prochainEntier >= avant ? 1 : 0);
        emettreEntier(aEmettre);
      } else {
        const int j = placeholder - s.IndexDecimal;
        if (j < static_cast<int>(decimales.size())) {
          if (!pointEcrit) {
            resultat.push_back(AParametres.DecimalSeparator);
            pointEcrit = true;
          }
          resultat.push_back(decimales[static_cast<size_t>(j)]);
        }
      }
      ++placeholder;
      continue;
    }
    if (c == u'.') {
      // Without integer placeholders the integer digits go before the point.
      if (placeholder == 0 && s.IndexDecimal == 0) emettreEntier(nbEntier);
      if (!pointEcrit && placeholder == s.IndexDecimal && !decimales.empty()) {
        resultat.push_back(AParametres.DecimalSeparator);
        pointEcrit = true;
      }
      continue;
    }
    if (c == u',') continue;
    if (EstMarqueExposant(texte, i)) {
      size_t j = i + 2;
      int zeros = 0;
      while (j < texte.size() && texte[j] == u'0') {
        ++zeros;
        ++j;
      }
      resultat.push_back(c);
      if (exposant < 0) resultat.push_back(u'-');
      else if (texte[i + 1] == u'+') resultat.push_back(u'+');
      std::string e = std::to_string(exposant < 0 ? -exposant : exposant);
      while (static_cast<int>(e.size()) < zeros) e.insert(e.begin(), '0');
      resultat.append(e.begin(), e.end());
      i = j - 1;
      continue;
    }
    resultat.push_back(c);
  }
  return resultat;
}

}  // namespace

Chaine IntToStr(int64_t AValeur) {
  char tampon[24];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
  return DepuisAscii(tampon, r.ptr);
}

Chaine UIntToStr(uint64_t AValeur) {
  char tampon[24];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
  return DepuisAscii(tampon, r.ptr);
}

bool TryStrToInt(ChaineVue AChaine, int32_t& AValeur) {
  int64_t valeur;
  if (!LireEntier(AChaine, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0xFFFFFFFFu,
                  valeur))
    return false;
  AValeur = static_cast<int32_t>(valeur);
  return true;
}

int32_t StrToInt(ChaineVue AChaine) {
  int32_t valeur;
  if (!TryStrToInt(AChaine, valeur)) LeverEntierInvalide(AChaine);
  return valeur;
}

int32_t StrToIntDef(ChaineVue AChaine, int32_t ADefaut) {
  int32_t valeur;
  return TryStrToInt(AChaine, valeur) ? valeur : ADefaut;
}

bool TryStrToInt64(ChaineVue AChaine, int64_t& AValeur) {
  return LireEntier(AChaine, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                    std::numeric_limits<uint64_t>::max(), AValeur);
}

int64_t StrToInt64(ChaineVue AChaine) {
  int64_t valeur;
  if (!TryStrToInt64(AChaine, valeur)) LeverEntierInvalide(AChaine);
  return valeur;
}

int64_t StrToInt64Def(ChaineVue AChaine, int64_t ADefaut) {
  int64_t valeur;
  return TryStrToInt64(AChaine, valeur) ? valeur : ADefaut;
}

Chaine FloatToStr(double AValeur) { return FloatToStr(AValeur, FormatSettings()); }

Chaine FloatToStr(double AValeur, const TFormatSettings& AParametres) {
  return FloatToStrF(AValeur, ffGeneral, 15, 0, AParametres);
}

Chaine FloatToStrF(double AValeur, TFloatFormat AFormat, int APrecision, int ADigits) {
  return FloatToStrF(AValeur, AFormat, APrecision, ADigits, FormatSettings());
}

Chaine FloatToStrF(double AValeur, TFloatFormat AFormat, int APrecision, int ADigits,
                   const TFormatSettings& AParametres) {
  Chaine speciale;
  if (FormeSpeciale(AValeur, speciale)) return speciale;
  APrecision = std::clamp(APrecision, 1, kPrecisionMax);
  switch (AFormat) {
    case ffExponent:
      return FormeExposant(VersDecimal(AValeur, APrecision, kSansLimite), APrecision, std::clamp(ADigits, 0, 4),
                           AParametres);
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      ADigits = std::clamp(ADigits, 0, kPrecisionMax);
      const TDecimal d = VersDecimal(AValeur, APrecision, ADigits);
      // Too many integer digits for the precision: the general form shows them.
      if (d.Exposant > APrecision) return FormeGenerale(d, APrecision, 0, AParametres);
      if (AFormat == ffCurrency) return FormeMonetaire(d, ADigits, AParametres);
      Chaine resultat = d.Negatif ? u"-" : u"";
      return resultat + FormeFixeSansSigne(d, ADigits, AFormat == ffNumber, AParametres);
    }
    case ffGeneral:
    default:
      return FormeGenerale(VersDecimal(AValeur, APrecision, kSansLimite), APrecision, std::clamp(ADigits, 0, 4),
                           AParametres);
  }
}

Chaine FormatFloat(ChaineVue APicture, double AValeur) { return FormatFloat(APicture, AValeur, FormatSettings()); }

Chaine FormatFloat(ChaineVue APicture, double AValeur, const TFormatSettings& AParametres) {
  Chaine speciale;
  if (FormeSpeciale(AValeur, speciale)) return speciale;
  const std::vector<ChaineVue> sections = Sections(APicture);
  // Section chosen by the sign; an empty section falls back on the first, which
  // then shows the minus sign itself.
  size_t choix = AValeur < 0 && sections.size() >= 2 && !sections[1].empty() ? 1 : 0;
  TSection section = AnalyserSection(sections[choix]);
  if (section.Texte.empty()) return FloatToStrF(AValeur, ffGeneral, 15, 0, AParametres);
  // A value that the chosen layout rounds to zero takes the zero section.
  const TDecimal arrondi = section.Scientifique ? VersDecimal(AValeur, std::max(section.Chiffres, 1), kSansLimite)
                                                : VersDecimal(AValeur, kPrecisionMax, section.Chiffres - section.IndexDecimal);
  if (arrondi.Chiffres.empty()) {
    choix = sections.size() >= 3 && !sections[2].empty() ? 2 : 0;
    section = AnalyserSection(sections[choix]);
    return AppliquerSection(section, 0.0, false, AParametres);
  }
  // Values too large for a fixed picture are shown in the general form.
  if (!section.Scientifique && arrondi.Exposant > kPrecisionMax)
    return FloatToStrF(AValeur, ffGeneral, 15, 0, AParametres);
  return AppliquerSection(section, AValeur, choix == 0, AParametres);
}

bool TryStrToFloat(ChaineVue AChaine, double& AValeur) { return TryStrToFloat(AChaine, AValeur, FormatSettings()); }

bool TryStrToFloat(ChaineVue AChaine, double& AValeur, const TFormatSettings& AParametres) {
  size_t i = 0;
  size_t fin = AChaine.size();
  while (i < fin && AChaine[i] == u' ') ++i;
  while (fin > i && AChaine[fin - 1] == u' ') --fin;
  std::string ascii;
  if (i < fin && (AChaine[i] == u'+' || AChaine[i] == u'-')) {
    if (AChaine[i] == u'-') ascii.push_back('-');
    ++i;
  }
  int chiffres = 0;
  int chiffresEntiers = 0;
  bool point = false;
  for (; i < fin; ++i) {
    const Char c = AChaine[i];
    if (c >= u'0' && c <= u'9') {
      ascii.push_back(static_cast<char>(c));
      ++chiffres;
      if (!point) ++chiffresEntiers;
    } else if (c == AParametres.DecimalSeparator && !point) {
      ascii.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  if (chiffres == 0) return false;
  long exposant = 0;
  if (i < fin && (AChaine[i] == u'e' || AChaine[i] == u'E')) {
    ascii.push_back('e');
    ++i;
    if (i < fin && (AChaine[i] == u'+' || AChaine[i] == u'-')) {
      ascii.push_back(static_cast<char>(AChaine[i]));
      ++i;
    }
    const size_t debutExposant = i;
    for (; i < fin && AChaine[i] >= u'0' && AChaine[i] <= u'9'; ++i) {
      ascii.push_back(static_cast<char>(AChaine[i]));
      if (exposant < 100000) exposant = exposant * 10 + (AChaine[i] - u'0');
    }
    if (i == debutExposant) return false;
    if (ascii[ascii.size() - (i - debutExposant) - 1] == '-') exposant = -exposant;
  }
  if (i != fin) return false;
  double valeur = 0;
  const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valeur);
  if (r.ptr != ascii.data() + ascii.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Too small to be held reads as zero; too large is an error.
    if (chiffresEntiers + exposant > 0) return false;
    valeur = ascii[0] == '-' ? -0.0 : 0.0;
  } else if (r.ec != std::errc()) {
    return false;
  }
  AValeur = valeur;
  return true;
}

double StrToFloat(ChaineVue AChaine) { return StrToFloat(AChaine, FormatSettings()); }

double StrToFloat(ChaineVue AChaine, const TFormatSettings& AParametres) {
  double valeur;
  if (!TryStrToFloat(AChaine, valeur, AParametres)) LeverReelInvalide(AChaine);
  return valeur;
}

Chaine BoolToStr(bool AValeur, bool AUtiliserTextes) {
  if (AUtiliserTextes) return AValeur ? u"True" : u"False";
  return AValeur ? u"-1" : u"0";
}

namespace {
// Values whose integer part fits in int64_t: [-2^63, 2^63).
void VerifierPlageEntier(double AValeur) {
  if (!(AValeur >= -9223372036854775808.0 && AValeur < 9223372036854775808.0)) LeverOperationFlottanteIncorrecte();
}
}  // namespace

int64_t Round(double AValeur) {
  double entier = std::floor(AValeur);
  const double reste = AValeur - entier;
  if (reste > 0.5 || (reste == 0.5 && std::fmod(entier, 2.0) != 0)) entier += 1;
  VerifierPlageEntier(entier);
  return static_cast<int64_t>(entier);
}

int64_t Trunc(double AValeur) {
  const double entier = std::trunc(AValeur);
  VerifierPlageEntier(entier);
  return static_cast<int64_t>(entier);
}

double Frac(double AValeur) { return AValeur - std::trunc(AValeur); }

double Int(double AValeur) { return std::trunc(AValeur); }
