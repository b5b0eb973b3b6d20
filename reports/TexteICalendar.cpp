#include "reports/TexteICalendar.h"

#include <cmath>

#include "platform/Format.h"

namespace TexteICalendar {

namespace {

constexpr size_t kOctetsParLigne = 75;
constexpr char16_t kFinDeLigne[] = u"\r\n";

// The UTF-8 length of the character starting at APosition, and the number
// of UTF-16 units it takes (2 for a surrogate pair). A lone surrogate is
// sent as the replacement character, 3 octets.
void Caractere(ChaineVue ATexte, size_t APosition, size_t& AOctets, size_t& AUnites) {
  const char16_t c = ATexte[APosition];
  AUnites = 1;
  if (c < 0x80) AOctets = 1;
  else if (c < 0x800) AOctets = 2;
  else if (c >= 0xD800 && c <= 0xDBFF && APosition + 1 < ATexte.size() && ATexte[APosition + 1] >= 0xDC00 &&
           ATexte[APosition + 1] <= 0xDFFF) {
    AOctets = 4;
    AUnites = 2;
  } else AOctets = 3;
}

Chaine DateHeure(TDateTime ADateHeure, ChaineVue ASuffixe) {
  // To the second: rounded first, so that 07:59:59.9996 reads 08:00:00.
  const TDateTime arrondie = std::round(ADateHeure * 86400.0) / 86400.0;
  int annee, mois, jour, heure, minute, seconde, milliseconde;
  DecodeDate(arrondie, annee, mois, jour);
  DecodeTime(arrondie, heure, minute, seconde, milliseconde);
  return Format(u"%.4d%.2d%.2dT%.2d%.2d%.2d",
                {static_cast<long long>(annee), static_cast<long long>(mois), static_cast<long long>(jour),
                 static_cast<long long>(heure), static_cast<long long>(minute), static_cast<long long>(seconde)}) +
         Chaine(ASuffixe);
}

}  // namespace

Chaine EchapperTexte(ChaineVue ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    switch (c) {
      case u'\\':
      case u';':
      case u',':
        resultat += u'\\';
        resultat += c;
        break;
      case u'\r':
        if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
        resultat += u"\\n";
        break;
      case u'\n':
        resultat += u"\\n";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

Chaine LigneContenu(ChaineVue ALigne) {
  Chaine resultat;
  resultat.reserve(ALigne.size() + ALigne.size() / 70 * 3 + 2);
  size_t octetsLigne = 0;
  for (size_t i = 0; i < ALigne.size();) {
    size_t octets = 0, unites = 0;
    Caractere(ALigne, i, octets, unites);
    if (octetsLigne + octets > kOctetsParLigne) {
      resultat += kFinDeLigne;
      resultat += u' ';
      octetsLigne = 1;
    }
    resultat.append(ALigne.substr(i, unites));
    octetsLigne += octets;
    i += unites;
  }
  resultat += kFinDeLigne;
  return resultat;
}

Chaine DateHeureLocale(TDateTime ADateHeure) { return DateHeure(ADateHeure, u""); }

Chaine DateHeureUTC(TDateTime ADateHeure) { return DateHeure(ADateHeure, u"Z"); }

}  // namespace TexteICalendar
