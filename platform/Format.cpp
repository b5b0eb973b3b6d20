#include "platform/Format.h"

#include <cstdint>
#include <limits>

#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/ParametresFormat.h"
#include "platform/RessourcesPlateforme.h"

namespace {

class TFormateur {
 public:
  // The largest width, precision or argument index of a specifier.
  static constexpr int64_t kNombreMax = 4096;

  TFormateur(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments)
      : FFormat(AFormat), FArguments(AArguments) {}

  Chaine Executer() {
    Chaine resultat;
    resultat.reserve(FFormat.size() + 16);
    size_t i = 0;
    while (i < FFormat.size()) {
      const size_t pourcent = FFormat.find(u'%', i);
      if (pourcent == ChaineVue::npos) {
        resultat.append(FFormat.substr(i));
        break;
      }
      resultat.append(FFormat.substr(i, pourcent - i));
      i = pourcent + 1;
      if (i < FFormat.size() && FFormat[i] == u'%') {
        resultat.push_back(u'%');
        ++i;
        continue;
      }
      resultat.append(Specificateur(i));
    }
    return resultat;
  }

 private:
  [[noreturn]] void Erreur() const {
    throw EConvertError(Format(LoadResString(rsFormatIncorrect), {FFormat}));
  }

  const TVarRec& Suivant() {
    if (FSuivant >= FArguments.size()) Erreur();
    return FArguments.begin()[FSuivant++];
  }

  // A number written in the specifier, or '*' taking it from the arguments.
  // Answers -1 when there is none. Pictures come from language modules as
  // well as from the program: a width or a precision above kNombreMax (the
  // argument index too) is refused as a bad picture, rather than asking for
  // gigabytes of padding.
  int Nombre(size_t& i) {
    if (i < FFormat.size() && FFormat[i] == u'*') {
      ++i;
      const TVarRec& argument = Suivant();
      if (argument.GenreValeur() != TVarRec::Genre::Entier || argument.Entier() < 0 ||
          argument.Entier() > kNombreMax)
        Erreur();
      return static_cast<int>(argument.Entier());
    }
    if (i >= FFormat.size() || FFormat[i] < u'0' || FFormat[i] > u'9') return -1;
    int64_t valeur = 0;
    while (i < FFormat.size() && FFormat[i] >= u'0' && FFormat[i] <= u'9') {
      valeur = valeur * 10 + (FFormat[i] - u'0');
      if (valeur > kNombreMax) Erreur();
      ++i;
    }
    return static_cast<int>(valeur);
  }

  Chaine Specificateur(size_t& i) {
    int largeur = Nombre(i);
    if (i < FFormat.size() && FFormat[i] == u':') {
      if (largeur < 0) Erreur();
      FSuivant = static_cast<size_t>(largeur);
      ++i;
      largeur = -1;
    }
    bool aGauche = false;
    if (largeur < 0 && i < FFormat.size() && FFormat[i] == u'-') {
      aGauche = true;
      ++i;
    }
    if (largeur < 0) largeur = Nombre(i);
    int precision = -1;
    if (i < FFormat.size() && FFormat[i] == u'.') {
      ++i;
      precision = Nombre(i);
      if (precision < 0) precision = 0;
    }
    if (i >= FFormat.size()) Erreur();
    const Char type = FFormat[i++];
    const Chaine texte = Convertir(type, precision, Suivant());
    if (largeur <= 0 || static_cast<size_t>(largeur) <= texte.size()) return texte;
    const Chaine blancs(static_cast<size_t>(largeur) - texte.size(), u' ');
    return aGauche ? texte + blancs : blancs + texte;
  }

  static bool EstEntier(const TVarRec& A) {
    return A.GenreValeur() == TVarRec::Genre::Entier || A.GenreValeur() == TVarRec::Genre::EntierNonSigne;
  }

  // Negative values given as int (-2^31 .. -1) are shown in 32 bits, as
  // the runtime's Integer; larger ones in 64 bits.
  static uint64_t SansSigne(const TVarRec& A) {
    if (A.GenreValeur() == TVarRec::Genre::EntierNonSigne) return A.NonSigne();
    const int64_t v = A.Entier();
    if (v < 0 && v >= std::numeric_limits<int32_t>::min())
      return static_cast<uint32_t>(static_cast<int32_t>(v));
    return static_cast<uint64_t>(v);
  }

  static Chaine ChiffresMinimum(Chaine AChiffres, int APrecision) {
    const bool negatif = !AChiffres.empty() && AChiffres[0] == u'-';
    const size_t longueur = AChiffres.size() - (negatif ? 1 : 0);
    if (APrecision > 0 && static_cast<size_t>(APrecision) > longueur)
      AChiffres.insert(negatif ? 1 : 0, static_cast<size_t>(APrecision) - longueur, u'0');
    return AChiffres;
  }

  Chaine Convertir(Char AType, int APrecision, const TVarRec& A) {
    const TFormatSettings& parametres = FormatSettings();
    switch (AType) {
      case u'd':
      case u'D':
        if (!EstEntier(A)) Erreur();
        return ChiffresMinimum(A.GenreValeur() == TVarRec::Genre::Entier ? IntToStr(A.Entier()) : UIntToStr(A.NonSigne()),
                               APrecision);
      case u'u':
      case u'U':
        if (!EstEntier(A)) Erreur();
        return ChiffresMinimum(UIntToStr(SansSigne(A)), APrecision);
      case u'x':
      case u'X':
        if (!EstEntier(A)) Erreur();
        return IntToHex(SansSigne(A), APrecision);
      case u's':
      case u'S': {
        if (A.GenreValeur() != TVarRec::Genre::Texte && A.GenreValeur() != TVarRec::Genre::Caractere) Erreur();
        ChaineVue texte = A.Texte();
        if (APrecision >= 0 && static_cast<size_t>(APrecision) < texte.size())
          texte = texte.substr(0, static_cast<size_t>(APrecision));
        return Chaine(texte);
      }
      case u'p':
      case u'P':
        if (A.GenreValeur() != TVarRec::Genre::Pointeur) Erreur();
        return IntToHex(reinterpret_cast<uintptr_t>(A.Pointeur()), static_cast<int>(sizeof(void*) * 2));
      case u'e':
      case u'E':
      case u'f':
      case u'F':
      case u'g':
      case u'G':
      case u'n':
      case u'N':
      case u'm':
      case u'M':
        if (A.GenreValeur() != TVarRec::Genre::Reel) Erreur();
        return Reel(AType, APrecision, A.Reel(), parametres);
      default:
        Erreur();
    }
  }

  static Chaine Reel(Char AType, int APrecision, double AValeur, const TFormatSettings& AParametres) {
    constexpr int kPrecisionFixe = 18;
    switch (AType) {
      case u'e':
      case u'E':
        return FloatToStrF(AValeur, ffExponent, APrecision < 0 ? 15 : APrecision, 3, AParametres);
      case u'g':
      case u'G':
        return FloatToStrF(AValeur, ffGeneral, APrecision < 0 ? 15 : APrecision, 3, AParametres);
      case u'f':
      case u'F':
        return FloatToStrF(AValeur, ffFixed, kPrecisionFixe, APrecision < 0 ? 2 : APrecision, AParametres);
      case u'n':
      case u'N':
        return FloatToStrF(AValeur, ffNumber, kPrecisionFixe, APrecision < 0 ? 2 : APrecision, AParametres);
      default:
        return FloatToStrF(AValeur, ffCurrency, kPrecisionFixe,
                           APrecision < 0 ? AParametres.CurrencyDecimals : APrecision, AParametres);
    }
  }

  ChaineVue FFormat;
  std::initializer_list<TVarRec> FArguments;
  size_t FSuivant = 0;
};

}  // namespace

Chaine Format(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments) {
  return TFormateur(AFormat, AArguments).Executer();
}
